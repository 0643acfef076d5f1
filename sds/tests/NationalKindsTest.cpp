#include "sds/NationalKinds.h"

#include "sds/tests/SdbParPrinting.h"

#include <gtest/gtest.h>

#include <string_view>

namespace sds {
namespace {

using enum TSdbPar;

TEST(NationalKinds, DependOnCountryRoleAndFormat)
{
    struct Case {
        std::string_view isoCode;
        bool mainCountry;
        char sdbTyp;
        TSdbPars kinds;
    };
    // clang-format off
    const Case kCases[] = {
        {"DE", true, '2',
         {spVorschrDLgk, spVorschrDWgk, spVorschrDStoerfall, spVorschrDTaLuft,
          spVorschrDBeschaeftigung, spVorschrDSchutzstufe, spVorschrDSonstiges}},
        {"DE", false, '2',
         {spVorschrDLgk, spVorschrDWgk, spVorschrDStoerfall, spVorschrDBeschaeftigung,
          spVorschrDSonstiges}},
        {"EU", true, '2', {spVorschrEu, spVorschrEuKennzKleinmenge, spVorschrEuSonst}},
        {"EU", false, 'A', {spVorschrUsEu, spZoll}},
        {"KR", true, 'K',
         {spVorschrKoISHL, spVorschrKoTCCA, spVorschrKoDGSCL, spVorschrKoWCA, spVorschrKo}},
        {"KR", false, 'K', {spVorschrKoISHL, spVorschrKoTCCA}},
        {"US", true, 'A',
         {spVorschrUsFederal, spVorschrUsFederal2, spVorschrUsFederal3, spVorschrUsState,
          spVorschrUsState2, spVorschrUsState3}},
        {"US", true, 'a',
         {spVorschrUsFederal, spVorschrUsFederal2, spVorschrUsFederal3, spVorschrUsState,
          spVorschrUsState2, spVorschrUsState3, spVorschrUsNfpa}},
        {"US", false, 'A', {spVorschrUs, spVorschrUs2, spVorschrUs3}},
        {"US", false, 'C', {spVorschrUs, spVorschrUs2, spVorschrUs3, spVorschrUsNfpa}},
        {"CA", false, 'C', {spVorschrCa, spVorschrCa2, spVorschrCa3}},
        {"JP", true, 'G', {spVorschrJpPdscl, spVorschrJp, spVorschrJp2, spVorschrJp3}},
        {"PL", true, '2', {spVorschrPl, spVorschrPl2, spVorschrPl3}},
        {"ZA", true, 'G', {spVorschrZa}},
        {"AR", false, 'e', {spVorschrAr}},
        {"de", true, '2', {}},
        {"XX", true, '2', {}},
        {"DEU", true, '2', {}},
        {"", true, '2', {}},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << c.isoCode << (c.mainCountry ? " main " : " other ") << c.sdbTyp);
        EXPECT_EQ(nationalKinds(c.isoCode, c.mainCountry, c.sdbTyp), c.kinds);
    }
}

} // namespace
} // namespace sds
