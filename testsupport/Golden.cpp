/*
 * Compares a test's output with its expected file, or rewrites that file on request, and reads
 * expected files back.
 */
#include "testsupport/Golden.h"

#include "platform/file/AtomicFile.h"

#include <cstdlib>

namespace testsupport {

::testing::AssertionResult matchesExpectedFile(std::string_view actual,
                                               const std::filesystem::path& expectedFile)
{
    // Any value of the variable, even an empty one, switches to writing, because only its presence
    // is tested. The file is then replaced atomically and the check passes without comparing.
    if (std::getenv("TAVIRO_UPDATE_EXPECTED") != nullptr) {
        if (platform::Status written = platform::writeFileAtomically(expectedFile, actual);
            !written) {
            return ::testing::AssertionFailure() << written.error();
        }
        return ::testing::AssertionSuccess();
    }
    auto expected = platform::readWholeFile(expectedFile);
    if (!expected)
        return ::testing::AssertionFailure() << "missing expected file: " << expected.error();
    // The comparison is byte for byte; the failure message carries both full texts.
    if (*expected != actual) {
        return ::testing::AssertionFailure()
               << "differs from " << expectedFile.string() << " (TAVIRO_UPDATE_EXPECTED=1 "
               << "rewrites it)\nactual:\n"
               << actual << "\nexpected:\n"
               << *expected;
    }
    return ::testing::AssertionSuccess();
}

std::string readExpectedFile(const std::filesystem::path& expectedFile)
{
    auto expected = platform::readWholeFile(expectedFile);
    // A missing file is a non-fatal failure, and the caller gets an empty string to go on with.
    EXPECT_TRUE(expected) << "missing expected file: " << expected.error();
    return expected ? *expected : std::string();
}

} // namespace testsupport
