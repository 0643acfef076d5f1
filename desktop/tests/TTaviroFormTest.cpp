/*
 * Starts the whole desktop through startDesktop with the fixture's options and checks the main
 * window. The checks cover the caption built from the stored data area, the menus and tool bars,
 * and how command-line commands and unhandled exceptions are shown and appended to Error.txt in
 * the user's settings folder. They also cover the product buttons enabled by the documents a
 * chosen product has, closing of child windows, start-up failure, and the messages given at start.
 * The fixture's dialog object collects messages and answers questions, and its shell object
 * collects opened addresses. Each test begins with a program settings file pointing at the sample
 * data and an empty user settings file.
 */
#include "desktop/mainwindow/TTaviroForm.h"

#include "core/Globals.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "desktop/mainwindow/DesktopStart.h"
#include "desktop/mainwindow/TActionDesktopController.h"
#include "desktop/tests/DesktopFixture.h"
#include "testsupport/TestPaths.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

#include <gmock/gmock.h>

#include <fstream>

namespace desktop {
namespace {

using testing::DesktopFixture;

// The user's settings file exists, so no test meets the question before its
// first creation unless it asks for it.
class TTaviroFormTest : public DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        // The built deliveries: opening one reads its address, which must be there.
        writeProgramIni(testsupport::sampleDataDir().string() + "/");
        // An empty user file means no stored data area, language or window options.
        writeUserIni("");
    }

    // Returns null after a failed start and records the error as a nonfatal failure, so callers
    // assert the result is not null.
    std::unique_ptr<TTaviroForm> starten()
    {
        auto form = startDesktop(options);
        EXPECT_TRUE(form.ok()) << (form.ok() ? "" : form.error());
        return form.ok() ? std::move(*form) : nullptr;
    }

    // Reads the whole error file; a missing file gives an empty string.
    std::string fehlerDateiInhalt() const
    {
        std::ifstream in(configHome() / "Taviro" / "Error.txt");
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(TTaviroFormTest, StartsWithTheLastDataAreaAndShowsItInTheCaption)
{
    writeUserIni("[Taviro Login]\nAreaName=Nordhalde 2026-05\n");
    auto form = starten();
    ASSERT_NE(form, nullptr);
    // The caption is the program name, a dash and the stored area name.
    EXPECT_EQ(form->windowTitle().toStdString(), "Taviro Desktop - Nordhalde 2026-05");
    // Start-up must have reached step 46.
    EXPECT_EQ(core::programmWerte().StartSchritt, 46);
    EXPECT_TRUE(dialog->messages.empty()) << (dialog->messages.empty() ? "" : dialog->messages[0]);

    form->show();
    form->resize(1000, 600);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QStringList menus;
    // Only visible top-level menus are joined into the list.
    for (QAction* menu : form->ActionMainMenuBar2()->actions()) {
        if (menu->isVisible())
            menus << menu->text();
    }
    EXPECT_EQ(menus.join(QLatin1Char('|')).toStdString(),
              "&Taviro|&Bearbeiten|&Anzeigen|&Fenster|?");
    EXPECT_TRUE(form->ActionToolBar1()->isVisible());
    auto* ba = form->findChild<QAction*>(QStringLiteral("BaAnzeigenMenuItem"));
    ASSERT_NE(ba, nullptr);
    EXPECT_EQ(ba->text().toStdString(), "Betriebsanweisungen");
    const auto shot =
        testsupport::binaryDir() / "desktop" / "taviro-main-window.png";
    // Screenshot of the shown window at 1000 by 600.
    EXPECT_TRUE(form->grab().save(QString::fromStdString(shot.string())));
}

TEST_F(TTaviroFormTest, WithoutAKnownDataAreaTheCaptionStaysPlain)
{
    // StartWindow=0 turns the start page off, so an unknown area name leaves no area open.
    writeUserIni(
        "[Taviro Login]\nAreaName=Gibt es nicht\n[Taviro Options]\nStartWindow=0\n");
    auto form = starten();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle().toStdString(), "Taviro Desktop");
    form.reset();

    // The start page opens the newest data area when none is open.
    writeUserIni("[Taviro Login]\nAreaName=Gibt es nicht\n");
    // Without that option the start page opens the newest area, whose name begins with this
    // prefix.
    form = starten();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Taviro Desktop - Nordhalde 2026-")))
        << form->windowTitle().toStdString();
}

TEST_F(TTaviroFormTest, AFailingCommandLineCommandIsShownAndStartUpGoesOn)
{
    // Besides the program name, two set commands succeed and two commands fail. The language set
    // after the failures still takes effect, so failing commands do not stop the rest.
    options.parameter = {"taviro", "set:Prod§Nordhalde 2026-11", "help:keine Zahl",
                         "online:file:///etc/shadow", "set:Lang§en-GB"};
    auto form = starten();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle().toStdString(), "Taviro Desktop - Nordhalde 2026-11");
    EXPECT_EQ(core::LocaleRes()->GetLocale(), "en-GB");
    // One message per failing command.
    ASSERT_EQ(dialog->messages.size(), 2u);
    EXPECT_EQ(dialog->messages[0],
              "Exception 44: help:keine Zahl: help: the help context \"keine Zahl\" is not a "
              "decimal number\r\n");
    // The file address is refused and never reaches the shell.
    EXPECT_NE(dialog->messages[1].find("only http, https and mailto"), std::string::npos);
    EXPECT_TRUE(shell->urls.empty());

    form.reset();
    // After the form is gone, both failures are found in the error file, each after a prefix
    // ending in a colon.
    const std::string errors = fehlerDateiInhalt();
    EXPECT_NE(errors.find(": help:keine Zahl: help: the help context"), std::string::npos);
    EXPECT_NE(errors.find(": online:file:///etc/shadow: online: address"), std::string::npos);
}

TEST_F(TTaviroFormTest, UnhandledExceptionsAreShownWithTheStepAndRecorded)
{
    auto form = starten();
    ASSERT_NE(form, nullptr);
    // The step number set here appears in the message.
    core::programmWerte().StartSchritt = 53;
    form->ApplicationEventsException("boom");
    ASSERT_EQ(dialog->messages.size(), 1u);
    EXPECT_EQ(dialog->messages[0], "Exception 53: boom\r\n");
    form.reset();

    // A second start appends to the same error file, so "bang" is found after "boom".
    auto second = starten();
    ASSERT_NE(second, nullptr);
    second->ApplicationEventsException("bang");
    second.reset();
    const std::string errors = fehlerDateiInhalt();
    const auto first = errors.find(": boom\n");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(errors.find(": bang\n", first), std::string::npos);
}

TEST_F(TTaviroFormTest, SelectedProductButtonsFollowTheDocumentsTheProductMayHave)
{
    auto form = starten();
    ASSERT_NE(form, nullptr);
    TActionDesktopController& controller = *form->controller();
    const char* const kTwins[] = {"GewaehltesSdbAnzeigenAction", "GewaehlteBaAnzeigenAction",
                                  "GewaehlteSicherheitsinformationAnzeigenAction",
                                  "GewaehltesEtikettAnzeigenAction"};
    // Each twin gets an empty handler before any product is loaded.
    for (const char* name : kTwins)
        controller.connectAction(name, [] {});
    // With no product all four twins are disabled and the search action's text is empty.
    form->KundenDatensatzGeladen(nullptr);
    for (const char* name : kTwins)
        EXPECT_FALSE(controller.findAction(name)->isEnabled()) << name;
    EXPECT_TRUE(controller.findAction("SuchenAusfuehrenAction")->text().isEmpty());

    // With the codes SD, ET and GU only the first and fourth twins are enabled.
    const SelectedProduct aceton{"4711", "de-DE", "Aceton", {"SD", "ET", "GU"}};
    form->KundenDatensatzGeladen(&aceton);
    const bool kEnabled[] = {true, false, false, true};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(controller.findAction(kTwins[i])->isEnabled(), kEnabled[i]) << kTwins[i];
    // The text is the identifier, the locale in parentheses and the name with three spaces on each
    // side.
    EXPECT_EQ(controller.findAction("SuchenAusfuehrenAction")->text().toStdString(),
              "4711 (de-DE):   Aceton   ");

    // An empty document list disables all twins again.
    const SelectedProduct keines{"4711", "de-DE", "Aceton", {}};
    form->KundenDatensatzGeladen(&keines);
    for (const char* name : kTwins)
        EXPECT_FALSE(controller.findAction(name)->isEnabled()) << name;
}

TEST_F(TTaviroFormTest, ScreenLanguageAndSpeedbarSettingsShapeTheWindow)
{
    struct Case {
        const char* stored;
        const char* locale;
        const char* bearbeiten;
        QStringList productButtons; // the current product's tool bar
    };
    // Stored codes map to locales: D gives de-DE and Gb gives en-GB. Lower-case d is kept as
    // given, and its texts are not checked.
    const Case kCases[] = {
        {"D", "de-DE", "&Bearbeiten", {"Sicherheitsdatenblatt", "Betriebsanweisung", "Etikett"}},
        {"Gb", "en-GB", "&Edit", {"Safety Data Sheet", "Operational instruction", "Label"}},
        {"d", "d", nullptr, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.stored);
        writeUserIni(std::string("[Taviro Login]\nScreenLanguage=") + c.stored +
                            "\n[Taviro Options]\nSpeedbar=0\n");
        auto form = starten();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(core::LocaleRes()->GetLocale(), c.locale);
        // FormActivate applies the settings; Speedbar=0 keeps both tool bars hidden in every case.
        form->FormActivate();
        if (c.bearbeiten != nullptr) {
            EXPECT_EQ(form->ActionMainMenuBar2()->actions()[1]->text().toStdString(), c.bearbeiten);
            const QList<QAction*> buttons = form->ActionToolBar1()->actions();
            // The first buttons of the first tool bar are the product buttons, in this order.
            for (int i = 0; i < c.productButtons.size(); ++i)
                EXPECT_EQ(buttons[i]->text(), c.productButtons[i]);
        }
        EXPECT_FALSE(form->ActionToolBar1()->isVisibleTo(form.get()));
        EXPECT_FALSE(form->ActionToolBar2()->isVisibleTo(form.get()));
    }
}

// A window that stays open when the windows are closed, as the start page does.
class LastingWindow : public QWidget, public TBasisForm {
public:
    // Hands TBasisForm its widget side, then marks the window as one that must not close.
    LastingWindow() : TBasisForm(static_cast<QWidget&>(*this)) { setShouldClose(false); }
};

TEST_F(TTaviroFormTest, ClosingTheWindowsKeepsThoseThatMustStay)
{
    auto form = starten();
    ASSERT_NE(form, nullptr);
    QMdiArea& area = form->mdiArea();
    QAction* minimieren = form->controller()->findAction("FensterMinimierenAction");
    // With no child windows, minimize is disabled.
    EXPECT_FALSE(minimieren->isEnabled());
    area.addSubWindow(new LastingWindow)->show();
    area.addSubWindow(new QWidget)->show();
    area.addSubWindow(new QWidget)->show();
    QMenu* fensterMenu = form->findChild<QMenu*>(QStringLiteral("FensterMenu"));
    ASSERT_NE(fensterMenu, nullptr);
    // Emitting aboutToShow refreshes the window actions, which enables minimize now that windows
    // exist.
    emit fensterMenu->aboutToShow();
    EXPECT_TRUE(minimieren->isEnabled());
    minimieren->trigger();
    for (QMdiSubWindow* child : area.subWindowList())
        EXPECT_TRUE(child->isMinimized());
    form->controller()->findAction("FensterSchliessenAction")->trigger();
    // Closed windows are deleted later; delivering the deferred deletes removes them from the
    // list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The start page opened at start-up stays too.
    ASSERT_EQ(area.subWindowList().size(), 2);
    EXPECT_EQ(area.subWindowList()[0]->widget(), form->controller()->startseite());
    EXPECT_NE(dynamic_cast<LastingWindow*>(area.subWindowList()[1]->widget()), nullptr);
}

TEST_F(TTaviroFormTest, AnUnusableSettingsFolderStopsStartUpWithItsStep)
{
    // A plain file stands where the settings folder should be, so the folder cannot be used.
    std::ofstream(root() / "datei") << "x";
    options.settings.configHome = root() / "datei";
    auto form = startDesktop(options);
    ASSERT_FALSE(form.ok());
    // The error starts with the boot position and step 5002.
    EXPECT_TRUE(form.error().starts_with("BootPosition: 5002: ")) << form.error();
}

// A first start without settings changes nothing, so it asks nothing; it leaves the user a
// settings file with the line naming the data folder to fill in, which the message about the
// data folder without deliveries names. Started again, nothing is asked either.
TEST_F(TTaviroFormTest, AFirstStartAsksNothingAndLeavesASettingsFileToFillIn)
{
    // Both the user and the program settings files are removed, so the start is a first one.
    const auto file = configHome() / "Taviro" / "Taviro.ini";
    std::filesystem::remove(file);
    std::filesystem::remove(programFolder() / "Taviro.ini");
    // Any question asked would be answered No, yet the file still appears, so writing it asks
    // nothing.
    dialog->answer = core::modal::mrNo;
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "first start" : "second start");
        dialog->messages.clear();
        auto form = starten();
        ASSERT_NE(form, nullptr);
        form.reset();
        // On each start the only message is about the data folder without deliveries; it names the
        // HomeDir line and the file.
        ASSERT_EQ(dialog->messages.size(), 1U) << "only the data folder without deliveries";
        EXPECT_THAT(dialog->messages[0], ::testing::HasSubstr("als HomeDir im Abschnitt"));
        EXPECT_THAT(dialog->messages[0], ::testing::HasSubstr(file.string()));
        EXPECT_THAT(dialog->messages[0], ::testing::Not(::testing::HasSubstr("gespeichert")));
        EXPECT_THAT(dialog->messages[0], ::testing::Not(::testing::HasSubstr("gibt es noch nicht")));
        // The file holds only the empty HomeDir line in the system section, and it is the same
        // after the second start.
        std::ifstream in(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
                  "[Taviro System]\nHomeDir=\n");
    }
}

TEST_F(TTaviroFormTest, TheFirstWriteQuestionNamesTheFile)
{
    auto form = starten();
    ASSERT_NE(form, nullptr);
    dialog->answer = core::modal::mrNo;
    // The answer decides the result, and the question quotes the path in single quotes.
    EXPECT_FALSE(form->ErstesSchreibenBestaetigen("/x/Taviro.ini"));
    dialog->answer = core::modal::mrYes;
    EXPECT_TRUE(form->ErstesSchreibenBestaetigen("/x/Taviro.ini"));
    EXPECT_NE(dialog->messages.back().find("'/x/Taviro.ini'"), std::string::npos);
}

// What would otherwise reach the user only when a document is refused or a search fails is told
// when the program starts or the delivery opens, in the screen language, with what to do: the
// program's pictures that cannot be read, a delivery that lacks its names table, a delivery
// description whose name line is damaged.
TEST_F(TTaviroFormTest, UnreadablePicturesAndDamagedDeliveriesAreToldAtStart)
{
    // A pictures folder that is never created here.
    const auto bilder = root() / "bilder";
    options.picturesFolder = bilder;
    const auto lieferung = root() / "daten" / "Kunde" / "L1";
    std::filesystem::create_directories(lieferung);
    // Copies the sample delivery without its names table.
    for (const auto& entry :
         std::filesystem::directory_iterator(testsupport::sampleDeliveryDir())) {
        if (entry.path().filename() != "Namen.cds")
            std::filesystem::copy(entry.path(), lieferung / entry.path().filename());
    }
    // The name line is lost: the customer line stands in its place.
    std::ofstream(lieferung / "Lieferung.inf", std::ios::trunc)
        << "Taviro-Lieferung\nKunde=Nordhalde Chemie GmbH\nStand=2026-12-01\n";
    writeProgramIni((root() / "daten").string() + "/");
    auto form = starten();
    ASSERT_NE(form, nullptr);
    // Three messages come in this order: damaged description, unreadable pictures, missing names
    // table. Each names the file or folder involved.
    ASSERT_EQ(dialog->messages.size(), 3u);
    EXPECT_THAT(dialog->messages[0],
                ::testing::StartsWith("Die Lieferungsbeschreibung \"" +
                                      (lieferung / "Lieferung.inf").string() +
                                      "\" ist beschädigt; Taviro zeigt den Datenbestand daher "
                                      "als \"Kunde=Nordhalde Chemie GmbH\"."));
    EXPECT_THAT(dialog->messages[1],
                ::testing::StartsWith("Taviro kann seine Bilder in \"" + bilder.string() +
                                      "\" nicht lesen; Dokumente mit Gefahrenpiktogrammen"));
    EXPECT_THAT(dialog->messages[2],
                ::testing::StartsWith("Dem Datenbestand \"Kunde=Nordhalde Chemie GmbH\" fehlt "
                                      "Namen.cds; Taviro kann seine Produkte daher weder finden "
                                      "noch drucken."));
}

// What the desktop only logs feeds the diagnostics report.
TEST_F(TTaviroFormTest, WhatTheRunLoggedIsInTheDiagnosticsReport)
{
    auto form = starten();
    ASSERT_NE(form, nullptr);
    // The text has markup characters, so the report must show them escaped.
    core::logEntry(core::TMessageId::msgWarning, "Platz <3> & Bestand");
    const std::string report = form->controller()->DebugHtml("application");
    EXPECT_THAT(report, ::testing::HasSubstr("<h4>Log:</h4>"));
    EXPECT_THAT(report, ::testing::HasSubstr("warning: Platz &lt;3&gt; &amp; Bestand<br/>"));
}

} // namespace
} // namespace desktop
