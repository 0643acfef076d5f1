#include "platform/file/FileGroup.h"

#include "platform/file/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

class FileGroupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("filegroup-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        ASSERT_TRUE(platform::writeFileAtomically(m_dir / "a.cds", "a1"));
        ASSERT_TRUE(platform::writeFileAtomically(m_dir / "b.cds", "b1"));
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string read(const std::string& name) const
    {
        return platform::readWholeFile(m_dir / name).value();
    }

    platform::FileGroup group() const { return platform::FileGroup(m_dir, "Paar", {"a.cds", "b.cds"}); }

    std::filesystem::path m_dir;
};

// A journal is read from disk: a name in it that is not a file of the group (a path out of the
// folder) is refused, and nothing is renamed.
TEST_F(FileGroupTest, AJournalNamingAnotherFileIsRefused)
{
    std::ofstream(m_dir / ".b.cds.Paar-new") << "b2";
    for (const char* name : {"../a.cds", "c.cds"}) {
        SCOPED_TRACE(name);
        std::ofstream(group().journal()) << "b.cds\n" << name << "\n";
        const platform::Status recovered = group().recover();
        ASSERT_FALSE(recovered);
        EXPECT_EQ(recovered.error(), group().journal().string() + ": names \"" + name +
                                         "\", which is not a file of the group");
        EXPECT_EQ(read("b.cds"), "b1");
    }
}

} // namespace
