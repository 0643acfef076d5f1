#include "sds/TSdbFactory.h"
#include "sds/TSdbOutput.h"

#include "layout/TDruckvorgangPdf.h"
#include "layout/tests/BlattTestSupport.h"
#include "testsupport/PdfText.h"

#include <gtest/gtest.h>
#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace sds {
namespace {

struct Pixels {
    int red = 0;   // strongly red
    int black = 0; // dark grey to black
};

// The pixels of the word's box on the page that holds it, rendered at 144 dpi.
Pixels wordPixels(const std::filesystem::path& APdf, const std::string& AWord)
{
    std::unique_ptr<poppler::document> pdf(testsupport::openPdf(APdf));
    Pixels pixels;
    for (int i = 0; pdf && i < pdf->pages(); ++i) {
        std::unique_ptr<poppler::page> page(pdf->create_page(i));
        for (const poppler::text_box& box : page->text_list()) {
            const poppler::byte_array utf8 = box.text().to_utf8();
            if (std::string(utf8.begin(), utf8.end()) != AWord)
                continue;
            poppler::page_renderer renderer;
            renderer.set_image_format(poppler::image::format_argb32);
            const poppler::image image = renderer.render_page(page.get(), 144, 144);
            const poppler::rectf r = box.bbox();
            for (int y = static_cast<int>(r.top() * 2); y < static_cast<int>(r.bottom() * 2); ++y) {
                const auto* row =
                    reinterpret_cast<const unsigned char*>(image.const_data()) +
                    static_cast<std::ptrdiff_t>(y) * image.bytes_per_row();
                for (int x = static_cast<int>(r.left() * 2); x < static_cast<int>(r.right() * 2);
                     ++x) {
                    // ARGB32 is stored as B, G, R, A bytes.
                    const unsigned char b = row[x * 4], g = row[x * 4 + 1], rot = row[x * 4 + 2];
                    if (rot > 180 && g < 80 && b < 80)
                        ++pixels.red;
                    if (rot < 80 && g < 80 && b < 80)
                        ++pixels.black;
                }
            }
            return pixels;
        }
    }
    ADD_FAILURE() << AWord << " is not on any page";
    return pixels;
}

TEST(JapanPdsclPdf, PoisonClassIsFilledRedOnlyOnSheetsForJapan)
{
    const auto dir = std::filesystem::temp_directory_path() /
                     ("taviro-pdscl-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const bool fuerJapan : {true, false}) {
        SCOPED_TRACE(fuerJapan ? "Japan first" : "Japan further");
        layout::test::BlattUmgebung u;
        auto daten =
            std::make_shared<productdata::TKundenDatensatz>(*u.laden("NC-1001", "en-GB"));
        productdata::TKundenStammdaten& d = daten->KundenDaten();
        d.SdbTyp = 'G';
        d.IsoLaender = fuerJapan ? core::StringArray{"JP"} : core::StringArray{"DE", "JP"};
        d.IsoLaenderKurz = {d.IsoLaender.front()};
        d.JpPdscl = 'P';
        const auto klasse = TSdbFactory::InstructionClass('G');
        ASSERT_TRUE(klasse) << klasse.error();
        auto blatt = (*klasse)(&u.e.settings);
        blatt->SetDatenAnschrift(daten, nullptr);
        layout::PdfJobOptions optionen;
        optionen.datum = std::chrono::sys_seconds{std::chrono::seconds{1797147112}};
        layout::TDruckvorgangPdf job(&u.e.settings, optionen);
        job.Ausgabe().SetPictureLibrary(u.pictures.get());
        const auto ziel = dir / (fuerJapan ? "jp.pdf" : "de.pdf");
        const auto ergebnis = job.InstruktionDrucken(*blatt, ziel, 1, 1, 0);
        ASSERT_TRUE(ergebnis) << ergebnis.error();

        const Pixels klassenText = wordPixels(ziel, "poisonous");
        const Pixels titel = wordPixels(ziel, "PDSCL");
        if (fuerJapan) {
            EXPECT_GT(klassenText.red, 20);
            EXPECT_EQ(klassenText.black, 0);
        } else {
            EXPECT_EQ(klassenText.red, 0);
            EXPECT_GT(klassenText.black, 0);
        }
        EXPECT_EQ(titel.red, 0);
        EXPECT_GT(titel.black, 0);
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace sds
