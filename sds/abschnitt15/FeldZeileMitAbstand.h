#pragma once

#include <string_view>

namespace sds {

class TSdbOutput;

// A standard field line (pending label in the label column, the text word-wrapped in the
// content column) that moves down by ANachher pixels once its text is printed. An empty text
// prints nothing, keeps the label pending and does not move.
void feldZeileMitAbstand(TSdbOutput& ASdb, std::string_view AText, int ANachher);

} // namespace sds
