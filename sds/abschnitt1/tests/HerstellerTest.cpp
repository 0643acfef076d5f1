#include "sds/abschnitt1/tests/Abschnitt1Blatt.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace sds {
namespace {

using test::Abschnitt1Sheet;
using test::Abschnitt1Test;
using test::finde;

// Label and value of one field line.
using Paar = std::pair<std::string, std::string>;

::testing::AssertionResult stehtNebeneinander(const std::vector<std::string>& zeilen,
                                              const Paar& paar)
{
    return test::stehtNebeneinander(zeilen, paar.first, paar.second);
}

class HerstellerTest : public Abschnitt1Test {
protected:
    std::shared_ptr<productdata::TKundenDatensatz> daten()
    {
        auto d = kopie("NC-1001", "en-GB");
        d->KundenDaten().SonstigesHersteller = "Distributed by Nordhalde Trading";
        d->KundenDaten().Abschnitt1Hinweis = "Sheet issued for the UK market";
        return d;
    }
};

TEST_F(HerstellerTest, CompanyBlockComesFromTheAddressRecord)
{
    const auto adresse = anschrift("NORDHALDE");
    adresse->AnschriftDaten().Name2 = "Site North";
    Abschnitt1Sheet blatt(&u.e.settings, SdbClass::TSdbGbOutput);
    const auto zeilen = abschnitt1(blatt, daten(), adresse.get());
    for (const Paar& paar :
         {Paar{"Company name:", "Nordhalde Chemie GmbH"},
          Paar{"Street/POB-No.:", "Am Salzhafen 14"}, Paar{"Postal Code, city:", "38999 Salzbrück"},
          Paar{"WWW:", "https://www.nordhalde-chemie.example"},
          Paar{"E-mail:", "sdb@nordhalde-chemie.example"}, Paar{"Telephone:", "+49 69 90009-100"},
          Paar{"Telefax:", "+49 69 90009-199"},
          Paar{"Additional information:", "Distributed by Nordhalde Trading"}})
        EXPECT_TRUE(stehtNebeneinander(zeilen, paar));
    // The department's label is too wide for its column: the text starts on the next line.
    const auto abteilung = finde(zeilen, "Department responsible for information:");
    const auto auskunft =
        finde(zeilen, "Nordhalde Chemie GmbH, Product Safety, Dr Jana Westerkamp");
    ASSERT_TRUE(abteilung && auskunft);
    EXPECT_LT(abteilung->y, auskunft->y);
    // The second name, the country and the remark follow without labels of their own.
    const auto name1 = finde(zeilen, "Nordhalde Chemie GmbH");
    const auto name2 = finde(zeilen, "Site North");
    const auto ort = finde(zeilen, "38999 Salzbrück");
    const auto land = finde(zeilen, "Germany");
    const auto hinweis = finde(zeilen, "Sheet issued for the UK market");
    const auto zusatz = finde(zeilen, "Distributed by Nordhalde Trading");
    ASSERT_TRUE(name1 && name2 && ort && land && hinweis && zusatz);
    EXPECT_EQ(name2->x, name1->x);
    EXPECT_GT(name2->y, name1->y);
    EXPECT_EQ(land->x, ort->x);
    EXPECT_GT(land->y, ort->y);
    EXPECT_FALSE(finde(zeilen, "Country:"));
    EXPECT_GT(hinweis->y, zusatz->y);
    EXPECT_EQ(hinweis->x, zusatz->x);
    EXPECT_FALSE(finde(zeilen, "Postfach 11 02 40"));
}

TEST_F(HerstellerTest, AddressWithoutStreetUsesThePostOfficeBoxAndAllTitlesNameTheCountry)
{
    setzeOption("AllTitles", "1");
    auto adresse = anschrift("NORDHALDE");
    adresse->AnschriftDaten().Strasse1.clear();
    Abschnitt1Sheet blatt(&u.e.settings, SdbClass::TSdbGbOutput);
    const auto zeilen = abschnitt1(blatt, daten(), adresse.get());
    EXPECT_TRUE(stehtNebeneinander(zeilen, {"Street/POB-No.:", "Postfach 11 02 40"}));
    EXPECT_TRUE(stehtNebeneinander(zeilen, {"Postal Code, city:", "38998 Salzbrück"}));
    EXPECT_TRUE(stehtNebeneinander(zeilen, {"Country:", "Germany"}));
    EXPECT_FALSE(finde(zeilen, "38999 Salzbrück"));
}

TEST_F(HerstellerTest, MagicIOrNoAddressLeavesTheSupplierTextUnderTheCompanyName)
{
    const auto adresse = anschrift("NORDHALDE");
    struct Fall {
        const char* magic;
        const productdata::TAnschriftDatensatz* adresse;
        const char* zusatz; // the remark prints after the supplier text whatever it says
    };
    for (const Fall& f : {Fall{"I", adresse.get(), "0"}, Fall{"", nullptr, "0"},
                          Fall{"I", adresse.get(), "1"}, Fall{"", nullptr, "2"}}) {
        SCOPED_TRACE(std::string(f.magic) + " " + f.zusatz);
        setzeOption("Magic", f.magic);
        setzeOption("ZusatzAbschnitt1", f.zusatz);
        Abschnitt1Sheet blatt(&u.e.settings, SdbClass::TSdbGbOutput);
        const auto zeilen = abschnitt1(blatt, daten(), f.adresse);
        EXPECT_TRUE(
            stehtNebeneinander(zeilen, {"Company name:", "Distributed by Nordhalde Trading"}));
        for (const char* fehlt : {"Am Salzhafen 14", "Street/POB-No.:", "Telephone:",
                                  "Additional information:", "Nordhalde Chemie GmbH"})
            EXPECT_FALSE(finde(zeilen, fehlt)) << fehlt;
        const auto hinweis = finde(zeilen, "Sheet issued for the UK market");
        const auto zusatz = finde(zeilen, "Distributed by Nordhalde Trading");
        ASSERT_TRUE(hinweis && zusatz);
        EXPECT_GT(hinweis->y, zusatz->y);
    }
}

TEST_F(HerstellerTest, RemarkStandsWhereZusatzAbschnitt1PutsIt)
{
    struct Fall {
        const char* zusatz;
        bool vorAuskunft; // after the contact lines, before the department
        bool volleBreite; // starting at the left edge
    };
    const auto adresse = anschrift("NORDHALDE");
    for (const Fall& f : {Fall{"0", false, false}, Fall{"1", true, false}, Fall{"2", true, true},
                          Fall{"3", false, false}}) {
        SCOPED_TRACE(f.zusatz);
        setzeOption("ZusatzAbschnitt1", f.zusatz);
        Abschnitt1Sheet blatt(&u.e.settings, SdbClass::TSdbGbOutput);
        const auto zeilen = abschnitt1(blatt, daten(), adresse.get());
        const auto hinweis = finde(zeilen, "Sheet issued for the UK market");
        const auto fax = finde(zeilen, "Telefax:");
        const auto auskunft = finde(zeilen, "Department responsible for information:");
        const auto zusatz = finde(zeilen, "Distributed by Nordhalde Trading");
        ASSERT_TRUE(hinweis && fax && auskunft && zusatz);
        EXPECT_EQ(layout::test::anzahl(zeilen, "Sheet issued for the UK market"), 1);
        EXPECT_EQ(hinweis->y > fax->y && hinweis->y < auskunft->y, f.vorAuskunft);
        EXPECT_EQ(hinweis->y > zusatz->y, !f.vorAuskunft);
        EXPECT_EQ(hinweis->x == fax->x, f.volleBreite);
        EXPECT_EQ(hinweis->x == zusatz->x, !f.volleBreite);
    }
}

TEST_F(HerstellerTest, RemarkAfterAnAddressWithoutFaxIsNotLabelledAsFax)
{
    setzeOption("ZusatzAbschnitt1", "1");
    const auto adresse = anschrift("NH-FRANCE");
    ASSERT_TRUE(adresse->AnschriftDaten().Telefax.empty());
    Abschnitt1Sheet blatt(&u.e.settings, SdbClass::TSdbGbOutput);
    const auto zeilen = abschnitt1(blatt, daten(), adresse.get());
    EXPECT_TRUE(finde(zeilen, "Sheet issued for the UK market"));
    EXPECT_FALSE(finde(zeilen, "Telefax:"));
    EXPECT_TRUE(stehtNebeneinander(zeilen, {"Postal Code, city:", "99999 Val-Salin"}));
    EXPECT_TRUE(finde(zeilen, "France"));
}

} // namespace
} // namespace sds
