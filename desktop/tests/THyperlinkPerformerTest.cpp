/*
 * Tests that THyperlinkPerformer sends each kind of link to the right outlet: the script callback,
 * the shell, the program starter, the error callback or the file callback. LinkProtokoll records
 * every outcome as one text line. The starter lambda and the OnScript, OnError and OnFile
 * callbacks append to its rows, and nehmen adds the openings the recording shell collected, joins
 * everything and clears both stores. The fixture writes two files into a temporary folder, sets
 * the root to that folder and the browse path to its docs subfolder, so expected paths are built
 * from the folder. Further tests cover path resolution, link files, history, scheme lists, shell
 * refusals and argument splitting.
 */
#include "desktop/actions/THyperlinkPerformer.h"

#include "core/TBrennickIniFile.h"
#include "desktop/tests/DesktopFixture.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace desktop {
namespace {

// What a link led to, written as one line so a table of cases can name it.
class LinkProtokoll {
public:
    explicit LinkProtokoll(std::shared_ptr<testing::RecordingShell> shell)
        : m_shell(std::move(shell))
    {
    }

    ProgrammStarter starter()
    {
        // The lambda captures this, so the protocol must outlive every performer holding the
        // starter. It always reports success, so the performer treats each start as done.
        return [this](const std::filesystem::path& program, const std::vector<std::string>& args,
                      const std::filesystem::path& folder) {
            std::string line = "run " + program.string();
            // Each argument is bracketed so blanks inside one stay visible: program /usr/bin/tool
            // with -a, "b c" and d gives "run /usr/bin/tool [-a] [b c] [d] in <folder>".
            for (const std::string& arg : args)
                line += " [" + arg + "]";
            rows.push_back(line + " in " + folder.string());
            return core::Status::success();
        };
    }

    void anbinden(THyperlinkPerformer& performer)
    {
        performer.OnScript = [this](const std::string& command) {
            rows.push_back("script " + command);
        };
        performer.OnError = [this](THyperlinkError error) {
            rows.push_back("error " + std::to_string(static_cast<int>(error)));
        };
        // OnFile gets no arguments, so the line reads browse path and anchor back from the
        // performer when it fires, showing the state the link left. The performer is captured by
        // reference and must still exist then.
        performer.OnFile = [this, &performer] {
            rows.push_back("file " + performer.BrowsePfad() + "|" + performer.DateiAnker());
        };
    }

    // The lines so far, the shell's openings included; clears them.
    std::string nehmen()
    {
        // Shell openings are appended after the callback rows, so a case producing both would list
        // callback lines first, whatever their real order.
        for (const std::string& url : m_shell->urls)
            rows.push_back("url " + url);
        for (const auto& file : m_shell->files)
            rows.push_back("open " + file.string());
        m_shell->urls.clear();
        m_shell->files.clear();
        std::string joined;
        for (const std::string& line : rows)
            joined += (joined.empty() ? "" : "; ") + line;
        rows.clear();
        return joined;
    }

    std::vector<std::string> rows;

private:
    std::shared_ptr<testing::RecordingShell> m_shell;
};

class THyperlinkPerformerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner.write("docs/handbuch.pdf", "%PDF");
        ordner.write("docs/liste.xls", "x");
        // Root and browse path both end in "/". The "run" cases show the root passed on, as given,
        // as the program's working folder.
        performer.RootPfad = ordner.path().string() + "/";
        performer.SetBrowsePath(ordner.path().string() + "/docs/");
        protokoll.anbinden(performer);
    }

    std::string pfad(std::string_view rest) const
    {
        return ordner.path().string() + "/" + std::string(rest);
    }

    // Members initialise in declaration order. The shell must precede protokoll, which is built
    // from it, and protokoll must precede performer, which takes its starter.
    testsupport::TempFolder ordner{"taviro-links"};
    std::shared_ptr<testing::RecordingShell> shell = std::make_shared<testing::RecordingShell>();
    LinkProtokoll protokoll{shell};
    THyperlinkPerformer performer{shell, protokoll.starter()};
};

TEST_F(THyperlinkPerformerTest, EachLinkGoesWhereItsSchemeOrExtensionSays)
{
    const std::string root = ordner.path().string();
    struct Case {
        std::string link;
        std::string result; // what happened; "!" followed by the start of the error text
    };
    // Traced examples: "shell:handbuch.pdf?x=1" resolves against the browse folder root/docs/, and
    // only the file reaches the shell. "$p$" stands for the root. "run:bin/tool-$l$" resolves
    // against the browse folder with $l$ replaced by "de", yet still runs in the root folder.
    const Case kCases[] = {
        {"kscript:set:Lang§en-GB", "script set:Lang§en-GB"},
        {"kscript:online:https://example.org/a/b", "script online:https://example.org/a/b"},
        {"http://example.org/sdb.pdf", "url http://example.org/sdb.pdf"},
        {"https://example.org/?q=1", "url https://example.org/?q=1"},
        {"mailto:sds@example.org", "url mailto:sds@example.org"},
        {"ftp://example.org/x", "!address \"ftp://example.org/x\""},
        {"shell:handbuch.pdf?x=1", "open " + root + "/docs/handbuch.pdf"},
        {"handbuch.PDF", "error 0"},
        {"../docs/liste.xls", "open " + root + "/docs/liste.xls"},
        {"shell:$p$docs/handbuch.pdf", "open " + root + "/docs/handbuch.pdf"},
        {"shell:fehlt/handbuch.pdf", "error 1"},
        // The extension rule comes before "run:": a program link to a document opens it.
        {"run:handbuch.pdf", "open " + root + "/docs/handbuch.pdf"},
        {"run:/usr/bin/tool?-a \"b c\"  d", "run /usr/bin/tool [-a] [b c] [d] in " + root + "/"},
        {"run:bin/tool-$l$", "run " + root + "/docs/bin/tool-de in " + root + "/"},
        {"setup.exe", "run " + root + "/docs/setup.exe in " + root + "/"},
        {"link.php?link=preise.xls", "error 0"},
        {"link.php?link=info", "url https://www.taviro.example/de/link.php?link=info"},
        {"link:handbuch", "file " + root + "/|"},
    };
    // All cases share one performer, so state left by one link, such as history or browse path,
    // carries into the next and the table order can matter.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.link);
        const auto status = performer.LinkAusfuehren(c.link);
        if (c.result.starts_with('!')) {
            ASSERT_FALSE(status.ok());
            EXPECT_TRUE(status.error().starts_with(c.result.substr(1))) << status.error();
            // A refused link must leave no trace: no callback, no program start and no shell
            // opening.
            EXPECT_EQ(protokoll.nehmen(), "");
        } else {
            EXPECT_TRUE(status.ok()) << status.error();
            EXPECT_EQ(protokoll.nehmen(), c.result);
        }
    }
}

TEST_F(THyperlinkPerformerTest, LinkFilesMapKeysToFilesBelowTheRoot)
{
    // "[Link]" keys serve "link:" links and "[WebLink]" keys serve "link.php?link=" links. Targets
    // lie below the root, and a "#" fragment stays part of the anchor. For example,
    // "link:handbuch" makes the browse path root/docs/ and the anchor "handbuch.pdf".
    const auto ini = ordner.write("links.ini", "[Link]\nhandbuch=docs/handbuch.pdf\n"
                                               "[WebLink]\ninfo=docs/info.htm#neu\n");
    core::TBrennickIniFile settings(ini);
    performer.LinkInifile = &settings;
    ASSERT_TRUE(performer.LinkAusfuehren("link:handbuch").ok());
    ASSERT_TRUE(performer.LinkAusfuehren("link.php?link=info").ok());
    EXPECT_EQ(protokoll.nehmen(),
              "file " + pfad("docs/") + "|handbuch.pdf; file " + pfad("docs/") + "|info.htm#neu");
}

TEST_F(THyperlinkPerformerTest, RelativeNamesResolveAgainstTheBrowseFolder)
{
    // Root and browse path are fictitious paths: KonsolidierterDateiname computes text only, so no
    // files are needed.
    performer.SetBrowsePath("/a/b/");
    performer.RootPfad = "/opt/taviro/";
    struct Case {
        const char* name;
        const char* resolved;
    };
    // ".." cancels the folder before it, starting with the browse path's folders. "../../../c.pdf"
    // from /a/b/ climbs past the top and keeps one "/..". Absolute names stay untouched. A "?"
    // becomes a blank before its query, and an empty query is dropped.
    constexpr Case kCases[] = {
        {"../c.pdf", "/a/c.pdf"},          {"sub/../c.pdf", "/a/b/c.pdf"},
        {"x/y/../../c.pdf", "/a/b/c.pdf"}, {"../../../c.pdf", "/../c.pdf"},
        {"/x/../y.pdf", "/x/../y.pdf"},    {"$p$docs/x.pdf", "/opt/taviro/docs/x.pdf"},
        {"h.pdf?x=1", "/a/b/h.pdf x=1"},   {"h.pdf?", "/a/b/h.pdf"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(performer.KonsolidierterDateiname(c.name), c.resolved);
    }
    // With no browse path, ".." still cancels a folder within the name, but a leading ".." has
    // nothing to cancel and stays.
    performer.SetBrowsePath("");
    EXPECT_EQ(performer.KonsolidierterDateiname("a/../c.pdf"), "c.pdf");
    EXPECT_EQ(performer.KonsolidierterDateiname("../c.pdf"), "../c.pdf");
}

TEST_F(THyperlinkPerformerTest, FileLinksGrowTheHistoryWithTheirAnchors)
{
    // From /hilfe/de/, the link's folder joins the browse path. The anchor keeps "$l$" as written,
    // while FinalerDateiname replaces it with Sprache, "en".
    performer.SetBrowsePath("/hilfe/de/");
    performer.Sprache = "en";
    ASSERT_TRUE(performer.LinkAusfuehren("kapitel/hilfe-$l$.htm#kap2").ok());
    EXPECT_EQ(performer.DateiAnker(), "hilfe-$l$.htm#kap2");
    EXPECT_EQ(performer.FinalerDateiname(), "/hilfe/de/kapitel/hilfe-en.htm#kap2");
    // A bare "#kap3" keeps the current file, swaps the fragment and adds a second history entry.
    // After two links, index and count are both 2.
    ASSERT_TRUE(performer.LinkAusfuehren("#kap3").ok());
    EXPECT_EQ(performer.DateiAnker(), "hilfe-$l$.htm#kap3");
    EXPECT_EQ(performer.BrowsePfad(), "/hilfe/de/kapitel/");
    EXPECT_EQ(performer.BrowseIndex(), 2);
    EXPECT_EQ(performer.BrowseCount(), 2);
    EXPECT_EQ(protokoll.nehmen(), "file /hilfe/de/kapitel/|hilfe-$l$.htm#kap2; "
                                  "file /hilfe/de/kapitel/|hilfe-$l$.htm#kap3");
    // Going back restores the earlier entry's anchor.
    performer.BrowseZurueck();
    EXPECT_EQ(performer.DateiAnker(), "hilfe-$l$.htm#kap2");
}

TEST_F(THyperlinkPerformerTest, AllowedSchemesKeepProgramsAndFilesOut)
{
    // With a scheme list, only links starting with a listed prefix pass. Programs, shell paths,
    // plain file names, link keys and unlisted schemes all fail with "is not allowed here" and
    // record nothing, as the two rows at the end show.
    performer.ErlaubteSchemata = {"kscript:", "http:", "https:", "mailto:"};
    for (const char* link : {"run:/bin/sh?-c \"rm -rf ~\"", "shell:/etc/passwd", "/usr/bin/xterm",
                             "setup.exe", "link:x", "handbuch.pdf", "javascript:alert(1)"}) {
        SCOPED_TRACE(link);
        const auto status = performer.LinkAusfuehren(link);
        ASSERT_FALSE(status.ok());
        EXPECT_NE(status.error().find("is not allowed here"), std::string::npos);
    }
    EXPECT_TRUE(performer.LinkAusfuehren("kscript:help:").ok());
    EXPECT_TRUE(performer.LinkAusfuehren("https://example.org").ok());
    EXPECT_EQ(protokoll.nehmen(), "script help:; url https://example.org");
}

TEST_F(THyperlinkPerformerTest, ADocumentNoProgramOpensIsReportedAsItsType)
{
    class RefusingShell : public testing::RecordingShell {
    public:
        core::Status openFile(const std::filesystem::path&) override
        {
            return core::Error{"no program"};
        }
    };
    // Built with a shell alone. A failed openFile reaches OnError as heDateitypProblem rather than
    // as a returned status, which is not checked here.
    THyperlinkPerformer refusing(std::make_shared<RefusingShell>());
    std::optional<THyperlinkError> reported;
    refusing.OnError = [&](THyperlinkError error) { reported = error; };
    refusing.ShellAusfuehren(pfad("docs/handbuch.pdf"));
    EXPECT_EQ(reported, THyperlinkError::heDateitypProblem);
}

TEST(ProgrammArgumente, SplitAtBlanksAndKeepQuotedPartsWhole)
{
    // An empty string gives no arguments, and runs of blanks separate like one. Quotes keep blanks
    // inside one argument, and "\"\"" yields an empty argument. ";" and "$(" are kept as plain
    // characters of the arguments they sit in.
    EXPECT_EQ(programmArgumente(""), std::vector<std::string>{});
    EXPECT_EQ(programmArgumente("  a  b "), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(programmArgumente("-f \"mit blank\" \"\""),
              (std::vector<std::string>{"-f", "mit blank", ""}));
    EXPECT_EQ(programmArgumente("x;rm -rf $(y)"),
              (std::vector<std::string>{"x;rm", "-rf", "$(y)"}));
}

} // namespace
} // namespace desktop
