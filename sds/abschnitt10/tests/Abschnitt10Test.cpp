#include "sds/abschnitt3/tests/Abschnitt3Blatt.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace sds {
namespace {

using namespace std::chrono;
using test::hat;
using test::inFolge;
using Daten = productdata::TKundenStammdaten;

class Abschnitt10 : public test::Abschnitt3 {};

const std::vector<TSdbPar> kAbschnitt10{
    TSdbPar::spReaktivitaet,       TSdbPar::spStabilitaet,   TSdbPar::spPolymerisation,
    TSdbPar::spVermeidBedingungen, TSdbPar::spVermeidStoffe, TSdbPar::spZersetzung,
};

void fuellen(Daten& d)
{
    d.Reaktivitaet = "reactivity text";
    d.Stabilitaet = "stability text";
    d.Polymerisation = "reactions text";
    d.GefReaktionen = "conditions text";
    d.VermeidStoffe = "materials text";
    d.GefZersetzungsprodukte = "products text";
    d.ThermZersetzung = "decomposition text";
}

TEST_F(Abschnitt10, HeadingsAndLabelsByFormat)
{
    struct Fall {
        const char* name;
        char sdbTyp;
        const char* laender;
        year_month_day bearbeitet;
        const char* kapitel;
        std::vector<std::string> texte;
    };
    const Fall faelle[] = {
        // The chapter number of the kinds' sheet stands in place of "##".
        {"eu: numbered sections",
         '2',
         "DE,EU",
         2024y / January / 1d,
         "1. Stability and reactivity",
         {"Reactivity:", "reactivity text", "10.2 Chemical stability", "stability text",
          "10.3 Possibility of hazardous reactions", "reactions text", "10.4 Conditions to avoid",
          "conditions text", "10.5 Incompatible materials", "materials text",
          "10.6 Hazardous decomposition products", "products text",
          "Thermal decomposition:", "decomposition text"}},
        {"usa: labels with the chapter number for ##",
         'A',
         "US",
         2024y / January / 1d,
         "1. Stability and reactivity",
         {"Reactivity:", "reactivity text", "Chemical stability:", "stability text",
          "Incompatible materials:", "materials text"}},
        {"taiwan: materials to avoid",
         'T',
         "TW",
         2024y / January / 1d,
         "10. Stability and reactivity",
         {"Materials to avoid:", "materials text"}},
        {"ghs for australia from 15 July 2023",
         'G',
         "AU",
         2023y / July / 15d,
         "10. Stability and reactivity",
         {"Incompatible materials:", "materials text"}},
        {"argentina opens the chapter at stability",
         'e',
         "AR",
         2024y / January / 1d,
         "SECTION 10: Stability and reactivity",
         {"Reactivity:", "reactivity text",
          "Chemical stability and possibility of hazardous "
          "reactions",
          "Chemical stability:", "stability text", "Conditions to avoid", "conditions text"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        kapitel.clear();
        const auto texte = druckeKinds(kAbschnitt10, datensatz("NC-1001", "en-GB", [&](Daten& d) {
                                           fuellen(d);
                                           d.SdbTyp = fall.sdbTyp;
                                           test::laender(d, fall.laender);
                                           test::bearbeitetAm(d, fall.bearbeitet);
                                       }));
        EXPECT_TRUE(hat(kapitel, fall.kapitel)) << (kapitel.empty() ? "" : kapitel.front());
        EXPECT_TRUE(inFolge(texte, fall.texte));
    }
}

TEST_F(Abschnitt10, SouthAfricanChapterWordingFollowsTheGate)
{
    struct Fall {
        year_month_day bearbeitet;
        const char* magic;
        const char* laender;
        const char* kapitel;
    };
    const Fall faelle[] = {
        {2023y / November / 30d, "", "ZA", "10. Stability and reactivity"},
        {2023y / December / 1d, "", "ZA", "Section 10: Stability and reactivity"},
        {2023y / November / 30d, "z", "ZA", "Section 10: Stability and reactivity"},
        // The letter opens the gate of its own country only.
        {2023y / December / 1d, "z", "NA", "10. Stability and reactivity"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.laender) + " " + fall.magic);
        option("Magic", fall.magic);
        kapitel.clear();
        druckeKinds({TSdbPar::spReaktivitaet}, datensatz("NC-1001", "en-GB", [&](Daten& d) {
                        d.SdbTyp = 'G';
                        test::laender(d, fall.laender);
                        test::bearbeitetAm(d, fall.bearbeitet);
                    }));
        EXPECT_TRUE(hat(kapitel, fall.kapitel)) << (kapitel.empty() ? "" : kapitel.front());
    }
}

} // namespace
} // namespace sds
