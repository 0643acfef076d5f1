#include "sds/abschnitt3/Einstufungsgrenzen.h"

#include "sds/abschnitt3/tests/Abschnitt3Blatt.h"

#include <gtest/gtest.h>

namespace sds {
namespace {

using test::Abschnitt3;
using test::hat;
using test::inFolge;

TEST_F(Abschnitt3, AteSclAndMFactorsStandInEu2020FormatsAndForGreatBritain)
{
    struct Fall {
        const char* name;
        char sdbTyp;
        const char* laender;
        bool gedruckt;
    };
    const Fall faelle[] = {
        {"great britain format", 'g', "GB;IE", true},
        {"eu 2020 elsewhere", '2', "DE,EU;AT", true},
        {"ukraine", 'U', "UA", true},
        {"ghs for great britain", 'G', "GB", true},
        {"eu 2015 elsewhere", '5', "DE,EU;AT", false},
        {"eu 2015 with great britain second", '5', "IE;GB", false},
        {"ghs elsewhere", 'G', "UN", false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto texte =
            druckeKinds({TSdbPar::spAteSclM},
                        datensatz("NC-1006", "en-GB", [&](productdata::TKundenStammdaten& d) {
                            d.SdbTyp = fall.sdbTyp;
                            d.EinstufungM = "M = 10";
                            test::laender(d, fall.laender);
                        }));
        EXPECT_EQ(hat(texte, "Acute toxicity estimates (ATE):"), fall.gedruckt);
        EXPECT_EQ(hat(texte, "M = 10"), fall.gedruckt);
        if (fall.gedruckt) {
            EXPECT_TRUE(inFolge(
                texte, {"Acute toxicity estimates (ATE):", "ATE oral (calculated): 1429 mg/kg",
                        "Specific concentration limits (SCL):", "M-factors:", "M = 10"}));
        }
    }
}

} // namespace
} // namespace sds
