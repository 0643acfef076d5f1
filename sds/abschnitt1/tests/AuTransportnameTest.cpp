#include "sds/abschnitt1/tests/Abschnitt1Blatt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace sds {
namespace {

using namespace std::chrono;
using test::Abschnitt1Sheet;
using test::Abschnitt1Test;
using test::finde;

TEST_F(Abschnitt1Test, AustralianShippingNameNeedsUnNumberMainCountryAndTheOldLayout)
{
    struct Fall {
        const char* land;
        const char* unNummer;
        year_month_day bearbeitet;
        const char* magic;
        bool gedruckt;
    };
    const Fall faelle[] = {
        {"AU", "UN 1090", 2023y / July / 14d, "", true},
        {"AU", "UN 1090", 2023y / July / 15d, "", false},
        {"AU", "UN 1090", 2023y / August / 1d, "", false},
        {"AU", "UN 1090", 2023y / August / 1d, "a", true},
        {"AU", "", 2023y / July / 14d, "a", false},
        {"NZ", "UN 1090", 2023y / July / 14d, "a", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.land) + " '" + f.unNummer + "' " + f.magic + " " +
                     std::to_string(static_cast<unsigned>(f.bearbeitet.month())) + "/" +
                     std::to_string(static_cast<unsigned>(f.bearbeitet.day())));
        setzeOption("Magic", f.magic);
        auto daten = kopie("NC-1001", "en-GB");
        daten->KundenDaten().SdbTyp = 'G';
        daten->KundenDaten().IsoLaender = {f.land};
        daten->KundenDaten().IsoLaenderKurz = {f.land};
        daten->KundenDaten().TransAuUnNummer = f.unNummer;
        daten->KundenDaten().TransAuBezeichnung = "ACETONE";
        setzeBearbeitet(*daten, f.bearbeitet);
        Abschnitt1Sheet blatt(&u.e.settings, SdbClass::TSdbOutput);
        const auto zeilen = abschnitt1(blatt, daten);
        EXPECT_EQ(finde(zeilen, "Proper shipping name:").has_value(), f.gedruckt);
        EXPECT_EQ(finde(zeilen, "ACETONE").has_value(), f.gedruckt);
        const bool ueberschrift = std::find(abschnitte.begin(), abschnitte.end(),
                                            "Other means of identification") != abschnitte.end();
        EXPECT_EQ(ueberschrift, f.gedruckt);
        if (f.gedruckt) {
            EXPECT_TRUE(test::stehtNebeneinander(zeilen, "Proper shipping name:", "ACETONE"));
        }
    }
}

} // namespace
} // namespace sds
