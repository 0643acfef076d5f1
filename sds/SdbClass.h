#pragma once

#include "core/Result.h"
#include "sds/SdbOrderTable.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace sds {

// The 22 sheet classes, one per format, named as the classes that lay them
// out. TSdbOutput is the GHS base format and the root of the family.
enum class SdbClass : std::uint8_t {
    TSdbOutput,
    TSdbEu2010Output,
    TSdbEu2015Output,
    TSdbEu2020Output,
    TSdbEu2020v2Output,
    TSdbGbOutput,
    TSdbTrOutput,
    TSdbUaOutput,
    TSdbRuOutput,
    TSdbRu2025Output,
    TSdbUsOutput,
    TSdbUs2024Output,
    TSdbCaOutput,
    TSdbBrOutput,
    TSdbMxOutput,
    TSdbArOutput,
    TSdbClOutput,
    TSdbKoOutput,
    TSdbCnOutput,
    TSdbTwOutput,
    TSdbSgOutput,
    TSdbVnOutput,
};

struct SdbClassInfo {
    SdbClass sheetClass;
    std::string_view name;   // "TSdbEu2015Output"
    char sdbTyp;             // the format code the factory maps to this class
    std::string_view format; // "EU 2015"
    // The codes whose own order table the class's loader takes: the EU
    // classes load all four EU tables, the Russian and the American pair
    // each other's.
    std::string_view loadsCodes;
    // After loading, the engine prints a section heading even with nothing
    // under it; the GHS and the American formats leave this off.
    bool forceSection;
};

// The classes in the order of the format list.
std::span<const SdbClassInfo> sdbClasses();
const SdbClassInfo& sdbClassInfo(SdbClass sheetClass);

// The order table a sheet of the class lays out for a record whose code is
// sdbTyp: the code's own table when the class loads that code, otherwise the
// class's own table, so a sheet always has an order. A code that names no
// format, the empty one included, is an error.
core::Result<const SdbOrderTable*> orderTableForSheet(SdbClass sheetClass, char sdbTyp);

} // namespace sds
