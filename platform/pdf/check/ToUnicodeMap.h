#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace platform {

// The text each character code stands for in a ToUnicode CMap (its bfchar and bfrange
// entries, codes of one to four bytes, targets in UTF-16BE), as code points. Entries that
// cannot be read are left out.
std::map<std::uint32_t, std::u32string> readToUnicode(std::string_view cmap);

} // namespace platform
