#include "desktop/mainwindow/TActionDesktopController.h"

#include "desktop/base/RecordModel.h"
#include "desktop/mainwindow/DesktopStart.h"
#include "desktop/base/TDatenFrame.h"
#include "desktop/register/TGefahrstoffkatasterForm.h"
#include "desktop/register/TSubstanzenFrame.h"
#include "desktop/mainwindow/TTaviroForm.h"
#include "desktop/register/TVersandForm.h"
#include "desktop/tests/ProductFixture.h"

#include "core/Globals.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/TTaviroIniFile.h"
#include "desktop/preview/DocumentPreview.h"
#include "desktop/preview/TAusgabeForm.h"
#include "documents/instructions/TBaOutput.h"
#include "platform/dataset/TableFile.h"
#include "productdata/TKundenStammdaten.h"
#include "productdata/TPlaetzeModule.h"

#include <fstream>

#include <QAction>
#include <QStatusBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

namespace desktop {
namespace {

// The register and the dispatch log opened from the main window of the sample delivery.
class RegisterActions : public testing::SampleDesktopFixture {
protected:
    void SetUp() override
    {
        ProductFixture::SetUp();
        startSampleDesktop();
        if (HasFatalFailure())
            return;
        form->show();
    }

    template <typename Fenster>
    Fenster* finden() const
    {
        for (QMdiSubWindow* window : form->mdiArea().subWindowList()) {
            if (auto* f = qobject_cast<Fenster*>(window->widget()))
                return f;
        }
        return nullptr;
    }
};

TEST_F(RegisterActions, TheRegisterOpensOnceByActionAndByTextCommand)
{
    TActionDesktopController& controller = *form->controller();
    auto answer = controller.SkriptAusfuehren("edit:Mengen", "");
    ASSERT_TRUE(answer.ok()) << answer.error();
    QPointer<TGefahrstoffkatasterForm> kataster = finden<TGefahrstoffkatasterForm>();
    ASSERT_FALSE(kataster.isNull());
    EXPECT_TRUE(kataster->Bereit());
    EXPECT_EQ(controller.substanceRegister(), kataster.data());
    // The substance tree lists the open delivery's products.
    kataster->GefahrstoffkatasterPageControl()->setCurrentIndex(1);
    EXPECT_GT(kataster->SubstanzenFrame()->SubstanzenTree()->topLevelItem(0)->childCount(), 0);

    const auto window = form->mdiArea().subWindowList().size();
    controller.findAction("MengenUndAnweisungenAction")->trigger();
    EXPECT_EQ(form->mdiArea().subWindowList().size(), window);
    kataster->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(kataster.isNull());
    EXPECT_EQ(controller.substanceRegister(), nullptr);
}

// Closing the main window with a change typed into the register window and not yet posted asks
// what the register window's own close asks: "Abbrechen" keeps the program open with the change,
// "Nein" drops it and the program closes. (On a copy of the sample data, which nothing here
// should write.)
class RegisterActionsOnACopy : public testing::SampleDesktopFixture {
protected:
    void SetUp() override
    {
        ProductFixture::SetUp();
        std::filesystem::copy(testsupport::sampleDataDir(), root() / "data",
                              std::filesystem::copy_options::recursive);
        writeProgramIni((root() / "data").string() + "/");
        startSampleDesktop();
    }

    // Shows the main window active, opens the register window in it and turns to the stock.
    void openOnQuantities(QPointer<TGefahrstoffkatasterForm>& kataster)
    {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        kataster = controller().ShowSubstanceRegister();
        ASSERT_FALSE(kataster.isNull());
        ASSERT_TRUE(kataster->Bereit());
        kataster->GefahrstoffkatasterPageControl()->setCurrentIndex(1);
    }
};

TEST_F(RegisterActionsOnACopy, ClosingTheMainWindowAsksAboutAChangeTheRegisterHasNotPosted)
{
    QPointer<TGefahrstoffkatasterForm> kataster;
    ASSERT_NO_FATAL_FAILURE(openOnQuantities(kataster));
    RecordModel& stock = kataster->BestandSource();
    ASSERT_GT(stock.rowCount(), 0);
    auto* grid = kataster->findChild<QTableView*>(QStringLiteral("BestandGrid"));
    const QModelIndex cell = stock.index(0, static_cast<int>(*stock.fieldIndex("AnzMaximal")));
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    ASSERT_NE(grid->indexWidget(cell), nullptr);
    QTest::keyClick(grid->indexWidget(cell), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(grid->indexWidget(cell), QStringLiteral("99"));
    const std::string asked(core::LocaleRes()->LoadString(884));

    dialog->messages.clear();
    dialog->answer = core::modal::mrCancel;
    EXPECT_FALSE(form->close());
    ASSERT_EQ(dialog->messages, std::vector<std::string>{asked});
    ASSERT_FALSE(kataster.isNull());
    EXPECT_TRUE(kataster->isVisible());
    EXPECT_TRUE(stock.hasPendingEdit());
    EXPECT_EQ(stock.data(cell, Qt::DisplayRole).toString().toStdString(), "99");
    EXPECT_NE(core::Programmeinstellungen().get(), nullptr); // the program goes on

    dialog->answer = core::modal::mrNo;
    EXPECT_TRUE(form->close());
    EXPECT_EQ(dialog->messages, (std::vector<std::string>{asked, asked}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(kataster.isNull());
}

// In the program: ✓ on a new stock row nobody filled in says in the main window's status bar that
// the row was not kept. A change posted to a stock file that is then broken cannot be saved at
// the program's close: the question keeps the program, the window and the change by default
// (Enter), and only "Ja" closes and drops it.
TEST_F(RegisterActionsOnACopy, AFailedSaveAtTheProgramsCloseKeepsTheChangeByDefault)
{
    QPointer<TGefahrstoffkatasterForm> kataster;
    ASSERT_NO_FATAL_FAILURE(openOnQuantities(kataster));
    RecordModel& stock = kataster->BestandSource();
    kataster->Einfuegen();
    ASSERT_TRUE(stock.inserting());
    kataster->Buchen();
    EXPECT_FALSE(stock.inserting());
    EXPECT_EQ(form->statusBar()->currentMessage().toStdString(),
              core::LocaleRes()->LoadString(63));

    ASSERT_GT(stock.rowCount(), 0);
    ASSERT_TRUE(stock.setValueText(0, *stock.fieldIndex("AnzMaximal"), std::string("99")));
    kataster->Buchen();
    ASSERT_FALSE(stock.hasPendingEdit());
    std::ofstream(kataster->PlaetzeModule().Pfad() / "Bestand.cds", std::ios::trunc)
        << "kein Paket";
    dialog->messages.clear();
    dialog->defaults.clear();
    dialog->answer = core::modal::mrNo;
    EXPECT_FALSE(form->close());
    ASSERT_EQ(dialog->defaults.size(), 1U);
    EXPECT_EQ(dialog->defaults[0], core::TMsgDlgBtn::mbNo);
    ASSERT_FALSE(kataster.isNull());
    EXPECT_TRUE(kataster->isVisible());
    EXPECT_NE(core::Programmeinstellungen().get(), nullptr); // the program goes on

    dialog->answer = core::modal::mrYes;
    EXPECT_TRUE(form->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(kataster.isNull());
}

// A double-click on a row of the instructions page opens the operating instructions of that
// row's product and language for that row's place: two places of one product open two different
// instructions, each finding its own row of the instruction table.
TEST_F(RegisterActionsOnACopy, ADoubleClickedInstructionOpensForTheRowsPlace)
{
    struct Case {
        const char* kennung;
        const char* land;
        const char* platz;
    };
    const Case cases[] = {
        {"NC-1001", "de-", "Labor 2.14"},
        {"NC-1001", "de-", "Lager Halle 3"},
        {"NC-1002", "de-", "S\u00E4ureschrank"},
    };
    namespace dataset = platform::dataset;
    dataset::Table table(std::vector<dataset::Field>(productdata::InstructionFields().begin(),
                                                     productdata::InstructionFields().end()));
    for (const Case& c : cases) {
        std::vector<dataset::Value> row(table.fieldCount());
        row[*table.findField("Kennung")] = c.kennung;
        row[*table.findField("Land")] = c.land;
        row[*table.findField("Platz")] = c.platz;
        ASSERT_TRUE(table.appendRow(std::move(row)).ok());
    }
    const std::filesystem::path folder =
        core::Programmeinstellungen()->FindDataset(productdata::kAnweisungDatei);
    const std::filesystem::path file = folder / productdata::kAnweisungDatei;
    ASSERT_TRUE(dataset::writeTable(table, file).ok());

    QPointer<TGefahrstoffkatasterForm> kataster;
    ASSERT_NO_FATAL_FAILURE(openOnQuantities(kataster));
    kataster->GefahrstoffkatasterPageControl()->setCurrentIndex(2);
    RecordModel& instructions = kataster->AnweisungSource();
    ASSERT_EQ(instructions.rowCount(), static_cast<int>(std::size(cases)));
    auto* grid = kataster->findChild<QTableView*>(QStringLiteral("AnweisungGrid"));
    ASSERT_NE(grid, nullptr);
    dialog->messages.clear();
    for (int zeile = 0; zeile < instructions.rowCount(); ++zeile) {
        const auto text = [&](const char* field) {
            return dataset::toText(instructions.values(zeile).at(*instructions.fieldIndex(field)));
        };
        SCOPED_TRACE(text("Kennung") + " at " + text("Platz"));
        const QModelIndex cell = instructions.index(zeile, 0);
        grid->scrollTo(cell);
        // Back in the register window; a double-click also opens the cell's editor, which the user
        // leaves with Escape before the next row.
        form->mdiArea().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(kataster->parentWidget()));
        if (QWidget* editor = grid->indexWidget(grid->currentIndex()))
            QTest::keyClick(editor, Qt::Key_Escape);
        const QPoint at = grid->visualRect(cell).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        TAusgabeForm* preview = form->documentPreview()->lastPreview();
        ASSERT_NE(preview, nullptr);
        auto* ba = dynamic_cast<documents::TBaOutput*>(preview->Instructions());
        ASSERT_NE(ba, nullptr);
        ASSERT_NE(ba->Daten(), nullptr);
        EXPECT_EQ(ba->Daten()->Kennung, text("Kennung"));
        EXPECT_EQ(ba->Daten()->IsoLocale, "de-DE");
        EXPECT_EQ(ba->Geltungsbereich(), text("Platz"));
        EXPECT_TRUE(ba->HatAnweisungszeile());
    }
    EXPECT_TRUE(dialog->messages.empty());
}

TEST_F(RegisterActions, TheDispatchLogActionOpensTheLogWindow)
{
    form->controller()->findAction("DatenversandAction")->trigger();
    TVersandForm* versand = finden<TVersandForm>();
    ASSERT_NE(versand, nullptr);
    EXPECT_EQ(versand->VersandDatenFrame()->DataSource().rowCount(), 0);
}

} // namespace
} // namespace desktop
