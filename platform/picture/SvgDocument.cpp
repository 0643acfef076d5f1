#include "platform/picture/internal/SvgDocument.h"

#include "platform/text/Utf8.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <string>

namespace platform::internal {

bool looksLikeSvg(std::string_view bytes)
{
    if (bytes.starts_with(kUtf8Bom))
        bytes.remove_prefix(kUtf8Bom.size());
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && bytes[first] == '<';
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
    const pugi::xml_parse_result parsed =
        document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_pi);
    if (parsed)
        return {};
    std::string why = parsed.description();
    why.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(why.front())));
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
