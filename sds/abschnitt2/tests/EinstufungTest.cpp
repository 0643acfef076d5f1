#include "sds/abschnitt2/tests/Abschnitt2Blatt.h"

#include <gtest/gtest.h>

#include <string>

namespace sds {
namespace {

using test::Abschnitt2Blatt;

constexpr const char* kClp = "Classification according to EC regulation 1272/2008 (CLP)";
constexpr const char* kGbClp =
    "Classification according to Regulation (EC) No 1272/2008 as retained in GB law (GB CLP)";
constexpr const char* kGb = "Classification according to the GB 30000 series of standards";

TEST_F(Abschnitt2Blatt, SampleClassificationPrintsUnderTheClpHeading)
{
    TSdbOutput blatt(&u.e.settings);
    const auto texte =
        druckeArten(blatt, u.laden("NC-1001", "en-GB"), {TSdbPar::spEinstufungGhsSymbole});
    ASSERT_EQ(kapitel.size(), 1u);
    EXPECT_EQ(kapitel.front(), "SECTION 2: Hazards identification");
    ASSERT_EQ(abschnitte.size(), 1u);
    EXPECT_EQ(abschnitte.front(), "2.1 Classification of the substance or mixture");
    // The British record's sheet classifies under the regulation as retained in GB law.
    EXPECT_TRUE(folgt(texte, kGbClp, "Flam. Liq. 2, H225"));
    for (const char* zeile : {"Eye Irrit. 2, H319", "STOT SE 3, H336", "EUH066"})
        EXPECT_TRUE(enthaelt(texte, zeile)) << zeile;
    EXPECT_TRUE(blatt.Switches().hatEK);
}

TEST_F(Abschnitt2Blatt, ClassificationAsXmlTableIsPrintedAsATable)
{
    auto daten = kopie("NC-1001", "en-GB");
    daten->KundenDaten().EinstufungGhs =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><table cols=\"2\">"
        "<row><text><![CDATA[Flam. Liq. 2]]></text><text><![CDATA[H225]]></text></row></table>";
    TSdbOutput blatt(&u.e.settings);
    const auto texte = druckeArten(blatt, daten, {TSdbPar::spEinstufungGhsSymbole});
    EXPECT_TRUE(folgt(texte, "Flam. Liq. 2", "H225"));
    EXPECT_FALSE(enthaelt(texte, "<?xml"));
}

TEST_F(Abschnitt2Blatt, UnclassifiedProductGetsTheStatementOfItsFormatAndKind)
{
    struct Fall {
        char typ;
        bool zubereitung;
        const char* land;
        const char* magic;
        int phrase;
    };
    for (const Fall& f : {Fall{'2', true, "DE", "", 799}, Fall{'A', true, "US", "", 800},
                          Fall{'a', true, "US", "", 800}, Fall{'2', false, "DE", "", 801},
                          Fall{'A', false, "US", "", 801}, Fall{'2', true, "PL", "P", 578},
                          Fall{'2', true, "PL", "", 799}, Fall{'2', true, "DE", "P", 799}}) {
        SCOPED_TRACE(std::string(1, f.typ) + " " + f.land + " " + f.magic);
        option("Magic", f.magic);
        auto daten = kopie("NC-3001", "en-GB");
        daten->KundenDaten().SdbTyp = f.typ;
        daten->KundenDaten().IstZubereitung = f.zubereitung;
        daten->KundenDaten().IsoLaender = {f.land};
        daten->KundenDaten().IsoLaenderKurz = {f.land};
        daten->KundenDaten().EinstufungGhs.clear();
        TSdbOutput blatt(&u.e.settings);
        const auto texte = druckeArten(blatt, daten, {TSdbPar::spEinstufungGhsSymbole});
        EXPECT_TRUE(enthaelt(texte, blatt.Phrase(f.phrase)));
        EXPECT_TRUE(blatt.Switches().hatEK) << "an unclassified product still has label elements";
    }
}

TEST_F(Abschnitt2Blatt, ArticleCosmeticAndMedicinalProductGetTheirSentenceAndNoLabelElements)
{
    struct Fall {
        char art;
        int phrase;
    };
    for (const Fall& f : {Fall{'e', 832}, Fall{'k', 833}, Fall{'r', 831}}) {
        SCOPED_TRACE(f.art);
        auto daten = kopie("NC-3001", "en-GB");
        daten->KundenDaten().ProduktArt = f.art;
        daten->KundenDaten().ToxizitaetMenschGhs = "extra text";
        TSdbOutput blatt(&u.e.settings);
        blatt.Switches().hatEK = true;
        const auto texte = druckeArten(blatt, daten, {TSdbPar::spEinstufungGhsSymbole});
        const auto* satz = finde(texte, blatt.Phrase(f.phrase).substr(0, 30));
        ASSERT_NE(satz, nullptr);
        EXPECT_EQ(satz->x, u.e.out.Tabs().tab50) << "the sentence starts in the content column";
        EXPECT_FALSE(enthaelt(texte, kClp));
        EXPECT_FALSE(enthaelt(texte, "extra text"));
        EXPECT_FALSE(blatt.Switches().hatEK);
    }
}

TEST_F(Abschnitt2Blatt, SubsectionPictogramsAndSignalWordFollowFormatAndCountry)
{
    struct Fall {
        char typ;
        const char* land;
        const char* unterabschnitt; // empty: none
        bool signalwort;
    };
    for (const Fall& f :
         {Fall{'G', "TR", "Classification according to regulation SEA 28848", false},
          Fall{'G', "UN", "GHS classification", false},
          Fall{'B', "BR", "GHS classification", false},
          Fall{'2', "BR", "GHS classification", false}, Fall{'a', "US", "", false},
          Fall{'2', "DE", kClp, false}, Fall{'g', "GB", kGbClp, false},
          Fall{'A', "US", kClp, true}, Fall{'Z', "CN", kGb, false}}) {
        SCOPED_TRACE(std::string(1, f.typ) + " " + f.land);
        option("AllTitles", "1");
        auto daten = kopie("NC-1001", "en-GB");
        daten->KundenDaten().SdbTyp = f.typ;
        daten->KundenDaten().IsoLaender = {f.land};
        daten->KundenDaten().IsoLaenderKurz = {f.land};
        TSdbOutput blatt(&u.e.settings);
        const auto texte = druckeArten(blatt, daten, {TSdbPar::spEinstufungGhsSymbole});
        const std::string_view erwartet = f.unterabschnitt;
        for (const char* text : {"SEA 28848", "GHS classification", kClp, kGbClp, kGb})
            EXPECT_EQ(enthaelt(texte, text),
                      !erwartet.empty() && erwartet.find(text) != erwartet.npos)
                << text;
        EXPECT_EQ(enthaelt(texte, "Danger"), f.signalwort);
        EXPECT_EQ(enthaelt(texte, "Hazard symbols:"), f.signalwort);
        EXPECT_EQ(bilder() > 0, f.signalwort);
        EXPECT_TRUE(enthaelt(texte, "Flam. Liq. 2, H225"));
    }
}

TEST_F(Abschnitt2Blatt, OtherHazardsPrintPbtAndEndocrineBlockByDateAndFormat)
{
    using namespace std::chrono;
    const std::string pbt = "The substance does not meet the criteria for PBT or vPvB.";
    struct Fall {
        char typ;
        year_month_day bearbeitet;
        // The record's own text of other hazards.
        std::string sonstige;
        bool endokrin;
        bool pbt;
    };
    const std::string text = "human toxicity text";
    for (const Fall& f : {Fall{'2', 2022y / December / 1d, text, true, true},
                          Fall{'2', 2022y / November / 30d, text, false, true},
                          Fall{'t', 2023y / May / 1d, text, false, true},
                          Fall{'A', 2025y / September / 3d, text, true, true},
                          // Since September 2025 the record's own text of other hazards gives
                          // the results; a record without one gets the block with what it holds.
                          Fall{'A', 2025y / September / 4d, text, false, false},
                          Fall{'g', 2026y / October / 15d, text, false, false},
                          Fall{'g', 2026y / October / 15d, "", true, true},
                          Fall{'B', 2026y / October / 15d, "", true, true},
                          Fall{'2', 2026y / January / 1d, text, true, true},
                          Fall{'G', 2023y / May / 1d, text, false, false}}) {
        SCOPED_TRACE(std::string(1, f.typ) + " " + f.sonstige);
        auto daten = kopie("NC-1001", "en-GB");
        daten->KundenDaten().SdbTyp = f.typ;
        daten->KundenDaten().ToxizitaetMensch = f.sonstige;
        daten->KundenDaten().PBTvPvB = pbt;
        daten->KundenDaten().EndokrineEigProdukt.clear();
        daten->KundenDaten().ToxizitaetEndokrin = "endocrine statement of 11.2";
        setzeBearbeitet(*daten, f.bearbeitet);
        TSdbOutput blatt(&u.e.settings);
        const auto texte = druckeArten(blatt, daten, {TSdbPar::spEinstufungSonst});
        EXPECT_EQ(enthaelt(texte, "human toxicity text"), !f.sonstige.empty());
        EXPECT_FALSE(enthaelt(texte, "Endocrine disrupting properties, Results of PBT"));
        EXPECT_FALSE(enthaelt(texte, "No data available"));
        EXPECT_EQ(enthaelt(texte, "Endocrine disrupting properties:"), f.endokrin);
        EXPECT_EQ(enthaelt(texte, "endocrine statement of 11.2"), f.endokrin);
        EXPECT_EQ(enthaelt(texte, "Results of PBT and vPvB assessment:"), f.pbt);
    }
}

TEST_F(Abschnitt2Blatt, EndocrineTableOfRawMaterialsIsPrintedAndEmptyValuesSayNoData)
{
    using namespace std::chrono;
    auto daten = kopie("NC-1001", "en-GB");
    setzeBearbeitet(*daten, 2024y / March / 1d);
    daten->KundenDaten().PBTvPvB.clear();
    TSdbOutput leer(&u.e.settings);
    EXPECT_TRUE(
        enthaelt(druckeArten(leer, daten, {TSdbPar::spEinstufungSonst}), "No data available"));

    daten->KundenDaten().PBTvPvB = "PBT result";
    daten->KundenDaten().EndokrineEigRohstoffe =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><table cols=\"2\">"
        "<row><text><![CDATA[Raw material A]]></text><text><![CDATA[none]]></text></row></table>";
    TSdbOutput tabelle(&u.e.settings);
    const auto texte = druckeArten(tabelle, daten, {TSdbPar::spEinstufungSonst});
    EXPECT_TRUE(folgt(texte, "Raw material A", "none"));
    EXPECT_FALSE(enthaelt(texte, "No data available"));
}

} // namespace
} // namespace sds
