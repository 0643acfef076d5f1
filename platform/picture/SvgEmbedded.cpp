#include "platform/picture/internal/SvgEmbedded.h"

#include "platform/picture/Base64.h"
#include "platform/picture/internal/RasterHeader.h"
#include "platform/picture/internal/SvgDocument.h"
#include "platform/picture/internal/SvgExpansion.h"
#include "platform/text/Utf8.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::internal {

namespace {

// Drawings and style sheets embedded in one another: each level's bytes are a part of the level
// above, and this bounds the levels further, so the check never runs deep on the stack.
constexpr int kMaxEmbeddingDepth = 8;

// How the renderer takes what a data: URL holds.
enum class EmbeddedUse : std::uint8_t {
    Picture,    // <image>, <feImage>: decoded by gdk-pixbuf, an SVG drawn at its own size
    Document,   // <use>, url(...) of a fill, filter or mask: an SVG whose elements are drawn
    StyleSheet, // @import, <?xml-stylesheet?>: CSS, which may refer on with url(...)
};

std::string_view wordFor(EmbeddedUse use)
{
    switch (use) {
    case EmbeddedUse::Picture:
        return "picture";
    case EmbeddedUse::Document:
        return "drawing";
    case EmbeddedUse::StyleSheet:
        return "style sheet";
    }
    return {};
}

struct EmbeddedRef {
    std::string url;
    EmbeddedUse use;
    std::size_t at; // where the reference stands in the text that holds it
};

constexpr std::string_view kCssSpace = " \t\r\n\f";

// Whether `word` (lower case) stands in the text at `at`, in any case.
bool standsAt(std::string_view text, std::size_t at, std::string_view word)
{
    if (at > text.size() || text.size() - at < word.size())
        return false;
    return std::ranges::equal(text.substr(at, word.size()), word, {}, lowerAscii);
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    const char lower = lowerAscii(c);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// One character of CSS as the renderer's parser reads it. An escape stands for the character it
// names: a backslash and 1 to 6 hex digits with one white space after them, or a backslash and
// any other character ("u\72l(" is "url(", "\64 ata:" is "data:"); a backslash and a line
// break, which continues a string, stands for none (0). Any other byte stands for itself.
struct CssChar {
    char32_t c;
    bool escaped;
    std::size_t next; // where the next character starts
};

CssChar cssCharAt(std::string_view css, std::size_t at)
{
    if (css[at] != '\\')
        return {static_cast<unsigned char>(css[at]), false, at + 1};
    std::size_t next = at + 1;
    if (next == css.size())
        return {kReplacementCharacter, true, next};
    if (css.substr(next).starts_with("\r\n"))
        return {0, true, next + 2};
    if (css[next] == '\n' || css[next] == '\r' || css[next] == '\f')
        return {0, true, next + 1};
    if (hexValue(css[next]) < 0) {
        const char32_t c = nextCodePointOrReplacement(css, next);
        return {c, true, next};
    }
    std::uint32_t value = 0;
    for (const std::size_t end = std::min(next + 6, css.size());
         next < end && hexValue(css[next]) >= 0; ++next) {
        value = value * 16 + static_cast<std::uint32_t>(hexValue(css[next]));
    }
    if (css.substr(next).starts_with("\r\n"))
        next += 2;
    else if (next < css.size() && kCssSpace.find(css[next]) != std::string_view::npos)
        ++next;
    const bool valid = value != 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
    return {valid ? value : kReplacementCharacter, true, next};
}

// Whether `word` (lower case) stands in the CSS at `at` in any case, its letters escaped or not;
// `at` moves behind it when it does.
bool cssWordAt(std::string_view css, std::size_t& at, std::string_view word)
{
    std::size_t next = at;
    for (const char expected : word) {
        if (next >= css.size())
            return false;
        const CssChar read = cssCharAt(css, next);
        const bool letter = expected >= 'a' && expected <= 'z';
        if ((read.escaped && !letter) || read.c > 0x7F ||
            lowerAscii(static_cast<char>(read.c)) != expected) {
            return false;
        }
        next = read.next;
    }
    at = next;
    return true;
}

// Behind the white space and comments from `at`.
std::size_t skipCssSpace(std::string_view css, std::size_t at)
{
    while (true) {
        at = std::min(css.find_first_not_of(kCssSpace, at), css.size());
        if (!css.substr(at).starts_with("/*"))
            return at;
        at = std::min(css.find("*/", at + 2), css.size() - 2) + 2;
    }
}

// The URL of a url(...) whose "url(" ends at `at`, or of a quoted string there, its escapes
// decoded; `at` moves behind it. An unquoted URL runs to the closing parenthesis; an escaped
// quote or parenthesis closes nothing.
std::string cssUrlAt(std::string_view css, std::size_t& at, bool inUrl)
{
    at = std::min(css.find_first_not_of(kCssSpace, at), css.size());
    const bool quoted = at < css.size() && (css[at] == '"' || css[at] == '\'');
    if (!quoted && !inUrl)
        return {};
    const char32_t close = quoted ? static_cast<unsigned char>(css[at++]) : U')';
    std::string url;
    while (at < css.size()) {
        const CssChar read = cssCharAt(css, at);
        at = read.next;
        if (!read.escaped && read.c == close)
            break;
        if (!read.escaped)
            url.push_back(static_cast<char>(read.c));
        else if (read.c != 0)
            appendUtf8(url, read.c);
    }
    return url;
}

// The references of a style sheet or an attribute's value: each url(...), and with imports the
// style sheets of @import rules ("@import url(...)" or "@import '...'").
void collectCssRefs(std::string_view css, std::size_t base, bool imports,
                    std::vector<EmbeddedRef>& refs)
{
    std::size_t at = 0;
    while (at < css.size()) {
        const std::size_t start = at;
        if (imports && cssWordAt(css, at, "@import")) {
            at = skipCssSpace(css, at);
            const bool inUrl = cssWordAt(css, at, "url(");
            refs.push_back({cssUrlAt(css, at, inUrl), EmbeddedUse::StyleSheet, base + start});
        } else if (cssWordAt(css, at, "url(")) {
            refs.push_back({cssUrlAt(css, at, true), EmbeddedUse::Document, base + start});
        }
        at = std::max(at, start + 1);
    }
}

std::string_view localName(std::string_view tag)
{
    const std::size_t colon = tag.rfind(':');
    return colon == std::string_view::npos ? tag : tag.substr(colon + 1);
}

// href in SVG 2, xlink:href (or the xlink namespace under another prefix) before.
bool isHref(std::string_view attribute)
{
    return attribute == "href" || attribute.ends_with(":href");
}

std::size_t offsetOf(const pugi::xml_node& node)
{
    const std::ptrdiff_t offset = node.offset_debug();
    return offset < 0 ? 0 : static_cast<std::size_t>(offset);
}

// The href pseudo-attribute of an <?xml-stylesheet type="text/css" href="..."?> instruction.
std::string stylesheetHref(std::string_view value)
{
    for (std::size_t at = value.find("href"); at != std::string_view::npos;
         at = value.find("href", at + 4)) {
        std::size_t next = std::min(value.find_first_not_of(kCssSpace, at + 4), value.size());
        if (next == value.size() || value[next] != '=')
            continue;
        next = std::min(value.find_first_not_of(kCssSpace, next + 1), value.size());
        if (next == value.size() || (value[next] != '"' && value[next] != '\''))
            return {};
        const std::size_t end = std::min(value.find(value[next], next + 1), value.size());
        return std::string(value.substr(next + 1, end - next - 1));
    }
    return {};
}

void collectElementRefs(const pugi::xml_node& element, std::vector<EmbeddedRef>& refs)
{
    const std::string_view tag = localName(element.name());
    const bool picture = tag == "image" || tag == "feImage";
    const std::size_t at = offsetOf(element);
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        if (isHref(attribute.name())) {
            refs.push_back(
                {attribute.value(), picture ? EmbeddedUse::Picture : EmbeddedUse::Document, at});
        } else {
            collectCssRefs(attribute.value(), at, false, refs);
        }
    }
    if (tag != "style")
        return;
    for (const pugi::xml_node& text : element.children()) {
        if (text.type() == pugi::node_pcdata || text.type() == pugi::node_cdata)
            collectCssRefs(text.value(), offsetOf(text), true, refs);
    }
}

// Every reference of the document, in the order they stand in it.
std::vector<EmbeddedRef> embeddedRefs(const pugi::xml_document& document)
{
    std::vector<EmbeddedRef> refs;
    std::vector<pugi::xml_node> pending;
    for (const pugi::xml_node& node : document.children())
        pending.push_back(node);
    while (!pending.empty()) {
        const pugi::xml_node node = pending.back();
        pending.pop_back();
        if (node.type() == pugi::node_pi && std::string_view(node.name()) == "xml-stylesheet")
            refs.push_back({stylesheetHref(node.value()), EmbeddedUse::StyleSheet, offsetOf(node)});
        if (node.type() != pugi::node_element)
            continue;
        collectElementRefs(node, refs);
        for (const pugi::xml_node& child : node.children())
            pending.push_back(child);
    }
    std::ranges::stable_sort(refs, {}, &EmbeddedRef::at);
    return refs;
}

// %XX escapes decoded; a "%" without two hex digits stays as it is.
std::string percentDecoded(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const int high = at + 2 < text.size() && text[at] == '%' ? hexValue(text[at + 1]) : -1;
        const int low = high < 0 ? -1 : hexValue(text[at + 2]);
        if (low < 0) {
            bytes.push_back(text[at]);
            continue;
        }
        bytes.push_back(static_cast<char>(high * 16 + low));
        at += 2;
    }
    return bytes;
}

// What a data: URL ("data:[<type>][;base64],<data>") holds, read as the renderer's URL parser
// reads it: tabs and line breaks anywhere dropped, blanks and control characters around it
// trimmed, the scheme in any case, a fragment ("#id") left out. Nothing for another URL: the
// renderer loads no file and no address for an SVG read from memory.
std::optional<Result<std::string>> dataOfUrl(std::string_view text)
{
    std::string url;
    std::ranges::copy_if(text, std::back_inserter(url),
                         [](char c) { return c != '\t' && c != '\n' && c != '\r'; });
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    const auto first = std::ranges::find_if_not(url, blank);
    url.erase(url.begin(), first);
    while (!url.empty() && blank(url.back()))
        url.pop_back();
    if (!standsAt(url, 0, "data:"))
        return std::nullopt;
    const std::size_t comma = url.find(',');
    if (comma == std::string::npos)
        return Result<std::string>{Error{"a data: URL without a comma"}};
    std::string type = url.substr(5, comma - 5);
    std::ranges::transform(type, type.begin(), lowerAscii);
    std::erase(type, ' ');
    std::string_view data = std::string_view(url).substr(comma + 1);
    data = data.substr(0, data.find('#'));
    std::string bytes = percentDecoded(data);
    if (!type.ends_with(";base64"))
        return Result<std::string>{std::move(bytes)};
    return decodeBase64(bytes);
}

Status checkSvgIn(std::string_view bytes, std::string_view name, int depth);
Status checkRef(const EmbeddedRef& ref, std::string_view holder, std::string_view name, int depth);

Status checkStyleSheet(std::string_view css, std::string_view name, int depth)
{
    std::vector<EmbeddedRef> refs;
    collectCssRefs(css, 0, true, refs);
    for (const EmbeddedRef& ref : refs) {
        if (Status checked = checkRef(ref, css, name, depth); !checked)
            return checked;
    }
    return {};
}

// An SVG inside the SVG: checked as the SVG itself is, and, drawn as a picture, at its own size.
Status checkEmbeddedSvg(std::string_view bytes, std::string_view name, EmbeddedUse use, int depth)
{
    if (Status expansion = checkSvgExpansion(bytes, name); !expansion)
        return expansion;
    if (Status embedded = checkSvgIn(bytes, name, depth); !embedded)
        return embedded;
    if (use != EmbeddedUse::Picture)
        return {};
    auto handle = openSvg(bytes, name);
    if (!handle)
        return Error{handle.error()};
    const std::optional<SvgSize> size = svgSizeOf(handle->get());
    if (!size)
        return Error{std::string(name) + ": SVG has neither a size nor a view box"};
    // Whole pixels, as the picture is made; a size in the billions stays above the limits.
    const auto pixels = [](double length) {
        return static_cast<std::int64_t>(std::min(std::ceil(length), 1e15));
    };
    if (!withinLimits(pixels(size->width), pixels(size->height)))
        return Error{tooLarge(name, pixels(size->width), pixels(size->height))};
    return {};
}

Status checkRef(const EmbeddedRef& ref, std::string_view holder, std::string_view name, int depth)
{
    const std::optional<Result<std::string>> data = dataOfUrl(ref.url);
    if (!data)
        return {};
    const std::string label = std::string(name) + ": " + std::string(wordFor(ref.use)) +
                              " embedded at line " + std::to_string(lineAt(holder, ref.at));
    if (!*data)
        return Error{label + ": " + data->error()};
    const std::string& bytes = **data;
    if (depth >= kMaxEmbeddingDepth) {
        return Error{label + ": embedded more than " + std::to_string(kMaxEmbeddingDepth) +
                     " levels deep"};
    }
    if (ref.use == EmbeddedUse::StyleSheet)
        return checkStyleSheet(bytes, label, depth + 1);
    if (looksLikeSvg(bytes))
        return checkEmbeddedSvg(bytes, label, ref.use, depth + 1);
    if (isCheckedRaster(bytes))
        return checkRasterHeader(bytes, label);
    // gdk-pixbuf reads further formats, whose sizes nothing here checks; a drawing reads none.
    if (ref.use == EmbeddedUse::Picture)
        return notReadable(label, "neither a BMP, GIF, PNG, JPEG nor an SVG");
    return {};
}

Status checkSvgIn(std::string_view bytes, std::string_view name, int depth)
{
    pugi::xml_document document;
    if (Status parsed = parseSvg(document, bytes, name); !parsed)
        return parsed;
    for (const EmbeddedRef& ref : embeddedRefs(document)) {
        if (Status checked = checkRef(ref, bytes, name, depth); !checked)
            return checked;
    }
    return {};
}

} // namespace

Status checkSvgEmbedded(std::string_view bytes, std::string_view name)
{
    return checkSvgIn(bytes, name, 0);
}

} // namespace platform::internal
