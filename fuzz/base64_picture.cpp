// Feeds text to the picture reader as the Base64 picture of a product record (its QR code).
#include "platform/picture/Picture.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::Result<platform::Picture> picture = platform::Picture::fromBase64(text, "QR code");
    if (picture)
        (void)(picture->width() + picture->height());
    return 0;
}
