#include "batch/tests/SheetReadBack.h"

#include "layout/WordBreak.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string_view>

namespace batch::test {

namespace {

using layout::PrintRecord;
using layout::RecordedBlock;
using layout::RecordedText;
using layout::TextRole;

std::vector<char32_t> codePoints(std::string_view text)
{
    std::vector<char32_t> points;
    for (std::size_t pos = 0; pos < text.size();)
        points.push_back(platform::nextCodePointOrReplacement(text, pos));
    return points;
}

// A label ("Signal word:") is set off from its text by its colon; other texts side by side
// need a word's space between them.
bool endsWithColon(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text.ends_with(':') || text.ends_with("\xEF\xBC\x9A"); // or a fullwidth colon
}

std::string seite(const RecordedText& t)
{
    return "page " + std::to_string(t.page) + ": ";
}

bool isBody(const RecordedText& t)
{
    return t.role == TextRole::body;
}

bool isHeading(const RecordedText& t)
{
    return t.role == TextRole::chapter || t.role == TextRole::section;
}

std::string normalised(std::string_view text)
{
    std::string out;
    bool blank = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            blank = !out.empty();
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

std::vector<std::string_view> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator)) {
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.push_back(text);
    return parts;
}

// The text of a heading text: its whole word-wrapped block, or the text itself.
const std::string& headingText(const PrintRecord& record, const RecordedText& t)
{
    if (t.block >= 0 && static_cast<std::size_t>(t.block) < record.blocks.size())
        return record.blocks[static_cast<std::size_t>(t.block)].text;
    return t.text;
}

// Chapters are level 1, sub-section headings (with a word-wrapped line, the "8.1 ..." of the
// numbered formats) level 2, the one-line headings below them level 3.
int headingLevel(const std::vector<RecordedText>& texts, std::size_t first)
{
    if (texts[first].role == TextRole::chapter)
        return 1;
    for (std::size_t i = first; i < texts.size() && texts[i].heading == texts[first].heading; ++i) {
        if (texts[i].block >= 0)
            return 2;
    }
    return 3;
}

// Whether a heading text is the first of its heading, which may be several texts and lines.
bool startsHeading(const std::vector<RecordedText>& texts, std::size_t i)
{
    return i == 0 || texts[i - 1].heading != texts[i].heading;
}

} // namespace

std::vector<std::string> brokenWords(const PrintRecord& record)
{
    std::vector<std::string> faults;
    // Per block: where its last line ended in the block's text, and that line.
    std::map<int, std::pair<std::size_t, const RecordedText*>> ends;
    for (const RecordedText& t : record.texts) {
        if (t.block < 0 || static_cast<std::size_t>(t.block) >= record.blocks.size())
            continue;
        const std::string& text = record.blocks[static_cast<std::size_t>(t.block)].text;
        const auto previous = ends.find(t.block);
        const std::size_t from = previous == ends.end() ? 0 : previous->second.first;
        // A line that splits a word with a hyphen holds one character the text does not.
        std::string_view line = t.text;
        std::size_t start = text.find(line, from);
        if (start == std::string::npos && line.ends_with('-')) {
            line.remove_suffix(1);
            start = text.find(line, from);
        }
        if (start == std::string::npos)
            continue;
        if (previous != ends.end() && start == from && from > 0) {
            const std::vector<char32_t> before = codePoints(previous->second.second->text);
            const std::vector<char32_t> after = codePoints(t.text);
            if (!before.empty() && !after.empty() && layout::isWordLetter(before.back()) &&
                layout::isWordLetter(after.front())) {
                faults.push_back(
                    seite(t) + "\"" + previous->second.second->text + "\" | \"" + t.text + "\"" +
                    (record.blocks[static_cast<std::size_t>(t.block)].tableCell ? " (table cell)"
                                                                                : ""));
            }
        }
        ends[t.block] = {start + line.size(), &t};
    }
    return faults;
}

std::vector<std::string> overlappingTexts(const PrintRecord& record, int minGap)
{
    std::vector<std::string> faults;
    std::map<int, int> footerTop;
    for (const layout::RecordedPage& p : record.pages)
        footerTop[p.page] = p.footerTop;
    std::map<int, std::vector<const RecordedText*>> pages;
    for (const RecordedText& t : record.texts) {
        if (t.role == TextRole::graphic || t.picture)
            continue;
        pages[t.page].push_back(&t);
        const auto foot = footerTop.find(t.page);
        if (t.role != TextRole::footer && t.role != TextRole::header && foot != footerTop.end() &&
            t.box.bottom > foot->second) {
            faults.push_back(seite(t) + "\"" + t.text + "\" reaches " +
                             std::to_string(t.box.bottom - foot->second) +
                             " px into the page foot");
        }
    }
    for (auto& [page, texts] : pages) {
        std::sort(texts.begin(), texts.end(), [](const RecordedText* a, const RecordedText* b) {
            return a->box.top < b->box.top;
        });
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const RecordedText& a = *texts[i];
            for (std::size_t j = i + 1; j < texts.size() && texts[j]->box.top < a.box.bottom; ++j) {
                const RecordedText& b = *texts[j];
                const int gap = std::max(b.box.left - a.box.right, a.box.left - b.box.right);
                const RecordedText& left = a.box.left <= b.box.left ? a : b;
                if (gap >= minGap && (gap >= 2 * minGap || endsWithColon(left.text)))
                    continue;
                faults.push_back(seite(a) + "\"" + a.text + "\" and \"" + b.text + "\" " +
                                 (gap < 0 ? "overlap" : "touch"));
            }
        }
    }
    return faults;
}

std::vector<std::string> emptySubsections(const PrintRecord& record)
{
    std::vector<std::string> faults;
    const std::vector<RecordedText>& texts = record.texts;
    // The headings still waiting for a text, outermost first, with their level.
    std::vector<std::pair<int, std::size_t>> open;
    const auto closeFrom = [&](int level) {
        while (!open.empty() && open.back().first >= level) {
            const RecordedText& heading = texts[open.back().second];
            faults.push_back(seite(heading) + "\"" + headingText(record, heading) +
                             "\" has no text");
            open.pop_back();
        }
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const RecordedText& t = texts[i];
        if (isBody(t)) {
            if (t.picture || t.text.find_first_not_of(" \t\r\n") != std::string::npos)
                open.clear();
            continue;
        }
        if (!isHeading(t) || !startsHeading(texts, i))
            continue;
        const int level = headingLevel(texts, i);
        closeFrom(level);
        open.emplace_back(level, i);
    }
    closeFrom(1);
    return faults;
}

std::vector<std::string> repeatedStatements(const PrintRecord& record)
{
    // Where a statement stood: the field label it had of its own (empty for an item of a list
    // or a text without one) and whether it was a table cell.
    struct Place {
        std::string label;
        bool tableCell;
    };
    std::vector<std::string> faults;
    const std::vector<RecordedText>& texts = record.texts;
    std::map<std::string, Place> seen;
    std::set<int> blocks;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const RecordedText& t = texts[i];
        if (isHeading(t) && startsHeading(texts, i)) {
            seen.clear();
            continue;
        }
        if (!isBody(t) || t.picture || t.block < 0 || !blocks.insert(t.block).second)
            continue;
        const RecordedBlock& block = record.blocks[static_cast<std::size_t>(t.block)];
        // The engine draws a text's label right before its first line.
        const RecordedText* before = i > 0 ? &texts[i - 1] : nullptr;
        const Place place{before != nullptr && isBody(*before) && before->block < 0 &&
                                  endsWithColon(before->text)
                              ? before->text
                              : std::string(),
                          block.tableCell};
        std::string_view text = block.text;
        while (!text.empty()) {
            const std::size_t end = std::min(text.find('\n'), text.size());
            const std::string item = normalised(text.substr(0, end));
            text.remove_prefix(std::min(end + 1, text.size()));
            // A value of one part repeated.
            const std::vector<std::string_view> parts = split(item, " / ");
            for (std::size_t k = 1; k < parts.size(); ++k) {
                if (!parts[k].empty() && parts[k] == parts[k - 1])
                    faults.push_back(seite(t) + "\"" + item + "\" repeats \"" +
                                     std::string(parts[k]) + "\"");
            }
            // A statement: a sentence of several words. The same statement may answer
            // several labels (each toxicological end point "criteria not met"), and the rows
            // of a table may repeat their values.
            if (std::count(item.begin(), item.end(), ' ') < 3 || item.size() < 25)
                continue;
            const auto [first, neu] = seen.emplace(item, place);
            if (neu)
                continue;
            const Place& earlier = first->second;
            const bool ownLabels =
                !earlier.label.empty() && !place.label.empty() && earlier.label != place.label;
            if (!ownLabels && !(earlier.tableCell && place.tableCell))
                faults.push_back(seite(t) + "\"" + item + "\" printed twice");
        }
    }
    return faults;
}

std::vector<std::string> mixedHeadingStyles(const PrintRecord& record)
{
    struct Heading {
        const RecordedText* text;
        std::string pattern;
    };
    // "SECTION 2: Hazards" -> "SECTION N:", "第15部分：法规信息" -> "第N部分：".
    static const std::regex numbered(R"(^(\D{0,24}?)(\d{1,2})([^\s\d]*))");
    std::vector<std::vector<Heading>> languages;
    int last = 99;
    const std::vector<RecordedText>& texts = record.texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const RecordedText& t = texts[i];
        if (t.role != TextRole::chapter || !startsHeading(texts, i))
            continue;
        const std::string& text = headingText(record, t);
        std::smatch m;
        if (!std::regex_search(text, m, numbered))
            continue;
        const int number = std::stoi(m[2].str());
        if (number < 1 || number > 16)
            continue;
        // The chapters of each print language count from 1 again.
        if (number <= last)
            languages.emplace_back();
        last = number;
        std::string after = m[3].str();
        // Keep the characters up to the first punctuation after the number ("部分：", ":").
        std::size_t cut = after.find_first_of(".:");
        if (const std::size_t wide = after.find("\xEF\xBC\x9A"); wide < cut) // fullwidth colon
            cut = wide + 2;
        after = after.substr(0, cut == std::string::npos ? after.size() : cut + 1);
        languages.back().push_back(
            {&t, m[1].str() + "N" + after + " font " + std::to_string(t.font)});
    }
    std::vector<std::string> faults;
    for (const std::vector<Heading>& headings : languages) {
        std::map<std::string, int> count;
        for (const Heading& h : headings)
            ++count[h.pattern];
        if (count.size() < 2)
            continue;
        const auto usual =
            std::max_element(count.begin(), count.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        for (const Heading& h : headings) {
            if (h.pattern != usual->first)
                faults.push_back(seite(*h.text) + "\"" + headingText(record, *h.text) + "\" (" +
                                 h.pattern + ") among \"" + usual->first + "\"");
        }
    }
    return faults;
}

std::vector<std::string> layoutPrintDrift(const PrintRecord& record)
{
    std::vector<std::string> faults;
    for (const layout::PositionMismatch& m : record.mismatches) {
        faults.push_back("paragraph " + std::to_string(m.paragraph) + ": laid out on page " +
                         std::to_string(m.layoutPage) + " at " + std::to_string(m.layoutVertical) +
                         ", printed on page " + std::to_string(m.printPage) + " at " +
                         std::to_string(m.printVertical));
    }
    return faults;
}

} // namespace batch::test
