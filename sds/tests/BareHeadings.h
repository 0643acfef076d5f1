#pragma once

// Finds the headings of a written sheet that stand with nothing under them, as its reader sees
// them: a chapter band or section heading followed at once by another of its rank or above, or
// by the end of the sheet.

#include "testsupport/PdfText.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace sds::test {

// The text without any blank, so a heading the page wraps over two lines still reads whole
// (Chinese and Japanese words have no blank between them).
inline std::string withoutBlanks(const std::string& text)
{
    std::string result;
    std::ranges::copy_if(text, std::back_inserter(result), [](unsigned char c) {
        return c != ' ' && c != '\n' && c != '\r' && c != '\t' && c != '\f';
    });
    return result;
}

// The body's lines without their blanks, one after the other, and where each line ends in
// that text: a heading stands on lines of its own, from a line's start to a line's end.
struct BodyLines {
    std::string text;
    std::vector<std::size_t> ends;

    explicit BodyLines(const std::string& body)
    {
        std::size_t from = 0;
        while (from < body.size()) {
            const std::size_t end = std::min(body.find('\n', from), body.size());
            const std::string line = withoutBlanks(body.substr(from, end - from));
            if (!line.empty()) {
                text += line;
                ends.push_back(text.size());
            }
            from = end + 1;
        }
    }
    bool isLineEnd(std::size_t at) const { return std::ranges::binary_search(ends, at); }
    bool isLineStart(std::size_t at) const { return at == 0 || isLineEnd(at); }

    // Where the title stands on lines of its own at or after `from`; npos when nowhere.
    std::size_t find(const std::string& title, std::size_t from) const
    {
        for (std::size_t at = text.find(title, from); at != std::string::npos;
             at = text.find(title, at + 1)) {
            if (isLineStart(at) && isLineEnd(at + title.size()))
                return at;
        }
        return std::string::npos;
    }
};

// The titles of the headings of `outline` below its top level (the chapters and sections of a
// sheet) that `body`, the text of the sheet's pages between header and foot, shows with nothing
// under them. A heading the body does not hold on lines of its own is passed over.
inline std::vector<std::string>
headingsWithNothingUnder(const std::string& body,
                         const std::vector<testsupport::OutlineEntry>& outline)
{
    struct Found {
        int level;
        const std::string* title;
        std::size_t begin, end;
    };
    const BodyLines lines(body);
    std::vector<Found> found;
    std::size_t from = 0;
    for (const testsupport::OutlineEntry& entry : outline) {
        const std::string title = withoutBlanks(entry.title);
        if (entry.level < 2 || title.empty())
            continue;
        const std::size_t at = lines.find(title, from);
        if (at == std::string::npos)
            continue;
        found.push_back({entry.level, &entry.title, at, at + title.size()});
        from = at + title.size();
    }
    std::vector<std::string> bare;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const bool last = i + 1 == found.size();
        const std::size_t next = last ? lines.text.size() : found[i + 1].begin;
        const bool rankOrAbove = last || found[i + 1].level <= found[i].level;
        if (next == found[i].end && rankOrAbove)
            bare.push_back(*found[i].title);
    }
    return bare;
}

} // namespace sds::test
