// Feeds bytes to the data-packet reader as a binary packet; what reads is saved in both
// forms and read back.
#include "fuzz/PacketRoundTrip.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    platform::Result<platform::dataset::Table> table = platform::dataset::parseTable(bytes, "fuzz.cds");
    if (table)
        fuzz::checkRoundTrip(std::move(*table));
    return 0;
}
