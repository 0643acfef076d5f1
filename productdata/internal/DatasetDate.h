#pragma once

#include "core/DateHelpers.h"
#include "platform/dataset/Value.h"

#include <optional>

namespace productdata::internal {

// A date or date-time cell as the program's date-time; empty for NULL and for cells that hold
// no date.
std::optional<core::DateTime> momentFromValue(const platform::dataset::Value& value);

} // namespace productdata::internal
