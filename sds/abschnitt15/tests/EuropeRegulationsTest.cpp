#include "sds/abschnitt15/tests/NationalCase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace sds {
namespace {

using namespace std::chrono_literals;
using std::chrono::August;
using std::chrono::January;
using std::chrono::September;
using test::kFurther;
using test::NationalCase;
using K = productdata::TKundenStammdaten;

void germanTexts(K& d)
{
    d.LagerKlasse = "3";
    d.LagerklasseText = "Flammable liquids";
    d.Wgk = "1";
    d.WgkText = "slightly hazardous to water";
    d.WgkKatalognummer = "182";
    d.WgkMethode = "AwSV, Annex 1";
    d.Stoerfallverordnung = "Annex I Part 1, P5c";
    d.Taluft = "Section 5.2.5";
    d.Beschaeftigungsverbote = "Observe the restrictions for young people";
    d.DeVorschriften = "TRGS 510: storage class 3";
}

class EuropeRegulations : public test::NationalSheet {};

TEST_F(EuropeRegulations, CountriesPrintTheirParagraphsByDateFirstCountryAndTexts)
{
    const std::string belarus = "Technical regulation TR 2012/01/BY";
    const std::string austria = "Chemicals Act 1996 (ChemG), Federal Law Gazette I No. 53/1997";
    const std::string hungary = "Act XXV of 2000 on chemical safety";
    const std::string poland = "Ustawa z dnia 25 lutego 2011 r. o substancjach chemicznych";
    const std::vector<NationalCase> cases = {
        {"Belarus before the day its text prints", 'G', {"BY"}, 1, 2020y / August / 14d,
         [&](K& d) { d.ByVorschriften = belarus; },
         {}, {"National regulations - Belarus", belarus}},
        {"Belarus from 15 August 2020", 'G', {"BY"}, 1, 2020y / August / 15d,
         [&](K& d) { d.ByVorschriften = belarus; },
         {}, {}, {{"National regulations - Belarus", belarus}}},
        {"Romania from 15 August 2020", 'G', {"RO"}, 1, 2020y / August / 15d,
         [](K& d) { d.RoVorschriften = "HG 1408/2008"; },
         {}, {}, {{"National regulations - Rumania", "HG 1408/2008"}}},
        {"Belgium has no cut-off day", 'G', {"BE"}, 1, 2019y / January / 10d,
         [](K& d) { d.BeVorschriften = "Codex over het welzijn op het werk"; },
         {}, {}, {{"National regulations - Belgium", "Codex over het welzijn op het werk"}}},
        {"Germany as own country", '2', {"DE", "EU"}, 2, 2024y / January / 10d, germanTexts,
         {"Technical guidance air:"}, {},
         {{"National regulations - Germany", "Storage class:"},
          {"Storage class:", "3 = Flammable liquids"},
          {"Water Hazard Class:",
           "1 = slightly hazardous to water (Identification number 182) AwSV, Annex 1"},
          {"Major Accident Ordinance (12. BImSchV):", "Annex I Part 1, P5c"},
          {"Technical guidance air:", "Section 5.2.5"},
          {"Information on working limitations:", "Observe the restrictions for young people"},
          {kFurther, "TRGS 510: storage class 3"}}},
        {"Germany as further country has no TA Luft", '2', {"EU", "DE"}, 1,
         2024y / January / 10d, germanTexts,
         {"National regulations - Germany", "Storage class:", "Water Hazard Class:"},
         {"Technical guidance air:", "Section 5.2.5"}},
        {"Germany without storage class", '2', {"DE", "EU"}, 2, 2024y / January / 10d,
         [](K& d) {
             germanTexts(d);
             d.LagerKlasse.clear();
             d.LagerklasseText.clear();
         },
         {}, {"Storage class:"}, {{"National regulations - Germany", "Water Hazard Class:"}}},
        {"Austria before September 2020", 'G', {"AT"}, 1, 2020y / August / 31d,
         [&](K& d) {
             d.AtVorschriften = austria;
             d.VbfKlasse = "A I";
         },
         {}, {"Storage class:", "VbF classification:", kFurther},
         {{"National regulations - Austria", austria}}},
        {"Austria from September 2020", 'G', {"AT"}, 1, 2020y / September / 1d,
         [&](K& d) {
             d.AtVorschriften = austria;
             d.VbfKlasse = "A I";
         },
         {}, {},
         {{"National regulations - Austria", "Storage class:"},
          {"VbF classification:", "A I"},
          {kFurther, austria}}},
        {"Great Britain with its Hazchem code", 'g', {"GB"}, 1, 2024y / January / 10d,
         [](K& d) {
             d.Hazchem = "2YE";
             d.GbVorschriften = "COSHH Regulations 2002";
         },
         {}, {}, {{"Hazchem-Code:", "2YE"}, {"2YE", "COSHH Regulations 2002"}}},
        {"Hungary first prints its legal acts", 'G', {"HU", "DE"}, 1, 2024y / January / 10d,
         [&](K& d) { d.HuVorschriften = hungary; },
         {"2000. évi XXV törvény", "7/2010. (III.31) KvVM rendelet"}, {},
         {{"National regulations - Hungary", "2000. évi XXV törvény"}, {kFurther, hungary}}},
        {"Hungary further prints its regulations only", 'G', {"DE", "HU"}, 1,
         2024y / January / 10d, [&](K& d) { d.HuVorschriften = hungary; },
         {}, {"2000. évi XXV törvény"},
         {{"National regulations - Hungary", kFurther}, {kFurther, hungary}}},
        {"Lithuania first prints its legal acts", 'G', {"LT"}, 1, 2024y / January / 10d, {},
         {"1. Lietuvos Respublikos cheminių medžiagų ir preparatų įstatymas",
          "4. Lietuvos higienos norma HN 23:2011"},
         {}, {}, {{"2. Lietuvos", 1}, {"6. Lietuvos", 1}}},
        {"Poland first before September 2021: the former list once", 'G', {"PL"}, 1,
         2021y / August / 31d, [&](K& d) { d.PlVorschriften = poland; },
         {"21. Rozporządzenie Ministra Gospodarki z dnia 21 grudnia 2005"},
         {"Rozporzdzenie", "8. Rozporządzenie Ministra Klimatu"},
         {{kFurther, poland}},
         {{"1. Karta charakterystyki", 1}, {"13. Rozporządzenie Ministra Środowiska z dnia 27", 1},
          {"21. ", 1}}},
        {"Poland first from September 2021: items 1 to 15", 'G', {"PL"}, 1,
         2021y / September / 1d, [&](K& d) { d.PlVorschriften = poland; },
         {"2. Ustawa z dnia 25 lutego 2011", "7. Ustawa z dnia 13 czerwca 2013",
          "8. Rozporządzenie Ministra Klimatu", "14. Rozporządzenie Ministra Rodziny",
          "15. Przepisy Wspólnotowe"},
         {"16. "},
         {{kFurther, poland}},
         {{"1. Karta charakterystyki", 1}, {"8. ", 1}, {"6. Ustawa z dnia 14 grudnia 2012", 1}}},
        {"Poland further prints its regulations under its heading", 'G', {"DE", "PL"}, 1,
         2024y / January / 10d, [&](K& d) { d.PlVorschriften = poland; },
         {}, {"1. Karta charakterystyki"},
         {{"National regulations - Poland", kFurther}, {kFurther, poland}}},
    };
    for (const NationalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto texts = sectionFor(record(c.sdbTyp, c.countries, c.own, c.edited, c.change));
        test::expectSection(texts, c);
    }
}

struct SwissCase {
    const char* name;
    char gewerblich;
    std::string magic;
    std::vector<std::pair<std::string, std::string>> next;
    std::vector<std::string> notShown;
};

TEST_F(EuropeRegulations, SwitzerlandShowsTheDispensingRuleForCommercialProducts)
{
    const std::string heading = "National regulations - Switzerland";
    const std::string dispensing = "Rules on dispensing chemicals: For commercial user only.";
    const SwissCase cases[] = {
        {"commercial product with the letter", 'J', "g",
         {{heading, kFurther}, {kFurther, dispensing}}, {"No data available"}},
        {"commercial product without the letter", 'J', "", {{heading, "No data available"}},
         {dispensing}},
        {"product for everyone", 'N', "g", {{heading, "No data available"}}, {dispensing}},
    };
    for (const SwissCase& c : cases) {
        SCOPED_TRACE(c.name);
        magic(c.magic);
        const auto texts = sectionFor(record('G', {"CH"}, 1, 2024y / January / 10d,
                                             [&](K& d) {
                                                 d.ChVoc.clear();
                                                 d.ChVorschriften.clear();
                                                 d.ProduktGewerblich = c.gewerblich;
                                             }));
        for (const auto& [first, second] : c.next)
            EXPECT_TRUE(test::followedBy(texts, first, second)) << first << " / " << second;
        for (const std::string& text : c.notShown)
            EXPECT_EQ(test::countStarting(texts, text), 0) << text;
    }
}

TEST_F(EuropeRegulations, SwitzerlandPrintsItsVocAndFurtherRegulations)
{
    const auto texts = sectionFor(record('G', {"CH"}, 1, 2024y / January / 10d, [](K& d) {
        d.ChVoc = "VOC content: 100 %";
        d.ChVorschriften = "Chemicals Ordinance (ChemO, SR 813.11)";
    }));
    EXPECT_TRUE(test::followedBy(
        texts, "Ordinance 814.018 on Incentive Taxes on Volatile Organic Compounds (OVOC)",
        "VOC content: 100 %"));
    EXPECT_TRUE(test::followedBy(texts, kFurther, "Chemicals Ordinance (ChemO, SR 813.11)"));
}

} // namespace
} // namespace sds
