#include "sds/singapur/SingapurFormat.h"

#include "sds/abschnitt3/tests/Abschnitt3Blatt.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sds {
namespace {

using test::hat;
using test::inFolge;
using ::testing::HasSubstr;
using ::testing::Not;
using Daten = productdata::TKundenStammdaten;

// Whole Singaporean sheets of the English sample product on a trace engine.
class SingapurFormat : public test::Abschnitt3 {
protected:
    std::vector<std::string> druckeSg(const Aenderung& aendern = {})
    {
        kapitel.clear();
        const auto daten = datensatz("NC-1003", "en-GB", [&](Daten& d) {
            d.SdbTyp = 'S';
            test::laender(d, "SG");
            if (aendern)
                aendern(d);
        });
        auto blatt = blattFuer('S');
        return test::nurTexte(drucke(*blatt, daten));
    }
};

TEST_F(SingapurFormat, ChaptersAreSingaporesOwnHeadings)
{
    druckeSg();
    std::vector<std::string> erwartet;
    for (int abschnitt = 1; abschnitt <= 16; ++abschnitt)
        erwartet.push_back(phrase(singapur::sgKapitelPhrase(abschnitt)));
    EXPECT_EQ(erwartet.front(), "1. Identification");
    EXPECT_EQ(erwartet.back(), "16. Other information");
    EXPECT_EQ(kapitel, erwartet);
}

TEST_F(SingapurFormat, SheetWithoutCountriesSaysSoInChapter2AndTheLog)
{
    druckeSg([](Daten& d) {
        d.IsoLaender.clear();
        d.IsoLaenderKurz.clear();
    });
    ASSERT_GE(kapitel.size(), 2U);
    EXPECT_EQ(kapitel[1], "??9??");
    EXPECT_THAT(log(), HasSubstr("IsoLaender sind leer! Abschnitts-Überschrift in Abschnitt 2"));
}

TEST_F(SingapurFormat, StabilityLinesAreTitledFieldsAndMixturesHaveTheirSection)
{
    for (const bool mischung : {true, false}) {
        SCOPED_TRACE(mischung);
        const auto texte = druckeSg([&](Daten& d) {
            d.IstZubereitung = mischung;
            d.ChemCharakterisierung = "Aqueous solution";
        });
        EXPECT_TRUE(inFolge(texte, {mischung ? "Mixtures" : "Substances",
                                    "Chemical characterisation:"}));
        EXPECT_TRUE(inFolge(texte, {"10. Stability and reactivity", "Reactivity:",
                                    "Chemical stability:"}));
        EXPECT_FALSE(hat(texte, "10.1 Reactivity"));
    }
}

TEST_F(SingapurFormat, CoveredProductsPrintUnlessTheyFormATable)
{
    const std::string gilt = phrase(1164);
    struct Case {
        std::string gilt;
        bool gedruckt;
    };
    const Case kCases[] = {
        {"NC-1003-T (tanker)", true},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><table cols=\"1\"><row><text><![CDATA["
         "NC-1003-T]]></text></row></table>",
         false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.gedruckt);
        const auto texte = druckeSg([&](Daten& d) {
            d.GiltFuerProdukte = c.gilt;
            d.VerwendungEinschraenkung = "Not for private consumers.";
        });
        // The restrictions stand in section 1, beside the identified uses.
        EXPECT_TRUE(inFolge(texte, {phrase(1292), "Not for private consumers.",
                                    "16. Other information"}));
        EXPECT_FALSE(hat(texte, phrase(343)));
        // A table of products has an annex of its own, after chapter 16.
        const auto anhang = std::find(texte.begin(), texte.end(), phrase(15));
        EXPECT_EQ(std::find(texte.begin(), anhang, gilt) != anhang, c.gedruckt);
        EXPECT_EQ(anhang != texte.end(), !c.gedruckt);
    }
}

} // namespace
} // namespace sds
