#pragma once

#include "platform/dataset/Field.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform::dataset {

// One field of a packet key: DEFAULT_ORDER, PRIMARY_KEY and UNIQUE_KEY store a
// u16 per field, the 1-based field number with flag bits.
struct KeyField {
    std::size_t field = 0; // 0-based
    bool descending = false;
    bool caseInsensitive = false;

    bool operator==(const KeyField&) const = default;
};

inline constexpr std::uint16_t kKeyDescending = 0x8000;
inline constexpr std::uint16_t kKeyCaseInsensitive = 0x4000;

std::uint16_t encodeKeyField(const KeyField& key);
KeyField decodeKeyField(std::uint16_t encoded);

// The table-level properties of a packet.
struct TableParams {
    std::optional<std::int32_t> lcid;
    std::vector<KeyField> defaultOrder;
    std::vector<KeyField> primaryKey;
    std::vector<std::vector<KeyField>> uniqueKeys;
    std::optional<std::int32_t> autoIncValue;
    // Every other property, kept for the binary form.
    std::vector<RawProperty> extra;

    bool operator==(const TableParams&) const = default;
};

} // namespace platform::dataset
