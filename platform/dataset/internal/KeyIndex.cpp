#include "platform/dataset/internal/KeyIndex.h"

#include "platform/dataset/internal/Unicode.h"

#include <cmath>
#include <functional>
#include <utility>

namespace platform::dataset::internal {

namespace {

std::size_t combine(std::size_t seed, std::size_t value)
{
    return seed ^ (value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}

// Numbers compare by value across their kinds: all hash as the double they compare as.
std::optional<std::size_t> numberHash(double number)
{
    if (std::isnan(number))
        return std::nullopt;
    return std::hash<double>{}(number == 0 ? 0.0 : number);
}

std::optional<std::size_t> valueHash(const Value& value, bool caseInsensitive)
{
    struct Visitor {
        bool caseInsensitive;
        std::optional<std::size_t> operator()(std::monostate) const { return 0x5A5A; }
        std::optional<std::size_t> operator()(std::int64_t v) const
        {
            return numberHash(static_cast<double>(v));
        }
        std::optional<std::size_t> operator()(double v) const { return numberHash(v); }
        std::optional<std::size_t> operator()(const Decimal& v) const
        {
            return numberHash(v.toDouble());
        }
        std::optional<std::size_t> operator()(bool v) const { return v ? 1 : 2; }
        std::optional<std::size_t> operator()(const std::string& v) const
        {
            return caseInsensitive ? hashFolded(v) : std::hash<std::string>{}(v);
        }
        std::optional<std::size_t> operator()(const Date& v) const
        {
            return std::hash<std::int32_t>{}(v.days);
        }
        std::optional<std::size_t> operator()(const Time& v) const
        {
            return std::hash<std::int32_t>{}(v.milliseconds);
        }
        std::optional<std::size_t> operator()(const DateTime& v) const
        {
            return numberHash(v.milliseconds);
        }
    };
    return std::visit(Visitor{caseInsensitive}, value);
}

} // namespace

std::optional<std::size_t> KeyIndex::hashOf(const std::vector<KeyField>& key,
                                            const std::vector<Value>& values)
{
    std::size_t hash = 0;
    for (const KeyField& part : key) {
        const std::optional<std::size_t> h = valueHash(values[part.field], part.caseInsensitive);
        if (!h)
            return std::nullopt;
        hash = combine(hash, *h);
    }
    return hash;
}

KeyIndex::KeyIndex(std::vector<KeyField> key, const std::vector<Row>& rows) : m_key(std::move(key))
{
    m_rowsByHash.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
        add(rows, r);
}

void KeyIndex::add(const std::vector<Row>& rows, std::size_t position)
{
    std::vector<Value> values(rows[position].values.size());
    for (const KeyField& part : m_key)
        values[part.field] = rows[position].values[part.field];
    insert(values, position);
}

void KeyIndex::insert(const std::vector<Value>& values, std::size_t position)
{
    if (const std::optional<std::size_t> hash = hashOf(m_key, values))
        m_rowsByHash.emplace(*hash, position);
    else
        m_unhashable.push_back(position);
    ++m_count;
}

std::vector<std::size_t> KeyIndex::candidates(const std::vector<Value>& values) const
{
    const std::optional<std::size_t> hash = hashOf(m_key, values);
    std::vector<std::size_t> out;
    if (!hash) {
        // A value equal to anything: every row is a candidate.
        out.resize(m_count);
        for (std::size_t r = 0; r < m_count; ++r)
            out[r] = r;
        return out;
    }
    const auto [first, last] = m_rowsByHash.equal_range(*hash);
    for (auto it = first; it != last; ++it)
        out.push_back(it->second);
    out.insert(out.end(), m_unhashable.begin(), m_unhashable.end());
    return out;
}

} // namespace platform::dataset::internal
