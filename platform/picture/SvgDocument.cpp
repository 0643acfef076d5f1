#include "platform/picture/internal/SvgDocument.h"

#include "platform/text/Utf8.h"

#include <string>

namespace platform::internal {

bool looksLikeSvg(std::string_view bytes)
{
    if (bytes.starts_with(kUtf8Bom))
        bytes.remove_prefix(kUtf8Bom.size());
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && bytes[first] == '<';
}

Result<GObjectHandle<RsvgHandle>> openSvg(std::string_view bytes, std::string_view name)
{
    constexpr double kCssPixelsPerInch = 96.0;
    GError* rawError = nullptr;
    GObjectHandle<RsvgHandle> handle(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &rawError));
    GErrorHandle error(rawError);
    if (!handle) {
        return Error{std::string(name) +
                     ": not a readable SVG: " + (error ? error->message : "unknown error")};
    }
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
