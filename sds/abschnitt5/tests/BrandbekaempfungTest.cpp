#include "sds/abschnitt5/Brandbekaempfung.h"

#include "sds/abschnitt8/tests/Abschnitt8Blatt.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace sds {
namespace {

using namespace std::chrono;
using test::Abschnitte4bis8;
using test::hat;
using test::inFolge;

const std::vector<TSdbPar> kAbschnitt5{
    TSdbPar::spLoeschG, TSdbPar::spLoeschU, TSdbPar::spGefaehrdung,
    TSdbPar::spAusruestung, TSdbPar::spSonstBrand,
};

TEST_F(Abschnitte4bis8, ExtinguishingMediaHeadingByFormatCountryAndGate)
{
    struct Fall {
        const char* name;
        char sdbTyp;
        const char* laender;
        year_month_day bearbeitet;
        int kapitel;
        std::vector<int> section; // phrases joined; "5.1 " leads for the EU formats
        bool nummeriert;
    };
    const Fall faelle[] = {
        {"eu 2020", '2', "DE", 2024y / May / 1d, 1028, {765}, true},
        {"ghs au before the gate", 'G', "AU", 2023y / July / 14d, 1070, {1066}, false},
        {"ghs au from the gate", 'G', "AU", 2023y / July / 15d, 594, {1066}, false},
        {"ghs za from the gate", 'G', "ZA", 2023y / December / 1d, 1324, {765}, false},
        {"ghs nz before falls through", 'G', "NZ", 2024y / May / 31d, 1070, {765}, false},
        {"singapore", 'S', "SG", 2024y / May / 1d, 1070, {766}, false},
        {"usa 2024", 'a', "US", 2024y / May / 1d, 594, {766}, false},
        {"usa leaves the chapter to kind 57", 'A', "US", 2024y / May / 1d, 0, {}, false},
        {"usa for brazil", 'A', "BR", 2024y / May / 1d, 0, {765}, false},
        {"korea", 'K', "KR", 2024y / May / 1d, 1070, {732, 766}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TSdbOutput blatt(&u.e.settings);
        blatt.SetDatenAnschrift(datensatz("NC-1004", "en-GB",
                                          [&](productdata::TKundenStammdaten& d) {
                                              d.SdbTyp = f.sdbTyp;
                                              test::laender(d, f.laender);
                                              test::bearbeitetAm(d, f.bearbeitet);
                                          }),
                                nullptr);
        std::string section = f.nummeriert ? "5.1 " : "";
        for (int p : f.section)
            section += blatt.Phrase(p);
        const LoeschKopf kopf = loeschKopf(blatt);
        EXPECT_EQ(kopf.kapitel, f.kapitel);
        EXPECT_EQ(kopf.section, section);
    }
}

TEST_F(Abschnitte4bis8, SuitableMediaCarryTheirLabelExceptUnderAustralianHeadings)
{
    struct Fall {
        const char* laender;
        bool label;
    };
    for (const Fall& f : {Fall{"DE", true}, Fall{"AU", false}}) {
        SCOPED_TRACE(f.laender);
        const auto texte = druckeKinds(kAbschnitt5, datensatz("NC-1004", "en-GB",
                                                              [&](productdata::TKundenStammdaten& d) {
                                                                  d.SdbTyp = 'G';
                                                                  test::laender(d, f.laender);
                                                                  d.BrandGeeignet = "Water spray.";
                                                              }));
        EXPECT_EQ(hat(texte, "Suitable extinguishing media:"), f.label);
        EXPECT_TRUE(inFolge(texte, {"Water spray.", "Special hazards arising from the substance or mixture"}));
    }
}

TEST_F(Abschnitte4bis8, HazchemCodeLeadsTheFurtherInformationWhereTheCountriesUseIt)
{
    struct Fall {
        const char* name;
        const char* laender;
        const char* hazchem;
        bool zeile;
    };
    const Fall faelle[] = {
        {"great britain", "GB", "2YE", true},
        {"malaysia as a main country", "DE,MY;", "2YE", true},
        {"germany", "DE", "2YE", false},
        {"great britain without a code", "GB", "", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto texte = druckeKinds({TSdbPar::spSonstBrand},
                                       datensatz("NC-1001", "en-GB",
                                                 [&](productdata::TKundenStammdaten& d) {
                                                     test::laender(d, f.laender);
                                                     d.Hazchem = f.hazchem;
                                                     d.BrandSonst = "Cool containers.";
                                                 }));
        EXPECT_EQ(hat(texte, "Hazchem-Code: 2YE"), f.zeile);
        // The label goes with the first text printed, never twice.
        EXPECT_EQ(std::count(texte.begin(), texte.end(), "Additional information:"), 1);
        EXPECT_TRUE(inFolge(texte, {"Additional information:", "Cool containers."}));
    }
}

} // namespace
} // namespace sds
