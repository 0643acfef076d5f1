#include "tools/phrasegen/BuiltCatalogue.h"

#include "platform/file/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

class BuiltCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("builtcatalogue-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path write(const std::string& name, std::string_view content)
    {
        const auto path = m_dir / name;
        EXPECT_TRUE(platform::writeFileAtomically(path, content));
        return path;
    }

    std::filesystem::path m_dir;
};

std::string_view textOf(const phrasegen::BuiltCatalogue& catalogue, int column, int phrase)
{
    return catalogue
        .texts()[catalogue.index()[std::size_t(column) * core::kPhraseCount + std::size_t(phrase)]];
}

TEST_F(BuiltCatalogueTest, SharesEqualTextsAndIgnoresFileAndLineOrder)
{
    const auto german = write("00-de.txt", "2\tZwei\n1\tGleich\n");
    const auto english = write("01-en-GB.txt", "1\tGleich\n3\t\n");
    const std::vector<std::filesystem::path> forward{german, english};
    const std::vector<std::filesystem::path> backward{english, german};
    const auto a = phrasegen::readCatalogue(forward);
    const auto b = phrasegen::readCatalogue(backward);
    ASSERT_TRUE(a) << a.error();
    ASSERT_TRUE(b) << b.error();

    EXPECT_EQ(a->index(), b->index());
    ASSERT_EQ(a->texts().size(), 3u); // "", "Gleich", "Zwei"
    EXPECT_TRUE(std::equal(a->texts().begin(), a->texts().end(), b->texts().begin()));
    EXPECT_EQ(a->texts()[0], "");
    EXPECT_EQ(textOf(*a, 0, 1), "Gleich");
    EXPECT_EQ(textOf(*a, 0, 2), "Zwei");
    EXPECT_EQ(a->index()[1], a->index()[core::kPhraseCount + 1]);
    EXPECT_EQ(a->index()[core::kPhraseCount + 3], 0); // empty text is text 0
    EXPECT_EQ(textOf(*a, 4, 1), "");                  // column without a file
}

TEST_F(BuiltCatalogueTest, FileErrorsNameTheFile)
{
    const auto good = write("00-de.txt", "1\tEins\n");
    const auto bad = write("01-en-GB.txt", "1\tOne\n1\tAgain\n");
    std::filesystem::create_directories(m_dir / "other");
    const auto twin = m_dir / "other" / "00-de.txt";
    ASSERT_TRUE(platform::writeFileAtomically(twin, "1\tEins\n"));
    struct Case {
        std::vector<std::filesystem::path> files;
        std::string error;
    };
    const std::vector<Case> cases = {
        {{good, bad}, bad.string() + ":2: phrase 1 already given on line 1"},
        {{good, twin}, twin.string() + ": column 0 already read from " + good.string()},
        {{m_dir / "02-it.txt"}, (m_dir / "02-it.txt").string() + ": cannot open"},
        {{m_dir / "README.md"},
         (m_dir / "README.md").string() + ": file name is not <two-digit column>-<language>.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const auto catalogue = phrasegen::readCatalogue(c.files);
        ASSERT_FALSE(catalogue);
        EXPECT_EQ(catalogue.error().substr(0, c.error.size()), c.error);
    }
}

TEST(BuiltCatalogue, RefusesTextsBeyondSixteenBitNumbers)
{
    phrasegen::BuiltCatalogue catalogue;
    int stored = 0;
    core::Status status;
    for (int slot = 0; status && slot < core::kPhraseColumnCount * core::kPhraseCount; ++slot) {
        status = catalogue.setText(slot / core::kPhraseCount, slot % core::kPhraseCount,
                                   std::to_string(slot));
        stored += status ? 1 : 0;
    }
    ASSERT_FALSE(status);
    EXPECT_EQ(stored, 65535); // texts 1 to 65535 beside the empty text 0
    EXPECT_EQ(status.error(), "more than 65535 distinct texts, the limit of 16-bit text numbers");
}

} // namespace
