/*
 * Decides whether bytes may be an SVG, opens them with librsvg and reads the drawing's size in
 * pixels. looksLikeSvg inspects only the leading bytes, so a true answer still needs openSvg to
 * parse. svgSizeOf then takes the handle that openSvg returned.
 */
#include "platform/picture/internal/SvgDocument.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <string>

namespace platform::internal {

namespace {

// White space as XML reads it.
constexpr std::string_view kXmlSpace = " \t\r\n";

// How XML starts in the encodings other than UTF-8 the renderer reads: the byte order marks of
// UTF-16 and UTF-32, "<" in UTF-32 and "<?" in UTF-16 without one, "<?xm" in EBCDIC.
constexpr std::string_view kOtherXmlStarts[] = {
    {"\xFE\xFF", 2}, {"\xFF\xFE", 2}, {"\0\0\xFE\xFF", 4}, {"\0\0\0<", 4},
    {"\0\0<\0", 4},  {"\0<\0\0", 4},  {"\0<\0?", 4},       {"\x4C\x6F\xA7\x94", 4},
};

bool startsAsUtf8Xml(std::string_view bytes)
{
    if (bytes.starts_with(kUtf8Bom))
        bytes.remove_prefix(kUtf8Bom.size());
    // Empty or all-blank input finds npos and is refused.
    const std::size_t first = bytes.find_first_not_of(kXmlSpace);
    return first != std::string_view::npos && bytes[first] == '<';
}

} // namespace

bool looksLikeSvg(std::string_view bytes)
{
    // UTF-8 input may have leading white space before "<"; the other encodings must match one
    // prefix from their first byte.
    return startsAsUtf8Xml(bytes) ||
           std::ranges::any_of(kOtherXmlStarts, [bytes](std::string_view start) {
               return bytes.starts_with(start);
           });
}

Error notReadableSvg(std::string_view name, const std::string& why)
{
    return Error{std::string(name) + ": not a readable SVG: " + why};
}

Result<GObjectHandle<RsvgHandle>> openSvg(std::string_view bytes, std::string_view name)
{
    // At 96 DPI, absolute units convert as in CSS: 1in becomes 96 pixels, 1cm about 37.8.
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
    // If the intrinsic size cannot be given in pixels, the view box's width and height stand in
    // for it, when there is one.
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
    // The negated test also refuses NaN. A width of 0.5 or 0 gives nullopt.
    if (!(size.width >= 1 && size.height >= 1))
        return std::nullopt;
    return size;
}

} // namespace platform::internal
