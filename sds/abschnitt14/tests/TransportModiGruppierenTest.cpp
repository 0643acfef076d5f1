#include "sds/abschnitt14/TransportModiGruppieren.h"

#include "sds/abschnitt14/tests/Abschnitt14Blatt.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sds::test {
namespace {

using ::testing::ElementsAreArray;

// The texts of the body: those after the header's page number and before the footer.
std::vector<std::string> rumpf(const std::vector<std::string>& texte)
{
    auto anfang = std::find(texte.begin(), texte.end(), "Page:");
    anfang = anfang == texte.end() ? texte.begin() : anfang + 2;
    const auto ende = std::find_if(anfang, texte.end(),
                                   [](const std::string& t) { return t.starts_with("SDB-"); });
    return {anfang, ende};
}

struct GruppenFall {
    const char* name;
    const char* land;
    const char* adn;
    const char* imdg;
    const char* iata;
    bool adnDrucken;
    std::vector<std::string> zeilen; // labels and values in drawing order
};

TEST_F(Abschnitt14, TransportModiGruppierenPrintsEachGroupOnceInModeOrder)
{
    const GruppenFall faelle[] = {
        {"four equal with ADN",
         "UN 1090",
         "UN 1090",
         "UN 1090",
         "UN 1090",
         true,
         {"ADR/RID, ADN, IMDG, IATA-DGR:", "UN 1090"}},
        {"ADN left out",
         "UN 1090",
         "UN 1090",
         "UN 1090",
         "UN 1090",
         false,
         {"ADR/RID, IMDG, IATA-DGR:", "UN 1090"}},
        {"ADN value differs but is not printed",
         "UN 1090",
         "ID 9005",
         "UN 1090",
         "UN 1090",
         false,
         {"ADR/RID, IMDG, IATA-DGR:", "UN 1090"}},
        {"case makes two groups",
         "un 1993",
         "UN 1993",
         "UN 1993",
         "UN 1993",
         true,
         {"ADR/RID:", "un 1993", "ADN, IMDG, IATA-DGR:", "UN 1993"}},
        {"air differs",
         "UN 1090",
         "UN 1090",
         "UN 1090",
         "UN 1091",
         true,
         {"ADR/RID, ADN, IMDG:", "UN 1090", "IATA-DGR:", "UN 1091"}},
        {"all empty", "", "", "", "", true, {"ADR/RID, ADN, IMDG, IATA-DGR:", "not applicable"}},
        {"land empty",
         "",
         "UN 1993",
         "UN 1993",
         "UN 1993",
         false,
         {"ADR/RID:", "not applicable", "IMDG, IATA-DGR:", "UN 1993"}},
        {"sea empty prints nothing",
         "UN 1090",
         "",
         "",
         "UN 1090",
         false,
         {"ADR/RID, IATA-DGR:", "UN 1090"}},
    };
    for (const GruppenFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto texte = druckeFunktion(
            [&](TSdbOutput& sdb) {
                sdb.Switches().AdnDrucken = fall.adnDrucken;
                TransportModiGruppieren(sdb, fall.land, fall.adn, fall.imdg, fall.iata);
            },
            u.laden("NC-1001", "en-GB"));
        EXPECT_THAT(rumpf(texte), ElementsAreArray(fall.zeilen));
    }
}

TEST_F(Abschnitt14, TransportModiGruppierenNamesTheNationalLandMode)
{
    const auto texte = druckeFunktion(
        [](TSdbOutput& sdb) {
            sdb.Switches().AdnDrucken = false;
            TransportModiGruppieren(sdb, "3", "3", "3", "3", "DOT");
        },
        u.laden("NC-1001", "en-GB"));
    EXPECT_THAT(rumpf(texte), ElementsAreArray({"DOT, IMDG, IATA-DGR:", "3"}));
}

TEST_F(Abschnitt14, ZweiSpaltenDruckenEndsBelowTheLongerColumn)
{
    const std::string lang = "a first value long enough to wrap over several lines of its "
                             "narrow column between the two tab positions";
    int ende = 0;
    int anfang = 0;
    const auto daten = u.laden("NC-1001", "en-GB");
    FunktionsBlatt blatt(&u.e.settings, [&](TSdbOutput& sdb) {
        anfang = sdb.Ausgabe()->Vertical();
        ZweiSpaltenDrucken(sdb, "Tunnel restriction code:", lang, "E");
        ende = sdb.Ausgabe()->Vertical();
    });
    const auto t = gezeichneteTexte(drucke(blatt, daten));
    const auto label = std::find_if(
        t.begin(), t.end(), [](const Text& x) { return x.text == "Tunnel restriction code:"; });
    ASSERT_TRUE(label != t.end() && label + 1 != t.end());
    const Text& ersteZeile = *(label + 1);
    // The second column starts on the row's first line, right of the first.
    const auto zweite =
        std::find_if(t.begin(), t.end(), [](const Text& x) { return x.text == "E"; });
    ASSERT_NE(zweite, t.end());
    EXPECT_EQ(zweite->y, ersteZeile.y);
    EXPECT_GT(zweite->x, ersteZeile.x);
    EXPECT_GT(ende - anfang, 2 * u.e.out.FeldHeight());
}

} // namespace
} // namespace sds::test
