#include "platform/dataset/RowValues.h"

#include <bit>
#include <cassert>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace platform::dataset {

// The block of a packed row: one 64-bit word of bits per 64 fields (a set bit for a field
// holding a value), then for each such field the offset of its cell from the first cell, then
// the cells. A cell is the value's alternative index as a byte, then its payload: 8 bytes for
// numbers and DateTime, 4 for Date and Time, 1 for a boolean, and for text, bytes and Decimal
// a 32-bit length and the bytes.
namespace {

template <class T> void put(std::byte*& out, const T& value)
{
    std::memcpy(out, &value, sizeof value);
    out += sizeof value;
}

template <class T> T get(const std::byte*& in)
{
    T value;
    std::memcpy(&value, in, sizeof value);
    in += sizeof value;
    return value;
}

std::size_t payloadSize(const Value& value)
{
    return std::visit(
        [](const auto& v) -> std::size_t {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                return sizeof(std::uint32_t) + v.size();
            else if constexpr (std::is_same_v<T, Decimal>)
                return sizeof(std::uint32_t) + v.text().size();
            else if constexpr (std::is_same_v<T, Date> || std::is_same_v<T, Time>)
                return sizeof(std::int32_t);
            else
                return sizeof v;
        },
        value);
}

void putText(std::byte*& out, const std::string& text)
{
    put(out, static_cast<std::uint32_t>(text.size()));
    std::memcpy(out, text.data(), text.size());
    out += text.size();
}

void encode(std::byte*& out, const Value& value)
{
    put(out, static_cast<std::uint8_t>(value.index()));
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                putText(out, v);
            else if constexpr (std::is_same_v<T, Decimal>)
                putText(out, v.text());
            else if constexpr (std::is_same_v<T, Date>)
                put(out, v.days);
            else if constexpr (std::is_same_v<T, Time>)
                put(out, v.milliseconds);
            else if constexpr (!std::is_same_v<T, std::monostate>)
                put(out, v);
        },
        value);
}

std::string getText(const std::byte*& in)
{
    const auto length = get<std::uint32_t>(in);
    std::string text(reinterpret_cast<const char*>(in), length);
    in += length;
    return text;
}

Value decode(const std::byte* in)
{
    switch (get<std::uint8_t>(in)) {
    case 1:
        return get<std::int64_t>(in);
    case 2:
        return get<double>(in);
    case 3:
        return get<bool>(in);
    case 4:
        return getText(in);
    case 5: {
        // The text was written from a Decimal, so it reads back as the same number.
        Result<Decimal> number = Decimal::parse(getText(in));
        assert(number && "a packed decimal reads back");
        return number ? Value{std::move(*number)} : Value{};
    }
    case 6:
        return Date{get<std::int32_t>(in)};
    case 7:
        return Time{get<std::int32_t>(in)};
    case 8:
        return DateTime{get<double>(in)};
    default:
        return Value{};
    }
}

} // namespace

RowValues RowValues::packed(const std::vector<Value>& values)
{
    const std::size_t words = (values.size() + 63) / 64;
    std::size_t cells = 0;
    std::size_t cellBytes = 0;
    for (const Value& value : values) {
        if (!dataset::isNull(value)) {
            ++cells;
            cellBytes += 1 + payloadSize(value);
        }
    }
    const std::size_t blockSize =
        words * sizeof(std::uint64_t) + cells * sizeof(std::uint32_t) + cellBytes;

    RowValues row;
    row.m_size = static_cast<std::uint32_t>(values.size());
    row.m_blockSize = static_cast<std::uint32_t>(blockSize);
    row.m_cells = static_cast<std::uint32_t>(cells);
    row.m_block = std::make_unique_for_overwrite<std::byte[]>(blockSize == 0 ? 1 : blockSize);
    std::byte* bits = row.m_block.get();
    std::byte* offsets = bits + words * sizeof(std::uint64_t);
    std::byte* const firstCell = offsets + cells * sizeof(std::uint32_t);
    std::byte* out = firstCell;
    for (std::size_t w = 0; w < words; ++w) {
        std::uint64_t word = 0;
        for (std::size_t f = w * 64; f < values.size() && f < (w + 1) * 64; ++f) {
            if (dataset::isNull(values[f]))
                continue;
            word |= std::uint64_t{1} << (f % 64);
            put(offsets, static_cast<std::uint32_t>(out - firstCell));
            encode(out, values[f]);
        }
        put(bits, word);
    }
    return row;
}

RowValues::RowValues(const RowValues& other)
    : m_values(other.m_values),
      m_size(other.m_size),
      m_blockSize(other.m_blockSize),
      m_cells(other.m_cells)
{
    if (other.m_block) {
        m_block = std::make_unique_for_overwrite<std::byte[]>(m_blockSize == 0 ? 1 : m_blockSize);
        std::memcpy(m_block.get(), other.m_block.get(), m_blockSize);
    }
}

RowValues& RowValues::operator=(const RowValues& other)
{
    if (this != &other)
        *this = RowValues(other);
    return *this;
}

const std::byte* RowValues::cell(std::size_t field) const
{
    // The cell's rank among the fields holding a value picks its offset.
    const std::byte* bits = m_block.get();
    std::size_t rank = 0;
    for (std::size_t w = 0; w < field / 64; ++w)
        rank += static_cast<std::size_t>(std::popcount(get<std::uint64_t>(bits)));
    const std::uint64_t below = (std::uint64_t{1} << (field % 64)) - 1;
    rank += static_cast<std::size_t>(std::popcount(get<std::uint64_t>(bits) & below));

    const std::byte* offsets = m_block.get() + bitmapWords() * sizeof(std::uint64_t);
    const std::byte* offset = offsets + rank * sizeof(std::uint32_t);
    return offsets + m_cells * sizeof(std::uint32_t) + get<std::uint32_t>(offset);
}

bool RowValues::isNull(std::size_t field) const
{
    if (!m_block)
        return field >= m_values.size() || dataset::isNull(m_values[field]);
    if (field >= m_size)
        return true;
    const std::byte* bits = m_block.get() + field / 64 * sizeof(std::uint64_t);
    return ((get<std::uint64_t>(bits) >> (field % 64)) & 1) == 0;
}

Value RowValues::operator[](std::size_t field) const
{
    if (!m_block)
        return field < m_values.size() ? m_values[field] : Value{};
    if (isNull(field))
        return Value{};
    return decode(cell(field));
}

Value RowValues::at(std::size_t field) const
{
    if (field >= size())
        throw std::out_of_range("field " + std::to_string(field) + " of a row of " +
                                std::to_string(size()));
    return (*this)[field];
}

std::vector<Value> RowValues::unpacked() const
{
    if (!m_block)
        return m_values;
    // The cells lie in field order: the k-th field holding a value has the k-th offset.
    const std::byte* offsets = m_block.get() + bitmapWords() * sizeof(std::uint64_t);
    const std::byte* firstCell = offsets + m_cells * sizeof(std::uint32_t);
    std::vector<Value> values(m_size);
    for (std::size_t f = 0; f < m_size; ++f) {
        if (!isNull(f))
            values[f] = decode(firstCell + get<std::uint32_t>(offsets));
    }
    return values;
}

void RowValues::unpack()
{
    if (m_block) {
        m_values = unpacked();
        m_block.reset();
    }
}

void RowValues::set(std::size_t field, Value value)
{
    unpack();
    if (field >= m_values.size())
        m_values.resize(field + 1);
    m_values[field] = std::move(value);
}

void RowValues::resize(std::size_t fieldCount)
{
    const bool wasPacked = isPacked();
    unpack();
    m_values.resize(fieldCount);
    if (wasPacked)
        pack();
}

void RowValues::pack()
{
    if (m_block)
        return;
    *this = packed(m_values);
}

} // namespace platform::dataset
