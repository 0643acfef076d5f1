#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace testsupport {

// Compares `actual` with the reviewed expected file `expectedFile` byte for byte. With the
// environment variable TAVIRO_UPDATE_EXPECTED set, it writes `actual` into the file instead
// (a change to review in the diff) and succeeds.
::testing::AssertionResult matchesExpectedFile(std::string_view actual,
                                               const std::filesystem::path& expectedFile);

// The content of an expected file; a missing file fails the test.
std::string readExpectedFile(const std::filesystem::path& expectedFile);

} // namespace testsupport
