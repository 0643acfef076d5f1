#pragma once

#include <string_view>

namespace sds {

class TSdbOutput;

// How one group of sheet formats heads section 3.
struct Abschnitt3Stil {
    std::string_view formate; // the format codes of the group; empty for every other format
    int kapitel;              // chapter phrase; 0 words it by the main country
    int stoff;                // section phrase for a substance; 0 sets no section
    int gemisch;              // section phrase for a mixture
    bool nummeriert;          // "3.1 "/"3.2 " sections; a mixture also gets the 3.1 line
};

// The style of section 3 in the format with code ASdbTyp.
const Abschnitt3Stil& abschnitt3Stil(char ASdbTyp);

// Opens section 3 in the sheet's wording: sets the chapter and the section for a substance or
// a mixture. In the numbered formats a mixture first gets, printed at once below the chapter
// band, the line that subsection 3.1 (substances) does not apply.
void abschnitt3Oeffnen(TSdbOutput& ASdb);

} // namespace sds
