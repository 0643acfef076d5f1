// An install stands alone: `cmake --install` into a fresh prefix carries the programs, their
// drawing helper and what they read at run time, and the installed program, moved elsewhere as a
// whole, writes a label with its pictograms from its own share/taviro, never from the checkout.

#include "apps/taviro-print/tests/DeliveryCopyTest.h"

#include "testsupport/PdfText.h"

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using taviroprint::test::quoted;
using ::testing::HasSubstr;

class Install : public taviroprint::test::DeliveryCopyTest {
protected:
    // Installs one component of the build into `prefix`; false when cmake fails.
    bool install(const std::filesystem::path& prefix, const char* component) const
    {
        const std::string command = quoted(testsupport::cmakeProgram()) + " --install " +
                                    quoted(testsupport::binaryDir()) + " --prefix " +
                                    quoted(prefix) + " --component " + component + " >" +
                                    quoted(m_dir / "install.log") + " 2>&1";
        return std::system(command.c_str()) == 0;
    }
};

// The pixels of the first page, at 72 dots per inch, in the red of a GHS pictogram's frame.
int pictogramRedPixels(const std::filesystem::path& pdf)
{
    std::unique_ptr<poppler::document> document(testsupport::openPdf(pdf));
    if (!document || document->pages() < 1)
        return -1;
    std::unique_ptr<poppler::page> page(document->create_page(0));
    const poppler::image image = poppler::page_renderer().render_page(page.get(), 72, 72);
    if (!image.is_valid() || image.format() != poppler::image::format_argb32)
        return -1;
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row =
            reinterpret_cast<const unsigned char*>(image.const_data() + y * image.bytes_per_row());
        for (int x = 0; x < image.width(); ++x) {
            const unsigned char* pixel = row + 4 * x;
            red += pixel[2] > 190 && pixel[1] < 70 && pixel[0] < 110 ? 1 : 0;
        }
    }
    return red;
}

// The installed program reads the checkout's resources only where it lies in the build tree: an
// install moved elsewhere writes the label from its own pictures, and without them names the
// installed folder, though the checkout's pictures are still there.
TEST_F(Install, AnInstalledProgramReadsWhatItNeedsFromTheInstallAlone)
{
    const std::filesystem::path prefix = m_dir / "prefix";
    ASSERT_TRUE(install(prefix, "common")) << testsupport::TempFolder::read(m_dir / "install.log");
    ASSERT_TRUE(install(prefix, "print")) << testsupport::TempFolder::read(m_dir / "install.log");
    for (const char* file :
         {"bin/taviro-print", "libexec/taviro/taviro-drawing", "share/taviro/pictures/index.tsv",
          "share/taviro/pictures/ghs02-flame-red.svg", "share/taviro/help/de/index.html",
          "share/taviro/help/en/index.html"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(std::filesystem::is_regular_file(prefix / file));
    }
    EXPECT_FALSE(std::filesystem::exists(prefix / "share/taviro/pictures/README.md"));

    // The whole tree moved: the programs find the helper and the pictures relative to themselves.
    const std::filesystem::path moved = m_dir / "elsewhere" / "taviro";
    std::filesystem::create_directories(moved.parent_path());
    std::filesystem::rename(prefix, moved);
    const std::string label = "--document ET --locale de-DE --product NC-1001";
    const auto [code, output] = runOnCopy(label, moved / "bin" / "taviro-print");
    ASSERT_EQ(code, 0) << output;
    std::vector<std::filesystem::path> written;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir / "out"))
        written.push_back(entry.path());
    ASSERT_EQ(written.size(), 1u) << output;
    EXPECT_THAT(output, HasSubstr(written.front().string() + "\n"));
    EXPECT_GT(pictogramRedPixels(written.front()), 500) << written.front();

    // Without the installed pictures the label is refused naming them: the checkout's pictures,
    // still in place, are never read by an installed program.
    std::filesystem::remove_all(m_dir / "out");
    std::filesystem::remove_all(moved / "share/taviro/pictures");
    const auto [missingCode, missing] = runOnCopy(label, moved / "bin" / "taviro-print");
    EXPECT_EQ(missingCode, 1) << missing;
    EXPECT_THAT(missing, HasSubstr("the program's pictures cannot be read: " +
                                   (moved / "share/taviro/pictures").string()));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "out") &&
                 !std::filesystem::is_empty(m_dir / "out"));
}

} // namespace
