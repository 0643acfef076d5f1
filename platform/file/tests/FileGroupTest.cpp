#include "platform/file/FileGroup.h"

#include "platform/file/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>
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

// The files of a group are renamed into place together: one that is a link to a shared file
// or no regular file is refused before anything is written, and stays as it was.
TEST_F(FileGroupTest, ALinkOrSpecialFileInTheGroupIsRefusedAndKept)
{
    const auto shared = m_dir / "shared.cds";
    ASSERT_TRUE(platform::writeFileAtomically(shared, "shared"));
    struct Case {
        std::function<void()> make;
        std::string error;
    };
    const std::string b = (m_dir / "b.cds").string();
    const Case kCases[] = {
        {[&] { std::filesystem::create_symlink(shared, m_dir / "b.cds"); },
         b + ": refused: a link to " + shared.string() +
             "; the files of Paar are replaced together in their own folder: put the file "
             "itself there"},
        {[&] { ASSERT_EQ(::mkfifo(b.c_str(), 0600), 0); }, b + ": refused: not a regular file"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.error);
        std::filesystem::remove(m_dir / "b.cds");
        c.make();
        const auto type = std::filesystem::symlink_status(m_dir / "b.cds").type();
        const platform::Status replaced = group().replace({{"a.cds", "a2"}, {"b.cds", "b2"}});
        ASSERT_FALSE(replaced);
        EXPECT_EQ(replaced.error(), c.error);
        EXPECT_EQ(read("a.cds"), "a1");
        EXPECT_EQ(std::filesystem::symlink_status(m_dir / "b.cds").type(), type);
    }
    EXPECT_EQ(read("shared.cds"), "shared");
}

} // namespace
