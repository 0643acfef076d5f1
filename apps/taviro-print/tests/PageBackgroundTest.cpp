// A delivery's page background "bg.emf" lies under every page of its safety data sheets; a
// delivery without one prints on white.

#include "apps/taviro-print/tests/RunProgram.h"

#include "platform/canvas/ImageSurface.h"
#include "platform/picture/Picture.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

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

} // namespace
