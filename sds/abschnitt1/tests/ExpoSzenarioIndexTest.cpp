#include "sds/abschnitt1/tests/Abschnitt1Blatt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sds {
namespace {

using test::Abschnitt1Sheet;
using test::Abschnitt1Test;
using test::finde;

// NC-3001 has two scenarios: ES 1 industrial (key 1) and ES 2 professional (key 2).
class ExpoSzenarioIndexTest : public Abschnitt1Test {
protected:
    std::shared_ptr<productdata::TKundenDatensatz> mitSzenarien()
    {
        auto daten = kopie("NC-3001", "en-GB");
        auto& szenarien = daten->KundenDaten().ExpoSzenarien;
        EXPECT_EQ(szenarien.size(), 2u);
        return daten;
    }
};

TEST_F(ExpoSzenarioIndexTest, ScenariosWithAnAnnexAreListedUnderTheirUseGroupsOnce)
{
    auto daten = mitSzenarien();
    // A third, consumer scenario in the order before the others.
    productdata::TKundenExposzenario verbraucher = daten->KundenDaten().ExpoSzenarien.at(2);
    verbraucher.Nummer = "ES 3";
    verbraucher.Kurztitel = "Consumer use in coatings";
    verbraucher.IstGewerblich = false;
    verbraucher.IstVerbraucher = true;
    daten->KundenDaten().ExpoSzenarien.emplace(3, verbraucher);
    Abschnitt1Sheet blatt(&u.e.settings, SdbClass::TSdbGbOutput);
    blatt.annexPages = {{1, 7}, {2, 11}, {3, 14}};
    blatt.Switches().ExpoOrder = {3, 1, 2};
    const auto zeilen = abschnitt1(blatt, daten);

    for (const char* caption : {"Industrial use:", "Professional use:", "Consumer use:"})
        EXPECT_EQ(layout::test::anzahl(zeilen, std::string("\"") + caption + "\""), 1) << caption;
    const auto industriell = finde(zeilen, "Industrial use:");
    const auto es1 = finde(zeilen, "ES 1");
    const auto titel1 = finde(zeilen, "Industrial use in coatings");
    const auto seite1 = finde(zeilen, "Page 7");
    const auto kategorien1 =
        finde(zeilen, "SU3; PC9a; ERC4; PROC 1, 2, 3, 4, 5, 7, 8a, 8b, 10, 13");
    ASSERT_TRUE(industriell && es1 && titel1 && seite1 && kategorien1);
    // Caption above; number, title and annex page on one line; the categories below the title.
    EXPECT_EQ(industriell->x, es1->x);
    EXPECT_LT(industriell->y, es1->y);
    EXPECT_EQ(es1->y, titel1->y);
    EXPECT_EQ(es1->y, seite1->y);
    EXPECT_GT(titel1->x, es1->x);
    EXPECT_EQ(kategorien1->x, titel1->x);
    EXPECT_GT(kategorien1->y, titel1->y);
    EXPECT_TRUE(layout::test::enthaelt(zeilen, "right \"Page 7\""));
    // The groups follow the kinds, industrial first; within a group the order of ExpoOrder.
    const auto verbraucherCaption = finde(zeilen, "Consumer use:");
    const auto gewerblich = finde(zeilen, "Professional use:");
    ASSERT_TRUE(verbraucherCaption && gewerblich);
    EXPECT_LT(industriell->y, gewerblich->y);
    EXPECT_LT(gewerblich->y, verbraucherCaption->y);
    // The label of the uses stands with the first caption.
    EXPECT_TRUE(test::stehtNebeneinander(zeilen, "Identified uses:", "Industrial use:"));
}

TEST_F(ExpoSzenarioIndexTest, ScenarioWithoutAnnexIsAnIdentifiedUseOnly)
{
    auto daten = mitSzenarien();
    daten->KundenDaten().ExpoSzenarien.at(2).Drucken = false;
    Abschnitt1Sheet blatt(&u.e.settings, SdbClass::TSdbGbOutput);
    blatt.Switches().ExpoOrder = {1, 2};
    const auto zeilen = abschnitt1(blatt, daten);
    EXPECT_TRUE(
        test::stehtNebeneinander(zeilen, "Identified uses:", "Professional use in coatings"));
    EXPECT_FALSE(finde(zeilen, "Professional use:"));
    EXPECT_FALSE(finde(zeilen, "ES 2"));
    EXPECT_TRUE(finde(zeilen, "Industrial use:"));
}

TEST_F(ExpoSzenarioIndexTest, CategoriesFollowTheSettingAndAnEmptyTitleStillTakesItsLine)
{
    setzeOption("CategoriesES", "E");
    auto daten = mitSzenarien();
    daten->KundenDaten().ExpoSzenarien.at(1).Kurztitel.clear();
    daten->KundenDaten().ExpoSzenarien.at(2).IstIndustriell = true;
    Abschnitt1Sheet blatt(&u.e.settings, SdbClass::TSdbGbOutput);
    blatt.Switches().ExpoOrder = {1, 2};
    const auto zeilen = abschnitt1(blatt, daten);
    EXPECT_FALSE(layout::test::enthaelt(zeilen, "PROC"));
    const auto es1 = finde(zeilen, "ES 1");
    const auto es2 = finde(zeilen, "ES 2");
    ASSERT_TRUE(es1 && es2);
    EXPECT_GT(es2->y, es1->y);
}

TEST_F(ExpoSzenarioIndexTest, WithoutScenariosTheUsesLabelWaitsForTheUsesText)
{
    auto daten = mitSzenarien();
    daten->KundenDaten().VerwendungIdentifiziert = "Topcoat for metal";
    Abschnitt1Sheet blatt(&u.e.settings, SdbClass::TSdbGbOutput);
    const auto zeilen = abschnitt1(blatt, daten);
    for (const char* caption : {"Industrial use:", "Professional use:", "Consumer use:", "ES 1"})
        EXPECT_FALSE(finde(zeilen, caption)) << caption;
    EXPECT_TRUE(test::stehtNebeneinander(zeilen, "Identified uses:", "Topcoat for metal"));
}

} // namespace
} // namespace sds
