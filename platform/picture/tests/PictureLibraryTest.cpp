#include "platform/picture/PictureLibrary.h"

#include "platform/file/AtomicFile.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using platform::PictureLibrary;

constexpr std::string_view kDiamond =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
    R"(<path d="M32 0 64 32 32 64 0 32Z" fill="#000"/></svg>)";

class PictureLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("picturelibrary-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
        write("GHS05.svg", kDiamond);
        write("broken.svg", "<svg");
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    void write(std::string_view name, std::string_view content)
    {
        ASSERT_TRUE(platform::writeFileAtomically(m_dir / name, content).ok());
    }

    std::filesystem::path m_dir;
};

TEST_F(PictureLibraryTest, LoadsPicturesByNumberOnceAndNamesMissingOnes)
{
    write("index.tsv",
          "# number, file, description\n20100\tGHS05.svg\tflame over circle\r\n\n20109\tbroken.svg\n20110\tabsent.svg\n");
    auto library = PictureLibrary::open(m_dir);
    ASSERT_TRUE(library.ok()) << library.error();

    auto first = (*library)->picture(20100);
    ASSERT_TRUE(first.ok()) << first.error();
    EXPECT_EQ((*first)->width(), 64);
    EXPECT_TRUE((*first)->isVector());
    auto again = (*library)->picture(20100);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(*again, *first);

    auto unknown = (*library)->picture(20999);
    ASSERT_FALSE(unknown.ok());
    EXPECT_EQ(unknown.error(), "picture 20999 is not in " + (m_dir / "index.tsv").string());

    auto broken = (*library)->picture(20109);
    ASSERT_FALSE(broken.ok());
    EXPECT_TRUE(broken.error().starts_with("picture 20109: " + (m_dir / "broken.svg").string()))
        << broken.error();

    auto absent = (*library)->picture(20110);
    ASSERT_FALSE(absent.ok());
    EXPECT_NE(absent.error().find("absent.svg"), std::string::npos) << absent.error();
}

TEST_F(PictureLibraryTest, RefusesAMalformedIndexNamingTheLine)
{
    struct Case {
        std::string_view index;
        std::string_view error;
    };
    constexpr Case kCases[] = {
        {"20100 GHS05.svg\n", "line 1: expected a number, a tab and a file name"},
        {"20100\tGHS05.svg\nx20\tGHS05.svg\n", "line 2: \"x20\" is not a picture number"},
        {"20100\tGHS05.svg\n20100\tbroken.svg\n", "line 2: picture number 20100 appears twice"},
        {"20100\t../secret.svg\n", "line 1: \"../secret.svg\" is not a file name in this folder"},
        {"20100\t\n", "line 1: \"\" is not a file name in this folder"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.index);
        write("index.tsv", c.index);
        auto library = PictureLibrary::open(m_dir);
        ASSERT_FALSE(library.ok());
        EXPECT_EQ(library.error(), (m_dir / "index.tsv").string() + ": " + std::string(c.error));
    }

    auto noIndex = PictureLibrary::open(m_dir / "absent");
    ASSERT_FALSE(noIndex.ok());
    EXPECT_NE(noIndex.error().find("index.tsv"), std::string::npos) << noIndex.error();
}

// Every picture the documents draw is drawn whole: a picture whose drawing calls could not all
// be recorded (the first-aid cross, the tap of the hand-washing sign, the teeth of the skull
// once came out empty) is refused rather than drawn with its parts missing.
TEST(ProgramPictures, EveryPictureOfTheIndexIsDrawnWhole)
{
    const std::filesystem::path folder = testsupport::sourceDir() / "resources" / "pictures";
    auto library = PictureLibrary::open(folder);
    ASSERT_TRUE(library.ok()) << library.error();
    std::ifstream index(folder / "index.tsv");
    int drawn = 0;
    for (std::string line; std::getline(index, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        const int number = std::stoi(line);
        SCOPED_TRACE(line);
        const auto picture = (*library)->picture(number);
        EXPECT_TRUE(picture.ok()) << picture.error();
        ++drawn;
    }
    EXPECT_GT(drawn, 0);
}

} // namespace
