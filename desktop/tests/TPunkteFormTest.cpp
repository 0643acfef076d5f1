#include "desktop/dialogs/TPunkteForm.h"

#include "apps/taviro-print/tests/RunProgram.h"
#include "core/TNoLogging.h"
#include "core/TTaviroIniFile.h"
#include "desktop/common/QtText.h"
#include "desktop/mainwindow/DesktopStart.h"
#include "desktop/mainwindow/TActionDesktopController.h"
#include "desktop/mainwindow/TTaviroForm.h"
#include "desktop/preview/TAusgabeForm.h"
#include "desktop/tests/ProductFixture.h"
#include "documents/points/TPunkte.h"
#include "documents/points/TPunkteOutput.h"
#include "layout/TDruckvorgangPdf.h"
#include "productdata/TStammdatenKundenModule.h"
#include "testsupport/PdfText.h"
#include "testsupport/TableRows.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace desktop::testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

class TPunkteFormTest : public ProductFixture {
protected:
    void SetUp() override
    {
        ProductFixture::SetUp();
        createServices();
        auto logging = std::make_shared<core::TNoLogging>();
        logging->SetModalDialogForm(dialog);
        core::Logging().set(logging);
        module.TabellenSetzen(sampleDelivery());
        PointsFormServices services;
        services.module = &module;
        services.deliveryPath = sampleDelivery();
        services.searchProduct = [this] { return selected; };
        services.showPreview = [this](std::shared_ptr<const documents::TPunkte> punkte) {
            batch::DocumentRequest request;
            request.points = std::move(punkte);
            return preview.Show("points", std::move(request));
        };
        form = std::make_unique<TPunkteForm>(std::move(services));
    }
    void TearDown() override
    {
        form.reset();
        ProductFixture::TearDown();
    }

    QTableWidget& grid() { return *form->PunkteGrid(); }
    QString zelle(int row, int column) { return grid().item(row, column)->text(); }
    // Types into a cell and commits it, as leaving the cell does.
    void tippen(int row, int column, const QString& text)
    {
        grid().item(row, column)->setText(text);
    }
    std::string summe() { return utf8(form->SummeLabel()->text()); }

    productdata::TStammdatenKundenModule module;
    std::optional<SearchResultModel::Treffer> selected;
    FakePreview preview;
    std::unique_ptr<TPunkteForm> form;
};

TEST_F(TPunkteFormTest, StartsWithTheInputRowCaptionsAndAZeroTotal)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("1000-Punkte-Transport"));
    EXPECT_EQ(form->ListePunkteButton()->text(), QStringLiteral("Drucken"));
    EXPECT_EQ(utf8(form->MethodeLabel()->text()), "Berechnung nach ADR 2025, 1.1.3.6");
    EXPECT_EQ(grid().rowCount(), 1);
    EXPECT_EQ(grid().horizontalHeaderItem(TPunkteForm::QuantityColumn)->text(), "Menge");
    EXPECT_EQ(summe(), "Summe = 0 Punkte");
    // No load entered yet: nothing is said of the exemptions.
    EXPECT_EQ(utf8(form->UrteilLabel()->text()), "");
    EXPECT_FALSE(grid().item(0, TPunkteForm::QuantityColumn)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(grid().item(0, TPunkteForm::IdColumn)->flags() & Qt::ItemIsEditable);
}

// The calculation is kept nowhere: closing a window with rows asks, and "No" keeps it.
TEST_F(TPunkteFormTest, ClosingWithRowsAsksFirst)
{
    form->show();
    tippen(0, TPunkteForm::IdColumn, "NC-1005");
    tippen(1, TPunkteForm::IdColumn, "NC-1001");
    dialog->answer = core::modal::mrNo;
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(dialog->messages.size(), 1u);
    EXPECT_EQ(dialog->messages[0],
              "Die Berechnung (2 Zeilen) wird nicht gespeichert. Fenster trotzdem schließen?");
    dialog->answer = core::modal::mrYes;
    EXPECT_TRUE(form->close());
    EXPECT_EQ(dialog->messages.size(), 2u);
    (void)form.release(); // closing handed the window to Qt, which frees it
}

TEST_F(TPunkteFormTest, TypedIdAddsTheRowWithItsFactorAndQuantitiesUpdateTheTotal)
{
    tippen(0, TPunkteForm::IdColumn, "NC-1005");
    ASSERT_EQ(grid().rowCount(), 2);
    EXPECT_EQ(zelle(0, TPunkteForm::IdColumn), "NC-1005");
    // The product's main name, not the synonym first in the alphabet.
    EXPECT_EQ(zelle(0, TPunkteForm::NameColumn), "Propan in Gasflaschen (11 kg)");
    EXPECT_EQ(zelle(0, TPunkteForm::FactorColumn), "3");
    EXPECT_EQ(zelle(1, TPunkteForm::IdColumn), "");
    // A row without a quantity is named; the load it does not make gets no verdict.
    EXPECT_EQ(utf8(form->UrteilLabel()->text()), "Keine Menge angegeben: NC-1005");

    // The exact total decides: 999.9999 points are within the limit, 1000.02 are not.
    tippen(0, TPunkteForm::QuantityColumn, "333,3333");
    EXPECT_EQ(summe(), "Summe = 999,9999 Punkte");
    EXPECT_EQ(zelle(0, TPunkteForm::PointsColumn), "999,9999");
    EXPECT_EQ(form->TotalColour(), QColor(Qt::darkGreen));
    tippen(0, TPunkteForm::QuantityColumn, "333,34");
    EXPECT_EQ(summe().substr(0, 8), "Summe = ");
    EXPECT_NE(summe().find(",02 Punkte"), std::string::npos) << summe();
    EXPECT_EQ(form->TotalColour(), QColor(Qt::red));
    // Under the total the verdict the printed list states.
    EXPECT_THAT(utf8(form->UrteilLabel()->text()), HasSubstr("Über der Grenze von"));
    // A German digit group is a thousand, never a decimal mark.
    tippen(0, TPunkteForm::QuantityColumn, "1.000");
    EXPECT_EQ(summe(), "Summe = 3000 Punkte");

    tippen(0, TPunkteForm::QuantityColumn, "viel");
    EXPECT_EQ(zelle(0, TPunkteForm::QuantityColumn), "0");
    EXPECT_EQ(summe(), "Summe = 0 Punkte");
}

// What the window cannot read or find is named in it, in the screen language: a quantity that
// German does not write ("2.5", by the rule taviro-print reads quantities with) and an id no
// product has; the next good entry clears the note.
TEST_F(TPunkteFormTest, AnUnreadableQuantityAndAnUnknownIdAreNamedInTheWindow)
{
    tippen(0, TPunkteForm::IdColumn, "NC-1005");
    tippen(0, TPunkteForm::QuantityColumn, "2.5");
    EXPECT_EQ(zelle(0, TPunkteForm::QuantityColumn), "0");
    EXPECT_THAT(utf8(form->HinweisLabel()->text()),
                AllOf(HasSubstr("\"2.5\""), HasSubstr("nicht lesbar"), HasSubstr("wie \"2,5\"")));
    tippen(0, TPunkteForm::QuantityColumn, "2,5");
    EXPECT_EQ(utf8(form->HinweisLabel()->text()), "");
    EXPECT_EQ(summe(), "Summe = 7,5 Punkte");

    tippen(1, TPunkteForm::IdColumn, "NC-9999");
    EXPECT_EQ(utf8(form->HinweisLabel()->text()),
              "Zur Substanz NC-9999 liegen keine Angaben vor. Eine Berechnung ist daher nicht "
              "m\u00f6glich.");
    EXPECT_EQ(grid().rowCount(), 2) << "nothing is added";
    EXPECT_TRUE(dialog->messages.empty());
}

// "1,000" would be a thousand where the comma groups digits: the window refuses it by the rule
// taviro-print reads quantities with, counts 0 and names both ways to write it. What a cell
// shows reads back as the same quantity.
TEST_F(TPunkteFormTest, AQuantityThatMayMeanAThousandTimesMoreCountsZeroAndSaysHowToWriteIt)
{
    tippen(0, TPunkteForm::IdColumn, "NC-1005");
    tippen(0, TPunkteForm::QuantityColumn, "1,000 kg");
    EXPECT_EQ(zelle(0, TPunkteForm::QuantityColumn), "0");
    EXPECT_EQ(summe(), "Summe = 0 Punkte");
    EXPECT_THAT(utf8(form->HinweisLabel()->text()),
                AllOf(HasSubstr("\"1,000 kg\""), HasSubstr("wie \"1000 kg\" / \"1,0 kg\"")));
    tippen(0, TPunkteForm::QuantityColumn, "1,1250");
    EXPECT_EQ(zelle(0, TPunkteForm::QuantityColumn), "1,1250");
    EXPECT_EQ(utf8(form->HinweisLabel()->text()), "");
    tippen(0, TPunkteForm::QuantityColumn, zelle(0, TPunkteForm::QuantityColumn));
    EXPECT_EQ(summe(), "Summe = 3,375 Punkte");
}

TEST_F(TPunkteFormTest, RefusedQuantitiesKeepTheRowAndSayWhy)
{
    tippen(0, TPunkteForm::IdColumn, "NC-1002");
    tippen(0, TPunkteForm::QuantityColumn, "10");
    for (const QString& text : {QStringLiteral("-5"), QStringLiteral("10000000000")}) {
        dialog->messages.clear();
        tippen(0, TPunkteForm::QuantityColumn, text);
        ASSERT_EQ(dialog->messages.size(), 1U) << utf8(text);
        EXPECT_THAT(dialog->messages.front(), HasSubstr("NC-1002"));
        EXPECT_EQ(zelle(0, TPunkteForm::QuantityColumn), "10");
        EXPECT_EQ(summe(), "Summe = 30 Punkte");
    }
}

TEST_F(TPunkteFormTest, NamesLookUpTheFirstProductAndDeleteRemovesTheRow)
{
    tippen(0, TPunkteForm::NameColumn, "schwefel");
    tippen(1, TPunkteForm::IdColumn, "NC-3001");
    ASSERT_EQ(grid().rowCount(), 3);
    EXPECT_EQ(zelle(0, TPunkteForm::NameColumn), "Schwefelsäure 96 %");
    tippen(0, TPunkteForm::QuantityColumn, "100");
    tippen(1, TPunkteForm::QuantityColumn, "7");
    EXPECT_EQ(summe(), "Summe = 307 Punkte");

    grid().setCurrentCell(0, TPunkteForm::FactorColumn);
    QTest::keyClick(&grid(), Qt::Key_Delete);
    ASSERT_EQ(grid().rowCount(), 2);
    EXPECT_EQ(zelle(0, TPunkteForm::IdColumn), "NC-3001");
    EXPECT_EQ(summe(), "Summe = 7 Punkte");
    // The input row has no record: Delete there changes nothing.
    grid().setCurrentCell(1, TPunkteForm::IdColumn);
    QTest::keyClick(&grid(), Qt::Key_Delete);
    EXPECT_EQ(grid().rowCount(), 2);
}

TEST_F(TPunkteFormTest, SearchChoiceAppendsReplacesOrMovesToTheExistingRow)
{
    // The English row chosen, the product is named in the list's language, German.
    selected = SearchResultModel::Treffer{"NC-1001", "en-GB", "Acetone", "", "", "", ""};
    grid().setCurrentCell(0, TPunkteForm::IdColumn);
    form->PunkteGridDblClick();
    ASSERT_EQ(grid().rowCount(), 2);
    EXPECT_EQ(zelle(0, TPunkteForm::NameColumn), "Aceton");

    selected = SearchResultModel::Treffer{"NC-1004", "de-DE", "Ethanol 96 %", "", "", "", ""};
    grid().setCurrentCell(1, TPunkteForm::IdColumn);
    QTest::keyClick(&grid(), Qt::Key_Insert);
    ASSERT_EQ(grid().rowCount(), 3);
    EXPECT_EQ(zelle(1, TPunkteForm::IdColumn), "NC-1004");

    // Choosing a product that is a row already moves there and changes nothing.
    grid().setCurrentCell(0, TPunkteForm::NameColumn);
    form->PunkteGridDblClick();
    EXPECT_EQ(grid().rowCount(), 3);
    EXPECT_EQ(grid().currentRow(), 1);

    // Another product chosen on an occupied row replaces it.
    selected = SearchResultModel::Treffer{"NC-1006", "de-DE", "Wasserstoffperoxid 35 %", "", "",
                                           "", ""};
    grid().setCurrentCell(0, TPunkteForm::NameColumn);
    form->PunkteGridDblClick();
    EXPECT_EQ(grid().rowCount(), 3);
    EXPECT_EQ(zelle(0, TPunkteForm::IdColumn), "NC-1006");
}

// The list is printed in the screen's language: after a change of it the rows are named in
// the new one, their quantities kept.
TEST_F(TPunkteFormTest, ANewScreenLanguageNamesTheRowsAnew)
{
    tippen(0, TPunkteForm::IdColumn, "NC-1002");
    tippen(0, TPunkteForm::QuantityColumn, "10");
    EXPECT_EQ(utf8(zelle(0, TPunkteForm::NameColumn)), "Schwefelsäure 96 %");
    core::LocaleRes()->SetLocale("en-GB");
    form->FormActivate();
    EXPECT_EQ(zelle(0, TPunkteForm::NameColumn), "Sulphuric acid 96 %");
    EXPECT_EQ(form->Punkte().PunkteListe.at(0).Land, "en-GB");
    EXPECT_EQ(form->Punkte().PunkteListe.at(0).Menge, 10);
    EXPECT_EQ(summe(), "Total = 30 Points");
}

TEST_F(TPunkteFormTest, PrintOpensThePreviewOfTheSameCalculation)
{
    tippen(0, TPunkteForm::IdColumn, "NC-1001");
    tippen(0, TPunkteForm::QuantityColumn, "2,5");
    QTest::mouseClick(form->ListePunkteButton(), Qt::LeftButton);
    ASSERT_EQ(preview.gezeigt.size(), 1U);
    EXPECT_EQ(preview.gezeigt[0].first, "points");
    const auto punkte = preview.gezeigt[0].second.points;
    EXPECT_EQ(punkte.get(), &form->Punkte());
    // The preview keeps the calculation when the window goes.
    form.reset();
    ASSERT_EQ(punkte->PunkteListe.size(), 1U);
    EXPECT_EQ(punkte->Summe(), 7 * documents::kMicroPerPoint + documents::kMicroPerPoint / 2);
}

// The sample delivery with NC-1005's ADR transport category and factor changed, in a folder
// of its own.
class TPunkteFormFaktorTest : public TPunkteFormTest {
protected:
    void faktorSetzen(const std::string& kategorie, std::int16_t faktor)
    {
        const auto folder = root() / "lieferung";
        std::filesystem::copy(sampleDelivery(), folder,
                              std::filesystem::copy_options::recursive);
        EXPECT_GT(testsupport::changeTableRows(
                      folder / "Stamm.cds", {{"Kennung", std::string("NC-1005")}},
                      {{"LandKategorieAdr", kategorie}, {"LandPunkteAdr", std::int64_t{faktor}}}),
                  0);
        module.TabellenSetzen(folder);
    }
};

TEST_F(TPunkteFormFaktorTest, NoDataIsRefusedCategoryZeroWarnedAndTheCategoryFixesTheFactor)
{
    faktorSetzen("", -2);
    tippen(0, TPunkteForm::IdColumn, "NC-1005");
    ASSERT_EQ(dialog->messages.size(), 1U);
    EXPECT_EQ(dialog->messages.front(), "Zur Substanz NC-1005 liegen keine Angaben vor. Eine "
                                        "Berechnung ist daher nicht möglich.");
    EXPECT_EQ(grid().rowCount(), 1);
    EXPECT_EQ(zelle(0, TPunkteForm::IdColumn), "");

    module.TabellenSetzen({});
    std::filesystem::remove_all(root() / "lieferung");
    faktorSetzen("0", 1000);
    dialog->messages.clear();
    tippen(0, TPunkteForm::IdColumn, "NC-1005");
    ASSERT_EQ(dialog->messages.size(), 1U);
    EXPECT_EQ(dialog->messages.front(),
              "Die Substanz NC-1005 kann nicht für den Transport freigestellt werden.");
    EXPECT_EQ(grid().rowCount(), 2);
    EXPECT_EQ(zelle(0, TPunkteForm::FactorColumn), "-");
    EXPECT_EQ(zelle(0, TPunkteForm::PointsColumn), "-");

    // Category 1 fixes the factor 50, whatever the data's factor field says; the field is named.
    module.TabellenSetzen({});
    std::filesystem::remove_all(root() / "lieferung");
    faktorSetzen("1", 3);
    dialog->messages.clear();
    tippen(1, TPunkteForm::IdColumn, "NC-1005");
    ASSERT_EQ(dialog->messages.size(), 1U);
    EXPECT_EQ(dialog->messages.front(), "NC-1005: Der Faktor 3 in den Daten passt nicht zur "
                                        "Beförderungskategorie 1 und wird nicht verwendet.");
    EXPECT_EQ(zelle(1, TPunkteForm::FactorColumn), "50");
}

// A row whose transport category cannot be counted leaves the load without a total: the
// window, like the printed list, gives the sum of the countable rows only as such.
TEST_F(TPunkteFormFaktorTest, ARowOfUnknownCategoryLeavesTheLoadWithoutATotal)
{
    faktorSetzen("5", 3);
    tippen(0, TPunkteForm::IdColumn, "NC-1005");
    tippen(1, TPunkteForm::IdColumn, "NC-1002");
    ASSERT_EQ(grid().rowCount(), 3);
    tippen(0, TPunkteForm::QuantityColumn, "10");
    tippen(1, TPunkteForm::QuantityColumn, "10");
    EXPECT_EQ(summe(), "Summe nur der zählbaren Zeilen (ohne NC-1005) = 30 Punkte");
    EXPECT_THAT(utf8(form->UrteilLabel()->text()), HasSubstr("NC-1005"));
}

} // namespace
} // namespace desktop::testing

namespace desktop {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The calculator opened from the main window: its lookups leave the current product as it is,
// and its list opens in the desktop's own preview.
class TausendPunkteAusDemDesktop : public testing::SampleDesktopFixture {
protected:
    // The calculator the desktop's action opens; nullptr when none shows.
    TPunkteForm* openCalculator()
    {
        controller().findAction("TausendPunkteAction")->trigger();
        TPunkteForm* punkte = nullptr;
        for (QMdiSubWindow* window : form->mdiArea().subWindowList()) {
            if (auto* f = qobject_cast<TPunkteForm*>(window->widget()))
                punkte = f;
        }
        return punkte;
    }
};

TEST_F(TausendPunkteAusDemDesktop, LookupsKeepTheCurrentProductAndPrintShowsThePreview)
{
    startSampleDesktop();
    form->resize(1200, 900);
    form->show();
    TActionDesktopController& controller = this->controller();
    ASSERT_TRUE(controller.KundenDatensatzLaden("NC-1003", "en-GB", ""));
    const auto vorher = controller.currentProduct().KundenDatensatz();
    ASSERT_TRUE(vorher);

    TPunkteForm* punkte = openCalculator();
    ASSERT_NE(punkte, nullptr);
    punkte->PunkteGrid()->item(0, TPunkteForm::IdColumn)->setText("NC-1001");
    punkte->PunkteGrid()->item(0, TPunkteForm::QuantityColumn)->setText("10");
    EXPECT_EQ(controller.currentProduct().KundenDatensatz(), vorher);
    EXPECT_EQ(vorher->KundenDaten().Kennung, "NC-1003");

    const int previewForms = form->mdiArea().subWindowList().size();
    QTest::mouseClick(punkte->ListePunkteButton(), Qt::LeftButton);
    ASSERT_EQ(form->mdiArea().subWindowList().size(), previewForms + 1);
    auto* preview = qobject_cast<TAusgabeForm*>(
        form->mdiArea().subWindowList().back()->widget());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Instructions()->Titel(), "1000-Punkte-Transport");
    EXPECT_TRUE(dialog->messages.empty());
}

// A German dispatcher types the ids into the calculator and prints the list: each product is
// named in German, as the data hold it, unmarked and without a footnote, and the list reads as
// the one taviro-print writes from the same ids and quantities, page by page.
TEST_F(TausendPunkteAusDemDesktop, TheGermanListNamesItsProductsAsTaviroPrintDoes)
{
    writeUserIni("[Taviro Login]\nAreaName=Nordhalde 2026-11\n[Taviro Options]\nStartWindow=0\n");
    startSampleDesktop();
    TPunkteForm* punkte = openCalculator();
    ASSERT_NE(punkte, nullptr);
    struct Zeile {
        const char* kennung;
        const char* menge;
        const char* name;
    };
    constexpr Zeile kZeilen[] = {
        {"NC-1001", "10", "Aceton"},
        {"NC-1002", "20", "Schwefelsäure 96 %"},
        {"NC-1006", "5", "Wasserstoffperoxid 35 %"},
    };
    std::string mengen;
    for (int row = 0; row < 3; ++row) {
        punkte->PunkteGrid()->item(row, TPunkteForm::IdColumn)->setText(kZeilen[row].kennung);
        punkte->PunkteGrid()->item(row, TPunkteForm::QuantityColumn)->setText(kZeilen[row].menge);
        EXPECT_EQ(utf8(punkte->PunkteGrid()->item(row, TPunkteForm::NameColumn)->text()),
                  kZeilen[row].name);
        mengen += std::string(kZeilen[row].kennung) + "\t" + kZeilen[row].menge + "\n";
    }

    // The list the desktop's preview shows, written as the preview saves it.
    QTest::mouseClick(punkte->ListePunkteButton(), Qt::LeftButton);
    auto* preview = qobject_cast<TAusgabeForm*>(form->mdiArea().subWindowList().back()->widget());
    ASSERT_NE(preview, nullptr);
    const std::filesystem::path desktopPdf = root() / "desktop.pdf";
    layout::TDruckvorgangPdf job(core::Programmeinstellungen().get());
    const auto written = job.InstruktionDrucken(*preview->Instructions(), desktopPdf, 1, 1, 0);
    ASSERT_TRUE(written) << written.error();

    std::ofstream(root() / "mengen.txt") << mengen;
    using taviroprint::test::quoted;
    const auto [code, output] = taviroprint::test::runProgram(
        "--resources " + quoted(programFolder()) + " --config-home " + quoted(configHome()) +
        " --out " + quoted(root() / "druck") + " --document points --locale de-DE --points " +
        quoted(root() / "mengen.txt"));
    ASSERT_EQ(code, 0) << output;

    const std::vector<std::string> desktopPages = testsupport::pdfSeitenTexte(desktopPdf);
    const std::vector<std::string> printPages =
        testsupport::pdfSeitenTexte(root() / "druck" / "points.pdf");
    ASSERT_EQ(desktopPages.size(), 1U);
    EXPECT_EQ(desktopPages, printPages);
    for (const Zeile& zeile : kZeilen)
        EXPECT_THAT(desktopPages[0], HasSubstr(zeile.name));
    for (const char* fremd : {"Acide", "Aceton *", "Sprache des Namens", "keine Daten"})
        EXPECT_THAT(desktopPages[0], Not(HasSubstr(fremd)));
    EXPECT_TRUE(dialog->messages.empty());
}

} // namespace
} // namespace desktop
