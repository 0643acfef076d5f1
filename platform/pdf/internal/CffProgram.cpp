#include "platform/pdf/internal/CffProgram.h"

#include <map>

namespace platform {

namespace {

constexpr int kOpCharset = 15;
constexpr int kOpEncoding = 16;
constexpr int kOpCharStrings = 17;
constexpr int kOpPrivate = 18;
constexpr int kOpSubrs = 19;
constexpr int kOpFdArray = 1236;
constexpr int kOpFdSelect = 1237;
constexpr int kTwoByteOps = 1200;

std::optional<std::uint32_t> readBig(std::string_view data, std::size_t at, std::size_t width)
{
    if (at > data.size() || width > data.size() - at)
        return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value = (value << 8) | static_cast<unsigned char>(data[at + i]);
    return value;
}

struct IndexView {
    std::vector<std::string_view> items;
    std::size_t end = 0;
};

std::optional<IndexView> readIndex(std::string_view data, std::size_t at)
{
    const auto count = readBig(data, at, 2);
    if (!count)
        return std::nullopt;
    IndexView index;
    if (*count == 0) {
        index.end = at + 2;
        return index;
    }
    const auto offSize = readBig(data, at + 2, 1);
    if (!offSize || *offSize < 1 || *offSize > 4)
        return std::nullopt;
    const std::size_t offsets = at + 3;
    const std::size_t dataStart = offsets + (*count + 1) * *offSize - 1;
    auto previous = readBig(data, offsets, *offSize);
    if (!previous || *previous != 1)
        return std::nullopt;
    index.items.reserve(*count);
    for (std::uint32_t i = 1; i <= *count; ++i) {
        const auto next = readBig(data, offsets + i * *offSize, *offSize);
        if (!next || *next < *previous || dataStart + *next > data.size())
            return std::nullopt;
        index.items.push_back(data.substr(dataStart + *previous, *next - *previous));
        previous = next;
    }
    index.end = dataStart + *previous;
    return index;
}

template <class Items> std::string writeIndex(const Items& items)
{
    std::string out;
    const std::size_t count = items.size();
    out.push_back(static_cast<char>(count >> 8));
    out.push_back(static_cast<char>(count & 0xFF));
    if (count == 0)
        return out;
    std::size_t total = 1;
    for (const auto& item : items)
        total += item.size();
    const int offSize = total <= 0xFF ? 1 : total <= 0xFFFF ? 2 : total <= 0xFFFFFF ? 3 : 4;
    out.push_back(static_cast<char>(offSize));
    std::size_t offset = 1;
    const auto put = [&](std::size_t value) {
        for (int shift = 8 * (offSize - 1); shift >= 0; shift -= 8)
            out.push_back(static_cast<char>((value >> shift) & 0xFF));
    };
    put(offset);
    for (const auto& item : items) {
        offset += item.size();
        put(offset);
    }
    for (const auto& item : items)
        out.append(item.data(), item.size());
    return out;
}

// The byte length of a DICT operand starting at p, 0 when the byte starts none.
std::size_t operandLength(std::string_view data, std::size_t p)
{
    const auto b = static_cast<unsigned char>(data[p]);
    if (b == 28)
        return 3;
    if (b == 29)
        return 5;
    if (b >= 32 && b <= 246)
        return 1;
    if (b >= 247 && b <= 254)
        return 2;
    if (b != 30)
        return 0;
    for (std::size_t q = p + 1; q < data.size(); ++q) {
        const auto nibbles = static_cast<unsigned char>(data[q]);
        if ((nibbles & 0x0F) == 0x0F || (nibbles & 0xF0) == 0xF0)
            return q - p + 1;
    }
    return 0;
}

std::optional<CffProgram::Dict> parseDict(std::string_view data)
{
    CffProgram::Dict dict;
    std::size_t start = 0;
    for (std::size_t p = 0; p < data.size();) {
        const auto b = static_cast<unsigned char>(data[p]);
        if (b <= 21) {
            CffProgram::DictEntry entry;
            entry.operands = data.substr(start, p - start);
            if (b == kCffEscape) {
                if (p + 1 >= data.size())
                    return std::nullopt;
                entry.op = kTwoByteOps + static_cast<unsigned char>(data[p + 1]);
                p += 2;
            } else {
                entry.op = b;
                ++p;
            }
            dict.push_back(entry);
            start = p;
            continue;
        }
        const std::size_t length = operandLength(data, p);
        if (length == 0 || length > data.size() - p)
            return std::nullopt;
        p += length;
    }
    return dict;
}

// The integer operands of an entry; nullopt when one is a real number.
std::optional<std::vector<std::int64_t>> integers(std::string_view operands)
{
    std::vector<std::int64_t> values;
    for (std::size_t p = 0; p < operands.size();) {
        const auto b = static_cast<unsigned char>(operands[p]);
        const auto u = [&](std::size_t i) { return static_cast<unsigned char>(operands[p + i]); };
        const std::size_t length = operandLength(operands, p);
        if (length == 0 || length > operands.size() - p || b == 30)
            return std::nullopt;
        if (b == 28)
            values.push_back(static_cast<std::int16_t>((u(1) << 8) | u(2)));
        else if (b == 29)
            values.push_back(static_cast<std::int32_t>((std::uint32_t(u(1)) << 24) |
                                                       (std::uint32_t(u(2)) << 16) |
                                                       (std::uint32_t(u(3)) << 8) | u(4)));
        else if (b <= 246)
            values.push_back(b - 139);
        else if (b <= 250)
            values.push_back((b - 247) * 256 + u(1) + 108);
        else
            values.push_back(-(b - 251) * 256 - u(1) - 108);
        p += length;
    }
    return values;
}

const CffProgram::DictEntry* findEntry(const CffProgram::Dict& dict, int op)
{
    for (const CffProgram::DictEntry& entry : dict) {
        if (entry.op == op)
            return &entry;
    }
    return nullptr;
}

std::optional<std::vector<std::int64_t>> entryValues(const CffProgram::Dict& dict, int op,
                                                     std::size_t count)
{
    const CffProgram::DictEntry* entry = findEntry(dict, op);
    if (!entry)
        return std::nullopt;
    auto values = integers(entry->operands);
    if (!values || values->size() != count)
        return std::nullopt;
    return values;
}

// A DICT written again; the operands of the replaced operators as 32-bit integers, so its
// length does not depend on their values.
using Replacements = std::map<int, std::vector<std::int64_t>>;
std::string encodeDict(const CffProgram::Dict& dict, const Replacements& replacements)
{
    std::string out;
    for (const CffProgram::DictEntry& entry : dict) {
        const auto replaced = replacements.find(entry.op);
        if (replaced == replacements.end()) {
            out.append(entry.operands.data(), entry.operands.size());
        } else {
            for (const std::int64_t value : replaced->second) {
                const auto v = static_cast<std::uint32_t>(value);
                out.push_back(29);
                for (int shift = 24; shift >= 0; shift -= 8)
                    out.push_back(static_cast<char>((v >> shift) & 0xFF));
            }
        }
        if (entry.op >= kTwoByteOps) {
            out.push_back(static_cast<char>(kCffEscape));
            out.push_back(static_cast<char>(entry.op - kTwoByteOps));
        } else {
            out.push_back(static_cast<char>(entry.op));
        }
    }
    return out;
}

std::optional<std::size_t> charsetLength(std::string_view data, std::size_t at, std::size_t glyphs)
{
    const auto format = readBig(data, at, 1);
    if (!format || glyphs == 0)
        return std::nullopt;
    if (*format == 0)
        return 1 + 2 * (glyphs - 1);
    if (*format != 1 && *format != 2)
        return std::nullopt;
    const std::size_t countWidth = *format == 1 ? 1 : 2;
    std::size_t covered = 0;
    std::size_t p = at + 1;
    while (covered < glyphs - 1) {
        const auto left = readBig(data, p + 2, countWidth);
        if (!left)
            return std::nullopt;
        covered += *left + 1;
        p += 2 + countWidth;
    }
    return p - at;
}

std::optional<std::size_t> encodingLength(std::string_view data, std::size_t at)
{
    const auto format = readBig(data, at, 1);
    const auto count = readBig(data, at + 1, 1);
    if (!format || !count)
        return std::nullopt;
    std::size_t length = 0;
    if ((*format & 0x7F) == 0)
        length = 2 + *count;
    else if ((*format & 0x7F) == 1)
        length = 2 + 2 * *count;
    else
        return std::nullopt;
    if ((*format & 0x80) != 0) {
        const auto supplements = readBig(data, at + length, 1);
        if (!supplements)
            return std::nullopt;
        length += 1 + 3 * *supplements;
    }
    return length;
}

} // namespace

std::optional<CffProgram> CffProgram::parse(std::string bytes)
{
    CffProgram program;
    program.m_bytes = std::make_shared<const std::string>(std::move(bytes));
    const std::string_view data = *program.m_bytes;
    const auto headerSize = readBig(data, 2, 1);
    if (!headerSize || *headerSize < 4)
        return std::nullopt;
    const auto names = readIndex(data, *headerSize);
    if (!names)
        return std::nullopt;
    program.m_head = data.substr(0, names->end);
    const auto topDicts = readIndex(data, names->end);
    if (!topDicts || topDicts->items.size() != 1)
        return std::nullopt;
    auto topDict = parseDict(topDicts->items.front());
    if (!topDict)
        return std::nullopt;
    program.m_topDict = std::move(*topDict);
    const auto strings = readIndex(data, topDicts->end);
    if (!strings)
        return std::nullopt;
    program.m_strings = data.substr(topDicts->end, strings->end - topDicts->end);
    const auto globalSubrs = readIndex(data, strings->end);
    if (!globalSubrs)
        return std::nullopt;
    program.m_globalSubrs = globalSubrs->items;
    if (!program.readSections())
        return std::nullopt;
    return program;
}

bool CffProgram::readSections()
{
    const std::string_view data = *m_bytes;
    const auto charStrings = entryValues(m_topDict, kOpCharStrings, 1);
    if (!charStrings || (*charStrings)[0] < 0)
        return false;
    const auto charstringIndex = readIndex(data, static_cast<std::size_t>((*charStrings)[0]));
    if (!charstringIndex || charstringIndex->items.empty())
        return false;
    m_charstrings = charstringIndex->items;
    const auto start = static_cast<std::size_t>((*charStrings)[0]);
    m_charstringIndex = data.substr(start, charstringIndex->end - start);
    const std::size_t glyphs = m_charstrings.size();

    if (const auto charset = entryValues(m_topDict, kOpCharset, 1); charset && (*charset)[0] > 2) {
        const auto at = static_cast<std::size_t>((*charset)[0]);
        const auto length = charsetLength(data, at, glyphs);
        if (!length || at + *length > data.size())
            return false;
        m_charset = data.substr(at, *length);
    }
    if (const auto encoding = entryValues(m_topDict, kOpEncoding, 1);
        encoding && (*encoding)[0] > 1) {
        const auto at = static_cast<std::size_t>((*encoding)[0]);
        const auto length = encodingLength(data, at);
        if (!length || at + *length > data.size())
            return false;
        m_encoding = data.substr(at, *length);
    }

    const auto fdArray = entryValues(m_topDict, kOpFdArray, 1);
    if (!fdArray)
        return readPrivate(m_topDict);
    const auto fontDicts = readIndex(data, static_cast<std::size_t>((*fdArray)[0]));
    const auto fdSelect = entryValues(m_topDict, kOpFdSelect, 1);
    if (!fontDicts || !fdSelect || fontDicts->items.empty())
        return false;
    for (std::string_view bytes : fontDicts->items) {
        auto dict = parseDict(bytes);
        if (!dict || !readPrivate(*dict))
            return false;
        m_fontDicts.push_back(std::move(*dict));
    }
    const auto at = static_cast<std::size_t>((*fdSelect)[0]);
    const auto format = readBig(data, at, 1);
    if (!format)
        return false;
    m_fdSelect.assign(glyphs, 0);
    if (*format == 0) {
        for (std::size_t g = 0; g < glyphs; ++g) {
            const auto fd = readBig(data, at + 1 + g, 1);
            if (!fd || *fd >= m_fontDicts.size())
                return false;
            m_fdSelect[g] = static_cast<std::uint8_t>(*fd);
        }
        m_fdSelectBytes = data.substr(at, 1 + glyphs);
        return true;
    }
    const auto ranges = readBig(data, at + 1, 2);
    if (*format != 3 || !ranges)
        return false;
    for (std::uint32_t r = 0; r < *ranges; ++r) {
        const std::size_t record = at + 3 + 3 * r;
        const auto first = readBig(data, record, 2);
        const auto fd = readBig(data, record + 2, 1);
        const auto next = readBig(data, record + 3, 2);
        if (!first || !fd || !next || *fd >= m_fontDicts.size() || *first > *next)
            return false;
        for (std::size_t g = *first; g < *next && g < glyphs; ++g)
            m_fdSelect[g] = static_cast<std::uint8_t>(*fd);
    }
    m_fdSelectBytes = data.substr(at, 3 + 3 * std::size_t(*ranges) + 2);
    return m_fdSelectBytes.size() == 3 + 3 * std::size_t(*ranges) + 2;
}

bool CffProgram::readPrivate(const Dict& owner)
{
    const std::string_view data = *m_bytes;
    Private priv;
    const auto where = entryValues(owner, kOpPrivate, 2);
    if (!where) {
        m_privates.push_back(std::move(priv));
        return findEntry(owner, kOpPrivate) == nullptr;
    }
    const std::int64_t size = (*where)[0];
    const std::int64_t offset = (*where)[1];
    if (size < 0 || offset < 0 || static_cast<std::size_t>(offset + size) > data.size())
        return false;
    auto dict = parseDict(data.substr(static_cast<std::size_t>(offset),
                                      static_cast<std::size_t>(size)));
    if (!dict)
        return false;
    priv.dict = std::move(*dict);
    if (const auto subrs = entryValues(priv.dict, kOpSubrs, 1)) {
        const auto index = readIndex(data, static_cast<std::size_t>(offset + (*subrs)[0]));
        if (!index)
            return false;
        priv.hasSubrs = true;
        priv.subrs = index->items;
    }
    m_privates.push_back(std::move(priv));
    return true;
}

std::size_t CffProgram::fontDictOf(std::size_t glyph) const
{
    return m_fdSelect.empty() ? 0 : m_fdSelect.at(glyph);
}

std::optional<std::size_t> CffProgram::glyphForCid(std::uint32_t cid) const
{
    if (m_fontDicts.empty() || m_charset.empty() || cid == 0)
        return cid < glyphCount() ? std::optional<std::size_t>(cid) : std::nullopt;
    const std::string_view data = m_charset;
    const auto format = readBig(data, 0, 1);
    std::size_t glyph = 1;
    if (format && *format == 0) {
        for (std::size_t p = 1; glyph < glyphCount(); ++glyph, p += 2) {
            if (readBig(data, p, 2) == cid)
                return glyph;
        }
        return std::nullopt;
    }
    const std::size_t countWidth = format && *format == 1 ? 1 : 2;
    for (std::size_t p = 1; glyph < glyphCount(); p += 2 + countWidth) {
        const auto first = readBig(data, p, 2);
        const auto left = readBig(data, p + 2, countWidth);
        if (!first || !left)
            return std::nullopt;
        if (cid >= *first && cid <= *first + *left)
            return glyph + (cid - *first);
        glyph += *left + 1;
    }
    return std::nullopt;
}

std::string CffProgram::withSubrs(const std::vector<std::string>& globalSubrs,
                                  const std::vector<std::vector<std::string>>& localSubrs) const
{
    std::vector<std::string> subrIndexes;
    for (const std::vector<std::string>& subrs : localSubrs)
        subrIndexes.push_back(writeIndex(subrs));
    return rebuilt(writeIndex(globalSubrs), subrIndexes);
}

// The sections follow each other as cairo and most writers place them: header, names, top
// dict, strings, global subroutines, encoding, charset, FDSelect, glyphs, font dicts, then
// each private dict with its subroutines right behind it.
std::string CffProgram::rebuilt(const std::string& globalIndex,
                                const std::vector<std::string>& subrIndexes) const
{
    const bool cid = !m_fontDicts.empty();
    const auto privateReplacement = [](std::int64_t size, std::int64_t offset) {
        return Replacements{{kOpPrivate, {size, offset}}};
    };
    // First the sizes, with every offset written in five bytes, then the offsets.
    std::vector<std::size_t> privateSizes;
    for (std::size_t i = 0; i < m_privates.size(); ++i) {
        const Replacements subrs =
            m_privates[i].hasSubrs ? Replacements{{kOpSubrs, {0}}} : Replacements{};
        privateSizes.push_back(encodeDict(m_privates[i].dict, subrs).size());
    }
    Replacements top{{kOpCharStrings, {0}}};
    if (!m_charset.empty())
        top[kOpCharset] = {0};
    if (!m_encoding.empty())
        top[kOpEncoding] = {0};
    if (cid) {
        top[kOpFdArray] = {0};
        top[kOpFdSelect] = {0};
    } else if (findEntry(m_topDict, kOpPrivate)) {
        top[kOpPrivate] = {0, 0};
    }
    const std::size_t topIndexSize = writeIndex(std::vector{encodeDict(m_topDict, top)}).size();
    std::size_t at = m_head.size() + topIndexSize + m_strings.size() + globalIndex.size();
    const std::size_t encodingAt = at;
    at += m_encoding.size();
    const std::size_t charsetAt = at;
    at += m_charset.size();
    const std::size_t fdSelectAt = at;
    at += m_fdSelectBytes.size();
    const std::size_t charstringsAt = at;
    at += m_charstringIndex.size();
    const std::size_t fdArrayAt = at;
    std::vector<std::string> fontDicts(m_fontDicts.size());
    for (std::size_t i = 0; i < m_fontDicts.size(); ++i)
        fontDicts[i] = encodeDict(m_fontDicts[i], privateReplacement(0, 0));
    at += cid ? writeIndex(fontDicts).size() : 0;
    std::vector<std::size_t> privateAt;
    for (std::size_t i = 0; i < m_privates.size(); ++i) {
        privateAt.push_back(at);
        at += privateSizes[i] + (m_privates[i].hasSubrs ? subrIndexes.at(i).size() : 0);
    }

    const auto sizeOf = [&](std::size_t i) { return static_cast<std::int64_t>(privateSizes[i]); };
    top[kOpCharStrings] = {static_cast<std::int64_t>(charstringsAt)};
    if (!m_charset.empty())
        top[kOpCharset] = {static_cast<std::int64_t>(charsetAt)};
    if (!m_encoding.empty())
        top[kOpEncoding] = {static_cast<std::int64_t>(encodingAt)};
    if (cid) {
        top[kOpFdArray] = {static_cast<std::int64_t>(fdArrayAt)};
        top[kOpFdSelect] = {static_cast<std::int64_t>(fdSelectAt)};
    } else if (top.count(kOpPrivate) != 0) {
        top[kOpPrivate] = {sizeOf(0), static_cast<std::int64_t>(privateAt[0])};
    }
    std::string out(m_head);
    out += writeIndex(std::vector{encodeDict(m_topDict, top)});
    out += m_strings;
    out += globalIndex;
    out += m_encoding;
    out += m_charset;
    out += m_fdSelectBytes;
    out += m_charstringIndex;
    if (cid) {
        for (std::size_t i = 0; i < m_fontDicts.size(); ++i) {
            const bool hasPrivate = findEntry(m_fontDicts[i], kOpPrivate) != nullptr;
            const Replacements where =
                hasPrivate ? privateReplacement(sizeOf(i), static_cast<std::int64_t>(privateAt[i]))
                           : Replacements{};
            fontDicts[i] = encodeDict(m_fontDicts[i], where);
        }
        out += writeIndex(fontDicts);
    }
    for (std::size_t i = 0; i < m_privates.size(); ++i) {
        const Replacements subrs =
            m_privates[i].hasSubrs ? Replacements{{kOpSubrs, {sizeOf(i)}}} : Replacements{};
        out += encodeDict(m_privates[i].dict, subrs);
        if (m_privates[i].hasSubrs)
            out += subrIndexes.at(i);
    }
    return out;
}

} // namespace platform
