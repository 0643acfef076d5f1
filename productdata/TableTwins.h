#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform::dataset {
class RowValues;
class Table;
} // namespace platform::dataset

namespace productdata {

// The text of a row's field; empty when the table has no such field.
std::string textIn(const platform::dataset::Table& table, const platform::dataset::RowValues& row,
                   std::string_view field);

// What makes rows of a table twins: their values in the key fields, joined.
std::string twinKey(const platform::dataset::Table& table, const platform::dataset::RowValues& row,
                    std::span<const std::string_view> keyFields);
// The key values as the register names a row to the user: "NC-1001 / de- / Abfüllung".
std::string keyText(const platform::dataset::Table& table, const platform::dataset::RowValues& row,
                    std::span<const std::string_view> keyFields);

// The rows of a local table that give the same values in its key fields as another row it
// stores: twins, as two users each adding the same row make. Counted over the rows the table
// stores, once: a caller keeps it while the table's version stays (isFor). The key fields are
// borrowed and must outlive it (they are the tables' constant lists).
class TableTwins {
public:
    TableTwins(const platform::dataset::Table& table, std::span<const std::string_view> keyFields);
    bool isFor(const platform::dataset::Table& table) const;
    // Whether the table stores at least two rows of this row's key.
    bool twinned(const platform::dataset::RowValues& row) const;

private:
    const platform::dataset::Table* m_table;
    std::uint64_t m_version;
    std::span<const std::string_view> m_keyFields;
    std::unordered_map<std::string, std::size_t> m_counts;
};

// The rows of `written` that have a twin there and were added or changed in `mine` (the same
// table before a merge with another user's file), each key once, named by `name` and joined by
// "; "; empty when the changes made no twin.
std::string twinsOfChanges(const platform::dataset::Table& mine,
                           const platform::dataset::Table& written,
                           std::span<const std::string_view> keyFields,
                           std::string (*name)(const platform::dataset::Table&,
                                               const platform::dataset::RowValues&));

} // namespace productdata
