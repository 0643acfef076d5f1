#include "desktop/start/LegacyHtmlColors.h"

#include <QColor>
#include <QString>

#include <algorithm>
#include <cctype>
#include <regex>

namespace desktop {

namespace {

constexpr std::size_t kMaxLegacyLength = 128;

bool isHexDigit(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A colour name the viewer knows, written with letters only ("white", "Maroon").
bool isColorName(std::string_view value)
{
    const bool letters = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) != 0;
    });
    return letters && !std::all_of(value.begin(), value.end(), isHexDigit) &&
           QColor::isValidColorName(
               QString::fromUtf8(value.data(), static_cast<int>(value.size())));
}

std::string hexOf(int red, int green, int blue)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex = "#";
    for (int part : {red, green, blue}) {
        hex += kDigits[(part >> 4) & 0xF];
        hex += kDigits[part & 0xF];
    }
    return hex;
}

// The rules browsers follow for a colour that is neither a name nor "#rrggbb": every
// character that is no hex digit counts as "0", the text is padded to three equal parts, each
// part keeps its last eight digits, leading zeros common to all parts go while a part is
// longer than two, and each part's first two digits are its channel.
std::string legacyDigits(std::string text)
{
    if (text.size() > kMaxLegacyLength)
        text.resize(kMaxLegacyLength);
    if (!text.empty() && text.front() == '#')
        text.erase(0, 1);
    for (char& c : text) {
        if (!isHexDigit(c))
            c = '0';
    }
    while (text.empty() || text.size() % 3 != 0)
        text += '0';
    std::size_t length = text.size() / 3;
    std::string parts[3] = {text.substr(0, length), text.substr(length, length),
                            text.substr(2 * length, length)};
    if (length > 8) {
        for (std::string& part : parts)
            part.erase(0, length - 8);
        length = 8;
    }
    while (length > 2 && parts[0][0] == '0' && parts[1][0] == '0' && parts[2][0] == '0') {
        for (std::string& part : parts)
            part.erase(0, 1);
        --length;
    }
    int channels[3] = {};
    for (int i = 0; i < 3; ++i)
        channels[i] = std::stoi(parts[i].substr(0, 2), nullptr, 16);
    return hexOf(channels[0], channels[1], channels[2]);
}

} // namespace

std::string legacyColor(std::string_view value)
{
    const auto first = value.find_first_not_of(" \t\n\f\r");
    if (first == std::string_view::npos)
        return {};
    value = value.substr(first, value.find_last_not_of(" \t\n\f\r") - first + 1);
    if (lowerCase(value) == "transparent")
        return {};
    if (isColorName(value))
        return std::string(value);
    if (value.size() == 4 && value.front() == '#' &&
        std::all_of(value.begin() + 1, value.end(), isHexDigit)) {
        const auto channel = [&](std::size_t i) {
            return std::stoi(std::string(2, value[i]), nullptr, 16);
        };
        return hexOf(channel(1), channel(2), channel(3));
    }
    return legacyDigits(std::string(value));
}

std::string withLegacyColorsResolved(std::string_view html)
{
    static const std::regex kTag(R"(<[^<>]*>)");
    static const std::regex kAttribute(R"re(((?:bg)?color)(\s*=\s*)("([^"]*)"|'([^']*)'))re",
                                       std::regex::icase);
    const std::string text(html);
    std::string result;
    auto last = text.cbegin();
    for (std::sregex_iterator tag(text.cbegin(), text.cend(), kTag), end; tag != end; ++tag) {
        result.append(last, (*tag)[0].first);
        const std::string content = tag->str();
        auto rest = content.cbegin();
        for (std::sregex_iterator it(content.cbegin(), content.cend(), kAttribute); it != end; ++it) {
            const std::smatch& match = *it;
            result.append(rest, match[0].first);
            const std::string value = match[4].matched ? match[4].str() : match[5].str();
            const std::string color = legacyColor(value);
            result +=
                match[1].str() + match[2].str() + "\"" + (color.empty() ? value : color) + "\"";
            rest = match[0].second;
        }
        result.append(rest, content.cend());
        last = (*tag)[0].second;
    }
    result.append(last, text.cend());
    return result;
}

} // namespace desktop
