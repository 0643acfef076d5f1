#include "sds/abschnitt3/tests/Abschnitt3Blatt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace sds {
namespace {

using namespace std::chrono;
using test::hat;
using test::inFolge;
using Daten = productdata::TKundenStammdaten;

class Abschnitt13 : public test::Abschnitt3 {};

const std::vector<TSdbPar> kAbschnitt13{
    TSdbPar::spAbfallSnP, TSdbPar::spAbfallProdukt,    TSdbPar::spAbfallLeckage,
    TSdbPar::spAbfallSnV, TSdbPar::spAbfallVerpackung, TSdbPar::spAbfallSonst,
};

TEST_F(Abschnitt13, PackageSubsectionOnlyWithARecommendationForIt)
{
    struct Fall {
        const char* name;
        const char* produkt;
        const char* verpackung;
        std::vector<std::string> texte;
    };
    const Fall faelle[] = {
        {"all filled",
         "incinerate",
         "recycle",
         {"Product", "Recommendation:", "incinerate", "absorb", "Package",
          "Recommendation:", "recycle", "Additional information", "codes"}},
        {"no package text",
         "incinerate",
         "",
         {"Product", "Recommendation:", "incinerate", "absorb", "Additional information", "codes"}},
        // The empty product line leaves its label to the spill line.
        {"no product text",
         "",
         "",
         {"Product", "Recommendation:", "absorb", "Additional information", "codes"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto texte = druckeKinds(kAbschnitt13, datensatz("NC-1001", "en-GB", [&](Daten& d) {
                                           d.SdbTyp = 'G';
                                           d.EntsorgungProdukt = fall.produkt;
                                           d.EntsorgungLeckage = "absorb";
                                           d.EntsorgungVerpackung = fall.verpackung;
                                           d.EntsorgungSonst = "codes";
                                       }));
        EXPECT_TRUE(inFolge(texte, fall.texte));
        EXPECT_EQ(hat(texte, "Package"), *fall.verpackung != '\0');
        EXPECT_EQ(std::count(texte.begin(), texte.end(), "Recommendation:"),
                  *fall.verpackung != '\0' ? 2 : 1);
        EXPECT_FALSE(hat(texte, "Recommended cleansing agent:"));
    }
}

TEST_F(Abschnitt13, ChapterAndSectionByFormatCountryAndDate)
{
    struct Fall {
        const char* name;
        char sdbTyp;
        const char* laender;
        year_month_day bearbeitet;
        const char* abschnitt; // empty: no section heading
    };
    const Fall faelle[] = {
        {"ghs", 'G', "GB", 2024y / January / 1d, "Waste treatment methods"},
        {"ghs for australia before the gate", 'G', "AU", 2023y / July / 14d,
         "Waste treatment methods"},
        {"ghs for australia after the gate", 'G', "AU", 2023y / July / 15d, "Disposal methods"},
        {"indonesia", 'A', "ID", 2024y / January / 1d, "Disposal method"},
        {"usa", 'A', "US", 2024y / January / 1d, ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        kapitel.clear();
        const auto texte = druckeKinds({TSdbPar::spAbfallSnP, TSdbPar::spAbfallProdukt},
                                       datensatz("NC-1001", "en-GB", [&](Daten& d) {
                                           d.SdbTyp = fall.sdbTyp;
                                           test::laender(d, fall.laender);
                                           test::bearbeitetAm(d, fall.bearbeitet);
                                       }));
        ASSERT_FALSE(kapitel.empty());
        EXPECT_TRUE(kapitel.front().ends_with("Disposal considerations")) << kapitel.front();
        if (*fall.abschnitt != '\0')
            EXPECT_TRUE(inFolge(texte, {fall.abschnitt, "Product", "Recommendation:"}));
        else
            EXPECT_TRUE(inFolge(texte, {"Product", "Recommendation:"}));
        EXPECT_FALSE(hat(texte, "Waste treatment methods") && *fall.abschnitt == '\0');
    }
}

} // namespace
} // namespace sds
