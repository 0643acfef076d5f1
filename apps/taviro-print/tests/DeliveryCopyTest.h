#pragma once

#include "apps/taviro-print/tests/RunProgram.h"
#include "testsupport/TempFolder.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

namespace taviroprint::test {

// Runs the program on a copy of the newer sample delivery below a data root of its own, with
// settings and output folders of the test's own: a test may change or damage the copy, and a
// run that writes settings (a package size) never changes the shared sample data.
class DeliveryCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_dir / "config");
        std::filesystem::create_directories(m_delivery.parent_path());
        std::filesystem::copy(testsupport::sampleDeliveryDir(), m_delivery,
                              std::filesystem::copy_options::recursive);
    }

    // The program's exit code and output for `arguments` (already quoted for the shell).
    std::pair<int, std::string> runOnCopy(const std::string& arguments) const
    {
        return runProgram("--config-home " + quoted(m_dir / "config") + " --out " +
                          quoted(m_dir / "out") + " --data-root " + quoted(m_root) + " " +
                          arguments);
    }

    testsupport::TempFolder m_dir{"taviro-print-copy"};
    std::filesystem::path m_root = m_dir / "root";
    std::filesystem::path m_delivery = testsupport::sampleDeliveryDir(m_root);
};

} // namespace taviroprint::test
