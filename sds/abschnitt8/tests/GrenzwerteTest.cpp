#include "sds/abschnitt8/Grenzwerte.h"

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

const std::vector<TSdbPar> kGrenztabellen{
    TSdbPar::spGrenztab1, TSdbPar::spGrenztab2, TSdbPar::spGrenztab3, TSdbPar::spGrenztab4,
    TSdbPar::spGrenztab5, TSdbPar::spGrenztab6, TSdbPar::spGrenztab7, TSdbPar::spBioGrenz1,
    TSdbPar::spBioGrenz2, TSdbPar::spBioGrenz3,
};

std::string stoff(int i)
{
    return test::zeilenName("Substance", i);
}

TEST_F(Abschnitte4bis8, ChapterEightOpensByFormatMainCountryAndGate)
{
    struct Fall {
        const char* name;
        char sdbTyp;
        const char* laender;
        year_month_day bearbeitet;
        int kapitel;
        int section; // phrase of the section; 0 for the "8.1 Control parameters" form
    };
    const Fall faelle[] = {
        {"eu 2020", '2', "DE", 2024y / May / 1d, 1031, 0},
        {"ghs", 'G', "DE", 2024y / May / 1d, 1110, 1257},
        {"ghs au before the gate", 'G', "AU", 2023y / July / 14d, 1110, 1257},
        {"ghs au from the gate", 'G', "AU", 2023y / July / 15d, 597, 1257},
        {"ghs za from the gate", 'G', "ZA", 2023y / December / 1d, 1327, 1257},
        {"ghs nz from the gate", 'G', "NZ", 2024y / June / 1d, 597, 1257},
        {"canada", 'C', "CA", 2020y / May / 1d, 597, 1257},
        {"argentina", 'e', "AR", 2024y / May / 1d, 1031, 1257},
        {"taiwan leaves the chapter to kind 76", 'T', "TW", 2024y / May / 1d, 0, 1257},
        {"usa", 'A', "US", 2024y / May / 1d, 1088, 545},
        {"usa for brazil", 'A', "BR", 2024y / May / 1d, 1088, 1257},
        {"china", 'Z', "CN", 2024y / May / 1d, 1088, 1096},
        {"no countries", 'G', "", 2025y / May / 1d, 1110, 1257},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TSdbOutput blatt(&u.e.settings);
        blatt.SetDatenAnschrift(datensatz("NC-1001", "en-GB",
                                          [&](productdata::TKundenStammdaten& d) {
                                              d.SdbTyp = f.sdbTyp;
                                              test::laender(d, f.laender);
                                              test::bearbeitetAm(d, f.bearbeitet);
                                          }),
                                nullptr);
        const Abschnitt8Kopf kopf = abschnitt8Kopf(blatt);
        EXPECT_EQ(kopf.kapitel, f.kapitel);
        EXPECT_EQ(kopf.section, f.section == 0 ? "8.1 " + blatt.Phrase(1257) : blatt.Phrase(f.section));
    }
}

TEST_F(Abschnitte4bis8, LimitValuesOfSulphuricAcidPrintAsTheirTable)
{
    const auto texte = druckeKinds(kGrenztabellen, datensatz("NC-1002", "en-GB"));
    EXPECT_TRUE(inFolge(texte, {"Occupational exposure limit values:", "Substance", "CAS No.",
                                "Sulphuric acid (mist)", "7664-93-9"}));
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "Sulphuric acid (mist)"),
              std::count(texte.begin(), texte.end(), "7664-93-9"));
}

TEST_F(Abschnitte4bis8, PolishCitationFollowsTheEditDate)
{
    struct Fall {
        year_month_day bearbeitet;
        const char* anfang;
    };
    for (const Fall& f : {Fall{2021y / August / 31d, "Rozporządzenie Ministra Pracy i Polityki"},
                          Fall{2021y / September / 1d, "Rozporządzenie Ministra Rodziny"}}) {
        const auto daten = datensatz("NC-1002", "en-GB", [&](productdata::TKundenStammdaten& d) {
            test::laender(d, "PL");
            test::bearbeitetAm(d, f.bearbeitet);
        });
        TSdbOutput blatt(&u.e.settings);
        blatt.SetDatenAnschrift(daten, nullptr);
        const std::string grundlage(polnischeGrundlage(blatt));
        EXPECT_NE(grundlage.find(f.anfang), std::string::npos) << grundlage;
        // Printed below the table, in the field font over the full width.
        const auto texte = druckeKinds(kGrenztabellen, daten);
        bool gedruckt = false;
        for (const std::string& t : texte)
            gedruckt = gedruckt || t.starts_with("Podstawa polskich limitów:");
        EXPECT_TRUE(gedruckt);
    }
    // Without a limit table there is nothing to cite.
    const auto ohne = druckeKinds(kGrenztabellen, datensatz("NC-1002", "en-GB",
                                                          [](productdata::TKundenStammdaten& d) {
                                                              test::laender(d, "PL");
                                                              d.GrenzwerteAlle.clear();
                                                          }));
    for (const std::string& t : ohne)
        EXPECT_FALSE(t.starts_with("Podstawa")) << t;
}

TEST_F(Abschnitte4bis8, LongLimitTablePrintsEveryRowOnceAtTheSameBreaksInBothPasses)
{
    constexpr int kZeilen = 160;
    test::KindBlatt blatt(&u.e.settings, kGrenztabellen);
    blatt.SetDatenAnschrift(datensatz("NC-1002", "en-GB",
                                      [](productdata::TKundenStammdaten& d) {
                                          d.GrenzwerteAlle = test::tabelle(kZeilen, 4, stoff);
                                      }),
                            nullptr);
    blatt.SetAusgabe(&u.e.out);
    ASSERT_TRUE(u.e.out.DoCalcLayoutNow());
    std::vector<int> layoutZeilen;
    for (int stueck = 2; stueck <= 7; ++stueck)
        layoutZeilen.push_back(blatt.Tabellen().Tab8.zeile(stueck));
    ASSERT_GE(u.e.out.MaxSheet(), 3);

    std::vector<std::string> texte;
    for (int sheet = 1; sheet <= u.e.out.MaxSheet(); ++sheet) {
        const std::size_t vorher = u.e.canvas.lines().size();
        ASSERT_TRUE(u.e.out.SetActiveSheet(sheet));
        const std::vector<std::string> seite(u.e.canvas.lines().begin() +
                                                 static_cast<std::ptrdiff_t>(vorher),
                                             u.e.canvas.lines().end());
        const auto seitenTexte = test::nurTexte(seite);
        EXPECT_TRUE(hat(seitenTexte, "Head 1")) << "header row repeated on page " << sheet;
        texte.insert(texte.end(), seitenTexte.begin(), seitenTexte.end());
    }
    for (int stueck = 2; stueck <= 7; ++stueck)
        EXPECT_EQ(blatt.Tabellen().Tab8.zeile(stueck), layoutZeilen[static_cast<std::size_t>(stueck - 2)]);
    int naechste = 1;
    for (const std::string& t : texte) {
        if (!t.starts_with("Substance "))
            continue;
        EXPECT_EQ(t, stoff(naechste));
        ++naechste;
    }
    EXPECT_EQ(naechste, kZeilen + 1);
}

TEST_F(Abschnitte4bis8, LimitValuesGivenAsPlainTextAreNotLost)
{
    const auto texte = druckeKinds(kGrenztabellen, datensatz("NC-1002", "en-GB",
                                                           [](productdata::TKundenStammdaten& d) {
                                                               d.GrenzwerteAlle = "WEL 0,05 mg/m³";
                                                           }));
    EXPECT_TRUE(inFolge(texte, {"Occupational exposure limit values:", "WEL 0,05 mg/m³"}));
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "WEL 0,05 mg/m³"), 1);
}

TEST_F(Abschnitte4bis8, BiologicalMonitoringHeadingFollowsTheAustralianGate)
{
    struct Fall {
        const char* laender;
        year_month_day bearbeitet;
        bool ueberschrift;
    };
    for (const Fall& f : {Fall{"AU", 2023y / July / 14d, false}, Fall{"AU", 2023y / July / 15d, true},
                          Fall{"DE", 2025y / July / 15d, false}}) {
        SCOPED_TRACE(f.laender);
        const auto texte = druckeKinds(kGrenztabellen, datensatz("NC-1001", "de-DE",
                                                               [&](productdata::TKundenStammdaten& d) {
                                                                   d.SdbTyp = 'G';
                                                                   test::laender(d, f.laender);
                                                                   test::bearbeitetAm(d, f.bearbeitet);
                                                               }));
        EXPECT_EQ(hat(texte, phrase(454, "de-DE")), f.ueberschrift);
        EXPECT_TRUE(inFolge(texte, {phrase(451, "de-DE") + ":", "Aceton"}));
    }
}

} // namespace
} // namespace sds
