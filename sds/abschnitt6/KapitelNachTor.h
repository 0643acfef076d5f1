#pragma once

#include "sds/TSdbPar.h"

#include <string>
#include <string_view>

namespace sds {

class TSdbOutput;

// The formats whose sections 6 and 7 the EU classes, the Ukrainian and the Russian classes
// word with numbered sections ("6.1 ", "7.1 "); their own printers of these kinds fall back to
// the common ones, which word them so.
inline constexpr std::string_view kEuNummeriert = "0235Ugrtu";

// Opens the chapter of AKind's section with AText, unless an earlier kind of the same section
// stands before AKind in the sheet's order and has opened it already: a section opens once.
void kapitelSetzen(TSdbOutput& ASdb, TSdbPar AKind, const std::string& AText);

// Whether AKind is the first kind of its section in the sheet's order, where that section's
// chapter opens. True for a sheet without an order.
bool oeffnetAbschnitt(const TSdbOutput& ASdb, TSdbPar AKind);

// The chapter phrases of a section whose start the formats of kFormateNachTor word by the main
// country: "AR", then the Australian, South African and New Zealand gates, then the formats
// 'C' and 'a', then every other format of the set.
struct KapitelNachTor {
    int ar;
    int au;
    int za;
    int nz;
    int ca;
    int sonst;
};

// The formats that word these chapter starts by country; the others have one wording each.
inline constexpr std::string_view kFormateNachTor = "BCGSTVael";

// The first matching phrase of the rule.
int kapitelNachTor(TSdbOutput& ASdb, const KapitelNachTor& APhrasen);

} // namespace sds
