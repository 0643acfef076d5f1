#include "platform/dataset/TableView.h"

#include "platform/dataset/ValueCoercion.h"

#include <algorithm>
#include <cassert>

namespace platform::dataset {

namespace {

const std::string kNoFilter;

// Puts row positions in the order of a key, stable, and returns the key cells in that order
// (key.size() per row). Each row's key fields are decoded once, not at every comparison.
std::vector<Value> sortByKey(const std::vector<Row>& rows, std::vector<std::size_t>& positions,
                             const std::vector<KeyField>& key, bool descendingParts)
{
    const std::size_t width = key.size();
    std::vector<Value> cells;
    cells.reserve(positions.size() * width);
    for (std::size_t position : positions) {
        for (const KeyField& part : key)
            cells.push_back(rows[position].values[part.field]);
    }
    std::vector<std::size_t> order(positions.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        for (std::size_t p = 0; p < width; ++p) {
            const std::weak_ordering o =
                compareValues(cells[a * width + p], cells[b * width + p], key[p].caseInsensitive);
            if (o != 0)
                return descendingParts && key[p].descending ? o > 0 : o < 0;
        }
        return false;
    });
    std::vector<std::size_t> sortedPositions(positions.size());
    std::vector<Value> sortedCells(cells.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        sortedPositions[i] = positions[order[i]];
        for (std::size_t p = 0; p < width; ++p)
            sortedCells[i * width + p] = std::move(cells[order[i] * width + p]);
    }
    positions = std::move(sortedPositions);
    return sortedCells;
}

} // namespace

TableView::TableView(Table& table) : m_table(table) {}

void TableView::sync() const
{
    if (m_builtVersion != m_table.version())
        rebuild();
}

std::weak_ordering TableView::compareKey(const RowValues& row, const std::vector<Value>& key) const
{
    for (std::size_t i = 0; i < key.size() && i < m_index.size(); ++i) {
        const KeyField& part = m_index[i];
        const std::weak_ordering order =
            compareValues(row[part.field], key[i], part.caseInsensitive);
        if (order != 0)
            return part.descending ? 0 <=> order : order;
    }
    return std::weak_ordering::equivalent;
}

void TableView::rebuild() const
{
    const std::vector<Row>& rows = m_table.rows();
    m_order.clear();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (!rows[r].visible())
            continue;
        if (m_filter && !m_filter->matches(rows[r].values))
            continue;
        if (m_rangeStart && compareKey(rows[r].values, *m_rangeStart) < 0)
            continue;
        if (m_rangeEnd && compareKey(rows[r].values, *m_rangeEnd) > 0)
            continue;
        m_order.push_back(r);
    }
    if (!m_index.empty())
        sortByKey(rows, m_order, m_index, true);
    m_builtVersion = m_table.version();
    // Stay on the same row when it is still in view, else at the same place.
    if (m_currentPosition) {
        const auto found = std::find(m_order.begin(), m_order.end(), *m_currentPosition);
        if (found != m_order.end()) {
            m_cursor = static_cast<std::size_t>(found - m_order.begin());
            return;
        }
    }
    if (m_cursor >= m_order.size())
        m_cursor = m_order.empty() ? 0 : m_order.size() - 1;
    m_currentPosition = m_order.empty() ? std::nullopt : std::optional(m_order[m_cursor]);
    if (m_order.empty())
        m_eof = m_bof = true;
}

Status TableView::checkUnique(const std::vector<KeyField>& key) const
{
    const std::vector<Row>& rows = m_table.rows();
    std::vector<std::size_t> order;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].visible())
            order.push_back(r);
    }
    const std::size_t width = key.size();
    const std::vector<Value> cells = sortByKey(rows, order, key, false);
    for (std::size_t i = 1; i < order.size(); ++i) {
        bool same = true;
        for (std::size_t p = 0; p < width && same; ++p)
            same = compareValues(cells[(i - 1) * width + p], cells[i * width + p],
                                 key[p].caseInsensitive) == 0;
        if (same)
            return Error{"index: rows " + std::to_string(order[i - 1] + 1) + " and " +
                               std::to_string(order[i] + 1) + " have the same key"};
    }
    return {};
}

Status TableView::setIndexFieldNames(std::string_view names)
{
    IndexDef index;
    index.fields = names;
    return setIndex(index);
}

Status TableView::setIndex(const IndexDef& index)
{
    Result<std::vector<KeyField>> key = resolveIndex(index, m_table);
    if (!key)
        return Error{key.error()};
    if (index.unique) {
        if (Status s = checkUnique(*key); !s)
            return s;
        std::vector<std::vector<KeyField>>& unique = m_table.params().uniqueKeys;
        if (std::find(unique.begin(), unique.end(), *key) == unique.end())
            unique.push_back(*key);
    }
    // The same order over an unchanged table is kept as it stands: a document that sets its
    // index at every page start does not sort the whole table again each time.
    const bool unchanged = *key == m_index && !m_rangeStart && !m_rangeEnd &&
                           m_builtVersion == m_table.version();
    m_index = std::move(*key);
    m_rangeStart.reset();
    m_rangeEnd.reset();
    if (!unchanged)
        rebuild();
    first();
    return {};
}

Status TableView::setFilter(std::string_view expression, FilterOptions options)
{
    if (expression.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        clearFilter();
        return {};
    }
    Result<Filter> filter = Filter::compile(expression, m_table, options);
    if (!filter)
        return Error{filter.error()};
    m_filter = std::move(*filter);
    rebuild();
    first();
    return {};
}

void TableView::clearFilter()
{
    m_filter.reset();
    rebuild();
    first();
}

const std::string& TableView::filter() const
{
    return m_filter ? m_filter->expression() : kNoFilter;
}

Result<std::vector<Value>> TableView::keyValues(std::vector<Value> values) const
{
    if (values.size() > m_index.size())
        return Error{"index has " + std::to_string(m_index.size()) + " fields, not " +
                           std::to_string(values.size())};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Field& field = m_table.fields()[m_index[i].field];
        Result<Value> coerced = coerceForSearch(field, std::move(values[i]));
        if (!coerced)
            return Error{"field " + field.name + ": " + coerced.error()};
        values[i] = std::move(*coerced);
    }
    return values;
}

Status TableView::setRange(std::vector<Value> start, std::vector<Value> end)
{
    if (m_index.empty())
        return Error{"a range needs an index"};
    Result<std::vector<Value>> low = keyValues(std::move(start));
    if (!low)
        return Error{low.error()};
    Result<std::vector<Value>> high = keyValues(std::move(end));
    if (!high)
        return Error{high.error()};
    m_rangeStart = std::move(*low);
    m_rangeEnd = std::move(*high);
    rebuild();
    first();
    return {};
}

void TableView::cancelRange()
{
    m_rangeStart.reset();
    m_rangeEnd.reset();
    rebuild();
    first();
}

void TableView::first()
{
    sync();
    m_cursor = 0;
    m_bof = true;
    m_eof = m_order.empty();
    m_currentPosition = m_order.empty() ? std::nullopt : std::optional(m_order[0]);
}

void TableView::last()
{
    sync();
    m_cursor = m_order.empty() ? 0 : m_order.size() - 1;
    m_eof = true;
    m_bof = m_order.empty();
    m_currentPosition = m_order.empty() ? std::nullopt : std::optional(m_order[m_cursor]);
}

bool TableView::next()
{
    sync();
    if (m_cursor + 1 >= m_order.size()) {
        m_eof = true;
        return false;
    }
    ++m_cursor;
    m_bof = false;
    m_currentPosition = m_order[m_cursor];
    return true;
}

bool TableView::prior()
{
    sync();
    if (m_cursor == 0 || m_order.empty()) {
        m_bof = true;
        return false;
    }
    --m_cursor;
    m_eof = false;
    m_currentPosition = m_order[m_cursor];
    return true;
}

std::size_t TableView::moveBy(std::ptrdiff_t distance)
{
    sync();
    if (distance > 0 && !eof()) {
        const std::size_t ahead = m_order.size() - 1 - m_cursor;
        const auto wanted = static_cast<std::size_t>(distance);
        const std::size_t moved = std::min(wanted, ahead);
        m_cursor += moved;
        if (moved > 0)
            m_bof = false;
        m_eof = wanted > ahead;
        m_currentPosition = m_order[m_cursor];
        return moved;
    }
    if (distance < 0 && !bof()) {
        const auto wanted = static_cast<std::size_t>(-distance);
        const std::size_t moved = std::min(wanted, m_cursor);
        m_cursor -= moved;
        if (moved > 0)
            m_eof = false;
        m_bof = wanted > moved;
        m_currentPosition = m_order[m_cursor];
        return moved;
    }
    return 0;
}

bool TableView::eof() const
{
    sync();
    return m_eof || m_order.empty();
}

bool TableView::bof() const
{
    sync();
    return m_bof || m_order.empty();
}

std::size_t TableView::recordCount() const
{
    sync();
    return m_order.size();
}

std::size_t TableView::recordNumber() const
{
    sync();
    return m_cursor;
}

const RowValues& TableView::current() const
{
    if (m_state != EditState::Browse)
        return m_buffer;
    sync();
    assert(!m_order.empty() && "current row of an empty view");
    return m_table.rows()[m_order[m_cursor]].values;
}

Result<Value> TableView::value(std::string_view field) const
{
    const std::optional<std::size_t> index = m_table.findField(field);
    if (!index)
        return Error{"field '" + std::string(field) + "' not found"};
    if (m_state == EditState::Browse && isEmpty())
        return Error{"no current row: the view is empty"};
    return current()[*index];
}

std::size_t TableView::rowPosition() const
{
    sync();
    assert(!m_order.empty() && "row position in an empty view");
    return m_order[m_cursor];
}

void TableView::moveToPosition(std::size_t position)
{
    sync();
    const auto found = std::find(m_order.begin(), m_order.end(), position);
    if (found == m_order.end())
        return;
    m_cursor = static_cast<std::size_t>(found - m_order.begin());
    m_currentPosition = position;
    m_eof = m_bof = false;
}

} // namespace platform::dataset
