#include "documents/points/TPunkte.h"

#include "layout/tests/BlattTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace documents {
namespace {

using layout::test::kLieferung;

TEST(TPunkteRecord, RowPointsRoundHalvesToEven)
{
    struct Case {
        double menge;
        std::int32_t faktor;
        std::int64_t punkte;
    };
    constexpr Case kCases[] = {
        {2.5, 1, 2}, {3.5, 1, 4}, {0.5, 1, 0}, {1.5, 1, 2}, {333.5, 3, 1000}, {0, 50, 0},
        {12.25, 2, 24}, {100, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.menge) + " x " + std::to_string(c.faktor));
        TPunkteRecord zeile;
        zeile.Menge = c.menge;
        zeile.PunkteADR = c.faktor;
        zeile.PunkteRID = c.faktor;
        const auto summe = zeile.Summe(true);
        ASSERT_TRUE(summe) << summe.error();
        EXPECT_EQ(*summe, c.punkte);
    }
}

TEST(TPunkteRecord, PointsBeyondAWholeNumberAreAnErrorNamingTheProduct)
{
    TPunkteRecord zeile;
    zeile.Kennung = "NC-1001";
    zeile.PunkteADR = 50;
    for (const double menge : {1e9, std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()}) {
        zeile.Menge = menge;
        const auto summe = zeile.Summe(true);
        ASSERT_FALSE(summe);
        EXPECT_NE(summe.error().find("NC-1001"), std::string::npos);
    }
}

class TPunkteAusLieferung : public ::testing::Test {
protected:
    TPunkteAusLieferung() { module.TabellenSetzen(kLieferung); }

    TPunkteRecord zeile(std::string kennung, std::int32_t adr, std::int32_t rid, double menge)
    {
        TPunkteRecord z;
        z.Kennung = std::move(kennung);
        z.PunkteADR = adr;
        z.PunkteRID = rid;
        z.Menge = menge;
        return z;
    }

    productdata::TStammdatenKundenModule module;
    TPunkte punkte{&module, kLieferung};
};

TEST_F(TPunkteAusLieferung, RegimeSwitchesTextFactorsAndSums)
{
    EXPECT_EQ(punkte.Berechnungsart(), "ADR 1.1.3.6.4 (2019)");
    punkte.PunkteListe = {zeile("A", 3, 1, 2.5), zeile("B", 1, 3, 3.5)};
    ASSERT_TRUE(punkte.SummenAktualisieren());
    // 7.5 -> 8 and 3.5 -> 4 under ADR; 2.5 -> 2 and 10.5 -> 10 under RID.
    EXPECT_EQ(punkte.Summe(), 12);
    punkte.SetADR(false);
    EXPECT_EQ(punkte.Berechnungsart(), "RID (2019)");
    EXPECT_EQ(punkte.Summe(), 12);
    EXPECT_EQ(punkte.SummeRID, 12);
    EXPECT_EQ(punkte.SummeADR, 12);
    punkte.PunkteListe.push_back(zeile("C", 0, 2, 0.25));
    ASSERT_TRUE(punkte.SummenAktualisieren());
    EXPECT_EQ(punkte.SummeADR, 12);
    EXPECT_EQ(punkte.SummeRID, 12);
}

TEST_F(TPunkteAusLieferung, QuantitiesThatAreNegativeOrTooLargeAreRefusedAndKept)
{
    punkte.PunkteListe = {zeile("NC-1001", 50, 50, 10)};
    ASSERT_TRUE(punkte.SummenAktualisieren());
    EXPECT_EQ(punkte.Summe(), 500);
    for (const double menge : {-1.0, 1e9, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(menge);
        const core::Status status = punkte.MengeSetzen(0, menge);
        ASSERT_FALSE(status);
        EXPECT_NE(status.error().find("NC-1001"), std::string::npos);
        EXPECT_EQ(punkte.PunkteListe[0].Menge, 10);
        EXPECT_EQ(punkte.Summe(), 500);
    }
    ASSERT_TRUE(punkte.MengeSetzen(0, 20));
    EXPECT_EQ(punkte.Summe(), 1000);
    EXPECT_FALSE(punkte.MengeSetzen(1, 1));
}

TEST_F(TPunkteAusLieferung, ManyRowsAtTheLimitSumBeyondThirtyTwoBits)
{
    const double grenze = std::numeric_limits<std::int32_t>::max();
    punkte.PunkteListe = {zeile("A", 1, 1, grenze), zeile("B", 1, 1, grenze)};
    ASSERT_TRUE(punkte.SummenAktualisieren());
    EXPECT_EQ(punkte.Summe(), 2 * static_cast<std::int64_t>(grenze));
}

TEST_F(TPunkteAusLieferung, VorhandenComparesIdsWithoutCase)
{
    punkte.PunkteListe = {zeile("NC-1001", 3, 3, 1), zeile("NC-1002", 3, 3, 1)};
    EXPECT_EQ(punkte.Vorhanden("nc-1002"), 1);
    EXPECT_EQ(punkte.Vorhanden("NC-1003"), -1);
}

TEST_F(TPunkteAusLieferung, SubstanzdatenReadsTheFactorsOfTheRecord)
{
    const auto aceton = punkte.Substanzdaten("", "NC-1001", "de-DE", "Aceton");
    ASSERT_TRUE(aceton);
    EXPECT_EQ(aceton->Kennung, "NC-1001");
    EXPECT_EQ(aceton->Stoffname, "Aceton");
    EXPECT_EQ(aceton->Land, "de-DE");
    EXPECT_EQ(aceton->Einheit, "l; kg");
    EXPECT_EQ(aceton->PunkteADR, 3);
    EXPECT_EQ(aceton->PunkteRID, -2);
    EXPECT_EQ(aceton->Menge, 0);
    EXPECT_TRUE(punkte.PunkteListe.empty());

    const auto lack = punkte.Substanzdaten("", "NC-3001", "en-GB", "Topcoat");
    ASSERT_TRUE(lack);
    EXPECT_EQ(lack->PunkteADR, 1);
    EXPECT_FALSE(punkte.Substanzdaten("", "NC-9999", "de-DE", "none"));
}

TEST_F(TPunkteAusLieferung, TypedTextsFindTheFirstProductInNameOrder)
{
    struct Case {
        bool nachKennung;
        std::string_view text;
        std::string_view kennung;
        std::string_view name;
    };
    constexpr Case kCases[] = {
        {true, "NC-100", "NC-1001", "Aceton"},
        {true, "nc-1005", "NC-1005", "Flüssiggas"},
        {false, "propan", "NC-1005", "Propan"},
        {false, "Schwefel", "NC-1002", "Schwefelsäure"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        const auto row = c.nachKennung ? punkte.SubstanzZuLink(c.text)
                                       : punkte.SubstanzZuName(c.text);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->Kennung, c.kennung);
        EXPECT_EQ(row->Stoffname, c.name);
    }
    EXPECT_FALSE(punkte.SubstanzZuLink(""));
    EXPECT_FALSE(punkte.SubstanzZuName("no such product"));
}

} // namespace
} // namespace documents
