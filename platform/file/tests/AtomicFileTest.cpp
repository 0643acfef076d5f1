#include "platform/file/AtomicFile.h"
#include "platform/file/MappedFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>
#include <sys/wait.h>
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

// A run that dies while it writes (killed, or aborted by a failed allocation) runs no
// destructor: it must still leave no temporary file beside the target.
TEST_F(AtomicFileTest, ProcessThatDiesWhileWritingLeavesNothingBehind)
{
    const auto target = m_dir / "sheet.pdf";
    ASSERT_TRUE(platform::writeFileAtomically(target, "old"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto file = platform::AtomicFile::create(target);
        if (file)
            (*file)->write(std::string(200 * 1024, 'x'));
        ::_exit(file ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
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

namespace {

// Both ways of reading a file whole, as one reading gives its bytes or its error.
struct WholeReader {
    const char* name;
    std::function<platform::Result<std::string>(const std::filesystem::path&, std::uintmax_t)>
        read;
};

const WholeReader kWholeReaders[] = {
    {"read", [](const std::filesystem::path& path,
                std::uintmax_t limit) { return platform::readWholeFile(path, limit); }},
    {"mapped",
     [](const std::filesystem::path& path,
        std::uintmax_t limit) -> platform::Result<std::string> {
         auto mapped = platform::MappedFile::map(path, limit);
         if (!mapped)
             return platform::Error{mapped.error()};
         return std::string(mapped->bytes());
     }},
};

// A device, a FIFO without a writer or a folder would be read forever, block or fail late;
// each is refused at once, naming the file.
TEST_F(AtomicFileTest, ReadingRefusesWhatIsNoRegularFileAndWhatIsTooLarge)
{
    const auto zeroLink = m_dir / "Taviro.ini";
    std::filesystem::create_symlink("/dev/zero", zeroLink);
    const auto fifo = m_dir / "Stamm.cds";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto folder = m_dir / "logo.bmp";
    std::filesystem::create_directory(folder);
    const auto big = m_dir / "big.ini";
    ASSERT_TRUE(platform::writeFileAtomically(big, std::string(100, 'x')));
    for (const WholeReader& reader : kWholeReaders) {
        SCOPED_TRACE(reader.name);
        for (const auto& path : {zeroLink, fifo, folder}) {
            SCOPED_TRACE(path.string());
            auto bytes = reader.read(path, platform::kMaxOtherFileBytes);
            ASSERT_FALSE(bytes);
            EXPECT_EQ(bytes.error(), path.string() + ": refused: not a regular file");
        }
        auto refused = reader.read(big, 99);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error(),
                  big.string() + ": refused: 100 bytes is more than the 99 such a file may have");
        auto read = reader.read(big, 100);
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(*read, std::string(100, 'x'));
        auto missing = reader.read(m_dir / "missing.cds", 100);
        ASSERT_FALSE(missing);
        EXPECT_EQ(missing.error(),
                  (m_dir / "missing.cds").string() + ": cannot open: No such file or directory");
    }
}

// A mapped table keeps the bytes it was read with while the program replaces the file.
TEST_F(AtomicFileTest, AMappingKeepsItsBytesWhenTheFileIsReplaced)
{
    const auto table = m_dir / "Stamm.cds";
    ASSERT_TRUE(platform::writeFileAtomically(table, "first content"));
    auto mapped = platform::MappedFile::map(table, 100);
    ASSERT_TRUE(mapped) << mapped.error();
    ASSERT_TRUE(platform::writeFileAtomically(table, "second"));
    EXPECT_EQ(mapped->bytes(), "first content");
    platform::MappedFile moved = std::move(*mapped);
    EXPECT_EQ(moved.bytes(), "first content");

    const auto empty = m_dir / "Namen.cds";
    ASSERT_TRUE(platform::writeFileAtomically(empty, ""));
    auto none = platform::MappedFile::map(empty, 100);
    ASSERT_TRUE(none) << none.error();
    EXPECT_TRUE(none->bytes().empty());
    none->release(0, 100);
}

// Pages a reader has released are read again from the file it mapped, also after the program
// replaced that file, and a range past the end or inside one page is no harm.
TEST_F(AtomicFileTest, ReleasedPagesReadBackTheMappedBytes)
{
    std::string content(5 * 4096 + 100, '\0');
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>('a' + i * 7 % 26);
    const auto table = m_dir / "Stamm.cds";
    ASSERT_TRUE(platform::writeFileAtomically(table, content));
    auto mapped = platform::MappedFile::map(table, content.size());
    ASSERT_TRUE(mapped) << mapped.error();
    ASSERT_EQ(mapped->bytes(), content);
    ASSERT_TRUE(platform::writeFileAtomically(table, std::string(content.size(), 'z')));
    mapped->release(100, content.size() + 4096);
    mapped->release(10, 20);
    EXPECT_EQ(mapped->bytes(), content);
}

} // namespace
