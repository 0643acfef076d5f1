#pragma once

#include <filesystem>

// The folders and programs the tests read. The paths are compiled into TestPaths.cpp alone,
// so that the compiler cache serves every other test source in a checkout at another place.
namespace testsupport {

std::filesystem::path sourceDir();
std::filesystem::path binaryDir();
// The sample deliveries as the build writes them (see resources/CMakeLists.txt).
std::filesystem::path sampleDataDir();
// The sample customer's folder below a data root (the built sample deliveries unless told),
// which holds both sample deliveries.
std::filesystem::path sampleCustomerDir(const std::filesystem::path& dataRoot = sampleDataDir());
// The sample delivery of November 2026 below a data root, the one most tests read.
std::filesystem::path sampleDeliveryDir(const std::filesystem::path& dataRoot = sampleDataDir());
// The earlier sample delivery, of May 2026, below a data root.
std::filesystem::path
olderSampleDeliveryDir(const std::filesystem::path& dataRoot = sampleDataDir());
// The deliveries with one fault each, as the build writes them, and the sample customer's folder
// below them that holds them.
std::filesystem::path brokenDataDir();
std::filesystem::path brokenCustomerDir();
std::filesystem::path resourceDir();
// The recorded answers the fake ERP and portal servers give.
std::filesystem::path onlineFixturesDir();
// The headless front end the end-to-end tests start.
std::filesystem::path printProgram();
// The cmake that configured the build, which installs it.
std::filesystem::path cmakeProgram();

} // namespace testsupport
