#pragma once

#include <filesystem>
#include <string_view>

#include "testsupport/TestPaths.h"

namespace productdata::test {

// The sample deliveries as the build writes them: .cds tables beside logos and descriptor.
inline std::filesystem::path builtDelivery(std::string_view delivery)
{
    return testsupport::sampleCustomerDir() / delivery;
}

// A broken delivery of resources/sample-data-broken, built the same way.
inline std::filesystem::path builtBrokenDelivery(std::string_view delivery)
{
    return testsupport::brokenCustomerDir() / delivery;
}

} // namespace productdata::test
