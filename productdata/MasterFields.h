#pragma once

#include "productdata/ColumnDef.h"
#include "productdata/TKundenStammdaten.h"

#include <span>
#include <string_view>
#include <variant>

namespace productdata {

// The record member one master column fills, by its C++ type.
using MasterMember =
    std::variant<std::string TKundenStammdaten::*, std::int32_t TKundenStammdaten::*,
                 std::int16_t TKundenStammdaten::*, double TKundenStammdaten::*,
                 bool TKundenStammdaten::*, char TKundenStammdaten::*,
                 core::StringArray TKundenStammdaten::*>;

struct MasterField {
    std::string_view member; // the member's name, as masterColumns() names the record field
    ColumnKind kind;
    MasterMember target;
};

// One entry per data column of masterColumns(), in the same order (keys excluded).
std::span<const MasterField> masterFields();

} // namespace productdata
