#include "sds/TSdbPar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace sds {
namespace {

// Order tables store kinds by number, so a kind that moves breaks every table.
// The first kind of each group and the kinds the chain and the renderers name
// pin the numbering and the name table together.
TEST(TSdbPar, KindsKeepTheirNumbersAndNames)
{
    using enum TSdbPar;
    struct Case {
        TSdbPar kind;
        std::uint16_t number;
        std::string_view name;
    };
    constexpr Case kCases[] = {
        {spAngabenProdukt, 0, "spAngabenProdukt"},
        {spChemChar, 20, "spChemChar"},
        {spZoll, 34, "spZoll"},
        {spEinstufungGhs, 36, "spEinstufungGhs"},
        {spEHAllgemein, 49, "spEHAllgemein"},
        {spEHArzt, 56, "spEHArzt"},
        {spFlamminfo, 57, "spFlamminfo"},
        {spPersonenmass, 64, "spPersonenmass"},
        {spUmgang, 69, "spUmgang"},
        {spGrenztab0, 76, "spGrenztab0"},
        {spDatenAussehen, 101, "spDatenAussehen"},
        {spReaktivitaet, 127, "spReaktivitaet"},
        {spToxKinetik, 133, "spToxKinetik"},
        {spAquatox, 149, "spAquatox"},
        {spAbfallSnP, 163, "spAbfallSnP"},
        {spTransUNNummer, 169, "spTransUNNummer"},
        {spKennzeichnung, 188, "spKennzeichnung"},
        {spKennzGefbestimmend, 194, "spKennzGefbestimmend"},
        {spVorschrEuKennzKleinmenge, 195, "spVorschrEuKennzKleinmenge"},
        {spVorschrStart, 200, "spVorschrStart"},
        {spVorschrDSchutzstufe, 218, "spVorschrDSchutzstufe"},
        {spVorschrEu, 227, "spVorschrEu"},
        {spVorschrUsEu, 283, "spVorschrUsEu"},
        {spVorschrSonst, 289, "spVorschrSonst"},
        {spVorschrEnde, 290, "spVorschrEnde"},
        {spCSA, 291, "spCSA"},
        {spInfo, 292, "spInfo"},
        {spAnhang10, 315, "spAnhang10"},
        {spEnde, 316, "spEnde"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<std::uint16_t>(c.kind), c.number);
        EXPECT_EQ(sdbParName(c.kind), c.name);
    }
    EXPECT_EQ(static_cast<std::size_t>(spEnde) + 1, kSdbParCount);
}

} // namespace
} // namespace sds
