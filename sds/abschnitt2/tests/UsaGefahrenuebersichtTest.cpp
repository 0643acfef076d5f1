#include "sds/abschnitt2/tests/Abschnitt2Blatt.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace sds {
namespace {

using namespace std::chrono;
using test::Abschnitt2Blatt;
using test::GedruckterText;

constexpr std::initializer_list<TSdbPar> kUebersicht = {
    TSdbPar::spHazardsAppearance, TSdbPar::spHazardsPhys,       TSdbPar::spHazardsPhys2,
    TSdbPar::spHazardsPhys3,      TSdbPar::spHazardsPhys4,      TSdbPar::spHazardsOsha,
    TSdbPar::spHazardsHealth,     TSdbPar::spHazardsEnvironment};

TEST_F(Abschnitt2Blatt, UsOverviewWithGhsPrintsClassificationAndLabelElements)
{
    for (const char* magic : {"", "C"}) {
        SCOPED_TRACE(magic);
        option("Magic", magic);
        auto daten = kopie("NC-1001", "en-US");
        const productdata::TKundenStammdaten& d = daten->KundenDaten();
        TSdbOutput blatt(&u.e.settings);
        blatt.Switches().UsGhsDrucken = true;
        const auto texte = druckeArten(blatt, daten, kUebersicht);
        // The hazard communication standard names class and category in words.
        EXPECT_TRUE(folgt(texte, "Classification:", "Flammable liquids, Category 2"));
        EXPECT_FALSE(enthaelt(texte, "Flam. Liq."));
        EXPECT_TRUE(folgt(texte, "Hazard symbols:", "Signal word:"));
        EXPECT_TRUE(folgt(texte, "Signal word:", d.GhsSignalwort));
        EXPECT_GT(bilder(), 0);
        EXPECT_TRUE(folgt(texte, "Hazard statements:", d.GhsHSaetze.front().Text.substr(0, 20)));
        EXPECT_TRUE(
            folgt(texte, "Precautionary statements:", d.GhsPSaetze.back().Text.substr(0, 20)));
        EXPECT_TRUE(enthaelt(texte, "see section 11: Toxicological information"));
        EXPECT_FALSE(enthaelt(texte, "see section 12"));
        const bool codes = std::any_of(texte.begin(), texte.end(),
                                       [](const GedruckterText& t) { return t.text == "H225"; });
        EXPECT_EQ(codes, std::string_view(magic) == "C");
        EXPECT_TRUE(std::find(abschnitte.begin(), abschnitte.end(), "Emergency overview") !=
                    abschnitte.end());
        EXPECT_TRUE(std::find(abschnitte.begin(), abschnitte.end(),
                              "Hazards not otherwise classified") != abschnitte.end());
    }
}

TEST_F(Abschnitt2Blatt, UsOverviewWithoutGhsPrintsTheRecordsOverviewTexts)
{
    auto daten = kopie("NC-1001", "en-US");
    productdata::TKundenStammdaten& d = daten->KundenDaten();
    d.GhsMoeglich = false;
    d.UsaKennzOverview = "Overview of the hazards";
    d.UsaKennzHealth = "Health effects text";
    d.UsaKennzEnvironment = "Environment effects text";
    TSdbOutput blatt(&u.e.settings);
    blatt.Switches().UsGhsDrucken = false;
    const auto texte = druckeArten(blatt, daten, kUebersicht);
    EXPECT_TRUE(enthaelt(texte, "Overview of the hazards"));
    EXPECT_TRUE(folgt(texte, "Health effects text", "see section 11"));
    EXPECT_TRUE(folgt(texte, "Environment effects text", "see section 12: Ecological information"));
    EXPECT_FALSE(enthaelt(texte, "Signal word:"));
    EXPECT_FALSE(enthaelt(texte, "Hazard statements:"));
    EXPECT_EQ(bilder(), 0);
}

TEST_F(Abschnitt2Blatt, UsOverviewOfAnArticleDropsLabelElementsFromJuly2025)
{
    struct Fall {
        year_month_day bearbeitet;
        bool kennzeichnung;
    };
    for (const Fall& f : {Fall{2025y / July / 1d, false}, Fall{2025y / June / 30d, true}}) {
        SCOPED_TRACE(static_cast<unsigned>(f.bearbeitet.day()));
        auto daten = kopie("NC-1001", "en-US");
        daten->KundenDaten().ProduktArt = 'e';
        daten->KundenDaten().UsaOshaStatus = "OSHA status text";
        setzeBearbeitet(*daten, f.bearbeitet);
        const std::string hSatz = daten->KundenDaten().GhsHSaetze.front().Text.substr(0, 20);
        TSdbOutput blatt(&u.e.settings);
        blatt.Switches().UsGhsDrucken = true;
        const auto texte = druckeArten(blatt, daten, kUebersicht);
        EXPECT_TRUE(enthaelt(texte, "Article not subject"));
        EXPECT_FALSE(enthaelt(texte, "Signal word:")) << "an article has no signal word";
        EXPECT_EQ(bilder() > 0, f.kennzeichnung);
        EXPECT_EQ(enthaelt(texte, hSatz), f.kennzeichnung);
        EXPECT_EQ(enthaelt(texte, "OSHA status text"), f.kennzeichnung);
    }
}

} // namespace
} // namespace sds
