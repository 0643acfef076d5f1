#pragma once

#include "platform/Result.h"
#include "platform/dataset/EditStatus.h"
#include "platform/dataset/Filter.h"
#include "platform/dataset/IndexDef.h"
#include "platform/dataset/Table.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform::dataset {

enum class EditState : std::uint8_t { Browse, Edit, Insert };

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false; // a text matches when it starts with the value
};

// A cursor over a table: the visible rows in index order (file order without
// an index), narrowed by a filter and a range, with a current row, key search
// and editing. Several views may share one table, as cloned cursors do; a change
// through any of them is seen by all (each rebuilds when the table's version
// moves on). The table must outlive its views.
class TableView {
public:
    explicit TableView(Table& table);

    Table& table() { return m_table; }
    const Table& table() const { return m_table; }

    // Orders by "Field1;Field2"; empty returns to file order.
    Status setIndexFieldNames(std::string_view names);
    // Orders by an index definition; a unique one also becomes a unique key of
    // the table, so posting a duplicate fails with code 9729. A unique index over
    // rows that already repeat a key fails, naming two of them.
    Status setIndex(const IndexDef& index);
    const std::vector<KeyField>& indexKey() const { return m_index; }

    // Shows only the rows the expression is true for; an empty text shows all.
    // A bad expression fails and leaves the view as it was.
    Status setFilter(std::string_view expression, FilterOptions options = {});
    void clearFilter();
    const std::string& filter() const;

    // Keeps rows whose leading index fields lie between start and end,
    // inclusive; both hold values for the first fields of the index.
    Status setRange(std::vector<Value> start, std::vector<Value> end);
    void cancelRange();

    void first();
    void last();
    bool next();  // false at the end, and eof() is true from then on
    bool prior(); // false at the start, and bof() is true from then on
    // Moves `distance` rows on (back when negative) in one step, ending as that many calls of
    // next() or prior() would (eof() or bof() set when the view ends first); returns the rows
    // it moved.
    std::size_t moveBy(std::ptrdiff_t distance);
    bool eof() const;
    bool bof() const;
    bool isEmpty() const { return recordCount() == 0; }
    std::size_t recordCount() const;
    // 0-based position of the current row in the view.
    std::size_t recordNumber() const;

    // The current row, or the edit buffer while editing. Not on an empty view.
    const RowValues& current() const;
    Value value(std::size_t field) const { return current().at(field); }
    // Fails naming the field when the table has none of that name.
    Result<Value> value(std::string_view field) const;
    // Position of the current row in table().rows().
    std::size_t rowPosition() const;

    // Moves to the first row (in view order) whose fields ("A;B") hold the
    // values; returns false and stays put when none does.
    Result<bool> locate(std::string_view fields, std::vector<Value> values,
                              LocateOptions options = {});
    // Moves to the first row whose leading index fields equal the values.
    Result<bool> findKey(std::vector<Value> values);

    EditState state() const { return m_state; }
    void append(); // starts a new row, all fields NULL
    void edit();   // starts editing the current row
    Status setValue(std::string_view field, Value value);
    Status setValue(std::size_t field, Value value);
    // Writes the edit buffer to the table; on failure stays in the edit state.
    EditStatus post();
    void cancel();
    void remove(); // deletes the current row

private:
    Status checkUnique(const std::vector<KeyField>& key) const;
    void sync() const;
    void rebuild() const;
    std::weak_ordering compareKey(const RowValues& row, const std::vector<Value>& key) const;
    Result<std::vector<Value>> keyValues(std::vector<Value> values) const;
    void moveToPosition(std::size_t rowPosition);

    Table& m_table;
    std::vector<KeyField> m_index;
    std::optional<Filter> m_filter;
    std::optional<std::vector<Value>> m_rangeStart;
    std::optional<std::vector<Value>> m_rangeEnd;

    mutable std::vector<std::size_t> m_order; // row positions in view order
    mutable std::uint64_t m_builtVersion = ~std::uint64_t{0};
    mutable std::size_t m_cursor = 0;
    mutable std::optional<std::size_t> m_currentPosition;
    mutable bool m_eof = false;
    mutable bool m_bof = true;

    EditState m_state = EditState::Browse;
    RowValues m_buffer; // unpacked while editing
    std::size_t m_editPosition = 0;
};

} // namespace platform::dataset
