// The help pages: every page in both languages, every link between them leading to a page.

#include "core/ILocaleRes.h"
#include "core/TLocaleRes.h"
#include "desktop/ProgramVersion.h"
#include "desktop/start/HelpWindow.h"
#include "testsupport/TestPaths.h"

#include <QTextBrowser>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// Help pages are read from the source tree, so the test checks the pages as they are kept there.
const std::filesystem::path kHelp = testsupport::sourceDir() / "resources" / "help";

// Lists the file names in one language's folder. Subfolders would also be listed, since every
// directory entry is taken.
std::set<std::string> pages(const std::string& language)
{
    std::set<std::string> namen;
    for (const auto& entry : std::filesystem::directory_iterator(kHelp / language))
        namen.insert(entry.path().filename().string());
    return namen;
}

TEST(HilfeSeiten, BothLanguagesHaveTheSamePagesAndEveryLinkLeadsToOne)
{
    const std::set<std::string> deutsch = pages("de");
    // Both language folders must hold exactly the same file names.
    EXPECT_EQ(deutsch, pages("en"));
    // The contexts of the windows and actions.
    for (const char* kontext : {"index", "100", "104", "200", "214", "220", "221", "225", "230",
                                "260", "265", "270", "275", "280", "285", "290", "291", "292",
                                "293", "310", "999", "2213", "3100", "4100", "4200", "9999"})
        EXPECT_EQ(deutsch.count(std::string(kontext) + ".html"), 1u) << kontext;

    // Captures each href value. Every link is resolved relative to the folder of the page's own
    // language and must name an existing regular file.
    const std::regex link("href=\"([^\"]+)\"");
    // The German page names are used for both languages, which the equality check above allows.
    for (const std::string language : {"de", "en"}) {
        for (const std::string& page : deutsch) {
            std::ifstream in(kHelp / language / page);
            std::stringstream text;
            text << in.rdbuf();
            const std::string html = text.str();
            EXPECT_NE(html.find("<title>"), std::string::npos) << language << "/" << page;
            for (std::sregex_iterator it(html.begin(), html.end(), link), ende; it != ende; ++it)
                EXPECT_TRUE(std::filesystem::is_regular_file(kHelp / language / (*it)[1].str()))
                    << language << "/" << page << " links to " << (*it)[1];
        }
    }
}

} // namespace

namespace desktop {
namespace {

// The about page names the program's version, in both languages.
TEST(HilfeSeiten, TheAboutPageShowsTheVersion)
{
    for (const char* language : {"de-DE", "en-GB"}) {
        SCOPED_TRACE(language);
        // A new locale object is installed for each language so that HelpWindow picks the page
        // folder of that language. The reset after the loop removes it for later tests.
        auto locale = std::make_shared<core::TLocaleRes>();
        locale->SetLocale(language);
        core::LocaleRes().set(locale);
        HelpWindow hilfe(kHelp);
        // Context 100 is the about page. Its text must show the real version, and the placeholder
        // must be gone.
        hilfe.ShowContext(100);
        const QString text = hilfe.browser()->toPlainText();
        EXPECT_TRUE(
            text.contains(QStringLiteral("Version ") + QString::fromLatin1(kProgramVersion)))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("$version$")));
    }
    core::LocaleRes().reset();
}

} // namespace
} // namespace desktop
