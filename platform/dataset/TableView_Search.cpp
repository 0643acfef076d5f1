#include "platform/dataset/TableView.h"

#include "platform/dataset/ValueCoercion.h"

#include <algorithm>

namespace platform::dataset {

namespace {

bool startsWithText(const Value& row, const Value& prefix, bool caseInsensitive)
{
    const auto* text = std::get_if<std::string>(&row);
    const auto* start = std::get_if<std::string>(&prefix);
    if (!text || !start)
        return compareValues(row, prefix, caseInsensitive) == 0;
    if (start->size() > text->size())
        return false;
    return compareValues(Value{text->substr(0, start->size())}, prefix, caseInsensitive) == 0;
}

} // namespace

Result<bool> TableView::locate(std::string_view fields, std::vector<Value> values,
                                     LocateOptions options)
{
    const std::vector<std::string> names = splitFieldList(fields);
    if (names.size() != values.size())
        return Error{"locate: " + std::to_string(names.size()) + " fields but " +
                           std::to_string(values.size()) + " values"};
    std::vector<std::size_t> indexes;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::optional<std::size_t> field = m_table.findField(names[i]);
        if (!field)
            return Error{"locate: field '" + names[i] + "' not found"};
        Result<Value> coerced =
            coerceForSearch(m_table.fields()[*field], std::move(values[i]));
        if (!coerced)
            return Error{"locate: field " + names[i] + ": " + coerced.error()};
        values[i] = std::move(*coerced);
        indexes.push_back(*field);
    }
    sync();
    for (std::size_t position : m_order) {
        const RowValues& row = m_table.rows()[position].values;
        bool match = true;
        for (std::size_t i = 0; i < indexes.size() && match; ++i) {
            const Value cell = row[indexes[i]];
            match = options.partialKey
                        ? startsWithText(cell, values[i], options.caseInsensitive)
                        : compareValues(cell, values[i], options.caseInsensitive) == 0;
        }
        if (match) {
            moveToPosition(position);
            return true;
        }
    }
    return false;
}

Result<bool> TableView::findKey(std::vector<Value> values)
{
    if (m_index.empty())
        return Error{"findKey needs an index"};
    Result<std::vector<Value>> key = keyValues(std::move(values));
    if (!key)
        return Error{key.error()};
    sync();
    const auto found = std::lower_bound(
        m_order.begin(), m_order.end(), *key, [&](std::size_t position, const auto& k) {
            return compareKey(m_table.rows()[position].values, k) < 0;
        });
    if (found == m_order.end() || compareKey(m_table.rows()[*found].values, *key) != 0)
        return false;
    moveToPosition(*found);
    return true;
}

} // namespace platform::dataset
