#pragma once

#include "platform/Result.h"
#include "platform/dataset/internal/FilterNode.h"

#include <memory>
#include <string_view>

namespace platform::dataset::internal {

// Parses the filter dialect into a tree: comparisons (= <> != < <= > >=), like
// with % and _ and an optional escape '<one character>', is [not] null, Upper() and Lower(), and / or / not, parentheses,
// true and false;
// field names bare or in [brackets]; 'strings' with doubled quotes; numbers.
// Keywords and functions are case-insensitive. The error names the offset.
Result<std::unique_ptr<FilterNode>> parseFilter(std::string_view text);

} // namespace platform::dataset::internal
