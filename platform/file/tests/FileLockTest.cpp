#include "platform/file/FileLock.h"

#include "platform/file/AtomicFile.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

class FileLockTest : public ::testing::Test {
protected:
    testsupport::TempFolder m_dir{"filelock"};
};

// Holders take turns, whether they start together or one waits while another holds the lock,
// and the last one leaves no lock file behind.
TEST_F(FileLockTest, HoldersTakeTurnsAndTheLastLeavesNoFile)
{
    const auto lockFile = m_dir / ".pages.lock";
    std::atomic<int> inside = 0;
    std::atomic<int> overlaps = 0;
    std::vector<std::thread> holders;
    for (int i = 0; i < 6; ++i) {
        holders.emplace_back([&] {
            for (int turn = 0; turn < 20; ++turn) {
                auto lock = platform::FileLock::acquire(lockFile);
                ASSERT_TRUE(lock) << lock.error();
                if (++inside > 1)
                    ++overlaps;
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                --inside;
            }
        });
    }
    for (std::thread& holder : holders)
        holder.join();
    EXPECT_EQ(overlaps, 0);
    EXPECT_FALSE(std::filesystem::exists(lockFile));
}

// A lock file that a killed run left is taken over and removed; a lock file that cannot be made
// is named with the reason.
TEST_F(FileLockTest, ALeftLockFileIsTakenOverAndAMissingFolderNamed)
{
    const auto lockFile = m_dir / ".pages.lock";
    ASSERT_TRUE(platform::writeFileAtomically(lockFile, ""));
    {
        auto lock = platform::FileLock::acquire(lockFile);
        ASSERT_TRUE(lock) << lock.error();
    }
    EXPECT_FALSE(std::filesystem::exists(lockFile));

    const auto missing = m_dir / "gone" / ".pages.lock";
    auto refused = platform::FileLock::acquire(missing);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(),
              missing.string() + ": cannot create the lock file: No such file or directory");
}

} // namespace
