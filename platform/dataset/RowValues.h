#pragma once

#include "platform/dataset/Value.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform::dataset {

// The values of one row, one per field in field order. A table keeps its rows packed: only
// the cells that hold a value, encoded one after another in a single block behind a bit per
// field, so a wide master row that is mostly empty takes a fraction of a slot per field, and
// its texts take no allocation of their own. A row being edited is unpacked: a value per
// field, changed in place. Reading a cell gives a copy of its value in either form.
class RowValues {
public:
    RowValues() = default;
    // An unpacked row holding these values.
    RowValues(std::vector<Value> values) : m_values(std::move(values)) {}
    // A packed row holding copies of these values.
    static RowValues packed(const std::vector<Value>& values);

    RowValues(const RowValues& other);
    RowValues& operator=(const RowValues& other);
    RowValues(RowValues&&) noexcept = default;
    RowValues& operator=(RowValues&&) noexcept = default;
    ~RowValues() = default;

    std::size_t size() const { return m_block ? header().fields : m_values.size(); }
    bool empty() const { return size() == 0; }
    bool isPacked() const { return m_block != nullptr; }

    bool isNull(std::size_t field) const;
    // The value of a field; NULL for a field past the end.
    Value operator[](std::size_t field) const;
    // As operator[], but throws std::out_of_range for a field past the end.
    Value at(std::size_t field) const;
    std::vector<Value> unpacked() const;
    // Rows are equal when they hold the same values, packed or not.
    friend bool operator==(const RowValues& a, const RowValues& b)
    {
        return a.unpacked() == b.unpacked();
    }

    // Unpacks the row when it is packed, then sets or adds fields.
    void set(std::size_t field, Value value);
    void resize(std::size_t fieldCount);
    // Packs an unpacked row; a packed one stays as it is.
    void pack();

private:
    // The start of a packed block: the row's counts, kept in the block so that a table's many
    // rows carry no more than a pointer each for them.
    struct Header {
        std::uint32_t fields = 0;    // fields of the row
        std::uint32_t cells = 0;     // fields holding a value
        std::uint32_t blockSize = 0; // bytes in the block, this header included
    };
    // Where the parts of a packed block lie.
    struct Layout {
        const std::byte* bits;
        const std::byte* offsets;
        std::size_t offsetSize;
        const std::byte* firstCell;
    };

    void unpack();
    Header header() const;
    Layout layout() const;
    // Where the encoded cell of a field that holds a value starts.
    const std::byte* cell(std::size_t field) const;

    std::vector<Value> m_values;          // unpacked
    std::unique_ptr<std::byte[]> m_block; // packed: header, bits, cell offsets, cells
};

} // namespace platform::dataset
