#pragma once

#include <string>
#include <string_view>

namespace core {

// The text folded for comparisons without regard to case (Unicode full case folding
// without the Turkic mappings: "ß" folds to "ss"; ASCII texts take a fast path). Equal
// keys give equal folded texts.
std::string foldCase(std::string_view utf8);

// True when both texts are equal without regard to case.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace core
