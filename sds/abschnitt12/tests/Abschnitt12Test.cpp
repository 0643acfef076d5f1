#include "sds/abschnitt12/Abschnitt12.h"

#include "sds/abschnitt3/tests/Abschnitt3Blatt.h"

#include "layout/IOutput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace sds {
namespace {

using namespace std::chrono;
using test::hat;
using test::inFolge;
using Daten = productdata::TKundenStammdaten;

class Abschnitt12 : public test::Abschnitt3 {};

const std::vector<TSdbPar> kAquatox{TSdbPar::spAquatox, TSdbPar::spAquatox2, TSdbPar::spAquatox3,
                                    TSdbPar::spSonstOeko};

std::string testZeile(int i)
{
    char text[32];
    std::snprintf(text, sizeof text, "EC50 test %03d", i);
    return text;
}

// A plain text of AZeilen lines "EC50 test 001" and so on, lines ending in CR LF.
std::string abschnitt12Zeilen(int AZeilen)
{
    std::string text;
    for (int i = 1; i <= AZeilen; ++i)
        text += (i > 1 ? "\r\n" : "") + testZeile(i);
    return text;
}

TEST_F(Abschnitt12, LongPlainAquaticToxicityBecomesATableForTheSheetOnly)
{
    // 26 lines have 25 line feeds and stay a field line; 27 lines have 26 and become a table.
    for (const auto& [zeilen, tabelle] : {std::pair{26, false}, std::pair{27, true}}) {
        SCOPED_TRACE(zeilen);
        const auto daten = datensatz("NC-1001", "en-GB", [&](Daten& d) {
            d.SdbTyp = 'G';
            d.AquatischeToxizitaet = abschnitt12Zeilen(zeilen);
        });
        test::KindBlatt blatt(&u.e.settings, kAquatox);
        const auto texte = test::nurTexte(drucke(blatt, daten));
        EXPECT_EQ(layout::IOutput::IstXmlTabellenText(
                      abschnitt12::aquatischeToxizitaet(daten->KundenDaten().AquatischeToxizitaet)),
                  tabelle);
        EXPECT_EQ(daten->KundenDaten().AquatischeToxizitaet, abschnitt12Zeilen(zeilen));
        EXPECT_TRUE(inFolge(texte, {"Aquatic toxicity:", testZeile(1), testZeile(zeilen)}));
    }
}

TEST_F(Abschnitt12, SecondSheetOfTheSameCachedRecordPrintsTheSame)
{
    const auto daten = datensatz("NC-1001", "en-GB", [](Daten& d) {
        d.SdbTyp = '2';
        d.AquatischeToxizitaet = abschnitt12Zeilen(40);
    });
    const auto erstes = druckeKinds(kAquatox, daten);
    const auto zweites = druckeKinds(kAquatox, daten);
    EXPECT_EQ(erstes, zweites);
    EXPECT_EQ(daten->KundenDaten().AquatischeToxizitaet, abschnitt12Zeilen(40));
}

TEST_F(Abschnitt12, AquaticToxicityTableRunsOverPagesRowByRow)
{
    constexpr int kZeilen = 120;
    test::KindBlatt blatt(&u.e.settings, kAquatox);
    blatt.SetDatenAnschrift(datensatz("NC-1001", "en-GB",
                                      [](Daten& d) {
                                          d.SdbTyp = 'G';
                                          d.AquatischeToxizitaet = abschnitt12Zeilen(kZeilen);
                                      }),
                            nullptr);
    blatt.SetAusgabe(&u.e.out);
    ASSERT_TRUE(u.e.out.DoCalcLayoutNow());
    const int stueck2 = blatt.Tabellen().TabAquaTox.zeile(2);
    ASSERT_GE(u.e.out.MaxSheet(), 2);
    for (int sheet = 1; sheet <= u.e.out.MaxSheet(); ++sheet)
        ASSERT_TRUE(u.e.out.SetActiveSheet(sheet));
    EXPECT_EQ(blatt.Tabellen().TabAquaTox.zeile(2), stueck2);
    int naechste = 1;
    for (const std::string& text : test::nurTexte(u.e.canvas.lines())) {
        if (!text.starts_with("EC50 test "))
            continue;
        EXPECT_EQ(text, testZeile(naechste));
        ++naechste;
    }
    EXPECT_EQ(naechste, kZeilen + 1);
}

TEST_F(Abschnitt12, WaterHazardClassOnlyForProductsSoldInGermany)
{
    struct Fall {
        const char* laender;
        bool wgk;
    };
    for (const Fall& fall : {Fall{"DE,EU;AT,CH", true}, Fall{"AT,DE;CH", true},
                             Fall{"FR;DE", false}, Fall{"GB;IE", false}, Fall{"", false}}) {
        SCOPED_TRACE(fall.laender);
        const auto texte =
            druckeKinds({TSdbPar::spWgk}, datensatz("NC-1001", "de-DE", [&](Daten& d) {
                            d.IsoLaender.clear();
                            d.IsoLaenderKurz.clear();
                            if (*fall.laender != '\0')
                                test::laender(d, fall.laender);
                        }));
        EXPECT_EQ(hat(texte, phrase(991, "de-DE")), fall.wgk);
    }
}

TEST_F(Abschnitt12, BioaccumulationOnEveryFormatWithThePartitionCoefficientForAustralia)
{
    struct Fall {
        char sdbTyp;
        const char* laender;
        year_month_day bearbeitet;
        bool verteilung;
    };
    const Fall faelle[] = {
        {'G', "AU", 2023y / July / 15d, true},  {'B', "AU", 2023y / July / 15d, true},
        {'l', "AU", 2023y / July / 14d, false}, {'G', "GB", 2023y / July / 15d, false},
        {'2', "DE", 2023y / July / 15d, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(1, fall.sdbTyp) + " " + fall.laender);
        const auto texte =
            druckeKinds({TSdbPar::spBioakk}, datensatz("NC-1001", "en-GB", [&](Daten& d) {
                            d.SdbTyp = fall.sdbTyp;
                            d.Biokonzfaktor = "0.69";
                            test::laender(d, fall.laender);
                            test::bearbeitetAm(d, fall.bearbeitet);
                        }));
        EXPECT_TRUE(inFolge(texte, {"No bioaccumulation is to be expected (log Pow < 1).",
                                    "Bioconcentration factor (BCF):", "0.69"}));
        EXPECT_EQ(hat(texte, "log Pow: -0.24"), fall.verteilung);
    }
}

TEST_F(Abschnitt12, EcologyHeadingsByFormat)
{
    const std::vector<TSdbPar> kinds{TSdbPar::spAquatox, TSdbPar::spElimination,
                                     TSdbPar::spPBT,     TSdbPar::spEndokrinSchadEigenschaft,
                                     TSdbPar::spAOx,     TSdbPar::spSonstOeko};
    auto texte = druckeKinds(kinds, datensatz("NC-1001", "en-GB", [](Daten& d) {
                                 d.SdbTyp = '2';
                                 d.PBTvPvB.clear();
                                 d.UmweltEndokrin = "none known";
                             }));
    EXPECT_TRUE(inFolge(kapitel, {"SECTION 12: Ecological information"}));
    EXPECT_TRUE(
        inFolge(texte, {"12.1 Toxicity", "Aquatic toxicity:", "12.2 Persistence and degradability",
                        "Degree of elimination:", "12.5 Results of PBT and vPvB assessment",
                        "No data available", "12.6 Endocrine disrupting properties", "none known",
                        "12.7 Other adverse effects"}));
    texte = druckeKinds(kinds, datensatz("NC-1001", "en-GB", [](Daten& d) {
                            d.SdbTyp = 'A';
                            d.Voc = "100 %";
                            d.UmweltEndokrin = "none known";
                        }));
    EXPECT_TRUE(inFolge(texte, {"Ecotoxicity", "Persistence and degradability",
                                "Additional ecological information",
                                "Volatile organic compounds (VOC):", "100 %"}));
    EXPECT_FALSE(hat(texte, "none known"));
}

} // namespace
} // namespace sds
