#include "sds/SdbClass.h"

#include "sds/SdbTyp.h"

#include <cassert>
#include <cstddef>

namespace sds {

namespace {

using enum SdbClass;

constexpr SdbClassInfo kClasses[] = {
    {TSdbOutput, "TSdbOutput", 'G', "GHS base format", "G", false},
    {TSdbEu2010Output, "TSdbEu2010Output", '0', "EU 2010", kEuFamilyCodes, true},
    {TSdbEu2015Output, "TSdbEu2015Output", '5', "EU 2015", kEuFamilyCodes, true},
    {TSdbEu2020Output, "TSdbEu2020Output", '2', "EU 2020", kEuFamilyCodes, true},
    {TSdbEu2020v2Output, "TSdbEu2020v2Output", '3', "EU 2020, second version", kEuFamilyCodes,
     true},
    {TSdbGbOutput, "TSdbGbOutput", 'g', "Great Britain", "g", true},
    {TSdbTrOutput, "TSdbTrOutput", 't', "Turkey", "t", true},
    {TSdbUaOutput, "TSdbUaOutput", 'U', "Ukraine", "U", true},
    {TSdbRuOutput, "TSdbRuOutput", 'r', "Russia", kRussianCodes, true},
    {TSdbRu2025Output, "TSdbRu2025Output", 'u', "Russia 2025", kRussianCodes, true},
    {TSdbUsOutput, "TSdbUsOutput", 'A', "USA", kAmericanCodes, false},
    {TSdbUs2024Output, "TSdbUs2024Output", 'a', "USA 2024", kAmericanCodes, false},
    {TSdbCaOutput, "TSdbCaOutput", 'C', "Canada", "C", true},
    {TSdbBrOutput, "TSdbBrOutput", 'B', "Brazil", "B", true},
    {TSdbMxOutput, "TSdbMxOutput", 'M', "Mexico", "M", true},
    {TSdbArOutput, "TSdbArOutput", 'e', "Argentina", "e", true},
    {TSdbClOutput, "TSdbClOutput", 'l', "Chile", "l", true},
    {TSdbKoOutput, "TSdbKoOutput", 'K', "Korea", "K", true},
    {TSdbCnOutput, "TSdbCnOutput", 'Z', "China", "Z", true},
    {TSdbTwOutput, "TSdbTwOutput", 'T', "Taiwan", "T", true},
    {TSdbSgOutput, "TSdbSgOutput", 'S', "Singapore", "S", true},
    {TSdbVnOutput, "TSdbVnOutput", 'V', "Vietnam", "V", true},
};

constexpr bool classesInEnumOrder()
{
    for (std::size_t i = 0; i < std::size(kClasses); ++i) {
        if (static_cast<std::size_t>(kClasses[i].sheetClass) != i)
            return false;
    }
    return true;
}
static_assert(classesInEnumOrder(), "kClasses is indexed by SdbClass");

} // namespace

std::span<const SdbClassInfo> sdbClasses()
{
    return kClasses;
}

const SdbClassInfo& sdbClassInfo(SdbClass sheetClass)
{
    const auto index = static_cast<std::size_t>(sheetClass);
    assert(index < std::size(kClasses) && "SdbClass value out of range");
    return kClasses[index];
}

core::Result<const SdbOrderTable*> orderTableForSheet(SdbClass sheetClass, char sdbTyp)
{
    auto recordTable = orderTableFor(sdbTyp);
    if (!recordTable)
        return recordTable;
    const SdbClassInfo& info = sdbClassInfo(sheetClass);
    if (sdbTypIn(sdbTyp, info.loadsCodes))
        return recordTable;
    // A further print language may bring a record of another format; the
    // sheet keeps its own format's order rather than being left without one.
    return orderTableFor(info.sdbTyp);
}

} // namespace sds
