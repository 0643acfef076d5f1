#include "platform/dataset/RowValues.h"

#include <bit>
#include <cassert>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace platform::dataset {

// The block of a packed row: the header, one 64-bit word of bits per 64 fields (a set bit for
// a field holding a value), then for each such field the offset of its cell from the first
// cell, then the cells. Offsets take 16 bits in a block below 64 KB, the usual row, and 32
// bits in a larger one. A cell is the value's alternative index as a byte, then its payload:
// 8 bytes for numbers and DateTime, 4 for Date and Time, 1 for a boolean, and for text, bytes
// and Decimal the length in 7-bit groups (one byte below 128) and the bytes.
namespace {

constexpr std::size_t kShortBlock = 0x10000;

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

std::size_t lengthSize(std::size_t length)
{
    std::size_t bytes = 1;
    for (; length >= 0x80; length >>= 7)
        ++bytes;
    return bytes;
}

std::size_t payloadSize(const Value& value)
{
    return std::visit(
        [](const auto& v) -> std::size_t {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                return lengthSize(v.size()) + v.size();
            else if constexpr (std::is_same_v<T, Decimal>)
                return lengthSize(v.text().size()) + v.text().size();
            else if constexpr (std::is_same_v<T, Date> || std::is_same_v<T, Time>)
                return sizeof(std::int32_t);
            else
                return sizeof v;
        },
        value);
}

void putText(std::byte*& out, const std::string& text)
{
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7)
        put(out, static_cast<std::uint8_t>((length & 0x7F) | 0x80));
    put(out, static_cast<std::uint8_t>(length));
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
    std::size_t length = 0;
    for (unsigned shift = 0;; shift += 7) {
        const auto group = get<std::uint8_t>(in);
        length |= static_cast<std::size_t>(group & 0x7F) << shift;
        if ((group & 0x80) == 0)
            break;
    }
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

std::size_t offsetSize(std::size_t blockSize)
{
    return blockSize < kShortBlock ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
}

void putOffset(std::byte*& out, std::size_t offset, std::size_t size)
{
    if (size == sizeof(std::uint16_t))
        put(out, static_cast<std::uint16_t>(offset));
    else
        put(out, static_cast<std::uint32_t>(offset));
}

std::size_t getOffset(const std::byte*& in, std::size_t size)
{
    return size == sizeof(std::uint16_t) ? get<std::uint16_t>(in) : get<std::uint32_t>(in);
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
    const std::size_t fixedSize = sizeof(Header) + words * sizeof(std::uint64_t) + cellBytes;
    std::size_t blockSize = fixedSize + cells * sizeof(std::uint16_t);
    if (blockSize >= kShortBlock)
        blockSize = fixedSize + cells * sizeof(std::uint32_t);
    const std::size_t offsetBytes = offsetSize(blockSize);

    RowValues row;
    row.m_block = std::make_unique_for_overwrite<std::byte[]>(blockSize);
    std::byte* out = row.m_block.get();
    put(out, Header{static_cast<std::uint32_t>(values.size()), static_cast<std::uint32_t>(cells),
                    static_cast<std::uint32_t>(blockSize)});
    std::byte* bits = out;
    std::byte* offsets = bits + words * sizeof(std::uint64_t);
    std::byte* const firstCell = offsets + cells * offsetBytes;
    out = firstCell;
    for (std::size_t w = 0; w < words; ++w) {
        std::uint64_t word = 0;
        for (std::size_t f = w * 64; f < values.size() && f < (w + 1) * 64; ++f) {
            if (dataset::isNull(values[f]))
                continue;
            word |= std::uint64_t{1} << (f % 64);
            putOffset(offsets, static_cast<std::size_t>(out - firstCell), offsetBytes);
            encode(out, values[f]);
        }
        put(bits, word);
    }
    assert(out == row.m_block.get() + blockSize);
    return row;
}

RowValues::RowValues(const RowValues& other) : m_values(other.m_values)
{
    if (other.m_block) {
        const std::size_t size = other.header().blockSize;
        m_block = std::make_unique_for_overwrite<std::byte[]>(size);
        std::memcpy(m_block.get(), other.m_block.get(), size);
    }
}

RowValues& RowValues::operator=(const RowValues& other)
{
    if (this != &other)
        *this = RowValues(other);
    return *this;
}

RowValues::Header RowValues::header() const
{
    Header header;
    std::memcpy(&header, m_block.get(), sizeof header);
    return header;
}

RowValues::Layout RowValues::layout() const
{
    const Header h = header();
    const std::byte* bits = m_block.get() + sizeof(Header);
    const std::byte* offsets = bits + (h.fields + 63) / 64 * sizeof(std::uint64_t);
    const std::size_t size = offsetSize(h.blockSize);
    return {bits, offsets, size, offsets + h.cells * size};
}

const std::byte* RowValues::cell(std::size_t field) const
{
    // The cell's rank among the fields holding a value picks its offset.
    const Layout l = layout();
    const std::byte* bits = l.bits;
    std::size_t rank = 0;
    for (std::size_t w = 0; w < field / 64; ++w)
        rank += static_cast<std::size_t>(std::popcount(get<std::uint64_t>(bits)));
    const std::uint64_t below = (std::uint64_t{1} << (field % 64)) - 1;
    rank += static_cast<std::size_t>(std::popcount(get<std::uint64_t>(bits) & below));

    const std::byte* offset = l.offsets + rank * l.offsetSize;
    return l.firstCell + getOffset(offset, l.offsetSize);
}

bool RowValues::isNull(std::size_t field) const
{
    if (!m_block)
        return field >= m_values.size() || dataset::isNull(m_values[field]);
    if (field >= header().fields)
        return true;
    const std::byte* bits = m_block.get() + sizeof(Header) + field / 64 * sizeof(std::uint64_t);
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
    const Layout l = layout();
    const std::byte* bits = l.bits;
    const std::byte* offsets = l.offsets;
    std::vector<Value> values(header().fields);
    std::uint64_t word = 0;
    for (std::size_t f = 0; f < values.size(); ++f) {
        if (f % 64 == 0)
            word = get<std::uint64_t>(bits);
        if ((word >> (f % 64)) & 1)
            values[f] = decode(l.firstCell + getOffset(offsets, l.offsetSize));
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
