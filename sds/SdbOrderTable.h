#pragma once

#include "core/Result.h"
#include "sds/TSdbPar.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace sds {

// One format's constant paragraph order: kSdbParCount kinds in the shape
// every table shares:
//   [0, vorschrStart)              sections 1 to 14 and the labelling kinds
//   vorschrStart                   spVorschrStart
//   (vorschrStart, reserveBegin)   the national block: placeholders, then
//                                  spVorschrSonst; buildParagraphOrder always
//                                  replaces them
//   [reserveBegin, reserveEnd)     the reserve run of spVorschrEnde
//   [reserveEnd, live)             section 16 and the annexes
//   [live, kSdbParCount)           spEnde
struct SdbOrderTable {
    char sdbTyp;           // the format code that names the table
    std::string_view name; // "SdbParsGhs"
    std::span<const TSdbPar> pars;
    std::size_t vorschrStart;
    std::size_t reserveBegin;
    std::size_t reserveEnd;
};

// The 22 tables, in the order of the format list.
std::span<const SdbOrderTable> sdbOrderTables();

// The table of a format code; codes are case-sensitive. An empty code ('\0')
// or one that names no format is an error.
core::Result<const SdbOrderTable*> orderTableFor(char sdbTyp);

} // namespace sds
