#pragma once

#include <string>
#include <vector>

namespace core {

// A dynamic array of strings, indexed from 0.
using StringArray = std::vector<std::string>;

} // namespace core
