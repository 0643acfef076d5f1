#pragma once

#include "sds/russland/Absatz.h"

#include <span>

namespace sds::singapur {

// The paragraph kinds that the Singaporean format (code 'S') prints its own way.
std::span<const russland::Absatz> sgAbsaetze();

// The phrase of the chapter heading of section 1 to 16 ("1. Identification"); 0 outside.
int sgKapitelPhrase(int AAbschnitt);

// The chapter heading of section 2 on a sheet without countries: the record cannot say which
// wording applies.
inline constexpr std::string_view kKapitelOhneLaender = "??9??";

} // namespace sds::singapur
