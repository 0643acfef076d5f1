#include "sds/Laendertore.h"

#include "sds/TSdbOutput.h"

#include "core/SettingsSections.h"
#include "layout/tests/BlattTestSupport.h"
#include "productdata/TKundenDatensatz.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace sds {
namespace {

using namespace std::chrono;
using layout::test::BlattUmgebung;

struct GateCase {
    const char* name;
    const char* laender; // country text of the record: main countries before ";"
    year_month_day bearbeitet;
    const char* magic;
    std::optional<Laendertor> offen;
};

// Each gate on the day before, on its day, with its letter, and for a country that is not the
// main one; an empty country list opens none.
const GateCase kFaelle[] = {
    {"au before", "AU", 2023y / July / 14d, "", std::nullopt},
    {"au on the day", "AU", 2023y / July / 15d, "", Laendertor::AU},
    {"au letter", "AU", 2020y / January / 1d, "a", Laendertor::AU},
    {"au letter of another gate", "AU", 2020y / January / 1d, "zN", std::nullopt},
    {"au secondary only", "DE;AU", 2025y / January / 1d, "a", std::nullopt},
    {"za before", "ZA", 2023y / November / 30d, "", std::nullopt},
    {"za on the day", "ZA", 2023y / December / 1d, "", Laendertor::ZA},
    {"za letter", "ZA", 2020y / January / 1d, "z", Laendertor::ZA},
    {"nz before", "NZ", 2024y / May / 31d, "", std::nullopt},
    {"nz on the day", "NZ", 2024y / June / 1d, "", Laendertor::NZ},
    {"nz letter is upper case", "NZ", 2020y / January / 1d, "n", std::nullopt},
    {"nz letter", "NZ", 2020y / January / 1d, "N", Laendertor::NZ},
    {"other country", "DE", 2025y / January / 1d, "azN", std::nullopt},
    {"no countries", "", 2025y / January / 1d, "azN", std::nullopt},
};

TEST(Laendertore, GateOpensForItsMainCountryFromItsDayOrWithItsLetter)
{
    BlattUmgebung u;
    for (const GateCase& f : kFaelle) {
        SCOPED_TRACE(f.name);
        u.e.settings.set(core::kTaviroOptions, "Magic", f.magic);
        auto kopie = std::make_shared<productdata::TKundenDatensatz>(*u.laden("NC-1001", "en-GB"));
        productdata::TKundenStammdaten& daten = kopie->KundenDaten();
        ASSERT_FALSE(daten.Stoffnamen.empty());
        daten.Stoffnamen.front().Bearbeitet = core::DateTime{local_days{f.bearbeitet}};
        daten.IsoLaender.clear();
        daten.IsoLaenderKurz.clear();
        productdata::TKundenStammdaten::IsoShortForIsoCountry(f.laender, daten.IsoLaender,
                                                              daten.IsoLaenderKurz, false);
        TSdbOutput blatt(&u.e.settings);
        blatt.SetDatenAnschrift(kopie, nullptr);

        EXPECT_EQ(offenesTor(blatt), f.offen);
        for (Laendertor tor : {Laendertor::AU, Laendertor::ZA, Laendertor::NZ})
            EXPECT_EQ(torOffen(blatt, tor), f.offen == tor);
        // Only the open gate's row counts; a gate whose row does not apply falls through.
        const int erwartet = f.offen == Laendertor::AU   ? 593
                             : f.offen == Laendertor::ZA ? 1323
                             : f.offen == Laendertor::NZ ? 594
                                                         : 0;
        EXPECT_EQ(torPhrase(blatt, {.au = 593, .za = 1323, .nz = 594}), erwartet);
        EXPECT_EQ(torPhrase(blatt, {.au = 0, .za = 1323, .nz = 0}),
                  f.offen == Laendertor::ZA ? 1323 : 0);
    }
}

} // namespace
} // namespace sds
