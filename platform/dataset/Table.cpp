#include "platform/dataset/Table.h"

#include "platform/dataset/ValueCoercion.h"
#include "platform/dataset/internal/Unicode.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace platform::dataset {

Table::Table(std::vector<Field> fields) : m_fields(std::move(fields))
{
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        indexFieldName(i);
}

void Table::indexFieldName(std::size_t field)
{
    m_fieldsByFoldedName.emplace(internal::foldCase(m_fields[field].name), field);
}

std::optional<std::size_t> Table::findField(std::string_view name) const
{
    const auto found = m_fieldsByFoldedName.find(internal::foldCase(name));
    if (found == m_fieldsByFoldedName.end())
        return std::nullopt;
    return found->second;
}

Status Table::addField(Field field)
{
    if (findField(field.name))
        return Error{"field '" + field.name + "' exists already"};
    m_fields.push_back(std::move(field));
    indexFieldName(m_fields.size() - 1);
    for (Row& row : m_rows) {
        row.values.resize(m_fields.size());
        if (row.original)
            row.original->resize(m_fields.size());
    }
    ++m_version;
    return {};
}

std::string Table::describeKey(const std::vector<KeyField>& key,
                               const std::vector<Value>& values) const
{
    std::string names;
    std::string texts;
    for (const KeyField& part : key) {
        names += (names.empty() ? "" : ", ") + m_fields[part.field].name;
        texts += (texts.empty() ? "'" : ", '") + toText(values[part.field]) + "'";
    }
    return names + " = " + texts;
}

EditStatus Table::checkUniqueKey(const std::vector<KeyField>& key, const std::vector<Value>& values,
                                 std::optional<std::size_t> self) const
{
    if (key.empty())
        return {};
    for (const std::size_t r : keyIndexFor(key).candidates(values)) {
        if (!m_rows[r].visible() || self == r)
            continue;
        bool same = true;
        for (const KeyField& part : key) {
            if (compareValues(m_rows[r].values[part.field], values[part.field],
                              part.caseInsensitive) != 0) {
                same = false;
                break;
            }
        }
        if (same)
            return {kErrorKeyViolation,
                    "key violation: " + describeKey(key, values) + " exists already"};
    }
    return {};
}

const internal::KeyIndex& Table::keyIndexFor(const std::vector<KeyField>& key) const
{
    if (m_keyIndexVersion != m_version) {
        m_keyIndexes.clear();
        m_keyIndexVersion = m_version;
    }
    for (const internal::KeyIndex& index : m_keyIndexes) {
        if (index.key() == key)
            return index;
    }
    return m_keyIndexes.emplace_back(key, m_rows);
}

EditStatus Table::checkRow(std::vector<Value>& values, std::optional<std::size_t> self) const
{
    if (values.size() != m_fields.size()) {
        return {kErrorInvalidValue, "row has " + std::to_string(values.size()) + " values for " +
                                        std::to_string(m_fields.size()) + " fields"};
    }
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        Result<Value> coerced = coerceValue(m_fields[i], std::move(values[i]));
        if (!coerced)
            return {kErrorInvalidValue, "field " + m_fields[i].name + ": " + coerced.error()};
        values[i] = std::move(*coerced);
        if (m_fields[i].required() && isNull(values[i]))
            return {kErrorRequiredField, "field '" + m_fields[i].name + "' must have a value"};
    }
    if (EditStatus status = checkUniqueKey(m_params.primaryKey, values, self); !status)
        return status;
    for (const std::vector<KeyField>& key : m_params.uniqueKeys) {
        if (EditStatus status = checkUniqueKey(key, values, self); !status)
            return status;
    }
    return {};
}

std::int32_t Table::nextAutoIncNumber() const
{
    std::int64_t highest = 0;
    for (std::size_t f = 0; f < m_fields.size(); ++f) {
        if (m_fields[f].type != FieldType::AutoInc)
            continue;
        for (const Row& row : m_rows) {
            const Value value = row.values[f];
            if (const auto* number = std::get_if<std::int64_t>(&value))
                highest = std::max(highest, *number);
        }
    }
    return static_cast<std::int32_t>(highest + 1);
}

EditStatus Table::appendRow(std::vector<Value> values)
{
    // An AutoInc field left empty takes the table's next number; a packet
    // without one continues after the highest number in use.
    const std::int32_t next = m_params.autoIncValue.value_or(nextAutoIncNumber());
    bool numbered = false;
    for (std::size_t i = 0; i < m_fields.size() && i < values.size(); ++i) {
        if (m_fields[i].type == FieldType::AutoInc && isNull(values[i])) {
            values[i] = std::int64_t{next};
            numbered = true;
        }
    }
    if (EditStatus status = checkRow(values, std::nullopt); !status)
        return status;
    if (numbered)
        m_params.autoIncValue = next + 1;
    m_rows.push_back(Row{RowValues::packed(values), RowState::Inserted, std::nullopt});
    // An append keeps the key indexes: the new row joins them.
    if (m_keyIndexVersion == m_version) {
        for (internal::KeyIndex& index : m_keyIndexes)
            index.add(m_rows, m_rows.size() - 1);
        ++m_keyIndexVersion;
    }
    ++m_version;
    return {};
}

EditStatus Table::updateRow(std::size_t position, std::vector<Value> values)
{
    assert(position < m_rows.size() && m_rows[position].visible() && "update of a visible row");
    if (EditStatus status = checkRow(values, position); !status)
        return status;
    Row& row = m_rows[position];
    if (row.state == RowState::Unchanged) {
        row.original = std::move(row.values);
        row.state = RowState::Modified;
    }
    row.values = RowValues::packed(values);
    ++m_version;
    return {};
}

void Table::deleteRow(std::size_t position)
{
    assert(position < m_rows.size() && m_rows[position].visible() && "delete of a visible row");
    Row& row = m_rows[position];
    if (row.state == RowState::Inserted) {
        // Nothing to restore on cancel: the row goes at once.
        m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(position));
        ++m_version;
        return;
    }
    if (row.state == RowState::Modified) {
        row.values = std::move(*row.original);
        row.original.reset();
    }
    row.state = RowState::Deleted;
    ++m_deletedCount;
    ++m_version;
}

bool Table::hasChanges() const
{
    for (const Row& row : m_rows) {
        if (row.state != RowState::Unchanged)
            return true;
    }
    return false;
}

void Table::mergeChangeLog()
{
    std::vector<Row> kept;
    kept.reserve(m_rows.size() - m_deletedCount);
    for (Row& row : m_rows) {
        if (!row.visible())
            continue;
        kept.push_back(Row{std::move(row.values), RowState::Unchanged, std::nullopt});
    }
    m_rows = std::move(kept);
    m_deletedCount = 0;
    ++m_version;
}

void Table::cancelUpdates()
{
    std::vector<Row> kept;
    kept.reserve(m_rows.size());
    for (Row& row : m_rows) {
        if (row.state == RowState::Inserted)
            continue;
        if (row.original)
            row.values = std::move(*row.original);
        kept.push_back(Row{std::move(row.values), RowState::Unchanged, std::nullopt});
    }
    m_rows = std::move(kept);
    m_deletedCount = 0;
    ++m_version;
}

void Table::addLoadedRow(RowValues values)
{
    assert(values.size() == m_fields.size() && "a loaded row has a value for every field");
    values.pack();
    m_rows.push_back(Row{std::move(values), RowState::Unchanged, std::nullopt});
    ++m_version;
}

} // namespace platform::dataset
