#include "platform/pdf/check/ToUnicodeMap.h"

#include <cctype>
#include <vector>

namespace platform {

namespace {

struct Token {
    enum class Kind { Hex, Word, Open, Close } kind;
    std::string text; // the bytes of a hex string, the letters of a word
};

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::vector<Token> tokens(std::string_view cmap)
{
    std::vector<Token> out;
    for (std::size_t p = 0; p < cmap.size();) {
        const char c = cmap[p];
        if (c == '<' && p + 1 < cmap.size() && cmap[p + 1] != '<') {
            std::string bytes;
            int high = -1;
            for (++p; p < cmap.size() && cmap[p] != '>'; ++p) {
                const int v = hexValue(cmap[p]);
                if (v < 0)
                    continue;
                if (high < 0) {
                    high = v;
                } else {
                    bytes.push_back(static_cast<char>(high * 16 + v));
                    high = -1;
                }
            }
            if (high >= 0)
                bytes.push_back(static_cast<char>(high * 16));
            out.push_back({Token::Kind::Hex, bytes});
            ++p;
        } else if (c == '[' || c == ']') {
            out.push_back({c == '[' ? Token::Kind::Open : Token::Kind::Close, {}});
            ++p;
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            const std::size_t start = p;
            while (p < cmap.size() && std::isalpha(static_cast<unsigned char>(cmap[p])))
                ++p;
            out.push_back({Token::Kind::Word, std::string(cmap.substr(start, p - start))});
        } else {
            ++p;
        }
    }
    return out;
}

std::uint32_t codeOf(const std::string& bytes)
{
    std::uint32_t code = 0;
    for (const char b : bytes)
        code = (code << 8) | static_cast<unsigned char>(b);
    return code;
}

std::u32string utf16(const std::string& bytes)
{
    std::u32string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const std::uint32_t unit = (std::uint32_t(static_cast<unsigned char>(bytes[i])) << 8) |
                                   static_cast<unsigned char>(bytes[i + 1]);
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
            const std::uint32_t low =
                (std::uint32_t(static_cast<unsigned char>(bytes[i + 2])) << 8) |
                static_cast<unsigned char>(bytes[i + 3]);
            text.push_back(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
            i += 2;
            continue;
        }
        text.push_back(unit);
    }
    return text;
}

} // namespace

std::map<std::uint32_t, std::u32string> readToUnicode(std::string_view cmap)
{
    std::map<std::uint32_t, std::u32string> map;
    const std::vector<Token> list = tokens(cmap);
    const auto hex = [&](std::size_t i) {
        return i < list.size() && list[i].kind == Token::Kind::Hex;
    };
    enum class Section { None, Char, Range } section = Section::None;
    for (std::size_t i = 0; i < list.size();) {
        const Token& t = list[i];
        if (t.kind == Token::Kind::Word) {
            section = t.text == "beginbfchar"    ? Section::Char
                      : t.text == "beginbfrange" ? Section::Range
                                                 : Section::None;
            ++i;
        } else if (section == Section::Char && hex(i) && hex(i + 1)) {
            map[codeOf(list[i].text)] = utf16(list[i + 1].text);
            i += 2;
        } else if (section == Section::Range && hex(i) && hex(i + 1) && hex(i + 2)) {
            const std::uint32_t first = codeOf(list[i].text);
            const std::uint32_t last = codeOf(list[i + 1].text);
            std::u32string target = utf16(list[i + 2].text);
            for (std::uint32_t code = first; code <= last && !target.empty(); ++code) {
                map[code] = target;
                ++target.back();
            }
            i += 3;
        } else if (section == Section::Range && hex(i) && hex(i + 1) && i + 2 < list.size() &&
                   list[i + 2].kind == Token::Kind::Open) {
            std::uint32_t code = codeOf(list[i].text);
            for (i += 3; hex(i); ++i)
                map[code++] = utf16(list[i].text);
            if (i < list.size() && list[i].kind == Token::Kind::Close)
                ++i;
        } else {
            ++i;
        }
    }
    return map;
}

} // namespace platform
