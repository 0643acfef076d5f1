#pragma once

#include "platform/dataset/Value.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform::dataset {

// Where a row stands against the table as it was loaded or last merged.
enum class RowState : std::uint8_t { Unchanged, Inserted, Modified, Deleted };

struct Row {
    std::vector<Value> values; // one per field, in field order
    RowState state = RowState::Unchanged;
    // The values as loaded, kept from the first edit of an unchanged row on, so
    // the change can be cancelled.
    std::optional<std::vector<Value>> original;

    bool visible() const { return state != RowState::Deleted; }
};

} // namespace platform::dataset
