#include "sds/abschnitt2/tests/Abschnitt2Blatt.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace sds {
namespace {

using namespace std::chrono;
using test::Abschnitt2Blatt;
using test::GedruckterText;

// The classification (it sets hatEK) followed by the label elements of 2.2.
constexpr TSdbPar kEinstufung = TSdbPar::spEinstufungGhsSymbole;
constexpr TSdbPar kSymbole = TSdbPar::spKennzGhsSymbole;
constexpr TSdbPar kHSaetze = TSdbPar::spKennzGhsH;
constexpr TSdbPar kPSaetze = TSdbPar::spKennzGhsP;

TEST_F(Abschnitt2Blatt, LabelElementSwitchFollowsGhsFormatOptionAndKindOfProduct)
{
    struct Fall {
        const char* name;
        char typ;
        bool ghs;
        bool zubereitung;
        const char* printGhsOptKennz;
        bool elemente;
    };
    for (const Fall& f : {
             Fall{"no GHS classification", '2', false, true, "1", false},
             Fall{"mixture in '0' without optional elements", '0', true, true, "0", false},
             Fall{"substance in '0' without optional elements", '0', true, false, "0", true},
             Fall{"mixture in '0' with optional elements", '0', true, true, "1", true},
             Fall{"mixture in '2' without optional elements", '2', true, true, "0", true},
             Fall{"mixture in 'g' without optional elements", 'g', true, true, "0", true},
         }) {
        SCOPED_TRACE(f.name);
        option("PrintGHSOptKennz", f.printGhsOptKennz);
        auto daten = kopie("NC-3001", "en-GB");
        daten->KundenDaten().SdbTyp = f.typ;
        daten->KundenDaten().GhsMoeglich = f.ghs;
        daten->KundenDaten().IstZubereitung = f.zubereitung;
        ASSERT_FALSE(daten->KundenDaten().GhsHSaetze.empty());
        ASSERT_FALSE(daten->KundenDaten().GhsPSaetze.empty());
        // Long statements wrap: their first words stand on the first line.
        const std::string hSatz = daten->KundenDaten().GhsHSaetze.front().Text.substr(0, 20);
        const std::string pSatz = daten->KundenDaten().GhsPSaetze.front().Text.substr(0, 20);
        TSdbOutput blatt(&u.e.settings);
        const auto texte = druckeArten(blatt, daten, {kEinstufung, kSymbole, kHSaetze, kPSaetze});

        ASSERT_FALSE(abschnitte.empty());
        EXPECT_EQ(abschnitte.back(), "2.2 Label elements") << "the heading prints in every case";
        for (const std::string& text : {std::string("Labelling (CLP)"), std::string("Signal word:"),
                                        std::string("Warning"), std::string("Hazard statements:"),
                                        hSatz, std::string("Precautionary statements:"), pSatz})
            EXPECT_EQ(enthaelt(texte, text), f.elemente) << text;
        EXPECT_EQ(bilder() > 0, f.elemente);
    }
}

TEST_F(Abschnitt2Blatt, MexicanSpecialLabellingPrintsEvenWithoutGhs)
{
    struct Fall {
        const char* land;
        const char* etikettText;
        bool gedruckt;
    };
    for (const Fall& f : {Fall{"MX", "Special MX text", true}, Fall{"DE", "Special MX text", false},
                          Fall{"MX", "", false}}) {
        SCOPED_TRACE(std::string(f.land) + " " + f.etikettText);
        auto daten = kopie("NC-3001", "en-GB");
        daten->KundenDaten().GhsMoeglich = false;
        daten->KundenDaten().IsoLaender = {f.land};
        daten->KundenDaten().IsoLaenderKurz = {f.land};
        daten->KundenDaten().EtikettText = f.etikettText;
        TSdbOutput blatt(&u.e.settings);
        const auto texte = druckeArten(blatt, daten, {kEinstufung, kSymbole, kHSaetze, kPSaetze});
        EXPECT_EQ(folgt(texte, "Special labelling:", "Special MX text"), f.gedruckt);
        EXPECT_FALSE(enthaelt(texte, "Precautionary statements"));
    }
}

TEST_F(Abschnitt2Blatt, FormatKWithoutSignalWordSaysNotApplicable)
{
    auto daten = kopie("NC-1001", "en-GB");
    daten->KundenDaten().SdbTyp = 'K';
    daten->KundenDaten().IsoLaender = {"KR"};
    daten->KundenDaten().IsoLaenderKurz = {"KR"};
    daten->KundenDaten().GhsSignalwort.clear();
    TSdbOutput blatt(&u.e.settings);
    const auto texte = druckeArten(blatt, daten, {kEinstufung, kSymbole});
    ASSERT_FALSE(abschnitte.empty());
    EXPECT_EQ(abschnitte.back(), "b) Label elements");
    EXPECT_TRUE(enthaelt(texte, "Symbol(s):"));
    EXPECT_TRUE(folgt(texte, "Signal word:", "not applicable"));
}

TEST_F(Abschnitt2Blatt, PictogramCaptionSaysNotApplicableWhenNoPictogramIsDrawn)
{
    auto daten = kopie("NC-1001", "en-GB");
    daten->KundenDaten().SdbTyp = 'S';
    daten->KundenDaten().GhsSymbole.clear();
    TSdbOutput blatt(&u.e.settings);
    const auto texte = druckeArten(blatt, daten, {kEinstufung, kSymbole});
    EXPECT_TRUE(folgt(texte, "Symbol(s):", "not applicable"));
    EXPECT_TRUE(folgt(texte, "Signal word:", "Danger"));
}

TEST_F(Abschnitt2Blatt, CosmeticProductPrintsOnlyTheClpCaptionAndNotApplicable)
{
    struct Fall {
        year_month_day kopfDatum;
        bool pSaetze;
    };
    for (const Fall& f :
         {Fall{2015y / December / 17d, false}, Fall{2015y / December / 16d, true}}) {
        SCOPED_TRACE(static_cast<unsigned>(f.kopfDatum.day()));
        auto daten = kopie("NC-3001", "en-GB");
        daten->KundenDaten().SdbTyp = '2';
        daten->KundenDaten().ProduktArt = 'k';
        setzeBearbeitet(*daten, f.kopfDatum);
        // Long statements wrap: their first words stand on the first line.
        const std::string hSatz = daten->KundenDaten().GhsHSaetze.front().Text.substr(0, 20);
        const std::string pSatz = daten->KundenDaten().GhsPSaetze.front().Text.substr(0, 20);
        TSdbOutput blatt(&u.e.settings);
        const auto texte = druckeArten(blatt, daten, {kEinstufung, kSymbole, kHSaetze, kPSaetze});
        EXPECT_FALSE(blatt.Switches().hatEK);
        ASSERT_FALSE(abschnitte.empty());
        EXPECT_EQ(abschnitte.back(), "2.2 Label elements");
        EXPECT_FALSE(enthaelt(texte, "Signal word:"));
        EXPECT_FALSE(enthaelt(texte, hSatz));
        EXPECT_EQ(
            std::count_if(texte.begin(), texte.end(),
                          [](const GedruckterText& t) { return t.text == "Labelling (CLP)"; }),
            1);
        EXPECT_EQ(enthaelt(texte, pSatz), f.pSaetze);
        EXPECT_EQ(folgt(texte, "Labelling (CLP)", "not applicable"), !f.pSaetze);
    }
}

TEST_F(Abschnitt2Blatt, FirstMainCountryChinaGroupsThePrecautionaryStatements)
{
    auto daten = kopie("NC-1001", "en-GB");
    daten->KundenDaten().IsoLaender = {"CN"};
    daten->KundenDaten().IsoLaenderKurz = {"CN"};
    // The groups follow the statements' codes, not their running numbers.
    auto& saetze = daten->KundenDaten().GhsPSaetze;
    ASSERT_GE(saetze.size(), 5u);
    productdata::TKundenKennzeichnung entsorgung = saetze.back();
    entsorgung.Name = "P501";
    entsorgung.Text = "Dispose of contents/container.";
    saetze.push_back(entsorgung);
    for (std::size_t i = 0; i < saetze.size(); ++i)
        saetze[i].LfdNummer = static_cast<std::int32_t>(i + 1);
    TSdbOutput blatt(&u.e.settings);
    const auto texte = druckeArten(blatt, daten, {kEinstufung, kSymbole, kHSaetze, kPSaetze});
    EXPECT_TRUE(enthaelt(texte, "Hazard statements:"));
    EXPECT_FALSE(enthaelt(texte, "Precautionary statements:"));
    EXPECT_FALSE(enthaelt(texte, "General:"));
    const std::string erster = saetze.front().Text.substr(0, 20);
    const char* folge[] = {"Precautionary statements",
                           "Prevention",
                           erster.c_str(),
                           "Response:",
                           "Storage:",
                           "Disposal:",
                           "Dispose of contents"};
    for (std::size_t i = 0; i + 1 < std::size(folge); ++i)
        EXPECT_TRUE(folgt(texte, folge[i], folge[i + 1])) << folge[i] << " / " << folge[i + 1];
}

TEST_F(Abschnitt2Blatt, StatementCodesFollowFormatAndFirstMainCountry)
{
    struct Fall {
        char typ;
        const char* land;
        bool hCodes;
        bool pCodes;
    };
    for (const Fall& f :
         {Fall{'g', "GB", false, false}, Fall{'G', "UN", true, true}, Fall{'g', "JP", true, true},
          Fall{'2', "MY", true, true}, Fall{'B', "BR", false, true}, Fall{'a', "US", true, true}}) {
        SCOPED_TRACE(std::string(1, f.typ) + " " + f.land);
        auto daten = kopie("NC-1001", "en-GB");
        daten->KundenDaten().SdbTyp = f.typ;
        daten->KundenDaten().IsoLaender = {f.land};
        daten->KundenDaten().IsoLaenderKurz = {f.land};
        TSdbOutput blatt(&u.e.settings);
        const auto texte = druckeArten(blatt, daten, {kEinstufung, kSymbole, kHSaetze, kPSaetze});
        const auto genau = [&](const char* code) {
            return std::any_of(texte.begin(), texte.end(),
                               [&](const GedruckterText& t) { return t.text == code; });
        };
        EXPECT_EQ(genau("H225"), f.hCodes);
        EXPECT_EQ(genau("P210"), f.pCodes);
        EXPECT_TRUE(enthaelt(texte, "Highly flammable liquid and vapour."));
    }
}

TEST_F(Abschnitt2Blatt, FormerLabellingKindsFollowFormatAndMagicG)
{
    struct Fall {
        char typ;
        const char* magic;
        char art;
        bool titel;
        bool kapitel;
    };
    for (const Fall& f : {Fall{'2', "", 'k', true, false}, Fall{'2', "G", 'k', false, false},
                          Fall{'2', "", '\0', false, false}, Fall{'A', "", 'k', false, true},
                          Fall{'Z', "", '\0', false, true}}) {
        SCOPED_TRACE(std::string(1, f.typ) + f.magic + f.art);
        option("Magic", f.magic);
        auto daten = kopie("NC-3001", "en-GB");
        daten->KundenDaten().SdbTyp = f.typ;
        daten->KundenDaten().ProduktArt = f.art;
        TSdbOutput blatt(&u.e.settings);
        const auto texte = druckeArten(
            blatt, daten, {TSdbPar::spKennzeichnung, TSdbPar::spKennzR, TSdbPar::spKennzS});
        EXPECT_EQ(enthaelt(texte, "Labelling (67/548/EEC or 1999/45/EC)"), f.titel);
        ASSERT_EQ(kapitel.size(), f.kapitel ? 1u : 0u) << "only 'A', 'M', 'Z' open a chapter";
        if (f.kapitel) {
            EXPECT_TRUE(kapitel.front().ends_with(". Regulatory information")) << kapitel.front();
        }
    }
}

} // namespace
} // namespace sds
