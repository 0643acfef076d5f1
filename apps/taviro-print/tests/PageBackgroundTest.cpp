// A delivery's page background "bg.emf" lies under every page of its safety data sheets; a
// delivery without one prints on white.

#include "apps/taviro-print/tests/DeliveryCopyTest.h"
#include "apps/taviro-print/tests/RunProgram.h"

#include "platform/canvas/ImageSurface.h"
#include "platform/emf/tests/EmfBuilder.h"
#include "platform/picture/Picture.h"
#include "testsupport/TestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include <sys/stat.h>

namespace {

using taviroprint::test::quoted;
using taviroprint::test::runProgram;

class PageBackground : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("taviro-print-background-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir / "config");
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // The first page of the product's German sheet from the delivery, as pixels.
    std::unique_ptr<platform::ImageSurface> firstPage(const std::string& delivery)
    {
        std::filesystem::remove_all(m_dir / "out");
        auto [code, output] =
            runProgram("--config-home " + quoted(m_dir / "config") + " --out " +
                       quoted(m_dir / "out") + " --data-root " +
                       quoted(testsupport::sampleDataDir()) + " --document sdb --delivery '" +
                       delivery + "'" + " --product NC-1001 --locale de-DE --format png");
        EXPECT_EQ(code, 0) << output;
        auto picture =
            platform::Picture::fromFile(m_dir / "out" / "Sicherheitsdatenblatt_NC-1001_(de-DE)-1.png");
        EXPECT_TRUE(picture) << (picture ? "" : picture.error());
        if (!picture)
            return nullptr;
        auto surface = platform::ImageSurface::create(
            platform::ImageSurfaceOptions{{picture->width(), picture->height()}});
        EXPECT_TRUE(surface);
        if (!surface)
            return nullptr;
        (*surface)->canvas().drawPicture(*picture, {0, 0, picture->width(), picture->height()},
                                         platform::RasterOp::Copy);
        return std::move(*surface);
    }

    std::filesystem::path m_dir;
};

TEST_F(PageBackground, TheDeliverysBackgroundLiesUnderThePageAndOnlyThere)
{
    // The older sample delivery's bg.emf: a pale green band 6 mm high along the top and the
    // bottom edge of an A4 page and a grey frame 8 mm inside the edge.
    const auto with = firstPage("Nordhalde 2026-05");
    const auto without = firstPage("Nordhalde 2026-11");
    ASSERT_TRUE(with && without);
    const double pxPerMm = with->size().width / 210.0;
    const auto at = [pxPerMm](double mm) { return static_cast<int>(mm * pxPerMm); };
    const platform::Rgb band{0xEA, 0xF2, 0xEA};
    const platform::Rgb white{0xFF, 0xFF, 0xFF};
    EXPECT_EQ(with->pixel(at(105), at(3)), band);
    EXPECT_EQ(with->pixel(at(105), at(294)), band);
    EXPECT_EQ(without->pixel(at(105), at(3)), white);
    const platform::Rgb frame = with->pixel(at(8), at(150));
    EXPECT_LT(frame.red, 0xE0) << "the frame's left edge is drawn";
    EXPECT_EQ(without->pixel(at(8), at(150)), white);
}

class HostileBackground : public taviroprint::test::DeliveryCopyTest {
protected:
    // The sheet's pages as written, by file name.
    std::map<std::string, std::string> pages() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir / "out")) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
        }
        return files;
    }
    std::pair<int, std::string> printSheet()
    {
        std::filesystem::remove_all(m_dir / "out");
        return print("--document SD --product NC-1001 --locale de-DE --format png");
    }
};

// A page background of a few hundred bytes whose dashed ellipses, four million units wide, lie
// around the whole page: before, cairo ran out of memory on each (960 MB) and the sheet came out
// as a first page and blank pages with exit 0, or took minutes. Now what cannot be seen is left
// out: the ellipses' inside fills the page white under the sheet, which prints as without one.
// One whose dashed outline crosses the page is refused, naming the file, and fails the run.
TEST_F(HostileBackground, HugeDashedEllipsesPrintNormalPagesOrFailNamingTheBackground)
{
    const auto [plainCode, plainOutput] = printSheet();
    ASSERT_EQ(plainCode, 0) << plainOutput;
    const auto plain = pages();
    ASSERT_GT(plain.size(), 1u);

    const std::filesystem::path corpus = testsupport::sourceDir() / "fuzz/corpus/emf_player";
    const std::filesystem::path background = m_delivery / "bg.emf";
    for (const char* file :
         {"dashed-ellipse-around-page.emf", "forty-dashed-ellipses-around-page.emf"}) {
        SCOPED_TRACE(file);
        std::filesystem::copy_file(corpus / file, background,
                                   std::filesystem::copy_options::overwrite_existing);
        const auto [code, output] = printSheet();
        EXPECT_EQ(code, 0) << output;
        EXPECT_TRUE(pages() == plain) << "the pages differ from those without a background";
    }

    std::filesystem::copy_file(corpus / "dashed-ellipse-crossing-page.emf", background,
                               std::filesystem::copy_options::overwrite_existing);
    const auto [code, output] = printSheet();
    EXPECT_EQ(code, 1) << output;
    EXPECT_THAT(output, ::testing::HasSubstr("page background: " + background.string() +
                                             ": refused: it draws more than 250000 pieces"));
}

// A page background of 99,000 saved states (800 KB) printed an error line for every state beyond
// what a picture may keep, 97,978 lines for one sheet, each starting "software:". It prints one
// line naming the background, the fault and how many records it left out, and fails the run as
// before.
TEST_F(HostileBackground, ManyBadRecordsGiveOneLineWithTheirCount)
{
    platform::emf::testing::EmfBuilder emf(210, 297);
    for (int i = 0; i < 99000; ++i)
        emf.ints(33, {}); // SAVEDC
    const std::filesystem::path background = m_delivery / "bg.emf";
    {
        std::ofstream out(background, std::ios::binary);
        out << emf.finish();
    }
    const auto [code, output] = printSheet();
    EXPECT_EQ(code, 1) << output;
    const std::string line = "error: page background: " + background.string() +
                             ": left out record 1026 (SAVEDC): more than 1024 saved states, and "
                             "97975 more records like it\n";
    EXPECT_TRUE(output.starts_with(line)) << output.substr(0, 2000);
    EXPECT_EQ(output.find("\nerror: "), std::string::npos) << output.substr(0, 2000);
}

// A page background that is no regular file, a FIFO without a writer, is refused naming it and
// fails the run, which neither waits on it nor prints the sheet as if there were none.
TEST_F(HostileBackground, AFifoIsRefusedNamingItWithoutWaitingForAWriter)
{
    const std::filesystem::path background = m_delivery / "bg.emf";
    ASSERT_EQ(::mkfifo(background.c_str(), 0600), 0);
    const auto [code, output] = printSheet();
    EXPECT_EQ(code, 1) << output;
    EXPECT_THAT(output, ::testing::HasSubstr("page background: " + background.string() +
                                             ": refused: not a regular file"));
}

} // namespace
