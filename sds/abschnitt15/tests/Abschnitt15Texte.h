#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sds::test {

// The text of a trace line "text x,y [align] \"...\"" with its escapes undone; empty for any
// other line.
inline std::string gezeichneterText(std::string_view zeile)
{
    if (!zeile.starts_with("text "))
        return {};
    const auto anfang = zeile.find('"');
    const auto ende = zeile.rfind('"');
    if (anfang == std::string_view::npos || ende <= anfang)
        return {};
    std::string text;
    for (auto i = anfang + 1; i < ende; ++i) {
        if (zeile[i] == '\\' && i + 1 < ende) {
            const char c = zeile[++i];
            text += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
            continue;
        }
        text += zeile[i];
    }
    return text;
}

// The texts drawn from the first one that begins with AVon up to, not including, the first
// later one that begins with ABis.
inline std::vector<std::string> texteZwischen(const std::vector<std::string>& zeilen,
                                              std::string_view AVon, std::string_view ABis)
{
    std::vector<std::string> texte;
    bool drin = false;
    for (const std::string& zeile : zeilen) {
        const std::string text = gezeichneterText(zeile);
        if (text.empty())
            continue;
        if (!drin) {
            drin = text.starts_with(AVon);
            if (!drin)
                continue;
        } else if (text.starts_with(ABis)) {
            break;
        }
        texte.push_back(text);
    }
    return texte;
}

} // namespace sds::test
