#include "sds/SdbClass.h"

#include "sds/SdbTyp.h"

#include <cassert>
#include <cstddef>

namespace sds {

namespace {

constexpr SdbClassInfo kClasses[] = {
    {SdbClass::TSdbOutput, "TSdbOutput", 'G', "GHS base format", "G", false},
    {SdbClass::TSdbEu2010Output, "TSdbEu2010Output", '0', "EU 2010", kEuFamilyCodes, true},
    {SdbClass::TSdbEu2015Output, "TSdbEu2015Output", '5', "EU 2015", kEuFamilyCodes, true},
    {SdbClass::TSdbEu2020Output, "TSdbEu2020Output", '2', "EU 2020", kEuFamilyCodes, true},
    {SdbClass::TSdbEu2020v2Output, "TSdbEu2020v2Output", '3', "EU 2020, second version",
     kEuFamilyCodes, true},
    {SdbClass::TSdbGbOutput, "TSdbGbOutput", 'g', "Great Britain", "g", true},
    {SdbClass::TSdbTrOutput, "TSdbTrOutput", 't', "Turkey", "t", true},
    {SdbClass::TSdbUaOutput, "TSdbUaOutput", 'U', "Ukraine", "U", true},
    {SdbClass::TSdbRuOutput, "TSdbRuOutput", 'r', "Russia", kRussianCodes, true},
    {SdbClass::TSdbRu2025Output, "TSdbRu2025Output", 'u', "Russia 2025", kRussianCodes, true},
    {SdbClass::TSdbUsOutput, "TSdbUsOutput", 'A', "USA", kAmericanCodes, false},
    {SdbClass::TSdbUs2024Output, "TSdbUs2024Output", 'a', "USA 2024", kAmericanCodes, false},
    {SdbClass::TSdbCaOutput, "TSdbCaOutput", 'C', "Canada", "C", true},
    {SdbClass::TSdbBrOutput, "TSdbBrOutput", 'B', "Brazil", "B", true},
    {SdbClass::TSdbMxOutput, "TSdbMxOutput", 'M', "Mexico", "M", true},
    {SdbClass::TSdbArOutput, "TSdbArOutput", 'e', "Argentina", "e", true},
    {SdbClass::TSdbClOutput, "TSdbClOutput", 'l', "Chile", "l", true},
    {SdbClass::TSdbKoOutput, "TSdbKoOutput", 'K', "Korea", "K", true},
    {SdbClass::TSdbCnOutput, "TSdbCnOutput", 'Z', "China", "Z", true},
    {SdbClass::TSdbTwOutput, "TSdbTwOutput", 'T', "Taiwan", "T", true},
    {SdbClass::TSdbSgOutput, "TSdbSgOutput", 'S', "Singapore", "S", true},
    {SdbClass::TSdbVnOutput, "TSdbVnOutput", 'V', "Vietnam", "V", true},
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
