#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The few tables of an embedded TrueType font program that PDF/A cares about: the
// glyph count, the advance widths and the character maps. Reads only; every offset
// is checked against the program's length, so a damaged program gives nullopt or
// answers "no glyph", never a read outside the bytes.
class TrueTypeProgram {
public:
    struct CmapId {
        std::uint16_t platform = 0;
        std::uint16_t encoding = 0;
        bool operator==(const CmapId&) const = default;
    };

    // Nullopt when the bytes are no TrueType program or lack head, maxp, hhea or hmtx.
    static std::optional<TrueTypeProgram> parse(std::string_view bytes);

    std::uint16_t glyphCount() const { return m_glyphCount; }
    // The advance width of a glyph in thousandths of the em, as PDF widths are given.
    std::optional<double> advance(std::uint32_t glyph) const;
    // The character maps the program holds, in table order.
    const std::vector<CmapId>& cmaps() const { return m_cmapIds; }
    // The glyph a character map gives for a code; nullopt for no map or no glyph.
    std::optional<std::uint16_t> glyphFor(CmapId id, std::uint32_t code) const;
    // Whether the glyph has an outline (its glyf entry holds data); false for a glyph the
    // program lacks or a program without glyf and loca tables.
    bool hasOutline(std::uint32_t glyph) const;

private:
    std::string m_bytes;
    std::uint16_t m_glyphCount = 0;
    std::uint16_t m_unitsPerEm = 0;
    std::uint16_t m_metricCount = 0;
    std::size_t m_hmtx = 0;
    std::size_t m_hmtxLength = 0;
    std::size_t m_loca = 0;
    std::size_t m_locaLength = 0;
    std::size_t m_glyfLength = 0;
    bool m_longLoca = false;
    std::size_t m_cmap = 0;
    std::size_t m_cmapLength = 0;
    std::vector<CmapId> m_cmapIds;
    std::vector<std::size_t> m_cmapOffsets; // of each subtable, from the cmap table's start
};

} // namespace platform
