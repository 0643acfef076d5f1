// Feeds bytes to the metafile player as a delivery's page background, onto a canvas that
// records the calls.
#include "platform/canvas/TraceCanvas.h"
#include "platform/emf/EmfPicture.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    platform::DeviceCaps caps;
    caps.physicalSize = caps.printableSize = {800, 1100};
    platform::TraceCanvas canvas(caps);
    (void)platform::playEmf(bytes, canvas, platform::DevRect{0, 0, 800, 1100});
    return 0;
}
