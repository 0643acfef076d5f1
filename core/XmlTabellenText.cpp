/*
 * Builds an XML table text from plain lines by string replacement. Blank lines are joined, CDATA
 * terminators are split, and each CR LF becomes the end of one row and the start of the next.
 */
#include "core/XmlTabellenText.h"

#include "core/StringHelpers.h"

namespace core {

namespace {

constexpr std::string_view kDeclaration =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>)";
constexpr std::string_view kOpenCell = R"(<text type="content"><![CDATA[)";
constexpr std::string_view kCloseCell = "]]></text>";
constexpr std::string_view kLineBreak = "\r\n";

// Replaces every non-overlapping match, left to right, in one pass.
std::string replaceAll(std::string_view text, std::string_view pattern,
                       std::string_view replacement)
{
    std::string out;
    std::size_t pos = 0;
    // The search resumes after the inserted match, so replacement text is never scanned again.
    for (auto at = text.find(pattern); at != std::string_view::npos; at = text.find(pattern, pos)) {
        out.append(text.substr(pos, at - pos)).append(replacement);
        pos = at + pattern.size();
    }
    out.append(text.substr(pos));
    return out;
}

std::string openRow(bool twoColumns)
{
    std::string row = "<row>";
    if (twoColumns)
        row.append(kOpenCell).append(kCloseCell);
    row.append(kOpenCell);
    return row;
}

} // namespace

std::string TextAlsXmlTabelle(std::string_view text, bool twoColumns, bool keepBlankLines)
{
    if (IstXmlText(text))
        return std::string(text);
    // Runs before the row split: with keepBlankLines, "a\r\n\r\nb" becomes "a\r\n  \r\nb", which
    // gives the rows a, two blanks, and b.
    const std::string joined = replaceAll(text, "\r\n\r\n", keepBlankLines ? "\r\n  \r\n" : "\r\n");
    const std::string escaped = replaceAll(joined, "]]>", "]]]]><![CDATA[>");
    const std::string closeRow = std::string(kCloseCell) + "</row>";

    std::string xml(kDeclaration);
    xml.append("<table border=\"0\" cols=\"")
        .append(twoColumns ? "2" : "1")
        .append("\" space=\"0\">");
    // The first row opens here and the last closes after the split, so an empty text still gives
    // one row with an empty cell.
    xml.append(openRow(twoColumns));
    xml.append(replaceAll(escaped, kLineBreak, closeRow + openRow(twoColumns)));
    xml.append(closeRow).append("</table>");
    return xml;
}

} // namespace core
