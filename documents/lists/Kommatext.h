#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace documents {

// Items of a comma-separated text: blanks around an item are dropped; an item in double
// quotes may hold commas and blanks, a doubled quote inside standing for one.
std::vector<std::string> KommatextLesen(std::string_view text);
// The items joined by commas, each in double quotes (inner quotes doubled).
std::string KommatextSchreiben(const std::vector<std::string>& items);

} // namespace documents
