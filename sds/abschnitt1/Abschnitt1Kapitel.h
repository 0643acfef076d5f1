#pragma once

#include <string>

namespace sds {

class TSdbOutput;

// The chapter band and the first section heading of section 1 in the sheet's format.
struct Abschnitt1Kapitel {
    std::string kapitel; // may hold "##", which the engine replaces by the chapter number
    std::string section;
};

// Formats 'C', 'G', 'S', 'T', 'V', 'a' and 'l' word the chapter by the main country and the
// edit date; every other format has a fixed wording.
Abschnitt1Kapitel abschnitt1Kapitel(TSdbOutput& ASdb);

} // namespace sds
