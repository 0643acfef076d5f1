#include "platform/file/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("atomicfile-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::size_t entries() const
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(m_dir),
                                                      std::filesystem::directory_iterator()));
    }

    std::filesystem::path m_dir;
};

TEST_F(AtomicFileTest, ReplacesContentAndLeavesNoTemporaryFile)
{
    const auto target = m_dir / "out.txt";
    ASSERT_TRUE(platform::writeFileAtomically(target, "old"));
    ASSERT_TRUE(platform::writeFileAtomically(target, "new content"));
    auto read = platform::readWholeFile(target);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, "new content");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, AbandonedWriteKeepsTheOldFile)
{
    const auto target = m_dir / "keep.txt";
    ASSERT_TRUE(platform::writeFileAtomically(target, "old"));
    {
        auto file = platform::AtomicFile::create(target);
        ASSERT_TRUE(file);
        (*file)->write("half of the new");
    }
    EXPECT_EQ(*platform::readWholeFile(target), "old");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, MissingFolderAndUnreadableFileAreErrors)
{
    auto status = platform::writeFileAtomically(m_dir / "no" / "such" / "x.txt", "x");
    EXPECT_FALSE(status);
    EXPECT_NE(status.error().find("x.txt"), std::string::npos);

    auto read = platform::readWholeFile(m_dir / "missing.txt");
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find("missing.txt"), std::string::npos);
}

TEST_F(AtomicFileTest, RewriteKeepsThePermissions)
{
    const auto target = m_dir / "mode.txt";
    ASSERT_TRUE(platform::writeFileAtomically(target, "a"));
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    ASSERT_TRUE(platform::writeFileAtomically(target, "b"));
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

} // namespace
