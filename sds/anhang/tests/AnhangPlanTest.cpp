/*
 * Checks the annex plan arithmetic against a record whose scenarios have 120, 0, 2 and 3
 * contributing scenarios, one of them switched off. The tests walk every number of the plan,
 * compare chosen numbers with their expected parts, and check records that print no scenario.
 */
#include "sds/anhang/AnhangPlan.h"

#include "productdata/TKundenStammdaten.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <tuple>

namespace sds::anhang {
namespace {

productdata::TKundenExposzenario szenario(std::size_t ABeitragende, bool ADrucken = true)
{
    productdata::TKundenExposzenario s;
    s.Drucken = ADrucken;
    s.Beitragende.resize(ABeitragende);
    return s;
}

// Keys 7, 2, 5 and 9 with 120, 0, 2 and 3 contributing scenarios; 9 is switched off.
productdata::TKundenStammdaten record()
{
    productdata::TKundenStammdaten k;
    k.ExpoSzenarien.emplace(7, szenario(120));
    k.ExpoSzenarien.emplace(2, szenario(0));
    k.ExpoSzenarien.emplace(5, szenario(2));
    k.ExpoSzenarien.emplace(9, szenario(3, false));
    return k;
}

TEST(AnhangPlan, EveryNumberStandsForOneParagraphInKeyOrder)
{
    const productdata::TKundenStammdaten k = record();
    // Key 2: five parts without list; key 5: 5 + 9 * 2; key 7: 5 + 9 * 120.
    const core::TParagraph umfang = anhangUmfang(k);
    // Key 2 takes 5, key 5 takes 5 + 9 * 2 = 23 and key 7 takes 5 + 9 * 120 = 1085, while key 9
    // adds nothing. The plan has 1113 numbers, so 1113 itself lies outside it.
    ASSERT_EQ(umfang, 5 + 23 + 1085);
    EXPECT_FALSE(anhangSchritt(k, umfang));
    EXPECT_FALSE(anhangSchritt(k, -1));

    // Walking the plan meets each part of each printed scenario exactly once, in order.
    std::tuple<int, AnhangTeil, std::size_t, int> vorher{-1, AnhangTeil::Kopf, 0, 0};
    int hinweise = 0;
    for (core::TParagraph p = 0; p < umfang; ++p) {
        const auto s = anhangSchritt(k, p);
        ASSERT_TRUE(s) << p;
        const std::tuple<int, AnhangTeil, std::size_t, int> jetzt{s->key, s->teil, s->nummer,
                                                                  s->stueck};
        // Tuples compare key first, then part in enum order, then number and piece. Strict growth
        // therefore shows the key order, the print order within a scenario and that no two numbers
        // resolve to the same step.
        ASSERT_LT(vorher, jetzt) << p;
        vorher = jetzt;
        EXPECT_NE(s->key, 9);
        if (s->teil == AnhangTeil::Hinweise) {
            ++hinweise;
            EXPECT_EQ(s->hinweise(), p);
        }
        if (s->teil == AnhangTeil::Beitrag) {
            // Each inverse helper must give back the number that was resolved.
            EXPECT_EQ(s->beitrag(s->nummer) + s->stueck, p);
        }
        if (s->teil == AnhangTeil::Liste) {
            EXPECT_EQ(s->liste(s->nummer), p);
        }
    }
    EXPECT_EQ(hinweise, 3);
}

TEST(AnhangPlan, PartsOfAScenarioWithManyContributingScenarios)
{
    const productdata::TKundenStammdaten k = record();
    // Keys 2 and 5 take 5 and 23 numbers, so key 7 starts at 28.
    const core::TParagraph anfang7 = 5 + 23;
    struct Fall {
        core::TParagraph par;
        int key;
        std::size_t szenario;
        AnhangTeil teil;
        std::size_t nummer;
        int stueck;
    };
    // Key 5 starts at 5, so 10 is offset 5, list page 1. 26 is offset 21 = 4 + 2 + 8 + 7, the last
    // part of its second contributing scenario.
    const Fall faelle[] = {
        {0, 2, 0, AnhangTeil::Kopf, 0, 0},
        {4, 2, 0, AnhangTeil::Hinweise, 0, 0},
        {5, 5, 1, AnhangTeil::Kopf, 0, 0},
        {8, 5, 1, AnhangTeil::Anwendung, 0, 0},
        {10, 5, 1, AnhangTeil::Liste, 1, 0},
        {11, 5, 1, AnhangTeil::Beitrag, 0, 0},
        {26, 5, 1, AnhangTeil::Beitrag, 1, 7},
        {27, 5, 1, AnhangTeil::Hinweise, 0, 0},
        {anfang7 + 4 + 119, 7, 2, AnhangTeil::Liste, 119, 0},
        // The hundredth and the last of 120 contributing scenarios keep numbers of their own.
        {anfang7 + 4 + 120 + 8 * 99 + 3, 7, 2, AnhangTeil::Beitrag, 99, 3},
        {anfang7 + 4 + 120 + 8 * 119 + 7, 7, 2, AnhangTeil::Beitrag, 119, 7},
        {anfang7 + 4 + 120 + 8 * 120, 7, 2, AnhangTeil::Hinweise, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.par);
        const auto s = anhangSchritt(k, f.par);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->key, f.key);
        EXPECT_EQ(s->szenario, f.szenario);
        EXPECT_EQ(s->teil, f.teil);
        EXPECT_EQ(s->nummer, f.nummer);
        EXPECT_EQ(s->stueck, f.stueck);
    }
}

TEST(AnhangPlan, NoScenarioToPrintGivesNoAnnex)
{
    productdata::TKundenStammdaten k;
    EXPECT_EQ(anhangUmfang(k), 0);
    // A scenario with contributing scenarios still adds nothing while its Drucken is false.
    k.ExpoSzenarien.emplace(1, szenario(4, false));
    EXPECT_EQ(anhangUmfang(k), 0);
    EXPECT_FALSE(anhangSchritt(k, 0));
}

} // namespace
} // namespace sds::anhang
