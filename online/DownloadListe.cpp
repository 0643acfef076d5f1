#include "online/DownloadListe.h"

#include "online/internal/Meldungen.h"

#include <charconv>

namespace online {

namespace {

bool isSeparator(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// The text of a quoted field starting at `pos` (on the opening quote); pos ends after the
// closing quote, or at the end of the line when there is none.
std::string quotedField(std::string_view line, std::size_t& pos)
{
    std::string field;
    ++pos;
    while (pos < line.size()) {
        if (line[pos] == '"') {
            if (pos + 1 < line.size() && line[pos + 1] == '"') {
                field += '"';
                pos += 2;
                continue;
            }
            ++pos;
            return field;
        }
        field += line[pos++];
    }
    return field;
}

bool digits(std::string_view text, std::size_t pos, std::size_t count, int& value)
{
    const char* first = text.data() + pos;
    const auto [end, error] = std::from_chars(first, first + count, value);
    return error == std::errc{} && end == first + count && value >= 0;
}

} // namespace

std::vector<std::string> SplitDownloadRow(std::string_view line)
{
    line = line.substr(0, line.find('\0'));
    std::vector<std::string> fields;
    std::size_t pos = 0;
    const auto skipSeparators = [&] {
        while (pos < line.size() && isSeparator(line[pos]))
            ++pos;
    };
    skipSeparators();
    while (pos < line.size()) {
        if (line[pos] == '"') {
            fields.push_back(quotedField(line, pos));
        } else {
            const std::size_t start = pos;
            while (pos < line.size() && !isSeparator(line[pos]))
                ++pos;
            fields.emplace_back(line.substr(start, pos - start));
        }
        skipSeparators();
    }
    return fields;
}

core::Result<platform::dataset::DateTime> ReadDispatchTime(std::string_view text)
{
    const core::Error bad{"dispatch time \"" + internal::shown(text) +
                          "\" is not yyyy-mm-dd hh:nn:ss"};
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':')
        return bad;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!digits(text, 0, 4, year) || !digits(text, 5, 2, month) || !digits(text, 8, 2, day) ||
        !digits(text, 11, 2, hour) || !digits(text, 14, 2, minute) || !digits(text, 17, 2, second))
        return bad;
    platform::dataset::Date date;
    if (!platform::dataset::dateFromCivil(year, static_cast<unsigned>(month),
                                          static_cast<unsigned>(day), date) ||
        hour > 23 || minute > 59 || second > 59)
        return bad;
    return platform::dataset::combine(date, {((hour * 60 + minute) * 60 + second) * 1000});
}

core::Result<std::vector<DispatchEntry>> ReadDownloadList(const std::vector<std::string>& lines)
{
    std::vector<DispatchEntry> entries;
    std::string customer;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> fields = SplitDownloadRow(lines[i]);
        if (fields.empty())
            continue;
        if (!fields[0].empty()) {
            customer = fields[0];
            continue;
        }
        const std::string where = "download list line " + std::to_string(i + 1) + ": ";
        if (fields.size() < 6)
            return core::Error{where + "an entry needs six fields, it has " +
                               std::to_string(fields.size())};
        auto zeit = ReadDispatchTime(fields[3]);
        if (!zeit)
            return core::Error{where + zeit.error()};
        entries.push_back({customer, fields[1], fields[2], *zeit, fields[4], fields[5]});
    }
    return entries;
}

} // namespace online
