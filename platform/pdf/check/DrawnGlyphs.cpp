#include "platform/pdf/check/DrawnGlyphs.h"

#include "platform/pdf/check/ToUnicodeMap.h"
#include "platform/text/Utf8.h"

#include <qpdf/Buffer.hh>

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <vector>

namespace platform {

namespace {

constexpr std::size_t kListed = 5;

// Blanks, line and paragraph separators and the invisible format characters (joiners, marks
// of direction, the soft hyphen, the byte order mark) show no ink.
bool invisible(char32_t c)
{
    struct Range {
        char32_t first, last;
    };
    constexpr Range kInvisible[] = {
        {0x0000, 0x0020}, {0x007F, 0x00A0}, {0x00AD, 0x00AD}, {0x034F, 0x034F},
        {0x061C, 0x061C}, {0x1680, 0x1680}, {0x180E, 0x180E}, {0x2000, 0x200F},
        {0x2028, 0x202F}, {0x205F, 0x206F}, {0x3000, 0x3000}, {0xFE00, 0xFE0F},
        {0xFEFF, 0xFEFF},
    };
    return std::any_of(std::begin(kInvisible), std::end(kInvisible),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

std::string utf8(const std::u32string& text)
{
    std::string out;
    for (const char32_t c : text)
        appendUtf8(out, c);
    return out;
}

std::string described(const std::u32string& text, std::uint32_t code, const std::string& why)
{
    std::ostringstream out;
    out << '"' << utf8(text) << "\" (";
    for (const char32_t c : text)
        out << "U+" << std::uppercase << std::hex << std::setw(4) << std::setfill('0')
            << static_cast<std::uint32_t>(c) << ' ';
    out << std::dec << "code " << code << ": " << why << ')';
    return out.str();
}

} // namespace

std::optional<std::string> undrawnCharacters(const std::string& font, QPDFObjectHandle toUnicode,
                                             const std::set<std::uint32_t>& shownCodes,
                                             const GlyphProblem& problemOf)
{
    if (!toUnicode.isStream() || shownCodes.empty())
        return std::nullopt;
    const std::shared_ptr<Buffer> data = toUnicode.getStreamData(qpdf_dl_generalized);
    const auto map = readToUnicode(
        std::string_view(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()));
    std::vector<std::string> undrawn;
    for (const std::uint32_t code : shownCodes) {
        const auto text = map.find(code);
        if (text == map.end() || std::all_of(text->second.begin(), text->second.end(), invisible))
            continue;
        if (const std::optional<std::string> why = problemOf(code))
            undrawn.push_back(described(text->second, code, *why));
    }
    if (undrawn.empty())
        return std::nullopt;
    std::string line = "font " + font + ": " +
                       (undrawn.size() == 1
                            ? std::string("1 character of the text layer has no glyph that draws it: ")
                            : std::to_string(undrawn.size()) +
                                  " characters of the text layer have no glyph that draws them: ");
    for (std::size_t i = 0; i < undrawn.size() && i < kListed; ++i)
        line += (i > 0 ? ", " : "") + undrawn[i];
    if (undrawn.size() > kListed)
        line += " and " + std::to_string(undrawn.size() - kListed) + " more";
    return line;
}

} // namespace platform
