#include "testsupport/TestPaths.h"

namespace testsupport {

std::filesystem::path sourceDir() { return TAVIRO_SOURCE_DIR; }
std::filesystem::path binaryDir() { return TAVIRO_BINARY_DIR; }
std::filesystem::path sampleDataDir() { return binaryDir() / "sample-data"; }
std::filesystem::path sampleCustomerDir(const std::filesystem::path& dataRoot)
{
    return dataRoot / "Nordhalde";
}
std::filesystem::path sampleDeliveryDir(const std::filesystem::path& dataRoot)
{
    return sampleCustomerDir(dataRoot) / "Lieferung-2026-11";
}
std::filesystem::path olderSampleDeliveryDir(const std::filesystem::path& dataRoot)
{
    return sampleCustomerDir(dataRoot) / "Lieferung-2026-05";
}
std::filesystem::path brokenDataDir() { return binaryDir() / "sample-data-broken"; }
std::filesystem::path brokenCustomerDir()
{
    return sampleCustomerDir(brokenDataDir());
}
std::filesystem::path resourceDir() { return sourceDir() / "resources"; }
std::filesystem::path onlineFixturesDir() { return sourceDir() / "online" / "tests" / "fixtures"; }
std::filesystem::path printProgram() { return binaryDir() / "apps" / "taviro-print" / "taviro-print"; }
std::filesystem::path cmakeProgram() { return TAVIRO_CMAKE_COMMAND; }

} // namespace testsupport
