#include "desktop/mainwindow/TActionDesktopController.h"

#include "core/ILocaleRes.h"
#include "core/AppDataFolder.h"
#include "desktop/actions/DesktopActions.h"
#include "desktop/tests/DesktopFixture.h"
#include "testsupport/TempFolder.h"

#include <QAction>
#include <QTextBrowser>

#include <fstream>
#include <map>

namespace desktop {
namespace {

using testing::DesktopFixture;

class TActionDesktopControllerTest : public DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        createServices();
        controller = std::make_unique<TActionDesktopController>(shell, options.helpRoot);
    }
    void TearDown() override
    {
        controller.reset();
        DesktopFixture::TearDown();
    }

    std::string run(const std::string& zeile)
    {
        auto result = controller->SkriptAusfuehren(zeile, "");
        return result ? *result : "error: " + result.error();
    }

    std::unique_ptr<TActionDesktopController> controller;
};

TEST_F(TActionDesktopControllerTest, AnswersEachCommandAsTheLanguageSays)
{
    struct Case {
        const char* zeile;
        const char* answer;
    };
    const Case kCases[] = {
        {"Start", "<p>Unbekannter Skriptbefehl \"\"!</p>"},
        {"Debug:all", "<p>Unbekannter Skriptbefehl \"Debug:\"!</p>"},
        {"ftp:x", "<p>Unbekannter Skriptbefehl \"ftp:\"!</p>"},
        {"<b>:x", "<p>Unbekannter Skriptbefehl \"&lt;b&gt;:\"!</p>"},
        {"edit:anything", ""},
        {"load:", ""},
        {"edit:ProgramSymbols", ""},
 // Commands whose window or document is not part of this build.
        {"show:XL§", "<p>Unbekannter Skriptbefehl \"show:\"!</p>"},
        // The lists are part of it: the command is handled.
        {"show:EL§", ""},
        {"show:SD§4711", "<p>Unbekannter Skriptbefehl \"show:\"!</p>"},
        {"show:", "<p>Unbekannter Skriptbefehl \"show:\"!</p>"},
        {"set:ProgramSymbols§x", "<p>Unbekannter Skriptbefehl \"set:\"!</p>"},
        {"set:Prod§", "<p>Unbekannter Skriptbefehl \"set:\"!</p>"},
        {"set:Prod§Gibt es nicht", "<p>Unbekannter Skriptbefehl \"set:\"!</p>"},
        {"set:Farbe§rot", "<p>Unbekannter Skriptbefehl \"set:\"!</p>"},
        {"help:", ""},
        {"help:100", ""},
        {"help:abc", "error: help: the help context \"abc\" is not a decimal number"},
        {"help:-3", "error: help: the help context \"-3\" is negative"},
        {"help:12x", "error: help: the help context \"12x\" is not a decimal number"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.zeile);
        EXPECT_EQ(run(c.zeile), c.answer);
    }
    // A missing page is named in the help window.
    EXPECT_EQ(run("help:4242"), "");
    ASSERT_NE(controller->helpWindow(), nullptr);
    EXPECT_TRUE(controller->helpWindow()->page().empty());
    EXPECT_NE(controller->helpWindow()->browser()->toPlainText().indexOf(QStringLiteral("4242")),
              -1);
    // No delivery is open, so the product cannot be read.
    EXPECT_TRUE(run("show:SD§4711§de-DE").starts_with("error: product 4711 (de-DE): "));
}

TEST_F(TActionDesktopControllerTest, DebugSelectsItsSections)
{
    const std::string printers = run("debug:printers");
    EXPECT_NE(printers.find("PRINTERS:"), std::string::npos);
    EXPECT_EQ(printers.find("APPLICATION:"), std::string::npos);
    EXPECT_TRUE(printers.ends_with("<h4>=== END ===</h4>\r\n"));

    const std::string all = run("debug:all");
    for (const char* section : {"WINDOWS:", "PRINTERS:", "APPLICATION:", "INI FILES:"})
        EXPECT_NE(all.find(section), std::string::npos) << section;

    const std::string frame = run("debug:Printers");
    EXPECT_EQ(frame.find("PRINTERS:"), std::string::npos);
    EXPECT_NE(frame.find("Taviro Debug Output generated"), std::string::npos);
}

TEST_F(TActionDesktopControllerTest, OnlineOpensWebAndMailAddressesOnly)
{
    EXPECT_EQ(run("online:https://example.org/sdb?p=a§b"), "");
    EXPECT_EQ(run("online:mailto:sds@example.org"), "");
    const std::string refused = run("online:file:///etc/passwd");
    EXPECT_TRUE(refused.starts_with("error: online: address \"file:///etc/passwd\""));
    EXPECT_NE(run("online:/usr/bin/xterm").find("has no scheme"), std::string::npos);
    EXPECT_EQ(shell->urls, (std::vector<std::string>{"https://example.org/sdb?p=a§b",
                                                     "mailto:sds@example.org"}));
}

TEST_F(TActionDesktopControllerTest, ShowLoadsTheProductThenRunsTheDocumentOfItsCode)
{
    std::vector<std::string> loaded;
    std::string qrUrl = "https://example.org/p/4711";
    controller->setProduktAnschluss(
        {[&](const std::string& kennung, const std::string& locale, const std::string&) {
             if (kennung == "fehlt")
                 return core::Status(core::Error{"product fehlt: not in the delivery"});
             loaded.push_back(kennung + "|" + locale);
             return core::Status::success();
         },
         [&] { return qrUrl; }});
    int sdb = 0;
    int etikett = 0;
    ASSERT_TRUE(controller->connectAction("GewaehltesSdbAnzeigenAction", [&] { ++sdb; }));
    ASSERT_TRUE(controller->connectAction("GewaehltesEtikettAnzeigenAction", [&] { ++etikett; }));

    EXPECT_EQ(run("show:SD§4711§de-DE"), "");
    EXPECT_EQ(run("show:LA§Äthanol§zh-CN§unused"), "");
    EXPECT_EQ(run("show:sd§4711§de-DE"), ""); // codes are case-sensitive: loads, shows nothing
    EXPECT_EQ(run("show:XX§4711§"), "");
    EXPECT_EQ(sdb, 1);
    EXPECT_EQ(etikett, 1);
    EXPECT_EQ(loaded,
              (std::vector<std::string>{"4711|de-DE", "Äthanol|zh-CN", "4711|de-DE", "4711|"}));
    EXPECT_EQ(run("show:SD§fehlt§de-DE"), "error: product fehlt: not in the delivery");

    EXPECT_EQ(run("show:SN§4711§de-DE"), "");
    qrUrl = "file:///home/user/.ssh/id_rsa";
    EXPECT_NE(run("show:SN§4711§de-DE").find("product 4711: address"), std::string::npos);
    qrUrl.clear();
    EXPECT_NE(run("show:SN§4711§de-DE").find("empty address"), std::string::npos);
    EXPECT_EQ(shell->urls, std::vector<std::string>{"https://example.org/p/4711"});
}

TEST_F(TActionDesktopControllerTest, SetLangRenamesTheActionsAndStoresTheLanguage)
{
    EXPECT_EQ(controller->findAction("SdbAnzeigenAction")->text().toStdString(),
              "&Sicherheitsdatenblatt...");
    EXPECT_EQ(run("set:Lang§en-GB"), "");
    EXPECT_EQ(core::LocaleRes()->GetLocale(), "en-GB");
    EXPECT_EQ(controller->findAction("SdbAnzeigenAction")->text().toStdString(),
              "&Safety Data Sheet...");
    EXPECT_EQ(controller->findAction("EtikettUnAnzeigenAction")->text().toStdString(),
              "Label UN...");
    EXPECT_EQ(controller->findAction("GewaehltesSdbAnzeigenAction")->toolTip().toStdString(),
              "Show Safety Data Sheet");
    EXPECT_TRUE(controller->findAction("EnglischAction")->isChecked());
    EXPECT_EQ(core::Programmeinstellungen()->ReadString("Taviro Login", "ScreenLanguage", ""),
              "en-GB");
}

TEST_F(TActionDesktopControllerTest, ScriptListJoinsAnswersAndStopsAtTheFirstError)
{
    auto joined = controller->SkriptAusfuehren(std::vector<std::string>{"x", "edit:", "y:"});
    ASSERT_TRUE(joined.ok());
    EXPECT_EQ(*joined,
              "<p>Unbekannter Skriptbefehl \"\"!</p><p>Unbekannter Skriptbefehl \"y:\"!</p>");
    auto failed = controller->SkriptAusfuehren(
        std::vector<std::string>{"help:nein", "online:https://example.org"});
    EXPECT_FALSE(failed.ok());
    EXPECT_TRUE(shell->urls.empty());
}

// The base controller makes an action whose window a derived desktop provides: it waits
// disabled until that desktop connects it (the full desktop connects every one).
TEST_F(TActionDesktopControllerTest, ActionsOfLaterWindowsWaitDisabledUntilConnected)
{
    TActionController basis(shell);
    const std::string name = "AlleBildschirmeZeichnenAction";
    QAction* later = basis.findAction(name);
    ASSERT_NE(later, nullptr);
    EXPECT_FALSE(later->isEnabled());
    EXPECT_FALSE(basis.isConnected(name));
    int opened = 0;
    ASSERT_TRUE(basis.connectAction(name, [&] { ++opened; }));
    EXPECT_TRUE(later->isEnabled());
    EXPECT_TRUE(basis.isConnected(name));
    later->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(basis.connectAction("GibtEsNichtAction", [] {}));
    EXPECT_TRUE(controller->isConnected(name));
    EXPECT_TRUE(controller->findAction(name)->isEnabled());
}

TEST_F(TActionDesktopControllerTest, DebugReportEscapesEveryValue)
{
    const auto dataRoot = root() / "daten";
    std::filesystem::create_directories(dataRoot / "Kunde <b>&amp;" / "!Intern");
    std::ofstream(dataRoot / "Kunde <b>&amp;" / "a\"b<i>.txt") << "x";
    std::ofstream(dataRoot / "Kunde <b>&amp;" / "!Intern" / "geheim.txt") << "x";
    controller.reset();
    core::Programmeinstellungen().reset();
    writeProgramIni(dataRoot.string() + "/");
    writeUserIni("[Taviro Options]\nMagic=<script>alert(1)</script>\n");
    createServices();
    controller = std::make_unique<TActionDesktopController>(shell, options.helpRoot);
    controller->FehlerSpeichern("<img src=x onerror=alert(1)>", true);
    controller->setParameter({"taviro", "show:<b>"});

    const std::string report = controller->DebugHtml("all");
    for (const char* raw : {"<script>", "<img", "<b>", "<i>", "a\"b"})
        EXPECT_EQ(report.find(raw), std::string::npos) << raw;
    EXPECT_NE(report.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(report.find("&lt;img src=x onerror=alert(1)&gt;"), std::string::npos);
    EXPECT_NE(report.find("Kunde &lt;b&gt;&amp;amp;/a&quot;b&lt;i&gt;.txt, 1 Bytes"),
              std::string::npos);
    EXPECT_NE(report.find("Parameter 1: show:&lt;b&gt;"), std::string::npos);
    EXPECT_NE(report.find("1 Software Exceptions"), std::string::npos);
    EXPECT_EQ(report.find("geheim.txt"), std::string::npos);
}

TEST_F(TActionDesktopControllerTest, ErrorLinesSurviveRunsInTheErrorFile)
{
    controller->FehlerSpeichern("erster Lauf", true);
    ASSERT_TRUE(controller->writeErrorFile().ok());
    controller = std::make_unique<TActionDesktopController>(shell, options.helpRoot);
    controller->FehlerSpeichern("zweiter Lauf", false);
    ASSERT_TRUE(controller->writeErrorFile().ok());

    auto reloaded = std::make_unique<TActionDesktopController>(shell, options.helpRoot);
    ASSERT_EQ(reloaded->Fehler().size(), 2u);
    EXPECT_TRUE(reloaded->Fehler()[0].ends_with(": erster Lauf"));
    EXPECT_TRUE(reloaded->Fehler()[1].ends_with(" (hidden): zweiter Lauf"));
    EXPECT_EQ(TActionDesktopController::errorFile().filename(), "Error.txt");
}

// A controller whose report fails in a section, as one whose printer service breaks down.
class AbbrechenderController : public TActionDesktopController {
public:
    using TActionDesktopController::TActionDesktopController;
    core::Result<std::string> DebugReport(const std::string&) override
    {
        if (abbrechen)
            return core::Error{"the diagnostics report ended early: printers: no service"};
        return std::string("<h2>neu</h2>");
    }
    bool abbrechen = false;
};

TEST_F(TActionDesktopControllerTest, AFailingDiagnosticsReportKeepsTheFileWrittenBefore)
{
    AbbrechenderController failing(shell, options.helpRoot);
    ASSERT_TRUE(failing.WriteDebugFile().ok());
    auto folder = core::AppDataVerzeichnis();
    ASSERT_TRUE(folder.ok());
    const auto file = *folder / "TaviroDebug.html";
    EXPECT_EQ(shell->files, std::vector<std::filesystem::path>{file});
    EXPECT_EQ(testsupport::TempFolder::read(file), "<h2>neu</h2>");

    failing.abbrechen = true;
    const auto status = failing.WriteDebugFile();
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.error().find("printers: no service"), std::string::npos);
    EXPECT_EQ(testsupport::TempFolder::read(file), "<h2>neu</h2>");
    EXPECT_EQ(shell->files.size(), 1u) << "nothing opened after the failure";
}

TEST(DesktopActions, EveryShortcutIsTheOnlyOneAndLeavesF4ToTheStamp)
{
    std::map<std::string_view, std::string_view> keys;
    for (const DesktopAction& action : desktopActions()) {
        if (action.shortcut.empty())
            continue;
        EXPECT_NE(action.shortcut, "F4") << action.name;
        const auto [it, neu] = keys.emplace(action.shortcut, action.name);
        EXPECT_TRUE(neu) << action.shortcut << ": " << it->second << " and " << action.name;
    }
    EXPECT_EQ(findDesktopAction("OrdavelAuftragAction")->shortcut, "Shift+F4");
}

} // namespace
} // namespace desktop
