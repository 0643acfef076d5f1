#include "layout/internal/BrokenLines.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace layout {

namespace {

// Keys as looked up and as kept have the same fields.
template <class K> std::size_t hashOfKey(const K& key)
{
    const platform::FontDesc& font = key.font;
    std::size_t hash = std::hash<std::string_view>{}(key.text);
    for (const std::size_t value :
         {std::hash<std::string_view>{}(font.face), static_cast<std::size_t>(font.charset),
          static_cast<std::size_t>(font.height), static_cast<std::size_t>(font.weight),
          static_cast<std::size_t>(font.italic) * 2 + static_cast<std::size_t>(font.underline),
          static_cast<std::size_t>(key.avail), static_cast<std::size_t>(key.folgeEinzug),
          std::bit_cast<std::size_t>(key.mindestZeilenabstand)})
        hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

template <class A, class B> bool sameKey(const A& a, const B& b)
{
    return a.avail == b.avail && a.folgeEinzug == b.folgeEinzug &&
           std::bit_cast<std::uint64_t>(a.mindestZeilenabstand) ==
               std::bit_cast<std::uint64_t>(b.mindestZeilenabstand) &&
           std::string_view(a.text) == std::string_view(b.text) && a.font == b.font;
}

} // namespace

std::size_t BrokenLines::Hash::operator()(const Key& key) const
{
    return hashOfKey(key);
}

std::size_t BrokenLines::Hash::operator()(const KeptKey& key) const
{
    return hashOfKey(key);
}

bool BrokenLines::Equal::operator()(const KeptKey& a, const KeptKey& b) const
{
    return sameKey(a, b);
}

bool BrokenLines::Equal::operator()(const Key& a, const KeptKey& b) const
{
    return sameKey(a, b);
}

const BrokenText* BrokenLines::find(const Key& key) const
{
    if (m_texts.empty())
        return nullptr;
    const auto found = m_texts.find(key);
    return found == m_texts.end() ? nullptr : &found->second;
}

void BrokenLines::keep(const Key& key, BrokenText lines)
{
    if (m_texts.size() >= kMaxTexts)
        return;
    const auto [kept, added] =
        m_texts.emplace(KeptKey{key.font, key.avail, key.folgeEinzug, key.mindestZeilenabstand,
                                std::string(key.text)},
                        std::move(lines));
    if (!added || !kept->second.shaped)
        return;
    // The map's elements stay where they are while others are added.
    m_shapedOrder.push_back(&kept->second);
    m_shapedBytes += kept->second.shaped->text().size();
    while (m_shapedOrder.size() > kMaxShapedTexts || m_shapedBytes > kMaxShapedBytes) {
        BrokenText& oldest = *m_shapedOrder.front();
        m_shapedOrder.pop_front();
        m_shapedBytes -= oldest.shaped->text().size();
        oldest.shaped.reset();
    }
}

void BrokenLines::clear()
{
    m_texts.clear();
    m_shapedOrder.clear();
    m_shapedBytes = 0;
}

} // namespace layout
