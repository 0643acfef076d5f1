#include "platform/picture/internal/SvgDocument.h"

#include "platform/text/Utf8.h"

#include <pugixml.hpp>

#include <algorithm>
#include <string>

namespace platform::internal {

namespace {

// How XML starts in the encodings other than UTF-8 the renderer reads: the byte order marks of
// UTF-16 and UTF-32, "<" in UTF-32 and "<?" in UTF-16 without one, "<?xm" in EBCDIC.
constexpr std::string_view kOtherXmlStarts[] = {
    {"\xFE\xFF", 2}, {"\xFF\xFE", 2}, {"\0\0\xFE\xFF", 4}, {"\0\0\0<", 4},
    {"\0\0<\0", 4},  {"\0<\0\0", 4},  {"\0<\0?", 4},       {"\x4C\x6F\xA7\x94", 4},
};

// The encodings the checks read as the renderer does: every byte below 128 stands for its ASCII
// character, and no other byte or sequence of bytes stands for one.
struct AsciiEncoding {
    std::string_view name; // in lower case
    bool prefix;           // a family: the name continues with its number
};
constexpr AsciiEncoding kAsciiEncodings[] = {
    {"utf-8", false}, {"us-ascii", false}, {"iso-8859-", true}, {"windows-125", true}};

bool startsAsUtf8Xml(std::string_view bytes)
{
    if (bytes.starts_with(kUtf8Bom))
        bytes.remove_prefix(kUtf8Bom.size());
    const std::size_t first = bytes.find_first_not_of(kXmlSpace);
    return first != std::string_view::npos && bytes[first] == '<';
}

// The encoding the XML declaration at the start names, when it has one; an empty name when its
// value cannot be read.
std::optional<std::string> declaredEncoding(std::string_view bytes)
{
    if (bytes.starts_with(kUtf8Bom))
        bytes.remove_prefix(kUtf8Bom.size());
    if (bytes.size() < 6 || !bytes.starts_with("<?xml") || kXmlSpace.find(bytes[5]) == bytes.npos)
        return std::nullopt;
    const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
    std::size_t at = declaration.find("encoding");
    if (at == declaration.npos)
        return std::nullopt;
    at = std::min(declaration.find_first_not_of(kXmlSpace, at + 8), declaration.size());
    if (at == declaration.size() || declaration[at] != '=')
        return std::string();
    at = std::min(declaration.find_first_not_of(kXmlSpace, at + 1), declaration.size());
    if (at == declaration.size() || (declaration[at] != '"' && declaration[at] != '\''))
        return std::string();
    const std::size_t end = declaration.find(declaration[at], at + 1);
    if (end == declaration.npos)
        return std::string();
    return std::string(declaration.substr(at + 1, end - at - 1));
}

bool isAsciiEncoding(std::string_view name)
{
    return std::ranges::any_of(kAsciiEncodings, [name](const AsciiEncoding& encoding) {
        const std::string_view start = name.substr(0, encoding.name.size());
        return std::ranges::equal(start, encoding.name, {}, lowerAscii) &&
               (encoding.prefix ? name.size() > start.size() : name.size() == start.size());
    });
}

} // namespace

bool looksLikeSvg(std::string_view bytes)
{
    return startsAsUtf8Xml(bytes) ||
           std::ranges::any_of(kOtherXmlStarts, [bytes](std::string_view start) {
               return bytes.starts_with(start);
           });
}

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

Error notReadableSvg(std::string_view name, const std::string& why)
{
    return Error{std::string(name) + ": not a readable SVG: " + why};
}

std::size_t lineAt(std::string_view text, std::size_t at)
{
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(std::min(at, text.size()));
    return 1 + static_cast<std::size_t>(std::count(text.begin(), end, '\n'));
}

Status parseSvg(pugi::xml_document& document, std::string_view bytes, std::string_view name)
{
    if (!startsAsUtf8Xml(bytes) || bytes.find('\0') != bytes.npos)
        return notReadableSvg(name, "not UTF-8 text: give it in UTF-8");
    if (const auto encoding = declaredEncoding(bytes); encoding && !isAsciiEncoding(*encoding))
        return notReadableSvg(name, "encoding \"" + *encoding + "\": give it in UTF-8");
    if (hasOwnDeclarations(bytes))
        return notReadableSvg(name, "declarations in its document type, read only in an SVG file");
    const pugi::xml_parse_result parsed =
        document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_pi);
    if (parsed)
        return {};
    std::string why = parsed.description();
    why.front() = lowerAscii(why.front());
    const auto at = static_cast<std::size_t>(std::max<std::ptrdiff_t>(parsed.offset, 0));
    return notReadableSvg(name, why + " at line " + std::to_string(lineAt(bytes, at)));
}

Result<GObjectHandle<RsvgHandle>> openSvg(std::string_view bytes, std::string_view name)
{
    constexpr double kCssPixelsPerInch = 96.0;
    GError* rawError = nullptr;
    GObjectHandle<RsvgHandle> handle(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &rawError));
    GErrorHandle error(rawError);
    if (!handle)
        return notReadableSvg(name, error ? error->message : "unknown error");
    rsvg_handle_set_dpi(handle.get(), kCssPixelsPerInch);
    return handle;
}

std::optional<SvgSize> svgSizeOf(RsvgHandle* handle)
{
    SvgSize size;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &size.width, &size.height)) {
        gboolean hasWidth = FALSE;
        gboolean hasHeight = FALSE;
        gboolean hasViewBox = FALSE;
        RsvgLength lengthWidth{};
        RsvgLength lengthHeight{};
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &lengthWidth, &hasHeight,
                                             &lengthHeight, &hasViewBox, &viewBox);
        if (hasViewBox)
            size = {viewBox.width, viewBox.height};
    }
    if (!(size.width >= 1 && size.height >= 1))
        return std::nullopt;
    return size;
}

} // namespace platform::internal
