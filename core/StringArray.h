#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// A dynamic array of strings, indexed from 0.
using StringArray = std::vector<std::string>;

// Whether one element equals the text.
inline bool contains(const StringArray& array, std::string_view text)
{
    return std::find(array.begin(), array.end(), text) != array.end();
}

} // namespace core
