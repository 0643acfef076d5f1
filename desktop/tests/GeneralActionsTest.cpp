/*
 * Drives the started desktop through its controller's script commands, its actions, the start
 * page's links and the F1 key, and checks the captions, windows and stored settings that result.
 * SetUp writes a user ini that names a login area before any test starts the desktop, and starten
 * hands back the main form or null. The fixture's shell and dialog objects record the addresses,
 * files and messages that would leave the program, and the tests read those records. The F1 test
 * has to set options.helpRoot before it calls starten, because startDesktop takes the options at
 * that moment.
 */
#include "core/ILocaleRes.h"
#include "core/TTaviroIniFile.h"
#include "desktop/mainwindow/DesktopStart.h"
#include "desktop/start/HelpWindow.h"
#include "desktop/mainwindow/TActionDesktopController.h"
#include "desktop/options/TOptionenForm.h"
#include "desktop/dialogs/TOrdavelAuftragForm.h"
#include "desktop/dialogs/TPunkteForm.h"
#include "desktop/start/TStartForm.h"
#include "desktop/mainwindow/TTaviroForm.h"
#include "desktop/tests/DesktopFixture.h"
#include "testsupport/TempFolder.h"

#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

namespace desktop {
namespace {

using testing::DesktopFixture;

// Each test builds its own desktop from the fixture's options. When the form is reset or goes out
// of scope, that desktop and its windows are destroyed.
class GeneralActionsTest : public DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        // The start page shows this area name in bold, which
        // StartPageLinksRunScriptsAndAddressesOnly checks. The ini has to hold it before starten
        // runs.
        writeUserIni("[Taviro Login]\nAreaName=Nordhalde 2026-11\n");
    }

    // Returns null when the desktop fails to start, and records the error text as a test failure.
    // Every caller follows with ASSERT_NE on the result.
    std::unique_ptr<TTaviroForm> starten()
    {
        auto form = startDesktop(options);
        // EXPECT is used rather than ASSERT because gtest allows ASSERT only in functions that
        // return void. The caller's ASSERT_NE is what stops the test.
        EXPECT_TRUE(form.ok()) << (form.ok() ? "" : form.error());
        return form.ok() ? std::move(*form) : nullptr;
    }

    static std::string text(QAction* action) { return action->text().toStdString(); }

    // Collects every MDI sub-window whose widget is a start page. Tests compare the result with a
    // one-element vector to prove that no second start page was opened.
    std::vector<TStartForm*> startPages(TTaviroForm& form) const
    {
        std::vector<TStartForm*> result;
        for (QMdiSubWindow* window : form.mdiArea().subWindowList()) {
            if (auto* start = qobject_cast<TStartForm*>(window->widget()))
                result.push_back(start);
        }
        return result;
    }
};

TEST_F(GeneralActionsTest, SetLangStoresTheLanguageAndRecaptionsEveryOpenWindow)
{
    auto form = starten();
    ASSERT_NE(form, nullptr);
    TActionDesktopController& controller = *form->controller();
    TStartForm* start = controller.startseite();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->windowTitle().toStdString(), "Startseite");
    controller.findAction("OptionenAction")->trigger();
    auto* optionen = qobject_cast<TOptionenForm*>(controller.optionenForm());
    ASSERT_NE(optionen, nullptr);
    EXPECT_EQ(optionen->windowTitle().toStdString(), "Optionen");
    EXPECT_EQ(text(controller.findAction("FensterSchliessenAction")), "&Schließen");

    // The argument follows the "§" mark. The options window and the start page were opened before
    // the switch, and the checks below expect both to carry English captions without being
    // reopened.
    auto result = Script()->SkriptAusfuehren("set:Lang§en-GB", "");
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(core::Programmeinstellungen()->ReadString("Taviro Login", "ScreenLanguage", ""),
              "en-GB");
    EXPECT_EQ(text(controller.findAction("StartfensterAction")), "Start Page");
    EXPECT_EQ(text(controller.findAction("ProgrammendeAction")), "&Exit");
    EXPECT_EQ(text(controller.findAction("FensterSchliessenAction")), "C&lose");
    // Index 1 is the second menu of the main menu bar.
    EXPECT_EQ(form->ActionMainMenuBar2()->actions()[1]->text().toStdString(), "&Edit");
    EXPECT_TRUE(controller.findAction("EnglischAction")->isChecked());
    EXPECT_EQ(start->windowTitle().toStdString(), "Start Page");
    EXPECT_NE(start->Inhalt().find("Welcome to the Taviro safety data of"), std::string::npos);
    EXPECT_EQ(optionen->windowTitle().toStdString(), "Options");
    EXPECT_EQ(optionen->OptionPageControl()->tabText(0).toStdString(), "Output");

    // The file is read only after the form is destroyed. This shows the language is still on disk
    // once the desktop has closed, not only in the settings read above.
    form.reset();
    EXPECT_NE(testsupport::TempFolder::read(configHome() / "Taviro" / "Taviro.ini")
                  .find("ScreenLanguage=en-GB"),
              std::string::npos);
}

TEST_F(GeneralActionsTest, ShowStartBringsBackTheOneStartPage)
{
    auto form = starten();
    ASSERT_NE(form, nullptr);
    TStartForm* start = form->controller()->startseite();
    ASSERT_NE(start, nullptr);
    // A minimised start page is the case in which show:Start has to bring back the existing window
    // rather than open a new one.
    start->parentWidget()->showMinimized();
    // Running the command twice proves that a repeat neither adds a page nor fails. Each run
    // answers with an empty string.
    for (int i = 0; i < 2; ++i) {
        auto result = Script()->SkriptAusfuehren("show:Start", "");
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ(*result, "");
    }
    EXPECT_EQ(startPages(*form), std::vector<TStartForm*>{start});
    EXPECT_FALSE(start->parentWidget()->isMinimized());
    // Closing only minimises it: the window stays for the next "show:Start".
    start->parentWidget()->close();
    EXPECT_EQ(startPages(*form), std::vector<TStartForm*>{start});
}

// The start page opens at start-up, before the main window has a size: it takes the left half
// of the window area once that is shown, and shows its texts on the white of its page.
TEST_F(GeneralActionsTest, TheStartPageFillsTheLeftHalfOnALightBackground)
{
    auto form = starten();
    ASSERT_NE(form, nullptr);
    TStartForm* start = form->controller()->startseite();
    ASSERT_NE(start, nullptr);
    // The window is sized and shown before the check because the start page takes its geometry
    // only once the main window is displayed.
    form->resize(1200, 800);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const QMdiArea& area = form->mdiArea();
    // The frame must be half the MDI area's width, using integer division, and 4 pixels shorter
    // than the area. For example, an area of 1183×700 gives QRect(0, 0, 591, 696).
    EXPECT_EQ(start->parentWidget()->geometry(),
              QRect(0, 0, area.width() / 2, area.height() - 4));

    const QImage image = start->StartHtml()->viewport()->grab().toImage();
    int hell = 0;
    int alle = 0;
    // Samples every fourth pixel in both directions. alle counts the samples, and hell counts
    // those with a grey value above 200.
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4, ++alle)
            hell += qGray(image.pixel(x, y)) > 200 ? 1 : 0;
    }
    // More than 80 percent of the samples must be light. For example, 10 000 samples need at least
    // 8 001 light ones.
    EXPECT_GT(hell, alle * 8 / 10) << "mostly the page's white";
    EXPECT_NE(start->Inhalt().find("bgcolor=\"FFFFFF\""), std::string::npos)
        << "the page keeps its markup";
}

TEST_F(GeneralActionsTest, StartPageLinksRunScriptsAndAddressesOnly)
{
    auto form = starten();
    ASSERT_NE(form, nullptr);
    TStartForm* start = form->controller()->startseite();
    ASSERT_NE(start, nullptr);
    EXPECT_NE(start->Inhalt().find("<b>Nordhalde 2026-11</b>"), std::string::npos);

    // A click on the page's own delivery link goes through the browser's parsed address.
    emit start->StartHtml()->anchorClicked(
        QUrl(QStringLiteral("kscript:set:Prod§Nordhalde 2026-05")));
    // The delivery chosen through the link shows up both in the window title and in the bold area
    // name on the page.
    EXPECT_EQ(form->windowTitle().toStdString(), "Taviro Desktop - Nordhalde 2026-05");
    EXPECT_NE(start->Inhalt().find("<b>Nordhalde 2026-05</b>"), std::string::npos);

    // Links that would run a program, open a shell or open a local file must reach neither the
    // shell's URL list nor its file list.
    for (const char* link : {"run:/bin/sh?-c \"touch /tmp/x\"", "shell:/etc/passwd",
                             "/usr/bin/xterm", "file:///etc/passwd"})
        start->StartHtmlHotSpotClick(link);
    EXPECT_TRUE(shell->urls.empty());
    EXPECT_TRUE(shell->files.empty());
    // A mailto address is the one kind of link here that is handed on to the shell unchanged.
    start->StartHtmlHotSpotClick("mailto:sds@nordhalde.example");
    EXPECT_EQ(shell->urls, std::vector<std::string>{"mailto:sds@nordhalde.example"});

    // help expects a number. A word in its place is answered with a message in the dialog record
    // instead of a help page.
    start->StartHtmlHotSpotClick("kscript:help:keine Zahl");
    ASSERT_FALSE(dialog->messages.empty());
    EXPECT_NE(dialog->messages.back().find("is not a decimal number"), std::string::npos);

    start->StartHtmlHotSpotClick("kscript:set:Lang§en-GB");
    EXPECT_EQ(core::LocaleRes()->GetLocale(), "en-GB");
    EXPECT_NE(start->Inhalt().find("läuft auch auf"), std::string::npos);

    // ChooseView(false) replaces the page's data listing with the debug output.
    start->ChooseView(false);
    EXPECT_NE(start->Inhalt().find("Taviro Debug Output generated"), std::string::npos);
    EXPECT_EQ(start->Inhalt().find("Available data"), std::string::npos);
}

TEST_F(GeneralActionsTest, F1ShowsTheHelpPageOfTheWindowInTheScreenLanguage)
{
    // Each page written here holds only its own relative path as its title. No en/index.html is
    // written, so English has no contents page.
    testsupport::TempFolder hilfe("taviro-hilfe");
    for (const char* page : {"de/200.html", "en/200.html", "en/214.html", "en/230.html",
                              "en/240.html", "en/270.html", "de/index.html"})
        hilfe.write(page, std::string("<html><head><title>") + page + "</title></head></html>");
    options.helpRoot = hilfe.path();
    auto form = starten();
    ASSERT_NE(form, nullptr);
    TActionDesktopController& controller = *form->controller();
    TStartForm* start = controller.startseite();
    ASSERT_NE(start, nullptr);

    QTest::keyClick(start->StartHtml(), Qt::Key_F1);
    ASSERT_NE(controller.helpWindow(), nullptr);
    // The language is still German at this point, so the start page's context opens the de page.
    EXPECT_EQ(controller.helpWindow()->page(), hilfe.path() / "de/200.html");

    ASSERT_TRUE(Script()->SkriptAusfuehren("set:Lang§en-GB", "").ok());
    controller.findAction("OptionenAction")->trigger();
    auto* optionen = qobject_cast<TOptionenForm*>(controller.optionenForm());
    ASSERT_NE(optionen, nullptr);
    TPunkteForm* punkte = controller.ShowThousandPoints();
    ASSERT_NE(punkte, nullptr);
    TOrdavelAuftragForm* order = controller.ShowOrdavelOrder();
    ASSERT_NE(order, nullptr);
    struct Case {
        QWidget* widget;
        const char* page; // empty: the window names the missing page
    };
    // Each widget stands for a window context. The options combo, the MDI area, the points window
    // and the order field each lead to their own English page.
    const Case kCases[] = {
        {start->StartHtml(), "en/200.html"},
        {optionen->findChild<QComboBox*>(QStringLiteral("TemperaturCombo")), "en/214.html"},
        {&form->mdiArea(), "en/270.html"},
        {punkte, "en/230.html"},
        {order->AuftragsnummerEdit(), "en/240.html"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.page);
        ASSERT_NE(c.widget, nullptr);
        QTest::keyClick(c.widget, Qt::Key_F1);
        EXPECT_EQ(controller.helpWindow()->page(), hilfe.path() / c.page);
    }
    // F1 with Shift is no help request.
    controller.ShowHelp(0);
    QTest::keyClick(start->StartHtml(), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(controller.helpWindow()->page().empty()) << "no English contents page";
    EXPECT_NE(
        controller.helpWindow()->browser()->toPlainText().indexOf(QStringLiteral("(context 0)")),
        -1);
}

} // namespace
} // namespace desktop
