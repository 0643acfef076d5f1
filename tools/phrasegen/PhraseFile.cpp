#include "tools/phrasegen/PhraseFile.h"

#include "core/PhraseCatalogue.h"
#include "tools/phrasegen/PhraseColumns.h"

#include <charconv>
#include <map>

namespace phrasegen {

namespace {

bool isDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Length of the UTF-8 sequence starting at text[at], or 0 when it is not a
// well-formed one (overlong forms, surrogates and code points above U+10FFFF
// are rejected).
std::size_t utf8SequenceLength(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

// The text with its escapes resolved, or the reason it is malformed.
core::Result<std::string> unescape(std::string_view raw)
{
    std::string text;
    text.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size();) {
        const char c = raw[i];
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return core::Error{"control character in the text (write \\n or \\t)"};
        if (c != '\\') {
            const std::size_t length = utf8SequenceLength(raw, i);
            if (length == 0)
                return core::Error{"text is not valid UTF-8"};
            text.append(raw.substr(i, length));
            i += length;
            continue;
        }
        if (i + 1 == raw.size())
            return core::Error{"backslash at the end of the text"};
        switch (raw[i + 1]) {
        case 'n':
            text += '\n';
            break;
        case 't':
            text += '\t';
            break;
        case '\\':
            text += '\\';
            break;
        default:
            return core::Error{std::string("unknown escape \\") + raw[i + 1]};
        }
        i += 2;
    }
    return text;
}

bool isBlank(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace

core::Result<int> columnOfPhraseFile(const std::filesystem::path& file)
{
    const std::string name = file.string();
    const std::string fileNameText = file.filename().string();
    const std::string_view fileName = fileNameText;
    constexpr std::string_view kSuffix = ".txt";
    if (fileName.size() < 3 + kSuffix.size() || !fileName.ends_with(kSuffix) ||
        fileName[2] != '-' || !isDigits(fileName.substr(0, 2)))
        return core::Error{name + ": file name is not <two-digit column>-<language>.txt"};
    const int column = (fileName[0] - '0') * 10 + (fileName[1] - '0');
    const std::string_view language = fileName.substr(3, fileName.size() - 3 - kSuffix.size());
    if (column >= core::kPhraseColumnCount)
        return core::Error{name + ": column " + std::to_string(column) + " outside 0..58"};
    const std::string_view expected = columnLanguage(column);
    if (expected.empty())
        return core::Error{name + ": column " + std::to_string(column) + " holds no texts"};
    if (language != expected)
        return core::Error{name + ": column " + std::to_string(column) + " is language " +
                           std::string(expected) + ", not " + std::string(language)};
    return column;
}

core::Result<std::vector<PhraseLine>> parsePhraseFile(std::string_view fileName,
                                                      std::string_view content)
{
    std::vector<PhraseLine> lines;
    std::map<int, int> lineOfPhrase;
    int lineNumber = 0;
    const auto fail = [&](const std::string& reason) {
        return core::Error{std::string(fileName) + ":" + std::to_string(lineNumber) + ": " +
                           reason};
    };
    while (!content.empty()) {
        ++lineNumber;
        const std::size_t end = content.find('\n');
        std::string_view line = content.substr(0, end);
        content = end == std::string_view::npos ? std::string_view{} : content.substr(end + 1);
        if (lineNumber == 1 && line.starts_with("\xEF\xBB\xBF"))
            line.remove_prefix(3);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (isBlank(line) || line.starts_with('#'))
            continue;

        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            return fail("expected phrase number, tab, text");
        const std::string_view number = line.substr(0, tab);
        int phrase = 0;
        if (!isDigits(number) ||
            std::from_chars(number.data(), number.data() + number.size(), phrase).ec !=
                std::errc{} ||
            phrase >= core::kPhraseCount)
            return fail("phrase number '" + std::string(number) + "' outside 0..1354");
        const auto [previous, isNew] = lineOfPhrase.emplace(phrase, lineNumber);
        if (!isNew)
            return fail("phrase " + std::to_string(phrase) + " already given on line " +
                        std::to_string(previous->second));
        auto text = unescape(line.substr(tab + 1));
        if (!text)
            return fail(text.error());
        lines.push_back({phrase, std::move(*text), lineNumber});
    }
    return lines;
}

} // namespace phrasegen
