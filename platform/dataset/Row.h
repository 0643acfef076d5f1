#pragma once

#include "platform/dataset/RowValues.h"

#include <cstdint>
#include <optional>

namespace platform::dataset {

// Where a row stands against the table as it was loaded or last merged.
enum class RowState : std::uint8_t { Unchanged, Inserted, Modified, Deleted };

struct Row {
    RowValues values; // one per field, in field order
    RowState state = RowState::Unchanged;
    // The values as loaded, kept from the first edit of an unchanged row on, so
    // the change can be cancelled.
    std::optional<RowValues> original;

    bool visible() const { return state != RowState::Deleted; }
};

} // namespace platform::dataset
