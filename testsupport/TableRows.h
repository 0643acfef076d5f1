#pragma once

#include "platform/dataset/Value.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Field names with values, as a condition on a row or as the values a row takes.
using FieldValues = std::vector<std::pair<std::string, platform::dataset::Value>>;

// Rewrites a table file of a test's own copy of a delivery: every row whose fields hold the
// values of `where` takes the values of `set`. Answers the number of rows changed; a table that
// cannot be read, changed or written fails the test.
int changeTableRows(const std::filesystem::path& table, const FieldValues& where,
                    const FieldValues& set);

} // namespace testsupport
