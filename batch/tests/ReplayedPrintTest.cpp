// Sample sheets come out as the same bytes whichever way they are drawn: printed or saved as
// PDF by their generator or replayed from the recordings a preview keeps, and written twice in a
// row, with the creation date fixed.
#include "batch/PrintDelivery.h"
#include "batch/SdbDocument.h"
#include "core/Debug.h"
#include "core/TBrennickIniFile.h"
#include "layout/SheetRecording.h"
#include "layout/TDruckvorgangPdf.h"
#include "layout/TDruckvorgangPrint.h"
#include "layout/TOutput.h"
#include "platform/picture/PictureLibrary.h"
#include "platform/print/tests/PrintTestSupport.h"
#include "testsupport/FixedClock.h"
#include "testsupport/PdfText.h"
#include "testsupport/TempFolder.h"
#include "testsupport/SamplePictures.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace batch::test {
namespace {

const std::filesystem::path kDelivery = testsupport::sampleDeliveryDir();

struct Sheet {
    const char* kennung;
    core::StringArray locales;
};

// One language, three languages and another product.
const Sheet kSheets[] = {
    {"NC-1001", {"de-DE"}},
    {"NC-1006", {"fr-FR", "en-GB", "de-DE"}},
    {"NC-3001", {"en-GB"}},
};

// The outline of a PDF file as the reader shows it: one "level title" line per entry, in order.
void outlineLines(const poppler::toc_item& item, int level, std::vector<std::string>& lines)
{
    for (const poppler::toc_item* child : item.children()) {
        lines.push_back(std::to_string(level) + " " + testsupport::utf8(child->title()));
        outlineLines(*child, level + 1, lines);
    }
}

std::vector<std::string> outlineOf(const std::filesystem::path& file)
{
    std::vector<std::string> lines;
    const std::unique_ptr<poppler::document> pdf = testsupport::openPdf(file);
    EXPECT_TRUE(pdf) << file;
    if (!pdf)
        return lines;
    const std::unique_ptr<poppler::toc> toc(pdf->create_toc());
    if (toc)
        outlineLines(*toc->root(), 1, lines);
    return lines;
}

std::string bytesOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The document laid out and each sheet drawn into a recording, as the preview does: an engine
// of its own at the PDF's resolution, laid out on a canvas that only measures.
struct Preview {
    layout::TOutput engine;
    std::vector<layout::RecordedSheet> recordings;

    core::Status record(layout::TOutputInstructions& document, core::IniSettings* settings,
                        platform::PictureLibrary* pictures)
    {
        constexpr auto pixelsPerMm =
            static_cast<float>(layout::kPdfLayoutDpi / platform::kMmPerInch);
        engine.SetEinstellungen(settings);
        engine.SetPictureLibrary(pictures);
        engine.SetPixelsPerMmX(pixelsPerMm);
        engine.SetPixelsPerMmY(pixelsPerMm);
        document.SetAusgabe(&engine);
        platform::DeviceCaps caps;
        caps.dpiX = caps.dpiY = layout::kPdfLayoutDpi;
        caps.physicalSize = caps.printableSize = {1, 1};
        platform::RecordingCanvas measuring(caps);
        engine.SetCanvas(&measuring);
        const core::Status laidOut = engine.DoCalcLayoutNow();
        engine.SetCanvas(nullptr);
        if (!laidOut)
            return laidOut;
        for (int sheet = 1; sheet <= engine.MaxSheet(); ++sheet) {
            auto recording = layout::recordSheet(engine, sheet, layout::kPdfLayoutDpi);
            if (!recording)
                return core::Error{recording.error()};
            recordings.push_back(std::move(*recording));
        }
        return {};
    }

    layout::RecordedSheets sheets() const
    {
        layout::RecordedSheets kept{&engine, {}};
        for (const layout::RecordedSheet& recording : recordings)
            kept.sheets.push_back(&recording);
        return kept;
    }
};

class SampleSheetBytes : public printtest::PrintServiceTest {
protected:
    void SetUp() override
    {
        PrintServiceTest::SetUp();
        if (IsSkipped())
            return;
        auto opened = PrintDelivery::open(kDelivery, "");
        ASSERT_TRUE(opened) << opened.error();
        delivery = std::move(*opened);
        settings = std::make_unique<core::TBrennickIniFile>(kDelivery / "Taviro.ini");
        pictures = testsupport::samplePictures();
        ASSERT_NE(pictures, nullptr);
        core::setDebugSink([](std::string_view) {});
    }
    void TearDown() override { core::setDebugSink({}); }

    core::Result<std::unique_ptr<layout::TOutputInstructions>> document(const Sheet& sheet)
    {
        return makeSdbDocument({settings.get(), &delivery->loader(), &delivery->address(),
                                sheet.kennung, sheet.locales});
    }

    // Prints `document` into `file` with the fixed date, replaying `recorded` when given.
    void print(layout::TOutputInstructions& document, const std::filesystem::path& file,
               const layout::RecordedSheets* recorded = nullptr)
    {
        layout::TDruckvorgangPrint job(settings.get(), cupsd().server());
        job.Ausgabe().SetPictureLibrary(pictures.get());
        job.SetDatum(testsupport::kFixedDate);
        if (recorded != nullptr)
            job.SetRecordedSheets(*recorded);
        const auto result =
            job.InstruktionDrucken(document, "", file, 1, 1, 0);
        ASSERT_TRUE(result) << result.error();
        EXPECT_EQ(job.Replayed(), recorded != nullptr);
    }

    std::unique_ptr<PrintDelivery> delivery;
    std::unique_ptr<core::TBrennickIniFile> settings;
    std::unique_ptr<platform::PictureLibrary> pictures;
    testsupport::TempFolder folder{"taviro-replayed-print"};
};

TEST_F(SampleSheetBytes, PrintedByTheGeneratorOrReplayedTwiceInARow)
{
    for (const Sheet& sheet : kSheets) {
        SCOPED_TRACE(sheet.kennung + std::string(" ") + sheet.locales.front());
        auto drawn = document(sheet);
        ASSERT_TRUE(drawn) << drawn.error();
        print(**drawn, folder.path() / "drawn.pdf");
        print(**drawn, folder.path() / "drawn-again.pdf");
        const std::string direct = bytesOf(folder.path() / "drawn.pdf");
        ASSERT_GT(direct.size(), 10000u);
        EXPECT_NE(direct.find("20261213073152Z"), std::string::npos);
        EXPECT_EQ(bytesOf(folder.path() / "drawn-again.pdf"), direct);

        auto shown = document(sheet);
        ASSERT_TRUE(shown) << shown.error();
        Preview preview;
        const core::Status recorded = preview.record(**shown, settings.get(), pictures.get());
        ASSERT_TRUE(recorded) << recorded.error();
        const layout::RecordedSheets sheets = preview.sheets();
        print(**shown, folder.path() / "replayed.pdf", &sheets);
        print(**shown, folder.path() / "replayed-again.pdf", &sheets);
        EXPECT_EQ(bytesOf(folder.path() / "replayed.pdf"), direct);
        EXPECT_EQ(bytesOf(folder.path() / "replayed-again.pdf"), direct);
        (*shown)->SetAusgabe(nullptr);
    }
}

TEST_F(SampleSheetBytes, WrittenAsPdfATwiceInARow)
{
    for (const Sheet& sheet : kSheets) {
        SCOPED_TRACE(sheet.kennung + std::string(" ") + sheet.locales.front());
        std::string written[2];
        for (std::string& bytes : written) {
            auto drawn = document(sheet);
            ASSERT_TRUE(drawn) << drawn.error();
            layout::PdfJobOptions options;
            options.datum = testsupport::kFixedDate;
            layout::TDruckvorgangPdf job(settings.get(), options);
            job.Ausgabe().SetPictureLibrary(pictures.get());
            const auto result =
                job.InstruktionDrucken(**drawn, folder.path() / "sheet.pdf", 1, 1, 0);
            ASSERT_TRUE(result) << result.error();
            bytes = bytesOf(folder.path() / "sheet.pdf");
        }
        ASSERT_GT(written[0].size(), 10000u);
        EXPECT_EQ(written[1], written[0]);
    }
}

TEST_F(SampleSheetBytes, SavedAsPdfFromThePreviewsRecordingsWithTheirOutline)
{
    for (const Sheet& sheet : kSheets) {
        SCOPED_TRACE(sheet.kennung + std::string(" ") + sheet.locales.front());
        layout::PdfJobOptions options;
        options.datum = testsupport::kFixedDate;
        auto drawn = document(sheet);
        ASSERT_TRUE(drawn) << drawn.error();
        {
            layout::TDruckvorgangPdf job(settings.get(), options);
            job.Ausgabe().SetPictureLibrary(pictures.get());
            const auto result =
                job.InstruktionDrucken(**drawn, folder.path() / "direct.pdf", 1, 1, 0);
            ASSERT_TRUE(result) << result.error();
            EXPECT_FALSE(job.Replayed());
        }

        auto shown = document(sheet);
        ASSERT_TRUE(shown) << shown.error();
        Preview preview;
        const core::Status recorded = preview.record(**shown, settings.get(), pictures.get());
        ASSERT_TRUE(recorded) << recorded.error();
        {
            layout::TDruckvorgangPdf job(settings.get(), options);
            job.Ausgabe().SetPictureLibrary(pictures.get());
            preview.engine.AssignTo(dynamic_cast<layout::TGenericOutput&>(job.Ausgabe()));
            job.SetRecordedSheets(preview.sheets());
            const auto result =
                job.InstruktionDrucken(**shown, folder.path() / "replayed.pdf", 1, 1, 0);
            ASSERT_TRUE(result) << result.error();
            EXPECT_TRUE(job.Replayed());
        }
        // The preview's engine keeps its document: nothing was lent to the job.
        EXPECT_EQ((*shown)->Ausgabe(), &preview.engine);

        const std::vector<std::string> outline = outlineOf(folder.path() / "direct.pdf");
        EXPECT_GE(outline.size(), 16u) << "a chapter per section and their sub-sections";
        EXPECT_EQ(outlineOf(folder.path() / "replayed.pdf"), outline);
        const std::vector<std::string> pages =
            testsupport::pdfSeitenTexte(folder.path() / "direct.pdf");
        ASSERT_FALSE(pages.empty());
        EXPECT_EQ(testsupport::pdfSeitenTexte(folder.path() / "replayed.pdf"), pages);
        EXPECT_EQ(bytesOf(folder.path() / "replayed.pdf"), bytesOf(folder.path() / "direct.pdf"));
        (*shown)->SetAusgabe(nullptr);
    }
}

} // namespace
} // namespace batch::test
