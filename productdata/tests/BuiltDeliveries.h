#pragma once

#include <filesystem>
#include <string_view>

namespace productdata::test {

// The sample deliveries as the build writes them: .cds tables beside logos and descriptor.
inline std::filesystem::path builtDelivery(std::string_view delivery)
{
    return std::filesystem::path(TAVIRO_SAMPLE_DATA_DIR) / "Nordhalde" /
           delivery;
}

// A broken delivery of resources/sample-data-broken, built the same way.
inline std::filesystem::path builtBrokenDelivery(std::string_view delivery)
{
    return std::filesystem::path(TAVIRO_BROKEN_DATA_DIR) / "Nordhalde" /
           delivery;
}

} // namespace productdata::test
