// The table documents of the current product: which releases open them, what they are filled
// with, the search before them, and each one shown in a real preview and saved as PDF/A.

#include "desktop/mainwindow/TActionDesktopController.h"

#include "desktop/mainwindow/DesktopStart.h"
#include "desktop/preview/DokumentVorschau.h"
#include "desktop/mainwindow/TTaviroForm.h"
#include "desktop/tests/ProduktFixture.h"
#include "desktop/tests/VorschauUmgebung.h"
#include "documents/tables/TableDocuments.h"
#include "layout/TTabelleOutput.h"
#include "platform/pdf/check/PdfACheck.h"
#include "platform/pdf/tests/PdfLesen.h"

#include <QAction>
#include <QTest>

#include <gmock/gmock.h>

#include <functional>

namespace desktop {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::imSuchdialog;
using testing::MusterDesktopFixture;
using testing::ProduktFixture;
using testing::suchen;
using testing::zeileWaehlen;

const char* const kMatrix = "GewaehlteGefahrenuebersichtAnzeigenAction";
const char* const kRegul = "GewaehltenRegulStatusAnzeigenAction";
const char* const kKennz = "GewaehlteInhaltKennzeichnungAnzeigenAction";
const char* const kMed = "GewaehltesMedDatenblattAnzeigenAction";
const char* const kVerz = "GewaehltesInhaltDatenblattAnzeigenAction";

class TabellenAktionenTest : public MusterDesktopFixture {
protected:
    void SetUp() override
    {
        ProduktFixture::SetUp();
        musterDesktopStarten();
    }
    void laden(const std::string& kennung, const std::string& locale)
    {
        const core::Status status = controller().KundenDatensatzLaden(kennung, locale, "");
        ASSERT_TRUE(status) << status.error();
    }
    // The table document of the preview the action opened; nullptr when it opened none.
    const layout::TTabelleOutput* ausloesen(const char* action)
    {
        const TAusgabeForm* vorher = form->dokumentVorschau()->letzteVorschau();
        controller().findAction(action)->trigger();
        return neueTabelle(vorher);
    }
    const layout::TTabelleOutput* neueTabelle(const TAusgabeForm* vorher)
    {
        const TAusgabeForm* neu = form->dokumentVorschau()->letzteVorschau();
        if (neu == nullptr || neu == vorher)
            return nullptr;
        return dynamic_cast<const layout::TTabelleOutput*>(neu->Instructions());
    }
};

// A table opens when the product may have it: released (the safety data sheet's release, for
// the detergent sheets their own as well) and, for the detergent sheets, a detergent. Otherwise
// nothing opens and the user is told why.
TEST_F(TabellenAktionenTest, TablesOpenWhereReleasedAndApplicableAndSayWhyNot)
{
    struct Fall {
        const char* kennung;
        const char* locale;
        bool sdb;       // FreiSDB is "J"
        bool detergent; // a detergent, released for the detergent sheets
    };
    const Fall kFaelle[] = {
        {"NC-2001", "de-DE", true, true},
        {"NC-1001", "de-DE", true, false},
        {"NC-1006", "en-US", false, false},
    };
    for (const char* action : {kMatrix, kRegul, kKennz, kMed, kVerz})
        EXPECT_TRUE(controller().findAction(action)->isEnabled()) << action;
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(fall.kennung);
        laden(fall.kennung, fall.locale);
        const std::string produkt =
            std::string("product ") + fall.kennung + " (" + fall.locale + "): ";
        const auto gesagt = [&](const char* warum) {
            ASSERT_FALSE(dialog->messages.empty());
            EXPECT_THAT(dialog->messages.back(), HasSubstr(produkt));
            EXPECT_THAT(dialog->messages.back(), HasSubstr(warum));
            dialog->messages.clear();
        };
        for (const char* action : {kMatrix, kRegul}) {
            EXPECT_EQ(ausloesen(action) != nullptr, fall.sdb) << action;
            if (!fall.sdb)
                gesagt("not released for it (FreiSDB is \"N\", not \"J\")");
        }
        for (const char* action : {kKennz, kMed, kVerz}) {
            EXPECT_EQ(ausloesen(action) != nullptr, fall.detergent) << action;
            if (!fall.detergent)
                gesagt("the product is not a detergent");
        }
        EXPECT_THAT(dialog->messages, IsEmpty());
    }
}

TEST_F(TabellenAktionenTest, EachActionFillsItsTableFromTheCurrentRecordAndAddress)
{
    laden("NC-2001", "de-DE");
    const productdata::TKundenStammdaten& daten =
        controller().aktuellesProdukt().KundenDatensatz()->KundenDaten();

    const layout::TTabelleOutput* matrix = ausloesen(kMatrix);
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(matrix->Ueberschrift(), "Arbeitsschutzkategorie");
    EXPECT_EQ(matrix->Startsatz, "Arbeitsschutzkategorie Klasse 3");
    EXPECT_EQ(matrix->Tabellendaten, daten.GefahrTabelle);

    const layout::TTabelleOutput* regul = ausloesen(kRegul);
    ASSERT_NE(regul, nullptr);
    EXPECT_EQ(regul->Tabellendaten, daten.RegulStatus);
    EXPECT_EQ(regul->Schlusssatz, daten.RegulStatusHinweis);

    struct Fall {
        const char* action;
        const char* ueberschrift;
        const std::string& tabelle;
    };
    const Fall kFaelle[] = {
        {kKennz, "Kennzeichnung der Inhaltsstoffe", daten.ZusammensetzungDetVoKennz},
        {kMed, "Datenblatt über Inhaltsstoffe", daten.ZusammensetzungDetVoMed},
        {kVerz, "Verzeichnis der Inhaltsstoffe", daten.ZusammensetzungDetVoVerz},
    };
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(fall.action);
        const layout::TTabelleOutput* tabelle = ausloesen(fall.action);
        ASSERT_NE(tabelle, nullptr);
        EXPECT_EQ(tabelle->Ueberschrift(), fall.ueberschrift);
        EXPECT_EQ(tabelle->Tabellendaten, fall.tabelle);
        EXPECT_EQ(tabelle->SchlusssatzTitel, "Hersteller");
        EXPECT_THAT(tabelle->Schlusssatz, HasSubstr("Am Salzhafen 14"));
        EXPECT_THAT(tabelle->Schlusssatz, HasSubstr("E-Mail: sdb@nordhalde-chemie.example"));
        EXPECT_EQ(tabelle->KundenDatensatz(), controller().aktuellesProdukt().KundenDatensatz());
    }
}

TEST_F(TabellenAktionenTest, TheShowActionSearchesItsKindAndOpensTheChosenProductsSheet)
{
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    core::TAusgabeArt angeboten = core::TAusgabeArt::aaSonstige;
    imSuchdialog([&angeboten](TSuchenKundenDialog& d) {
        angeboten = d.AusgabeArt();
        suchen(d, 1, QStringLiteral("NC-2001"));
        ASSERT_TRUE(zeileWaehlen(d, "NC-2001", "en-GB"));
        QTest::keyClick(d.NameGrid(), Qt::Key_Return);
    });
    const layout::TTabelleOutput* tabelle = ausloesen("MedDatenblattAnzeigenAction");

    EXPECT_EQ(angeboten, core::TAusgabeArt::aaDetVoMed);
    ASSERT_NE(tabelle, nullptr);
    EXPECT_EQ(tabelle->Ueberschrift(), "Ingredient datasheet");
    EXPECT_EQ(tabelle->Produkt, "Nordhalde AK-20 alkaline industrial cleaner");
}

// Each table document in a real preview, saved through the preview's save button.
TEST(TabellenVorschau, EachTableDocumentOpensInThePreviewAndSavesAsPdfA)
{
    testing::VorschauUmgebung u;
    const auto datensatz = u.laden("NC-2001", "en-GB");
    ASSERT_TRUE(datensatz);
    struct Fall {
        const char* name;
        std::function<void(layout::TTabelleOutput&)> fuellen;
        const char* text;
    };
    const Fall kFaelle[] = {
        {"matrix",
         [&](layout::TTabelleOutput& t) {
             TActionDesktopController::EinstufungsmatrixInitialisieren(t, *datensatz);
         },
         "Acute health hazards"},
        {"regul",
         [&](layout::TTabelleOutput& t) {
             TActionDesktopController::RegulStatusInitialisieren(t, *datensatz);
         },
         "REACH candidate list (SVHC)"},
        {"kennz",
         [&](layout::TTabelleOutput& t) {
             TActionController::DetVoDatenblattInitialisieren(
                 t, *datensatz, &u.anschrift, documents::TDetVoDatenblatt::detvoKennz);
         },
         "non-ionic surfactants"},
        {"med",
         [&](layout::TTabelleOutput& t) {
             TActionController::DetVoDatenblattInitialisieren(
                 t, *datensatz, &u.anschrift, documents::TDetVoDatenblatt::detvoMed);
         },
         "Tetrasodium ethylenediaminetetraacetate"},
        {"verz",
         [&](layout::TTabelleOutput& t) {
             TActionController::DetVoDatenblattInitialisieren(
                 t, *datensatz, &u.anschrift, documents::TDetVoDatenblatt::detvoVerz);
         },
         "C12-14 Pareth-7"},
    };
    DokumentVorschau vorschau(u.mdi, u.dienste);
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(fall.name);
        auto tabelle = std::make_unique<layout::TTabelleOutput>(&u.settings);
        tabelle->SetDatenAnschrift(datensatz, &u.anschrift);
        fall.fuellen(*tabelle);
        const core::Status gezeigt = vorschau.AusgabeZeigen(std::move(tabelle));
        ASSERT_TRUE(gezeigt) << gezeigt.error();
        TAusgabeForm* form = vorschau.letzteVorschau();
        ASSERT_NE(form, nullptr);

        const auto datei = u.ordner / (std::string(fall.name) + ".pdf");
        u.dateien->antwort = Dateiauswahl{datei, 1};
        const core::Status gespeichert = form->SpeichernButtonClick();
        ASSERT_TRUE(gespeichert) << gespeichert.error();
        EXPECT_THAT(platform::checkPdfA3b(datei), IsEmpty());
        std::string text;
        for (const std::string& seite : platform::test::pdfSeitenTexte(datei))
            text += seite;
        EXPECT_THAT(text, HasSubstr("Nordhalde AK-20 alkaline industrial cleaner"));
        EXPECT_THAT(text, HasSubstr(fall.text));
    }
    EXPECT_TRUE(u.dialog->messages.empty());
}

} // namespace
} // namespace desktop
