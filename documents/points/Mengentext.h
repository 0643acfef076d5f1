#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace documents {

// A quantity as the points list and the calculator show it: the shortest form with up to 15
// significant digits, with the given decimal mark.
std::string mengeAlsText(double menge, char dezimaltrenner);
// A typed quantity: a decimal number with a point or a comma as decimal mark, nothing else
// around it; nothing when the text is no such number.
std::optional<double> mengeAusText(std::string_view text);

} // namespace documents
