#pragma once

#include <string_view>

namespace phrasegen {

// The language of a catalogue column (0 to 58) as phrase file names spell it
// ("de", "en-GB", "fr-CA", ...); empty for the columns that hold no texts.
std::string_view columnLanguage(int column);

} // namespace phrasegen
