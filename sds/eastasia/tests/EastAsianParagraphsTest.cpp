#include "sds/eastasia/KoreanParagraphs.h"
#include "sds/TradeNameCapitals.h"
#include "sds/tests/SdbBlatt.h"

#include "core/SettingsSections.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sds {
namespace {

using layout::test::anzahl;
using layout::test::enthaelt;
using test::SdbBlatt;

TEST(LateinGross, CapitalisesLatinLettersAndLeavesEveryOtherScript)
{
    struct Case {
        const char* in;
        const char* out;
    };
    constexpr Case kCases[] = {
        {"Ethanol 96 %", "ETHANOL 96 %"},
        {"에탄올 ethanol", "에탄올 ETHANOL"},
        {"Этанол abc", "Этанол ABC"},
        {"straße é", "STRAßE é"},
        {"", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(lateinischGross(c.in), c.out);
    }
}

class EastAsianSheet : public SdbBlatt {
protected:
    std::shared_ptr<productdata::TKundenDatensatz> kopie(const std::string& kennung,
                                                         const std::string& locale)
    {
        const auto daten = u.laden(kennung, locale);
        EXPECT_TRUE(daten);
        return std::make_shared<productdata::TKundenDatensatz>(*daten);
    }
    std::vector<std::string> blattDrucken(std::shared_ptr<productdata::TKundenDatensatz> daten)
    {
        auto blatt = blattFuer(daten->KundenDaten().SdbTyp);
        return drucke(*blatt, daten);
    }
    static std::string text(const std::string& t) { return "\"" + t + "\""; }
};

TEST_F(EastAsianSheet, KoreanEcologyGivesThePartitionCoefficientOnlyWithoutABcf)
{
    // Section 9 prints the coefficient either way; section 12 only in place of a missing BCF.
    struct Case {
        const char* bcf;
        int koeffizienten;
        int bcfTitel;
    };
    for (const Case& c : {Case{"< {dec 1} (calculated)", 1, 1}, Case{"", 2, 0}}) {
        SCOPED_TRACE(c.bcf);
        auto daten = kopie("NC-5201", "en-KR");
        daten->KundenDaten().Biokonzfaktor = c.bcf;
        const auto zeilen = blattDrucken(daten);
        EXPECT_EQ(anzahl(zeilen, text("log Pow: -0.31")), c.koeffizienten);
        EXPECT_EQ(anzahl(zeilen, text("Bioconcentration factor (BCF):")), c.bcfTitel);
    }
}

TEST_F(EastAsianSheet, KoreanTradeNameInCapitalsChangesLatinLettersOnly)
{
    struct Case {
        const char* setting;
        const char* gedruckt;
    };
    for (const Case& c : {Case{"1", "에탄올 ETHANOL 96 %"}, Case{"0", "에탄올 Ethanol 96 %"}}) {
        SCOPED_TRACE(c.setting);
        u.e.settings.set(core::kTaviroOptions, "TradeNameUppercase", c.setting);
        auto daten = kopie("NC-5201", "ko-KR");
        daten->KundenDaten().Stoffnamen.front().Stoffname = "에탄올 Ethanol 96 %";
        const auto zeilen = blattDrucken(daten);
        EXPECT_TRUE(enthaelt(zeilen, text(c.gedruckt)));
        // The synonyms keep their case.
        EXPECT_TRUE(enthaelt(zeilen, text("에틸알코올 96 %")));
    }
}

TEST_F(EastAsianSheet, KoreanSheetWordsDensitySolubilityAndExposureRoutesItsWay)
{
    auto daten = kopie("NC-5201", "en-KR");
    auto& k = daten->KundenDaten();
    k.Dichte = "0.8 g/cm3 absolute";
    k.ToxizitaetEinatmen.clear();
    k.ToxizitaetVerschlucken.clear();
    k.ToxizitaetHautkontakt.clear();
    k.ToxizitaetAugenkontakt.clear();
    const auto zeilen = blattDrucken(daten);
    // The relative density under its heading, never the absolute one.
    EXPECT_TRUE(enthaelt(zeilen, text("n) Relative density")));
    EXPECT_FALSE(enthaelt(zeilen, "0.8 g/cm3 absolute"));
    // The solubility title stands once, as the section heading.
    EXPECT_EQ(anzahl(zeilen, "Solubility:\""), 1);
    // Without any exposure route the routes section says "not applicable".
    EXPECT_TRUE(enthaelt(zeilen, text("not applicable")));
}

TEST_F(EastAsianSheet, TaiwaneseSheetPrintsTheRecordsDataOrSaysThereIsNone)
{
    struct Case {
        bool mitDaten;
        int keineDaten; // lines of "No data available"
    };
    for (const Case& c : {Case{true, 0}, Case{false, 3}}) {
        SCOPED_TRACE(c.mitDaten);
        auto daten = kopie("NC-1004", "en-GB");
        auto& k = daten->KundenDaten();
        k.SdbTyp = 'T';
        k.IsoLaender = {"TW"};
        k.IsoLaenderKurz = {"TW"};
        k.PhWert.clear();
        k.ViskositaetDyn = "1.2 mPa s";
        // The British record names no Taiwanese act; section 15 has this one to print.
        k.TwVorschriften = "Occupational Safety and Health Act: hazardous chemical.";
        if (!c.mitDaten) {
            k.Stoffnamen.resize(1);
            k.ZusammensetzungGhs.clear();
            k.BrandSonst.clear();
        }
        const auto zeilen = blattDrucken(daten);
        EXPECT_EQ(anzahl(zeilen, text("No data available")), c.keineDaten);
        EXPECT_EQ(enthaelt(zeilen, text("Ethyl alcohol 96 %")), c.mitDaten);
        EXPECT_EQ(anzahl(zeilen, "Cool endangered containers with water spray."),
                  c.mitDaten ? 1 : 0);
        EXPECT_TRUE(enthaelt(zeilen, text("Ensure self-protection.")));
    }
}

} // namespace
} // namespace sds
