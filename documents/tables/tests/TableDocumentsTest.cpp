/*
 * Tests the three fill functions against a sample record and address. The tests cover the fields
 * each function sets, print texts that follow the print language whatever the screen language is,
 * the closing manufacturer block, the NumberName setting at -1, and the text of the written PDF.
 * The fixture loads the address table and installs a screen catalogue in SetUp. dokument() then
 * loads the record in a chosen print language and binds it before each fill. TearDown resets the
 * global screen catalogue, so no later test sees the language that was chosen here.
 */
#include "documents/tables/TableDocuments.h"

#include "core/NumberNameOptions.h"
#include "core/SettingsSections.h"
#include "core/TLocaleRes.h"
#include "layout/tests/BlattTestSupport.h"
#include "productdata/TAnschriftDatensatz.h"
#include "productdata/TAnschriftenKundenModule.h"
#include "testsupport/SheetPdfText.h"
#include "testsupport/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace documents {
namespace {

using layout::TTabelleOutput;
using layout::test::BlattUmgebung;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The sample delivery's detergent cleaner, its address and a screen catalogue that the test
// chooses; the screen catalogue is taken back afterwards.
class TableDocuments : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_anschriften.TabelleSetzen(layout::test::kLieferung);
        // The read returns an error text, and an empty one means it worked; the ASSERT ends setup
        // at once if it did not.
        ASSERT_THAT(m_anschrift.LiesAnschrift(m_anschriften, ""), IsEmpty());
        bildschirm("en-GB");
    }
    // The screen catalogue is process-wide, so it is reset here.
    void TearDown() override { core::LocaleRes().reset(); }

    // Each call installs a new catalogue in place of the global one.
    static void bildschirm(const std::string& locale)
    {
        auto katalog = std::make_shared<core::TLocaleRes>();
        katalog->SetLocale(locale);
        core::LocaleRes().set(katalog);
    }

    // A table document bound to the product's record and the address, as the preview and the
    // batch bind it before they fill it.
    std::unique_ptr<TTabelleOutput> dokument(const std::string& locale)
    {
        // The record is kept in the fixture so that test bodies can compare fields with it. Each
        // call replaces it.
        m_datensatz = u.laden("NC-2001", locale);
        auto d = std::make_unique<TTabelleOutput>(&u.e.settings);
        // A fixed date keeps the output the same on every run.
        d->SetToday([] { return std::chrono::year{2026} / 12 / 13; });
        d->SetDatenAnschrift(m_datensatz, &m_anschrift);
        return d;
    }

    // The expected identifier line is built from the document's own print catalogue, not from the
    // screen's.
    std::string kennungZeile(const TTabelleOutput& d) const
    {
        return d.DruckLocale()->LoadStringKennungLang() + " NC-2001";
    }

    BlattUmgebung u;
    productdata::TAnschriftDatensatz m_anschrift;
    layout::TOutputInstructionsBlatt::Datensatz m_datensatz;

private:
    productdata::TAnschriftenKundenModule m_anschriften;
};

TEST_F(TableDocuments, MatrixHoldsTheRecordsClassTableAndNote)
{
    auto d = dokument("de-DE");
    EinstufungsmatrixInitialisieren(*d, *m_datensatz);
    const auto& daten = m_datensatz->KundenDaten();

    EXPECT_EQ(d->Produkt, "Nordhalde AK-20 Industriereiniger alkalisch");
    EXPECT_EQ(d->Startsatz, "Arbeitsschutzkategorie Klasse 3");
    EXPECT_EQ(d->Tabellendaten, daten.GefahrTabelle);
    EXPECT_TRUE(layout::TXmlTabelle::IstXmlTabelle(d->Tabellendaten));
    EXPECT_EQ(d->Schlusssatz, daten.GefahrTabelleHinweis);
    EXPECT_THAT(d->Schlusssatz, Not(IsEmpty()));
    EXPECT_TRUE(d->tableInFieldFont);
    // The matrix fill does not set the orientation, so the landscape orientation comes from the
    // document as bound.
    EXPECT_EQ(d->Orientierung(), layout::TPrinterOrientation::poLandscape);
}

// A sheet printed in one language carries no word of the screen's: the matrix's heading and the
// identifier line of the matrix and of the regulatory status follow the print language, as
// their class line and the detergent sheets do, whatever the screen language is.
TEST_F(TableDocuments, MatrixAndStatusHeadingsAndIdentifierAreInThePrintLanguage)
{
    struct Fall {
        const char* bildschirm;
        const char* druck;
        const char* ueberschrift;
        const char* klasse;
    };
    const Fall faelle[] = {
        {"de-DE", "en-GB", "Worker protection category", "Worker protection category Class 3"},
        {"de-DE", "fr-FR", "Catégorie de protection des travailleurs",
         "Classe de la catégorie de protection des travailleurs 3"},
        {"en-GB", "de-DE", "Arbeitsschutzkategorie", "Arbeitsschutzkategorie Klasse 3"},
    };
    // The identifier label of the catalogues is the product number's ("NumberName" 0).
    struct Nummernlabel {
        // Fixes the identifier label for the test. The destructor restores the empty reader on
        // every exit, failed ASSERTs included.
        Nummernlabel()
        {
            core::setNumberNameOptionsReader([] { return core::NumberNameOptions{}; });
        }
        ~Nummernlabel() { core::setNumberNameOptionsReader({}); }
    } nummernlabel;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.bildschirm) + " screen, " + fall.druck + " print");
        bildschirm(fall.bildschirm);
        // The identifier line as the screen catalogue would render it, which the status line must
        // not equal.
        const std::string kennung =
            std::string(core::LocaleRes()->LoadStringKennungLang()) + " NC-2001";

        auto matrix = dokument(fall.druck);
        // Makes sure the two catalogues differ in this label, because otherwise the check against
        // kennung below would prove nothing.
        ASSERT_NE(matrix->DruckLocale()->LoadStringKennungLang(),
                  core::LocaleRes()->LoadStringKennungLang());
        EinstufungsmatrixInitialisieren(*matrix, *m_datensatz);
        EXPECT_EQ(matrix->Ueberschrift(), fall.ueberschrift);
        EXPECT_EQ(matrix->Startsatz, fall.klasse);
        EXPECT_EQ(matrix->ProduktUntertitel, kennungZeile(*matrix));

        auto status = dokument(fall.druck);
        RegulStatusInitialisieren(*status, *m_datensatz);
        EXPECT_EQ(status->ProduktUntertitel, kennungZeile(*status));
        EXPECT_NE(status->ProduktUntertitel, kennung);
    }
}

TEST_F(TableDocuments, RegulatoryStatusHasNoHeadingButTheStatusTableAndItsNote)
{
    auto d = dokument("en-GB");
    // A heading set beforehand shows that the status fill clears it.
    d->SetUeberschrift("from an earlier fill");
    RegulStatusInitialisieren(*d, *m_datensatz);
    const auto& daten = m_datensatz->KundenDaten();

    EXPECT_EQ(d->Ueberschrift(), "");
    EXPECT_EQ(d->Produkt, "Nordhalde AK-20 alkaline industrial cleaner");
    EXPECT_EQ(d->ProduktUntertitel, kennungZeile(*d));
    EXPECT_TRUE(layout::TXmlTabelle::IstXmlTabelle(daten.RegulStatus));
    EXPECT_EQ(d->Tabellendaten, daten.RegulStatus);
    EXPECT_EQ(d->Schlusssatz, daten.RegulStatusHinweis);
    EXPECT_TRUE(d->tableInFieldFont);
}

TEST_F(TableDocuments, EachDetergentSheetHasItsHeadingAnnexAndTableInThePrintLanguage)
{
    using Stammdaten = productdata::TKundenStammdaten;
    struct Fall {
        TDetVoDatenblatt art;
        const char* ueberschrift;
        const char* untertitel;
        std::string Stammdaten::*tabelle;
    };
    const Fall faelle[] = {
        {TDetVoDatenblatt::detvoKennz, "Labelling of contents", "Annex VII, Part A",
         &Stammdaten::ZusammensetzungDetVoKennz},
        {TDetVoDatenblatt::detvoMed, "Ingredient datasheet", "Annex VII, Part C",
         &Stammdaten::ZusammensetzungDetVoMed},
        {TDetVoDatenblatt::detvoVerz, "List of ingredients", "Annex VII, Parts C and D",
         &Stammdaten::ZusammensetzungDetVoVerz},
    };
    // The screen is in German and the print in English, so the English texts expected below show
    // that the print language was used.
    bildschirm("de-DE");
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.ueberschrift);
        auto d = dokument("en-GB");
        DetVoDatenblattInitialisieren(*d, *m_datensatz, &m_anschrift, fall.art);
        EXPECT_EQ(d->Ueberschrift(), fall.ueberschrift);
        // Only the annex part of the subtitle is checked.
        EXPECT_THAT(d->UeberschriftUntertitel, HasSubstr(fall.untertitel));
        EXPECT_EQ(d->Produkt, "Nordhalde AK-20 alkaline industrial cleaner");
        EXPECT_EQ(d->ProduktUntertitel, kennungZeile(*d));
        // Table title and closing title are the same for all three sheets.
        EXPECT_EQ(d->TabellendatenTitel, "Ingredient(s)");
        EXPECT_EQ(d->SchlusssatzTitel, "Manufacturer");
        EXPECT_EQ(d->Tabellendaten, m_datensatz->KundenDaten().*fall.tabelle);
        EXPECT_TRUE(layout::TXmlTabelle::IstXmlTabelle(d->Tabellendaten));
        // Unlike the matrix and the status, the detergent sheets turn tableInFieldFont off.
        EXPECT_FALSE(d->tableInFieldFont);
        EXPECT_EQ(d->Orientierung(), layout::TPrinterOrientation::poPortrait);
    }
}

TEST_F(TableDocuments, DetergentSheetClosesWithTheAddressAndEachContactThatIsSet)
{
    auto d = dokument("de-DE");
    // With a German print language the labels are German. The expected text is the address, a CR
    // LF, a blank line, each contact on its own line, and then three CR LF.
    DetVoDatenblattInitialisieren(*d, *m_datensatz, &m_anschrift, TDetVoDatenblatt::detvoMed);
    const std::string adresse = m_anschrift.GanzeAnschrift();
    EXPECT_EQ(d->Schlusssatz, adresse +
                                  "\r\n"
                                  "\r\nhttps://www.nordhalde-chemie.example"
                                  "\r\nE-Mail: sdb@nordhalde-chemie.example"
                                  "\r\nTelefon: +49 69 90009-100"
                                  "\r\nTelefax: +49 69 90009-199"
                                  "\r\n\r\n\r\n");

    // A copy with three contacts cleared leaves only the web address, which has no label.
    productdata::TAnschriftDatensatz nurWeb = m_anschrift;
    nurWeb.AnschriftDaten().Email.clear();
    nurWeb.AnschriftDaten().Telefon.clear();
    nurWeb.AnschriftDaten().Telefax.clear();
    // The same object is filled again, and the check shows that the closing text is replaced, not
    // appended to.
    DetVoDatenblattInitialisieren(*d, *m_datensatz, &nurWeb, TDetVoDatenblatt::detvoMed);
    EXPECT_EQ(d->Schlusssatz,
              adresse + "\r\n\r\nhttps://www.nordhalde-chemie.example\r\n\r\n\r\n");

    DetVoDatenblattInitialisieren(*d, *m_datensatz, nullptr, TDetVoDatenblatt::detvoMed);
    // With no address, only the three closing line ends are left.
    EXPECT_EQ(d->Schlusssatz, "\r\n\r\n\r\n");
}

TEST_F(TableDocuments, NumberNameMinusOneLeavesTheIdentifierLineOutOfEveryTableDocument)
{
    // The setting is made before any document exists, and each fill reads it through the product
    // line.
    u.e.settings.set(core::kTaviroOptions, "NumberName", "-1");
    const std::function<void(TTabelleOutput&)> fuellungen[] = {
        [&](TTabelleOutput& d) { EinstufungsmatrixInitialisieren(d, *m_datensatz); },
        [&](TTabelleOutput& d) { RegulStatusInitialisieren(d, *m_datensatz); },
        [&](TTabelleOutput& d) {
            DetVoDatenblattInitialisieren(d, *m_datensatz, &m_anschrift,
                                          TDetVoDatenblatt::detvoVerz);
        },
    };
    for (const auto& fuellen : fuellungen) {
        auto d = dokument("en-GB");
        // A preset subtitle shows that each fill clears it, and does not merely skip writing it.
        d->ProduktUntertitel = "stale";
        fuellen(*d);
        EXPECT_EQ(d->ProduktUntertitel, "");
        EXPECT_EQ(d->Produkt, "Nordhalde AK-20 alkaline industrial cleaner");
    }
}

// What a reader finds in the written PDF/A of each table document: the heading block, the
// table's header and rows, and the closing text.
TEST_F(TableDocuments, EveryTableDocumentBecomesAConformingPdfWithItsText)
{
    struct Fall {
        const char* name;
        std::function<void(TTabelleOutput&)> fuellen;
        std::vector<std::string> erwartet;
    };
    const std::vector<Fall> faelle = {
        {"matrix",
         [&](TTabelleOutput& d) { EinstufungsmatrixInitialisieren(d, *m_datensatz); },
         {"Worker protection category", "Worker protection category Class 3", "Hazard area",
          "Acute health hazards", "Release behaviour", "eye-wash bottle"}},
        {"regulatory",
         [&](TTabelleOutput& d) { RegulStatusInitialisieren(d, *m_datensatz); },
         {"Regulation (EC) No 648/2004 (detergents)", "Seveso III", "AwSV (Germany)",
          "as supplied"}},
        {"labelling",
         [&](TTabelleOutput& d) {
             DetVoDatenblattInitialisieren(d, *m_datensatz, &m_anschrift,
                                           TDetVoDatenblatt::detvoKennz);
         },
         {"Labelling of contents", "Ingredient(s)", "non-ionic surfactants",
          "EDTA and salts thereof", "Manufacturer", "Nordhalde Chemie GmbH", "Am Salzhafen 14",
          "E-mail: sdb@nordhalde-chemie.example"}},
        {"medical",
         [&](TTabelleOutput& d) {
             DetVoDatenblattInitialisieren(d, *m_datensatz, &m_anschrift,
                                           TDetVoDatenblatt::detvoMed);
         },
         {"Ingredient datasheet", "Tetrasodium ethylenediaminetetraacetate", "1310-73-2",
          "Telephone: +49 69 90009-100", "Telefax: +49 69 90009-199"}},
        {"list",
         [&](TTabelleOutput& d) {
             DetVoDatenblattInitialisieren(d, *m_datensatz, &m_anschrift,
                                           TDetVoDatenblatt::detvoVerz);
         },
         {"List of ingredients", "C12-14 Pareth-7", "Tetrasodium EDTA",
          "https://www.nordhalde-chemie.example"}},
    };
    // A temporary folder receives one PDF per case, named after the case.
    testsupport::TempFolder ordner("taviro-tables");
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto d = dokument("en-GB");
        fall.fuellen(*d);
        // Writes the document as a PDF and returns the text a reader finds in it.
        const std::string text = testsupport::sheetPdfText(
            *d, &u.e.settings, ordner / (std::string(fall.name) + ".pdf"), u.pictures.get());
        // The product name and its number appear in every table document.
        EXPECT_THAT(text, HasSubstr("Nordhalde AK-20 alkaline industrial cleaner"));
        EXPECT_THAT(text, HasSubstr("NC-2001"));
        for (const std::string& teil : fall.erwartet)
            EXPECT_THAT(text, HasSubstr(teil));
    }
}

} // namespace
} // namespace documents
