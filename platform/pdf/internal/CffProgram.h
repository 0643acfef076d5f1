#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The escape byte of CFF: the first byte of a two-byte operator, in DICT data and in Type 2
// charstrings alike.
inline constexpr int kCffEscape = 12;

// A CFF font program (the bare CFF of a /FontFile3 stream or the 'CFF ' table of an OpenType
// font), name-keyed or CID-keyed, with its glyph programs and subroutines as views into the
// bytes it shares among its copies. Every offset is checked against the length, so a damaged
// program gives nullopt, never a read outside the bytes.
class CffProgram {
public:
    using Subroutines = std::vector<std::string_view>;

    static std::optional<CffProgram> parse(std::string bytes);

    std::size_t glyphCount() const { return m_charstrings.size(); }
    std::string_view charstring(std::size_t glyph) const { return m_charstrings.at(glyph); }
    // The font dict of a glyph: its FDSelect entry in a CID-keyed program, 0 otherwise.
    std::size_t fontDictOf(std::size_t glyph) const;
    // The glyph of a CID in a CID-keyed program (through its charset); the glyph of that
    // number in a name-keyed one. Nullopt when there is none.
    std::optional<std::size_t> glyphForCid(std::uint32_t cid) const;
    std::size_t fontDictCount() const { return m_privates.size(); }
    const Subroutines& globalSubrs() const { return m_globalSubrs; }
    // A font dict's local subroutines; empty when its private dict names none.
    const Subroutines& localSubrs(std::size_t fontDict) const
    {
        return m_privates.at(fontDict).subrs;
    }

    // The same program with other subroutines: one text for each entry of each index, in
    // order (the global index, then each font dict's local index). Everything else keeps
    // its bytes; the offsets are written anew.
    std::string withSubrs(const std::vector<std::string>& globalSubrs,
                          const std::vector<std::vector<std::string>>& localSubrs) const;

    // An operator of a DICT: one byte, or 1200 + the second byte of a two-byte operator.
    struct DictEntry {
        int op = 0;
        std::string_view operands;
    };
    using Dict = std::vector<DictEntry>;

private:
    struct Private {
        Dict dict;
        bool hasSubrs = false;
        Subroutines subrs;
    };

    CffProgram() = default;
    bool readSections();
    bool readPrivate(const Dict& owner);
    std::string rebuilt(const std::string& globalIndex, const std::vector<std::string>& subrIndexes)
        const;

    std::shared_ptr<const std::string> m_bytes;
    std::string_view m_head;    // header and Name INDEX
    std::string_view m_strings; // String INDEX
    Dict m_topDict;
    Subroutines m_globalSubrs;
    std::string_view m_encoding; // custom encoding, charset and FDSelect as they stand
    std::string_view m_charset;
    std::string_view m_fdSelectBytes;
    std::string_view m_charstringIndex;
    std::vector<std::string_view> m_charstrings;
    std::vector<Dict> m_fontDicts; // the FDArray of a CID-keyed program
    std::vector<Private> m_privates;
    std::vector<std::uint8_t> m_fdSelect; // per glyph; empty in a name-keyed program
};

} // namespace platform
