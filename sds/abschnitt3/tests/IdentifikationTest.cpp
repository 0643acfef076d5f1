#include "sds/abschnitt3/Identifikation.h"

#include "sds/abschnitt3/tests/Abschnitt3Blatt.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace sds {
namespace {

using namespace std::chrono;
using test::Abschnitt3;
using test::hat;
using test::inFolge;

constexpr const char* kUfi = "N1F0-D0A8-W00K-2HCV";

TEST_F(Abschnitt3, SubstanceShowsCasEcAndIndexNumberWithTheirLabels)
{
    const auto texte = druckeKinds({TSdbPar::spIdentifikation3}, u.laden("NC-1001", "de-DE"));
    EXPECT_TRUE(inFolge(texte, {"CAS-Nummer:", "67-64-1", "EG-Nummer:", "200-662-2",
                                "EU-Indexnummer:", "606-001-00-8"}));
}

struct FormatFall {
    const char* name;
    char sdbTyp;
    TSdbPar kind;
    bool egUndIndex;
    bool ufi;
};

TEST_F(Abschnitt3, FormatDecidesWhichIdentifiersFollowTheCasNumber)
{
    // Magic "u" and UfiSdb "E" force the UFI line wherever a format has one.
    option("Magic", "u");
    option("UfiSdb", "E");
    const FormatFall faelle[] = {
        {"eu 2020", '2', TSdbPar::spIdentifikation, true, true},
        {"eu 2020 third kind has no ufi", '2', TSdbPar::spIdentifikation3, true, false},
        {"vietnam", 'V', TSdbPar::spIdentifikation, true, false},
        {"vietnam wide rule", 'V', TSdbPar::spIdentifikation1, true, false},
        {"eu 2010", '0', TSdbPar::spIdentifikation1, true, false},
        {"usa", 'A', TSdbPar::spIdentifikation, false, false},
        {"ghs", 'G', TSdbPar::spIdentifikation, false, false},
    };
    for (const FormatFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto texte = druckeKinds(
            {fall.kind}, datensatz("NC-1001", "en-GB", [&](productdata::TKundenStammdaten& d) {
                d.SdbTyp = fall.sdbTyp;
                d.Ufi = kUfi;
            }));
        EXPECT_TRUE(inFolge(texte, {"CAS-Number:", "67-64-1"}));
        EXPECT_EQ(hat(texte, "EC-number:"), fall.egUndIndex);
        EXPECT_EQ(hat(texte, "606-001-00-8"), fall.egUndIndex);
        EXPECT_EQ(hat(texte, "UFI:"), fall.ufi);
        EXPECT_EQ(hat(texte, kUfi), fall.ufi);
    }
}

TEST_F(Abschnitt3, Eu2015SheetForGreatBritainShowsTheUfiInTheWideRuleFrom20February2022)
{
    struct Fall {
        const char* name;
        year_month_day bearbeitet;
        TSdbPar kind;
        bool ufi;
    };
    const Fall faelle[] = {
        {"wide rule on the day", 2022y / February / 20d, TSdbPar::spIdentifikation1, true},
        {"standard rule on the day", 2022y / February / 20d, TSdbPar::spIdentifikation, false},
        {"wide rule the day before", 2022y / February / 19d, TSdbPar::spIdentifikation1, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto texte = druckeKinds(
            {fall.kind}, datensatz("NC-1001", "en-GB", [&](productdata::TKundenStammdaten& d) {
                d.SdbTyp = '5';
                d.Ufi = kUfi;
                test::laender(d, "GB;IE");
                test::bearbeitetAm(d, fall.bearbeitet);
            }));
        EXPECT_EQ(hat(texte, "UFI:"), fall.ufi);
        EXPECT_EQ(hat(texte, kUfi), fall.ufi);
    }
}

TEST_F(Abschnitt3, UfiSdbLetterESuppressesTheLineEvenWithMagicU)
{
    option("Magic", "u");
    option("UfiSdb", "e");
    for (const char typ : {'2', '3', '5', 'g', 'r', 'u', 'U'}) {
        SCOPED_TRACE(typ);
        const auto texte =
            druckeKinds({TSdbPar::spIdentifikation1},
                        datensatz("NC-1001", "en-GB", [&](productdata::TKundenStammdaten& d) {
                            d.SdbTyp = typ;
                            d.Ufi = kUfi;
                        }));
        EXPECT_TRUE(hat(texte, "EC-number:"));
        EXPECT_FALSE(hat(texte, "UFI:"));
    }
}

TEST_F(Abschnitt3, RtecsNumberLeavesUfiFormatSheetsFromMarch2022)
{
    struct Fall {
        const char* name;
        char sdbTyp;
        year_month_day bearbeitet;
        bool rtecs;
    };
    const Fall faelle[] = {
        {"ufi format on the day", '2', 2022y / March / 1d, false},
        {"ufi format the day before", '2', 2022y / February / 28d, true},
        {"great britain later", 'g', 2026y / October / 15d, false},
        {"eu 2010 later", '0', 2026y / October / 15d, true},
        {"ghs later", 'G', 2026y / October / 15d, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto texte =
            druckeKinds({TSdbPar::spIdentWeitere},
                        datensatz("NC-1001", "en-GB", [&](productdata::TKundenStammdaten& d) {
                            d.SdbTyp = fall.sdbTyp;
                            d.CiZahl = "77891";
                            test::bearbeitetAm(d, fall.bearbeitet);
                        }));
        EXPECT_EQ(hat(texte, "RTECS-Number:"), fall.rtecs);
        EXPECT_EQ(hat(texte, "AL3150000"), fall.rtecs);
        EXPECT_TRUE(inFolge(texte, {"CI-Number:", "77891"}));
    }
}

} // namespace
} // namespace sds
