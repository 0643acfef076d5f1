#pragma once

#include <string>

namespace sds {

class TSdbOutput;

// The chapter band text of section 2 in the sheet's format and main country. A record without
// countries gets the placeholder "??9??" (and a log entry), so the fault shows on the sheet.
std::string abschnitt2Kapitel(TSdbOutput& ASdb);

} // namespace sds
