#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace desktop {

// The pages a page entry of the print dialog names, ascending, each once: page numbers and
// ranges separated by commas, spaces allowed, "8-" standing for page 8 to the last ("1-3, 5,
// 8-"). Nothing when the entry names anything but pages 1 to lastPage: an empty entry, a word,
// page 0, a page beyond the last, a range running backwards.
std::optional<std::vector<int>> pagesOfEntry(std::string_view entry, int lastPage);

} // namespace desktop
