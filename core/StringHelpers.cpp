#include "core/StringHelpers.h"

#include <algorithm>

namespace core {

bool TeilstringErsetzen(std::string& text, std::string_view pattern, std::string_view replacement)
{
    if (pattern.empty())
        return false;
    const auto at = text.find(pattern);
    if (at == std::string::npos)
        return false;
    text.replace(at, pattern.size(), replacement);
    return true;
}

std::string StringArrayVerbinden(const StringArray& parts, std::string_view separator,
                                 bool includeEmpty)
{
    std::string joined;
    bool first = true;
    for (const std::string& part : parts) {
        if (part.empty() && !includeEmpty)
            continue;
        if (!first)
            joined += separator;
        joined += part;
        first = false;
    }
    return joined;
}

StringArray StringZerlegen(std::string_view text, std::string_view separator, int maxParts)
{
    if (text.empty())
        return {};
    const std::size_t limit = static_cast<std::size_t>(std::max(maxParts, 2));
    StringArray parts;
    std::string_view rest = text;
    if (!separator.empty()) {
        for (auto at = rest.find(separator); at != std::string_view::npos;
             at = rest.find(separator)) {
            parts.emplace_back(rest.substr(0, at));
            rest.remove_prefix(at + separator.size());
            if (parts.size() + 1 == limit)
                break;
        }
    }
    parts.emplace_back(rest);
    return parts;
}

StringArray TabZeileZerlegen(std::string_view line)
{
    StringArray fields;
    std::size_t pos = 0;
    while (pos < line.size()) {
        std::string field;
        if (line[pos] == '"') {
            ++pos;
            while (pos < line.size()) {
                if (line[pos] != '"') {
                    field += line[pos++];
                } else if (pos + 1 < line.size() && line[pos + 1] == '"') {
                    field += '"';
                    pos += 2;
                } else {
                    ++pos;
                    break;
                }
            }
            if (pos < line.size() && line[pos] == '\t')
                ++pos;
        } else {
            const auto tab = line.find('\t', pos);
            const auto end = tab == std::string_view::npos ? line.size() : tab;
            field = line.substr(pos, end - pos);
            pos = tab == std::string_view::npos ? line.size() : tab + 1;
        }
        fields.push_back(std::move(field));
    }
    return fields;
}

std::string JaNeinZeichen(bool flag)
{
    return flag ? "J" : "N";
}

std::string WennDannText(bool flag, std::string_view then, std::string_view otherwise)
{
    return std::string(flag ? then : otherwise);
}

bool MehrZeilenAls(std::string_view text, int n)
{
    return std::count(text.begin(), text.end(), '\n') > n;
}

bool IstXmlText(std::string_view text)
{
    return text.size() >= 2 && text[0] == '<' && text[1] == '?';
}

} // namespace core
