#pragma once

#include "platform/dataset/Row.h"
#include "platform/dataset/TableParams.h"
#include "platform/dataset/Value.h"

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform::dataset::internal {

// The rows of a table by the hash of one unique key, so that checking a new row against the
// key looks at the few rows of the same hash instead of every row. Values that compare equal
// (case folded where the key says so, numbers by value) hash alike; a row whose key holds a
// value that compares equal to anything (a NaN time stamp) is checked always.
class KeyIndex {
public:
    KeyIndex(std::vector<KeyField> key, const std::vector<Row>& rows);

    const std::vector<KeyField>& key() const { return m_key; }
    // Adds the row at `position`, which the table has just appended.
    void add(const std::vector<Row>& rows, std::size_t position);
    // The positions whose key may equal the values; the caller compares them.
    std::vector<std::size_t> candidates(const std::vector<Value>& values) const;

    // The hash of the key's values; nothing when a value cannot be hashed consistently.
    static std::optional<std::size_t> hashOf(const std::vector<KeyField>& key,
                                             const std::vector<Value>& values);

private:
    void insert(const std::vector<Value>& values, std::size_t position);

    std::vector<KeyField> m_key;
    std::unordered_multimap<std::size_t, std::size_t> m_rowsByHash;
    std::vector<std::size_t> m_unhashable;
    std::size_t m_count = 0; // rows indexed, the first ones of the table
};

} // namespace platform::dataset::internal
