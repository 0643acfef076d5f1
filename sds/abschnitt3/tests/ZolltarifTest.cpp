/*
 * Tests the printing of the customs tariff number (kind spZoll) in section 3. The number follows
 * the PrintCTN option. When the option is off, the kinds around spZoll must stand at the same
 * heights as on a sheet that lacks spZoll altogether. hoeheVon reads those heights from the drawn
 * texts.
 */
#include "sds/abschnitt3/Zolltarif.h"

#include "sds/abschnitt3/tests/Abschnitt3Blatt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sds {
namespace {

using test::Abschnitt3;
using test::hat;
using test::inFolge;

// The vertical position of the first drawn text that equals the given one; -1 when none does.
int hoeheVon(const std::vector<test::Text>& texte, const std::string& text)
{
    // Only the first match counts, so a text drawn twice is measured where it first appears.
    const auto it = std::find_if(texte.begin(), texte.end(),
                                 [&](const test::Text& t) { return t.text == text; });
    return it == texte.end() ? -1 : it->y;
}

TEST_F(Abschnitt3, CustomsTariffNumberFollowsPrintCtn)
{
    const auto texte = druckeKinds({TSdbPar::spZoll}, u.laden("NC-1001", "en-GB"));
    EXPECT_TRUE(inFolge(texte, {"Customs tariff number:", "2914 11 00"}));

    // With PrintCTN set to "0", the number must disappear from the same data set that printed it
    // above.
    option("PrintCTN", "0");
    const auto ohne = druckeKinds({TSdbPar::spZoll}, u.laden("NC-1001", "en-GB"));
    EXPECT_FALSE(hat(ohne, "2914 11 00"));
}

TEST_F(Abschnitt3, CustomsTariffNumberSwitchedOffKeepsTheSpacingOfTheKindBefore)
{
    option("PrintCTN", "0");
    const auto daten = datensatz("NC-1002", "en-GB", [](productdata::TKundenStammdaten& d) {
        d.SdbTyp = 'G';
        d.ZubereitungVerunreinig = "none known";
    });
    test::KindBlatt mitZoll(&u.e.settings,
                            {TSdbPar::spIdentWeitere, TSdbPar::spZoll, TSdbPar::spSonstProdukt});
    const auto mit = test::gezeichneteTexte(drucke(mitZoll, daten));
    test::KindBlatt ohneZoll(&u.e.settings, {TSdbPar::spIdentWeitere, TSdbPar::spSonstProdukt});
    const auto ohne = test::gezeichneteTexte(drucke(ohneZoll, daten));

    // A positive height proves the text was drawn. Without this check, two missing texts would
    // both give -1 and pass the equality checks below.
    ASSERT_GT(hoeheVon(ohne, "WS5600000"), 0);
    EXPECT_LT(hoeheVon(ohne, "WS5600000"), hoeheVon(ohne, "none known"));
    // Equal heights in both layouts mean the switched-off spZoll adds no space, neither above the
    // following kind nor below the kind before it.
    EXPECT_EQ(hoeheVon(mit, "WS5600000"), hoeheVon(ohne, "WS5600000"));
    EXPECT_EQ(hoeheVon(mit, "none known"), hoeheVon(ohne, "none known"));
}

} // namespace
} // namespace sds
