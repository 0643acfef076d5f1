#include "platform/dataset/ChangeMerge.h"

#include "platform/dataset/Table.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>

namespace platform::dataset {

namespace {

// A row's values as one text, to find candidates for equal rows quickly; rows that share it
// are compared value by value.
std::string bucketKey(const RowValues& values)
{
    std::string key;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Value value = values[i];
        key += isNull(value) ? std::string("\x1e") : toText(value);
        key += '\x1f';
    }
    return key;
}

// The rows of `current` by their values as they stand, each found once: a row another change
// has used is no longer offered.
class RowFinder {
public:
    explicit RowFinder(const Table& table) : m_table(table)
    {
        for (std::size_t r = 0; r < table.rows().size(); ++r) {
            if (table.rows()[r].visible())
                m_buckets[bucketKey(table.rows()[r].values)].push_back(r);
        }
    }

    // Takes the first unused row equal to `values`; none when no such row is left.
    std::optional<std::size_t> take(const RowValues& values)
    {
        const auto bucket = m_buckets.find(bucketKey(values));
        if (bucket == m_buckets.end())
            return std::nullopt;
        std::vector<std::size_t>& positions = bucket->second;
        for (auto it = positions.begin(); it != positions.end(); ++it) {
            if (m_table.rows()[*it].values == values) {
                const std::size_t position = *it;
                positions.erase(it);
                return position;
            }
        }
        return std::nullopt;
    }

private:
    const Table& m_table;
    std::unordered_map<std::string, std::vector<std::size_t>> m_buckets;
};

bool sameFields(const Table& a, const Table& b)
{
    if (a.fieldCount() != b.fieldCount())
        return false;
    for (std::size_t i = 0; i < a.fieldCount(); ++i) {
        if (a.fields()[i].name != b.fields()[i].name || a.fields()[i].type != b.fields()[i].type)
            return false;
    }
    return true;
}

} // namespace

Result<std::vector<std::size_t>> applyChanges(const Table& mine, Table& current)
{
    if (!sameFields(mine, current))
        return Error{"the table's fields changed since it was read"};
    // Every row is found before any is changed. Updates and deletions leave every row where it
    // is (a deleted row of the freshly read table is only marked), and rows are appended last.
    struct Step {
        std::size_t mine;
        std::size_t current;
    };
    RowFinder finder(current);
    std::vector<Step> updates;
    std::vector<Step> deletions;
    std::vector<std::size_t> appends;
    std::vector<std::size_t> refused;
    for (std::size_t r = 0; r < mine.rows().size(); ++r) {
        const Row& row = mine.rows()[r];
        switch (row.state) {
        case RowState::Unchanged:
            break;
        case RowState::Modified:
        case RowState::Deleted: {
            // A deleted row keeps its values as loaded; a modified one keeps them as original.
            const RowValues& loaded =
                row.state == RowState::Modified && row.original ? *row.original : row.values;
            if (const std::optional<std::size_t> found = finder.take(loaded))
                (row.state == RowState::Modified ? updates : deletions).push_back({r, *found});
            else if (row.state == RowState::Deleted || !finder.take(row.values))
                refused.push_back(r); // a row the other side changed to just this is no clash
            break;
        }
        case RowState::Inserted:
            if (!finder.take(row.values))
                appends.push_back(r);
            break;
        }
    }
    for (const Step& step : updates) {
        if (!current.updateRow(step.current, mine.rows()[step.mine].values.unpacked()))
            refused.push_back(step.mine);
    }
    for (const Step& step : deletions)
        current.deleteRow(step.current);
    for (const std::size_t r : appends) {
        if (!current.appendRow(mine.rows()[r].values.unpacked()))
            refused.push_back(r);
    }
    std::sort(refused.begin(), refused.end());
    return refused;
}

} // namespace platform::dataset
