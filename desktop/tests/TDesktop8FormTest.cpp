#include "desktop/mainwindow/TDesktop8Form.h"

#include "core/Debug.h"
#include "core/ILocaleRes.h"
#include "desktop/ribbon/CategoryPanel.h"
#include "desktop/actions/DesktopActions.h"
#include "desktop/ribbon/DesktopRibbon.h"
#include "desktop/mainwindow/DesktopStart.h"
#include "desktop/ribbon/RibbonBar.h"
#include "desktop/mainwindow/TActionDesktopController.h"
#include "desktop/ribbon/TAktionFrame.h"
#include "desktop/preview/TAusgabeForm.h"
#include "desktop/ribbon/TCaptionedPanel.h"
#include "desktop/register/TGefahrstoffkatasterForm.h"
#include "desktop/dialogs/TPunkteForm.h"
#include "desktop/start/TStartForm.h"
#include "desktop/tests/ProductFixture.h"
#include "testsupport/TestPaths.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <set>

namespace desktop {
namespace {

using testing::imSuchdialog;
using testing::CloseModalDialogs;
using testing::ProductFixture;
using testing::search;
using testing::selectRow;

// The desktop over the built sample deliveries with "Desktop8" switched on.
class TDesktop8FormTest : public ProductFixture {
protected:
    void SetUp() override
    {
        ProductFixture::SetUp();
        writeUserIni("[Taviro Options]\nDesktop8=1\n");
        options.parameter = {"taviro", "set:Prod§Nordhalde 2026-11"};
    }
    void TearDown() override
    {
        form.reset();
        core::setDebugSink({});
        ProductFixture::TearDown();
    }

    TDesktop8Form* starten()
    {
        auto started = startDesktop(options);
        EXPECT_TRUE(started.ok()) << (started.ok() ? "" : started.error());
        if (!started.ok())
            return nullptr;
        form = std::move(*started);
        return dynamic_cast<TDesktop8Form*>(form.get());
    }

    void zeigen()
    {
        form->resize(1400, 1000);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    std::vector<TAusgabeForm*> previewForms() const
    {
        std::vector<TAusgabeForm*> result;
        for (QMdiSubWindow* window : form->mdiArea().subWindowList()) {
            if (auto* f = qobject_cast<TAusgabeForm*>(window->widget()))
                result.push_back(f);
        }
        return result;
    }

    std::unique_ptr<TTaviroForm> form;
};

TEST_F(TDesktop8FormTest, TheSettingChoosesTheRibbonDesktopWithTheClassicServices)
{
    TDesktop8Form* ribbon = starten();
    ASSERT_NE(ribbon, nullptr);
    EXPECT_EQ(ribbon->windowTitle().toStdString(), "Taviro Desktop - Nordhalde 2026-11");
    ASSERT_NE(ribbon->controller(), nullptr);
    EXPECT_EQ(Script().get(), ribbon->controller());
    EXPECT_EQ(ribbon->controller()->MainForm(), ribbon);
    EXPECT_TRUE(dialog->messages.empty());
    // No menu or tool bars: the ribbon carries the commands.
    EXPECT_EQ(ribbon->ActionToolBar1(), nullptr);
    EXPECT_TRUE(ribbon->findChildren<QMenuBar*>().isEmpty());
    // The document windows open in the display panel, the start page first.
    EXPECT_TRUE(ribbon->AnzeigePanel()->isAncestorOf(&ribbon->mdiArea()));
    ASSERT_NE(ribbon->controller()->startseite(), nullptr);
    EXPECT_EQ(ribbon->mdiArea().subWindowList().size(), 1);
    EXPECT_EQ(ribbon->mdiArea().subWindowList().front()->widget(),
              ribbon->controller()->startseite());
    form.reset();

    writeUserIni("[Taviro Options]\nDesktop8=0\n");
    EXPECT_EQ(starten(), nullptr);
    ASSERT_NE(form, nullptr);
    EXPECT_NE(form->ActionToolBar1(), nullptr);
}

// The ribbon's commands: each shows its label where the ribbon puts it, and each bound to a
// desktop action of its name triggers it; the others are shown disabled.
TEST_F(TDesktop8FormTest, ListsEveryRibbonCommandWithItsLabel)
{
    std::vector<std::string> created;
    core::setDebugSink([&created](std::string_view text) { created.emplace_back(text); });
    TDesktop8Form* ribbon = starten();
    ASSERT_NE(ribbon, nullptr);
    core::setDebugSink({});
    struct Row {
        const char* name;
        const char* label;
        bool action;
    };
    const Row kRows[] = {
        {"ListenRibbonAction", "!Listen", true},
        {"BlaetterRibbonAction", "!Blätter", false},
        {"WerkzeugeRibbonAction", "!Werkzeuge", false},
        {"DeutschAction", "!Deutsch", true},
        {"EnglischAction", "!Englisch", true},
        {"ProgrammendeAction", "!Beenden", true},
        {"GewaehltesSdbAnzeigenAction", "!Sicherheitsdatenblatt", true},
        {"GewaehlteBaAnzeigenAction", "!Betriebsanweisung", true},
        {"GewaehlteSicherheitsinformationAnzeigenAction", "!Sicherheitsinformation", true},
        {"LieferketteGroupAction", "!Lieferkette", false},
        {"ArbeitsschutzGroupAction", "!Arbeitsschutz", false},
        {"ProduktGroupActon", "!Produkt", false},
        {"GewaehlteGefahrenuebersichtAnzeigenAction", "!Gefahrenübersicht", true},
        {"GewaehltesEtikettAnzeigenAction", "!Etikett", true},
        {"GewaehltesSchulteretikettAnzeigenAction", "!Schulteretikett", true},
        {"GewaehltesInhaltDatenblattAnzeigenAction", "!Detergenzien: Verzeichnis der Inhaltsstoffe",
         true},
        {"GewaehlteInhaltKennzeichnungAnzeigenAction",
         "!Detergenzien: Kennzeichnung der Inhaltsstoffe", true},
        {"UebersichtGroupAction", "!Übersicht", false},
        {"VorschriftenGroupAction", "!Einzelvorschriften", false},
        {"MengenUndAnweisungenAction", "!Mengen und Anweisungen", true},
        {"TausendPunkteAction", "!1000-Punkte-Transport", true},
        {"DebugGroupAction", "!Debug", false},
        {"DebugAction", "!Debug File", true},
        {"LayoutTestpageAction", "Layout Test Page", true},
        {"DatenbestaendeAnzeigenAction", "!Datenbestände", false},
        {"SubstanzlisteAnzeigenAction", "!Produktliste", true},
        {"KennzeichnungslisteAnzeigenAction", "!Kennzeichnungsliste", false},
        {"GefahrgutlisteAnzeigenAction", "!Gefahrgutliste", false},
        {"ZolllisteAnzeigenAction", "!Zollliste", false},
        {"EntsorgungslisteAnzeigenaction", "!Entsorgungsliste", false},
        {"GefahrstoffkatasterAnzeigenAction", "!Gefahrstoffkataster", false},
    };
    const RibbonBar& bar = *ribbon->Desktop8Ribbon();
    ASSERT_EQ(ribbonCommands().size(), std::size(kRows));
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        const QAction* command = bar.command(row.name);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->text().toStdString(), row.label);
        const QAction* bound = bar.boundAction(row.name);
        EXPECT_EQ(bound != nullptr, row.action);
        if (bound == nullptr) {
            EXPECT_FALSE(command->isEnabled());
        }
        EXPECT_EQ(std::count(created.begin(), created.end(), row.label), 1);
    }

    QStringList tabs;
    for (int i = 0; i < bar.tabs()->count(); ++i)
        tabs << bar.tabs()->tabText(i);
    EXPECT_EQ(tabs.join(QLatin1Char('|')).toStdString(), "!Listen|!Blätter|!Werkzeuge");
    QStringList menu;
    for (const QAction* entry : bar.applicationMenu()->actions())
        menu << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    EXPECT_EQ(menu.join(QLatin1Char('|')).toStdString(), "!Englisch|!Deutsch|-|!Beenden");
    // The Blätter tab: its groups with their captions and buttons, in order.
    QStringList sheets;
    for (const QLabel* caption : bar.tabs()->widget(1)->findChildren<QLabel*>()) {
        QStringList buttons;
        for (const QAction* entry : caption->parentWidget()->findChild<QToolBar*>()->actions())
            buttons << entry->objectName();
        sheets << caption->text() + QStringLiteral(": ") + buttons.join(QLatin1Char(','));
    }
    EXPECT_EQ(sheets.join(QLatin1Char('\n')).toStdString(),
              "!Lieferkette: GewaehltesSdbAnzeigenAction,GewaehltesInhaltDatenblattAnzeigenAction,"
              "GewaehlteInhaltKennzeichnungAnzeigenAction\n"
              "!Arbeitsschutz: GewaehlteBaAnzeigenAction,"
              "GewaehlteSicherheitsinformationAnzeigenAction,"
              "GewaehlteGefahrenuebersichtAnzeigenAction\n"
              "!Produkt: GewaehltesEtikettAnzeigenAction,GewaehltesSchulteretikettAnzeigenAction");
}

// Each command of the ribbon's layout is one of the table, and each document command is
// labelled with the heading of the document its action opens.
TEST(DesktopRibbon, TheLayoutUsesTheTableAndLabelsNameTheDocuments)
{
    std::set<std::string_view> benutzt;
    for (const RibbonTab& tab : ribbonTabs()) {
        benutzt.insert(tab.name);
        for (const RibbonGroup& group : tab.groups) {
            benutzt.insert(group.name);
            benutzt.insert(group.commands.begin(), group.commands.end());
        }
    }
    for (const RibbonGroup& group : ribbonApplicationMenu())
        benutzt.insert(group.commands.begin(), group.commands.end());
    std::set<int> ids;
    for (std::size_t i = 0; i < ribbonCommands().size(); ++i) {
        const RibbonCommand& command = ribbonCommands()[i];
        SCOPED_TRACE(command.name);
        EXPECT_TRUE(benutzt.erase(command.name) == 1);
        EXPECT_TRUE(ids.insert(command.id).second);
        EXPECT_EQ(command.labelResource, 60001 + static_cast<int>(i));
    }
    EXPECT_TRUE(benutzt.empty()) << *benutzt.begin();
    EXPECT_EQ(findRibbonCommand("entsorgungslisteanzeigenACTION")->id, 34);
    EXPECT_EQ(findRibbonCommand("KeinBefehl"), nullptr);

    core::TLocaleRes deutsch;
    deutsch.SetLocale("de-DE");
    for (const char* name : {"GewaehltesInhaltDatenblattAnzeigenAction",
                             "GewaehlteInhaltKennzeichnungAnzeigenAction"}) {
        SCOPED_TRACE(name);
        const DesktopAction* action = findDesktopAction(name);
        ASSERT_NE(action, nullptr);
        const std::string heading(deutsch.LoadString(action->captionPhrase));
        ASSERT_FALSE(heading.empty());
        EXPECT_TRUE(findRibbonCommand(name)->label.ends_with(heading))
            << findRibbonCommand(name)->label;
    }
}

TEST_F(TDesktop8FormTest, AProductsSheetOpensFromTheRibbonInTheDisplayPanel)
{
    TDesktop8Form* ribbon = starten();
    ASSERT_NE(ribbon, nullptr);
    zeigen();
    QAction* sdb = ribbon->Desktop8Ribbon()->command("GewaehltesSdbAnzeigenAction");
    ASSERT_NE(sdb, nullptr);
    EXPECT_FALSE(sdb->isEnabled());

    // The search key of the desktop works in the ribbon window, and the sheet it opens lands in
    // the display panel.
    imSuchdialog([](TSuchenKundenDialog& d) {
        search(d, 1, QStringLiteral("NC-1001"));
        ASSERT_TRUE(selectRow(d, "NC-1001", "en-GB"));
        QTest::keyClick(d.NameGrid(), Qt::Key_Return);
    });
    QTest::keyClick(ribbon, Qt::Key_F5);
    ASSERT_EQ(previewForms().size(), 1u);
    EXPECT_TRUE(dialog->messages.empty());

    // The product is current, so the ribbon's command follows its action and opens the sheet.
    ASSERT_TRUE(sdb->isEnabled());
    auto* button = qobject_cast<QToolButton*>(
        ribbon->Desktop8Ribbon()->tabs()->widget(1)->findChild<QToolBar*>()->widgetForAction(sdb));
    ASSERT_NE(button, nullptr);
    ribbon->Desktop8Ribbon()->tabs()->setCurrentIndex(1);
    QTest::mouseClick(button, Qt::LeftButton);
    const auto offen = previewForms();
    ASSERT_EQ(offen.size(), 2u);
    for (TAusgabeForm* preview : offen)
        EXPECT_NE(preview->windowTitle().toStdString().find("NC-1001"), std::string::npos);
    EXPECT_TRUE(dialog->messages.empty());

    const auto artefakte = testsupport::binaryDir() / "artefacts";
    std::filesystem::create_directories(artefakte);
    EXPECT_TRUE(
        form->grab().save(QString::fromStdString((artefakte / "ribbon-window.png").string())));
}

// Pressing each ribbon command with a product current runs the action behind it: a command that
// stays greyed out or reaches no handler fails. The points and register buttons open their
// windows; "Beenden" comes last and closes the window. (A document that cannot be made is
// reported by its command, which is no fault of the ribbon.)
TEST_F(TDesktop8FormTest, EveryRibbonCommandRunsItsAction)
{
    TDesktop8Form* ribbon = starten();
    ASSERT_NE(ribbon, nullptr);
    zeigen();
    TActionDesktopController& controller = *ribbon->controller();
    ASSERT_TRUE(controller.KundenDatensatzLaden("NC-1001", "de-DE", "").ok());
    CloseModalDialogs dialoge;
    const RibbonBar& bar = *ribbon->Desktop8Ribbon();
    for (const RibbonCommand& command : ribbonCommands()) {
        QAction* action = bar.boundAction(command.name);
        if (action == nullptr || command.name == "ProgrammendeAction")
            continue;
        SCOPED_TRACE(std::string(command.name));
        EXPECT_TRUE(controller.isConnected(action->objectName().toStdString()));
        ASSERT_TRUE(bar.command(command.name)->isEnabled());
        QSignalSpy ran(action, &QAction::triggered);
        bar.command(command.name)->trigger();
        EXPECT_EQ(ran.count(), 1);
    }
    EXPECT_NE(ribbon->findChild<TPunkteForm*>(), nullptr);
    EXPECT_NE(controller.substanceRegister(), nullptr);
    EXPECT_TRUE(dialoge.closed.empty()) << dialoge.closed.front();

    ASSERT_TRUE(bar.command("ProgrammendeAction")->isEnabled());
    bar.command("ProgrammendeAction")->trigger();
    EXPECT_FALSE(ribbon->isVisible());
}

// The start page opens before the window has its size; once shown it fills the display panel's
// narrow area, and a sheet named on the command line lies in front of it.
TEST_F(TDesktop8FormTest, TheStartPageFillsItsAreaBehindACommandLineSheet)
{
    options.parameter.push_back("show:SD§NC-1001§de-DE");
    TDesktop8Form* ribbon = starten();
    ASSERT_NE(ribbon, nullptr);
    zeigen();
    QCoreApplication::processEvents();
    const QMdiArea& area = ribbon->mdiArea();
    const QWidget* start = ribbon->controller()->startseite();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->parentWidget()->geometry(),
              QRect(0, 0, area.width(), area.height() - 4));
    // The window settles in more than one resize (maximising, the panels' layouts): the page
    // follows each, until the user places it.
    const QSize vorher = area.size();
    form->resize(1700, 1200);
    QCoreApplication::processEvents();
    ASSERT_NE(area.size(), vorher);
    EXPECT_EQ(start->parentWidget()->geometry(),
              QRect(0, 0, area.width(), area.height() - 4));
    start->parentWidget()->move(20, 10);
    form->resize(1400, 1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(start->parentWidget()->pos(), QPoint(20, 10));
    const auto stapel = area.subWindowList(QMdiArea::StackingOrder);
    ASSERT_FALSE(stapel.isEmpty());
    EXPECT_NE(qobject_cast<TAusgabeForm*>(stapel.back()->widget()), nullptr);
    EXPECT_EQ(area.activeSubWindow(), stapel.back());
    const auto artefakte = testsupport::binaryDir() / "artefacts";
    std::filesystem::create_directories(artefakte);
    EXPECT_TRUE(
        form->grab().save(QString::fromStdString((artefakte / "ribbon-start.png").string())));
}

TEST_F(TDesktop8FormTest, TheActionFrameCollapsesToAVerticalCaptionAndRestores)
{
    TDesktop8Form* ribbon = starten();
    ASSERT_NE(ribbon, nullptr);
    zeigen();
    TAktionFrame& frame = *ribbon->AktionFrame();
    TCaptionedPanel& header = *frame.HeaderPanel();
    const int expanded = frame.ExpandedWidth();
    EXPECT_EQ(expanded, TAktionFrame::kDesignedWidth);
    EXPECT_FALSE(header.isVisible());

    // Near its outer edge the frame offers its caption standing along it.
    QMouseEvent move(QEvent::MouseMove, QPointF(frame.width() - 5, 50),
                     frame.mapToGlobal(QPointF(frame.width() - 5, 50)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&frame, &move);
    ASSERT_TRUE(header.isVisible());
    EXPECT_EQ(header.RotateCaption(), TRotate::rtCW);

    QTest::mouseClick(&header, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(frame.Collapsed());
    EXPECT_EQ(frame.frameWidth(), frame.minimumFrameWidth());
    EXPECT_EQ(frame.width(), frame.minimumFrameWidth());
    EXPECT_EQ(header.RotateCaption(), TRotate::rtCW);
    EXPECT_GT(header.captionBand().height(), header.captionBand().width());
    EXPECT_FALSE(frame.InhaltPanel()->isVisible());

    QTest::mouseClick(&header, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(frame.Collapsed());
    EXPECT_EQ(frame.frameWidth(), expanded);
    EXPECT_TRUE(frame.InhaltPanel()->isVisible());
    EXPECT_FALSE(header.isVisible());

    // The three buttons choose the page; one is down at most.
    frame.SpeichernButton()->click();
    EXPECT_EQ(frame.AktionPageControl()->currentWidget()->objectName().toStdString(),
              "SpeichernSheet");
    EXPECT_FALSE(frame.DruckenButton()->isChecked());
    frame.SpeichernButton()->click();
    EXPECT_FALSE(frame.SpeichernButton()->isChecked());
}

TEST_F(TDesktop8FormTest, PanelsCollapseAndTheDisplayPanelTakesTheRest)
{
    TDesktop8Form* ribbon = starten();
    ASSERT_NE(ribbon, nullptr);
    zeigen();
    CategoryPanel& display = *ribbon->AnzeigePanel();
    const int vorher = display.height();
    ribbon->AuswahlPanel()->setCollapsed(true);
    QApplication::processEvents();
    EXPECT_GT(display.height(), vorher);
    const QWidget* group = display.parentWidget();
    EXPECT_EQ(display.geometry().bottom(), group->rect().bottom());
    ribbon->AuswahlPanel()->setCollapsed(false);
    QApplication::processEvents();
    EXPECT_EQ(display.height(), vorher);

    ribbon->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    EXPECT_FALSE(ribbon->AuswahlPanel()->isVisible());
    ribbon->SuchePageControl()->setCurrentIndex(1);
    EXPECT_TRUE(ribbon->AutomMarkierenButton()->isChecked());
    ribbon->SuchePageControl()->setCurrentIndex(0);
    EXPECT_FALSE(ribbon->AutomMarkierenButton()->isChecked());
}

} // namespace
} // namespace desktop
