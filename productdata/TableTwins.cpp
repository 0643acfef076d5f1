#include "productdata/TableTwins.h"

#include "platform/dataset/Table.h"
#include "platform/dataset/Value.h"

#include <set>

namespace productdata {

namespace dataset = platform::dataset;

std::string textIn(const dataset::Table& table, const dataset::RowValues& row,
                   std::string_view field)
{
    const auto index = table.findField(field);
    return index ? dataset::toText(row.at(*index)) : std::string();
}

std::string twinKey(const dataset::Table& table, const dataset::RowValues& row,
                    std::span<const std::string_view> keyFields)
{
    std::string key;
    for (std::string_view field : keyFields)
        key += textIn(table, row, field) + '\x1f';
    return key;
}

std::string keyText(const dataset::Table& table, const dataset::RowValues& row,
                    std::span<const std::string_view> keyFields)
{
    std::string text;
    for (std::string_view field : keyFields)
        text += (text.empty() ? "" : " / ") + textIn(table, row, field);
    return text;
}

TableTwins::TableTwins(const dataset::Table& table, std::span<const std::string_view> keyFields)
    : m_table(&table),
      m_version(table.version()),
      m_keyFields(keyFields)
{
    for (const dataset::Row& row : table.rows()) {
        if (row.visible())
            ++m_counts[twinKey(table, row.values, m_keyFields)];
    }
}

bool TableTwins::isFor(const dataset::Table& table) const
{
    return m_table == &table && m_version == table.version();
}

bool TableTwins::twinned(const dataset::RowValues& row) const
{
    const auto it = m_counts.find(twinKey(*m_table, row, m_keyFields));
    return it != m_counts.end() && it->second > 1;
}

std::string twinsOfChanges(const dataset::Table& mine, const dataset::Table& written,
                           std::span<const std::string_view> keyFields,
                           std::string (*name)(const dataset::Table&, const dataset::RowValues&))
{
    std::set<std::string> changed;
    for (const dataset::Row& row : mine.rows()) {
        if (row.state == dataset::RowState::Inserted || row.state == dataset::RowState::Modified)
            changed.insert(twinKey(mine, row.values, keyFields));
    }
    if (changed.empty())
        return {};
    const TableTwins twins(written, keyFields);
    std::string named;
    for (const dataset::Row& row : written.rows()) {
        if (!row.visible() || !twins.twinned(row.values) ||
            changed.erase(twinKey(written, row.values, keyFields)) == 0)
            continue;
        named += (named.empty() ? "" : "; ") + name(written, row.values);
    }
    return named;
}

} // namespace productdata
