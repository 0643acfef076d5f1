#include "platform/picture/internal/SvgDocument.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace platform::internal {

namespace {

// Entities may nest this deep; deeper is taken for one that refers to itself.
constexpr int kMaxEntityDepth = 8;
// What entities may add to an SVG's text in all. This bounds both its growth and the work of
// expanding it, which nested entities multiply: ten levels of ten references make ten billion.
constexpr std::size_t kMaxEntityBytes = 1 << 20;

// Entities by name, each with its text.
using Entities = std::map<std::string, std::string, std::less<>>;

struct DocumentType {
    std::size_t begin = 0;                   // at "<!DOCTYPE"
    std::optional<std::size_t> declarations; // behind the "[" of declarations of its own
};

// Where the first of `stops` outside a quoted literal stands from `at`, or the text's end.
std::size_t unquotedFind(std::string_view text, std::size_t at, std::string_view stops)
{
    for (; at < text.size(); ++at) {
        if (text[at] == '"' || text[at] == '\'')
            at = std::min(text.find(text[at], at + 1), text.size() - 1);
        else if (stops.find(text[at]) != stops.npos)
            return at;
    }
    return text.size();
}

// The document type declaration where the renderer reads one: after a byte order mark, the XML
// declaration, comments, processing instructions and white space.
std::optional<DocumentType> documentTypeOf(std::string_view text)
{
    std::size_t at = text.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0;
    while (true) {
        at = text.find_first_not_of(kXmlSpace, at);
        if (at == text.npos)
            return std::nullopt;
        const std::string_view rest = text.substr(at);
        const std::string_view end = rest.starts_with("<?")     ? "?>"
                                     : rest.starts_with("<!--") ? "-->"
                                                                : "";
        if (end.empty())
            break;
        at = text.find(end, at + 2);
        if (at == text.npos)
            return std::nullopt;
        at += end.size();
    }
    if (!text.substr(at).starts_with("<!DOCTYPE"))
        return std::nullopt;
    DocumentType type{at, std::nullopt};
    const std::size_t end = unquotedFind(text, at + 9, "[>");
    if (end < text.size() && text[end] == '[')
        type.declarations = end + 1;
    return type;
}

// A name as it stands in a reference or declaration: up to white space, a quote or a delimiter.
std::string_view nameAt(std::string_view text, std::size_t at)
{
    at = std::min(at, text.size());
    return text.substr(at, text.find_first_of(" \t\r\n\"'<>&;%", at) - at);
}

std::size_t skipSpace(std::string_view text, std::size_t at)
{
    return std::min(text.find_first_not_of(kXmlSpace, at), text.size());
}

// The character a reference "&#38;" or "&#x26;" names without "&#" and ";", if it is one.
std::optional<char32_t> characterOf(std::string_view digits)
{
    const bool hex = digits.starts_with('x');
    if (hex)
        digits.remove_prefix(1);
    std::uint32_t value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    if (error != std::errc{} || end != digits.data() + digits.size() || value == 0 ||
        (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
        return std::nullopt;
    }
    return value;
}

// An entity's text from the value it is declared with: character references are replaced as
// it is declared, references to entities where it is used.
std::string entityText(std::string_view value)
{
    std::string text;
    for (std::size_t at = 0; at < value.size(); ++at) {
        const std::size_t end =
            value.substr(at).starts_with("&#") ? value.find(';', at) : value.npos;
        const std::optional<char32_t> character =
            end == value.npos ? std::nullopt : characterOf(value.substr(at + 2, end - at - 2));
        if (!character) {
            text.push_back(value[at]);
            continue;
        }
        appendUtf8(text, *character);
        at = end;
    }
    return text;
}

// Reads the entity declaration behind "<!ENTITY" at `at`, keeping an entity's first declaration
// as XML does; returns where the declaration ends. A parameter entity or an external one (its
// text in a file or at an address) is refused by name.
Result<std::size_t> readEntity(std::string_view text, std::size_t at, Entities& entities)
{
    at = skipSpace(text, at);
    if (text.substr(at).starts_with('%'))
        return Error{"parameter entity \"" + std::string(nameAt(text, skipSpace(text, at + 1))) +
                     "\""};
    const std::string_view name = nameAt(text, at);
    at = skipSpace(text, at + name.size());
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("SYSTEM") || rest.starts_with("PUBLIC"))
        return Error{"external entity \"" + std::string(name) + "\""};
    const std::size_t end =
        rest.starts_with('"') || rest.starts_with('\'') ? text.find(rest[0], at + 1) : text.npos;
    if (name.empty() || end == text.npos)
        return Error{"damaged declaration of entity \"" + std::string(name) + "\""};
    const std::string_view value = text.substr(at + 1, end - at - 1);
    if (const std::size_t percent = value.find('%'); percent != value.npos)
        return Error{"parameter entity \"" + std::string(nameAt(value, percent + 1)) +
                     "\" in entity \"" + std::string(name) + "\""};
    at = skipSpace(text, end + 1);
    if (at == text.size() || text[at] != '>')
        return Error{"damaged declaration of entity \"" + std::string(name) + "\""};
    entities.try_emplace(std::string(name), entityText(value));
    return at + 1;
}

// Reads the document type's own declarations from `at` to the "]>" that closes it, and returns
// where it ends. Entities are kept; the other declarations (elements, attribute lists with their
// defaults, notations), comments and processing instructions are left out.
Result<std::size_t> readDeclarations(std::string_view text, std::size_t at, Entities& entities)
{
    for (at = skipSpace(text, at); at < text.size(); at = skipSpace(text, at)) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with(']')) {
            at = skipSpace(text, at + 1);
            if (at < text.size() && text[at] == '>')
                return at + 1;
            break;
        }
        if (rest.starts_with('%'))
            return Error{"parameter entity \"" + std::string(nameAt(text, at + 1)) + "\""};
        if (rest.starts_with("<!ENTITY")) {
            const Result<std::size_t> end = readEntity(text, at + 8, entities);
            if (!end)
                return end;
            at = *end;
        } else if (rest.starts_with("<!--") || rest.starts_with("<?")) {
            const std::string_view close = rest[1] == '?' ? "?>" : "-->";
            const std::size_t end = text.find(close, at + 2);
            at = end == text.npos ? text.size() : end + close.size();
        } else if (rest.starts_with("<!")) {
            // Quoted values (attribute defaults) may hold a ">".
            at = std::min(unquotedFind(text, at, ">") + 1, text.size());
        } else {
            break;
        }
    }
    return Error{"its document type is not closed"};
}

// A reference "&name;" to a declared entity.
struct Reference {
    std::string_view name;
    std::string_view text; // the entity's
    std::size_t end;       // behind the ";"
};

std::optional<Reference> referenceAt(std::string_view text, std::size_t at,
                                     const Entities& entities)
{
    if (text[at] != '&')
        return std::nullopt;
    const std::string_view name = nameAt(text, at + 1);
    const std::size_t end = at + 1 + name.size();
    if (end == text.size() || text[end] != ';')
        return std::nullopt;
    const auto found = entities.find(name);
    if (found == entities.end())
        return std::nullopt;
    return Reference{found->first, found->second, end + 1};
}

struct Expansion {
    const Entities& entities;
    std::size_t added = 0; // bytes of entity text read
};

// The entity's text with the references in it replaced, nested ones as well.
Result<std::string> expandedEntity(const Reference& reference, Expansion& expansion, int depth)
{
    if (depth > kMaxEntityDepth) {
        return Error{"entity \"" + std::string(reference.name) + "\" nested more than " +
                     std::to_string(kMaxEntityDepth) + " levels deep"};
    }
    expansion.added += reference.text.size();
    if (expansion.added > kMaxEntityBytes)
        return Error{"entities add more than " + std::to_string(kMaxEntityBytes) + " bytes to it"};
    std::string text;
    for (std::size_t at = 0; at < reference.text.size();) {
        const std::optional<Reference> inner = referenceAt(reference.text, at, expansion.entities);
        if (!inner) {
            text.push_back(reference.text[at++]);
            continue;
        }
        Result<std::string> expanded = expandedEntity(*inner, expansion, depth + 1);
        if (!expanded)
            return expanded;
        text += *expanded;
        at = inner->end;
    }
    return text;
}

// Where markup in which the parser replaces no references ends, when one starts at `at`.
std::optional<std::size_t> literalMarkupEnd(std::string_view text, std::size_t at)
{
    struct LiteralMarkup {
        std::string_view start;
        std::string_view end;
    };
    constexpr LiteralMarkup kLiteralMarkup[] = {
        {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
    const std::string_view rest = text.substr(at);
    for (const LiteralMarkup& markup : kLiteralMarkup) {
        if (rest.starts_with(markup.start)) {
            const std::size_t end = rest.find(markup.end, markup.start.size());
            return end == rest.npos ? text.size() : at + end + markup.end.size();
        }
    }
    return std::nullopt;
}

// The document behind its document type with the references in its content and attribute
// values replaced. In an attribute value an entity's text is data: its quotes and "<" are
// written as references, which the parser reads back as those characters.
Result<std::string> expandedDocument(std::string_view text, Expansion& expansion)
{
    enum class Place : std::uint8_t { Content, Tag, Value };
    Place place = Place::Content;
    char quote = 0;
    std::string document;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (place == Place::Content && c == '<') {
            if (const std::optional<std::size_t> end = literalMarkupEnd(text, at)) {
                document.append(text.substr(at, *end - at));
                at = *end;
                continue;
            }
            place = Place::Tag;
        } else if (place == Place::Tag && (c == '"' || c == '\'')) {
            place = Place::Value;
            quote = c;
        } else if (place == Place::Tag && c == '>') {
            place = Place::Content;
        } else if (place == Place::Value && c == quote) {
            place = Place::Tag;
        }
        const std::optional<Reference> reference =
            place == Place::Tag ? std::nullopt : referenceAt(text, at, expansion.entities);
        if (!reference) {
            document.push_back(c);
            ++at;
            continue;
        }
        const Result<std::string> expanded = expandedEntity(*reference, expansion, 1);
        if (!expanded)
            return expanded;
        for (const char e : *expanded) {
            if (place == Place::Value && (e == '"' || e == '\'' || e == '<'))
                document += e == '<' ? "&lt;" : e == '"' ? "&quot;" : "&apos;";
            else
                document.push_back(e);
        }
        at = reference->end;
    }
    return document;
}

} // namespace

bool hasOwnDeclarations(std::string_view bytes)
{
    const std::optional<DocumentType> type = documentTypeOf(bytes);
    return type && type->declarations;
}

Result<std::string> expandSvgEntities(std::string_view bytes, std::string_view name)
{
    const std::optional<DocumentType> type = documentTypeOf(bytes);
    if (!type || !type->declarations)
        return std::string(bytes);
    Entities entities;
    const Result<std::size_t> end = readDeclarations(bytes, *type->declarations, entities);
    if (!end)
        return notReadableSvg(name, end.error());
    Expansion expansion{entities};
    const Result<std::string> document = expandedDocument(bytes.substr(*end), expansion);
    if (!document)
        return notReadableSvg(name, document.error());
    // The document type leaves its line breaks, so that the lines keep their numbers.
    const auto lineBreaks = std::ranges::count(bytes.substr(type->begin, *end - type->begin), '\n');
    return std::string(bytes.substr(0, type->begin)) +
           std::string(static_cast<std::size_t>(lineBreaks), '\n') + *document;
}

} // namespace platform::internal
