#include "core/PhraseCatalogue.h"

#include "testsupport/TestPaths.h"
#include "tools/phrasegen/BuiltCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace core {
// Compiled from core/tests/data/phrases at build time.
const PhraseCatalogue& fixturePhraseCatalogue();
} // namespace core

namespace {

std::vector<std::filesystem::path> phraseFilesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".txt")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The compiled catalogue holds every phrase of every column exactly as the
// files give it, shares equal texts and keeps text 0 empty.
void expectCatalogueMatchesFiles(const core::PhraseCatalogue& compiled,
                                 const std::filesystem::path& folder)
{
    const auto files = phraseFilesIn(folder);
    ASSERT_FALSE(files.empty()) << folder;
    const auto expected = phrasegen::readCatalogue(files);
    ASSERT_TRUE(expected) << expected.error();
    const core::PhraseCatalogue source = expected->view();

    ASSERT_EQ(compiled.index.size(), std::size_t{core::kPhraseColumnCount} * core::kPhraseCount);
    ASSERT_FALSE(compiled.texts.empty());
    EXPECT_EQ(compiled.texts[0], "");
    for (int column = 0; column < core::kPhraseColumnCount; ++column) {
        for (int phrase = 0; phrase < core::kPhraseCount; ++phrase) {
            const std::size_t at = std::size_t(column) * core::kPhraseCount + std::size_t(phrase);
            ASSERT_LT(compiled.index[at], compiled.texts.size());
            ASSERT_EQ(compiled.texts[compiled.index[at]], source.texts[source.index[at]])
                << "column " << column << ", phrase " << phrase;
        }
    }
    const std::set<std::string_view> distinct(compiled.texts.begin(), compiled.texts.end());
    EXPECT_EQ(distinct.size(), compiled.texts.size()) << "equal texts are stored once";
}

TEST(PhraseCatalogue, CompiledCatalogueMatchesThePhraseFiles)
{
    expectCatalogueMatchesFiles(core::compiledPhraseCatalogue(),
                                testsupport::sourceDir() / "phrases");
}

TEST(PhraseCatalogue, FixtureCatalogueKeepsEscapesAndSharesTexts)
{
    const auto folder = testsupport::sourceDir() / "core/tests/data/phrases";
    expectCatalogueMatchesFiles(core::fixturePhraseCatalogue(), folder);

    const core::PhraseCatalogue& fixture = core::fixturePhraseCatalogue();
    const auto text = [&](int column, int phrase) {
        return fixture
            .texts[fixture.index[std::size_t(column) * core::kPhraseCount + std::size_t(phrase)]];
    };
    EXPECT_EQ(text(0, 11), "Spalte\tWert");
    EXPECT_EQ(text(0, 13), "Größe 20 °C – ≤ 5 ‰");
    EXPECT_EQ(text(0, 14), "\t1 nach Tabulator");
    EXPECT_EQ(text(0, 15), "?\?= keine Ersetzung");
    EXPECT_EQ(fixture.index[20], fixture.index[core::kPhraseCount + 20]);
}

} // namespace
