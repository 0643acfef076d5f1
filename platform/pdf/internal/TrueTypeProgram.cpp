#include "platform/pdf/internal/TrueTypeProgram.h"

namespace platform {

namespace {

// Big-endian reads within a window of the program; out-of-range reads fail.
class Window {
public:
    Window(std::string_view bytes, std::size_t offset, std::size_t length)
    {
        if (offset <= bytes.size() && length <= bytes.size() - offset)
            m_bytes = bytes.substr(offset, length);
    }
    std::optional<std::uint32_t> u8(std::size_t at) const { return read(at, 1); }
    std::optional<std::uint32_t> u16(std::size_t at) const { return read(at, 2); }
    std::optional<std::uint32_t> u32(std::size_t at) const { return read(at, 4); }
    std::size_t size() const { return m_bytes.size(); }
    Window sub(std::size_t offset, std::size_t length) const
    {
        return Window(m_bytes, offset, length);
    }
    Window from(std::size_t offset) const
    {
        return offset <= m_bytes.size() ? sub(offset, m_bytes.size() - offset) : Window({}, 0, 0);
    }

private:
    std::optional<std::uint32_t> read(std::size_t at, std::size_t width) const
    {
        if (at > m_bytes.size() || width > m_bytes.size() - at)
            return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < width; ++i)
            value = (value << 8) | static_cast<unsigned char>(m_bytes[at + i]);
        return value;
    }
    std::string_view m_bytes;
};

struct TableRecord {
    std::size_t offset = 0;
    std::size_t length = 0;
};

std::optional<TableRecord> findTable(const Window& file, std::string_view tag)
{
    const auto count = file.u16(4);
    if (!count)
        return std::nullopt;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const std::size_t record = 12 + 16 * static_cast<std::size_t>(i);
        const auto name = file.u32(record);
        const auto offset = file.u32(record + 8);
        const auto length = file.u32(record + 12);
        if (!name || !offset || !length)
            return std::nullopt;
        const std::uint32_t wanted = (std::uint32_t(std::uint8_t(tag[0])) << 24) |
                                     (std::uint32_t(std::uint8_t(tag[1])) << 16) |
                                     (std::uint32_t(std::uint8_t(tag[2])) << 8) |
                                     std::uint32_t(std::uint8_t(tag[3]));
        if (*name == wanted)
            return TableRecord{*offset, *length};
    }
    return std::nullopt;
}

std::optional<std::uint16_t> nonZero(std::optional<std::uint32_t> glyph)
{
    if (!glyph || *glyph == 0 || *glyph > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(*glyph);
}

std::optional<std::uint16_t> lookupFormat0(const Window& t, std::uint32_t code)
{
    if (code > 255)
        return std::nullopt;
    return nonZero(t.u8(6 + code));
}

std::optional<std::uint16_t> lookupFormat4(const Window& t, std::uint32_t code)
{
    const auto doubleCount = t.u16(6);
    if (!doubleCount || code > 0xFFFF)
        return std::nullopt;
    const std::size_t segments = *doubleCount / 2;
    const std::size_t ends = 14, starts = ends + 2 * segments + 2;
    const std::size_t deltas = starts + 2 * segments, ranges = deltas + 2 * segments;
    for (std::size_t i = 0; i < segments; ++i) {
        const auto end = t.u16(ends + 2 * i);
        if (!end)
            return std::nullopt;
        if (code > *end)
            continue;
        const auto start = t.u16(starts + 2 * i);
        const auto delta = t.u16(deltas + 2 * i);
        const auto range = t.u16(ranges + 2 * i);
        if (!start || !delta || !range || code < *start)
            return std::nullopt;
        if (*range == 0)
            return nonZero((code + *delta) & 0xFFFF);
        const auto glyph = t.u16(ranges + 2 * i + *range + 2 * (code - *start));
        if (!glyph || *glyph == 0)
            return std::nullopt;
        return nonZero((*glyph + *delta) & 0xFFFF);
    }
    return std::nullopt;
}

std::optional<std::uint16_t> lookupFormat6(const Window& t, std::uint32_t code)
{
    const auto first = t.u16(6);
    const auto count = t.u16(8);
    if (!first || !count || code < *first || code - *first >= *count)
        return std::nullopt;
    return nonZero(t.u16(10 + 2 * (code - *first)));
}

std::optional<std::uint16_t> lookupFormat12(const Window& t, std::uint32_t code)
{
    const auto groups = t.u32(12);
    if (!groups)
        return std::nullopt;
    for (std::uint32_t i = 0; i < *groups; ++i) {
        const std::size_t group = 16 + 12 * static_cast<std::size_t>(i);
        const auto start = t.u32(group);
        const auto end = t.u32(group + 4);
        const auto glyph = t.u32(group + 8);
        if (!start || !end || !glyph)
            return std::nullopt;
        if (code >= *start && code <= *end)
            return nonZero(*glyph + (code - *start));
    }
    return std::nullopt;
}

} // namespace

std::optional<TrueTypeProgram> TrueTypeProgram::parse(std::string_view bytes)
{
    TrueTypeProgram program;
    program.m_bytes = bytes;
    const Window file(program.m_bytes, 0, program.m_bytes.size());
    const auto version = file.u32(0);
    if (!version || (*version != 0x00010000 && *version != 0x74727565)) // 1.0 or 'true'
        return std::nullopt;
    const auto head = findTable(file, "head");
    const auto maxp = findTable(file, "maxp");
    const auto hhea = findTable(file, "hhea");
    const auto hmtx = findTable(file, "hmtx");
    if (!head || !maxp || !hhea || !hmtx)
        return std::nullopt;
    const auto unitsPerEm = file.sub(head->offset, head->length).u16(18);
    const auto glyphs = file.sub(maxp->offset, maxp->length).u16(4);
    const auto metrics = file.sub(hhea->offset, hhea->length).u16(34);
    if (!unitsPerEm || *unitsPerEm == 0 || !glyphs || !metrics ||
        file.sub(hmtx->offset, hmtx->length).size() != hmtx->length)
        return std::nullopt;
    program.m_unitsPerEm = static_cast<std::uint16_t>(*unitsPerEm);
    program.m_glyphCount = static_cast<std::uint16_t>(*glyphs);
    program.m_metricCount = static_cast<std::uint16_t>(*metrics);
    program.m_hmtx = hmtx->offset;
    program.m_hmtxLength = hmtx->length;
    const auto loca = findTable(file, "loca");
    const auto glyf = findTable(file, "glyf");
    const auto locaFormat = file.sub(head->offset, head->length).u16(50);
    if (loca && glyf && locaFormat && file.sub(loca->offset, loca->length).size() == loca->length) {
        program.m_loca = loca->offset;
        program.m_locaLength = loca->length;
        program.m_glyfLength = glyf->length;
        program.m_longLoca = *locaFormat == 1;
    }
    if (const auto cmap = findTable(file, "cmap")) {
        const Window table = file.sub(cmap->offset, cmap->length);
        const auto count = table.u16(2);
        for (std::uint32_t i = 0; count && i < *count; ++i) {
            const auto platformId = table.u16(4 + 8 * i);
            const auto encodingId = table.u16(6 + 8 * i);
            const auto offset = table.u32(8 + 8 * i);
            if (!platformId || !encodingId || !offset)
                break;
            program.m_cmapIds.push_back(
                {static_cast<std::uint16_t>(*platformId), static_cast<std::uint16_t>(*encodingId)});
            program.m_cmapOffsets.push_back(*offset);
        }
        program.m_cmap = cmap->offset;
        program.m_cmapLength = cmap->length;
    }
    return program;
}

std::optional<double> TrueTypeProgram::advance(std::uint32_t glyph) const
{
    if (glyph >= m_glyphCount || m_metricCount == 0)
        return std::nullopt;
    const Window hmtx(m_bytes, m_hmtx, m_hmtxLength);
    // Glyphs past the last long metric share its advance.
    const std::uint32_t index = glyph < m_metricCount ? glyph : m_metricCount - 1u;
    const auto units = hmtx.u16(4 * static_cast<std::size_t>(index));
    if (!units)
        return std::nullopt;
    return *units * 1000.0 / m_unitsPerEm;
}

bool TrueTypeProgram::hasOutline(std::uint32_t glyph) const
{
    if (glyph >= m_glyphCount)
        return false;
    const Window loca(m_bytes, m_loca, m_locaLength);
    const std::size_t width = m_longLoca ? 4 : 2;
    const auto start = m_longLoca ? loca.u32(width * glyph) : loca.u16(width * glyph);
    const auto end = m_longLoca ? loca.u32(width * (glyph + 1)) : loca.u16(width * (glyph + 1));
    if (!start || !end)
        return false;
    // Short offsets count 16-bit words.
    const std::size_t scale = m_longLoca ? 1 : 2;
    return *end > *start && *end * scale <= m_glyfLength;
}

std::optional<std::uint16_t> TrueTypeProgram::glyphFor(CmapId id, std::uint32_t code) const
{
    const Window cmap(m_bytes, m_cmap, m_cmapLength);
    for (std::size_t i = 0; i < m_cmapIds.size(); ++i) {
        if (!(m_cmapIds[i] == id))
            continue;
        const Window table = cmap.from(m_cmapOffsets[i]);
        const auto format = table.u16(0);
        if (!format)
            return std::nullopt;
        switch (*format) {
        case 0:
            return lookupFormat0(table, code);
        case 4:
            return lookupFormat4(table, code);
        case 6:
            return lookupFormat6(table, code);
        case 12:
            return lookupFormat12(table, code);
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace platform
