// The print pass takes the lines of every text from the layout pass instead of measuring and
// breaking it again, and draws them from the shaping that measured the whole text instead of
// shaping each line again. Every safety data sheet of both sample deliveries comes out as the
// same PDF bytes, with the creation date fixed, whether the engine reuses the lines or breaks
// every text afresh, and whether it draws the lines from the text's shaping or shapes each.

#include "batch/PrintDelivery.h"
#include "batch/SdbDocument.h"
#include "core/Debug.h"
#include "core/TBrennickIniFile.h"
#include "layout/TDruckvorgangPdf.h"
#include "platform/dataset/TableFile.h"
#include "platform/file/AtomicFile.h"
#include "platform/picture/PictureLibrary.h"
#include "testsupport/FixedClock.h"
#include "testsupport/SamplePictures.h"
#include "testsupport/SweepCases.h"
#include "testsupport/TempFolder.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace batch::test {
namespace {

namespace fs = std::filesystem;

const std::array<std::string, 2> kDeliveries = {"Lieferung-2026-05", "Lieferung-2026-11"};
const std::array<std::string, 3> kLocales = {"de-DE", "en-GB", "zh-CN"};
struct Variant {
    bool lineBreakReuse = true;
    bool lineGlyphReuse = true;
};

// Where two outputs first differ; empty when they are the same.
std::string firstDifference(const std::string& expected, const std::string& actual)
{
    if (expected == actual)
        return {};
    const auto [where, _] = std::ranges::mismatch(expected, actual);
    const auto at = static_cast<std::size_t>(where - expected.begin());
    return "differ from byte " + std::to_string(at) + " of " + std::to_string(expected.size()) +
           " (" + std::to_string(actual.size()) + " bytes against)";
}

class LineBreakReuse : public ::testing::Test {
protected:
    void SetUp() override
    {
        pictures = testsupport::samplePictures();
        ASSERT_NE(pictures, nullptr);
        core::setDebugSink([](std::string_view) {});
    }
    void TearDown() override { core::setDebugSink({}); }

    // The sheet of `kennung` in `locale` as PDF bytes, its lines reused or broken afresh and
    // drawn from their text's shaping or shaped each.
    std::string written(const fs::path& delivery, const std::string& kennung,
                        const std::string& locale, Variant variant)
    {
        auto opened = PrintDelivery::open(delivery, "");
        EXPECT_TRUE(opened) << opened.error();
        if (!opened)
            return {};
        core::TBrennickIniFile settings(delivery / "Taviro.ini");
        auto sheet = makeSdbDocument(
            {&settings, &(*opened)->loader(), &(*opened)->address(), kennung, {locale}});
        EXPECT_TRUE(sheet) << sheet.error();
        if (!sheet)
            return {};
        layout::PdfJobOptions options;
        options.datum = testsupport::kFixedDate;
        layout::TDruckvorgangPdf job(&settings, options);
        job.Ausgabe().SetPictureLibrary(pictures.get());
        job.Ausgabe().SetLineBreakReuse(variant.lineBreakReuse);
        job.Ausgabe().SetLineGlyphReuse(variant.lineGlyphReuse);
        const fs::path target = folder.path() / "sheet.pdf";
        const auto result = job.InstruktionDrucken(**sheet, target, 1, 1, 0);
        EXPECT_TRUE(result) << result.error();
        if (!result)
            return {};
        auto bytes = platform::readWholeFile(target);
        EXPECT_TRUE(bytes) << bytes.error();
        return bytes ? *bytes : std::string{};
    }

    // Every sample sheet of both deliveries in `locales` (every language when empty).
    struct Sheet {
        fs::path delivery;
        std::string kennung;
        std::string locale;
    };
    std::vector<Sheet> sampleSheets(std::span<const std::string> locales)
    {
        std::vector<Sheet> sheets;
        for (const std::string& name : kDeliveries) {
            const fs::path delivery = testsupport::sampleCustomerDir() / name;
            auto master = platform::dataset::readTable(delivery / "Stamm.cds");
            EXPECT_TRUE(master) << master.error();
            if (!master)
                continue;
            const auto kennungField = master->findField("Kennung");
            const auto localeField = master->findField("IsoLocale");
            EXPECT_TRUE(kennungField && localeField);
            if (!kennungField || !localeField)
                continue;
            for (const auto& row : master->rows()) {
                std::string locale = platform::dataset::toText(row.values[*localeField]);
                if (!locales.empty() && std::ranges::find(locales, locale) == locales.end())
                    continue;
                sheets.push_back({delivery, platform::dataset::toText(row.values[*kennungField]),
                                  std::move(locale)});
            }
        }
        return sheets;
    }

    // A sheet's family in a sweep: the family of its locale, whose rules give its format.
    static std::string sheetFamily(const Sheet& sheet)
    {
        return testsupport::localeFamily(sheet.locale);
    }

    std::unique_ptr<platform::PictureLibrary> pictures;
    testsupport::TempFolder folder{"taviro-line-break-reuse"};
};

TEST_F(LineBreakReuse, EverySampleSheetComesOutAsTheSameBytes)
{
    const std::vector<Sheet> sheets = sampleSheets(kLocales);
    for (const Sheet& sheet : testsupport::sweepCases(sheets, sheetFamily)) {
        SCOPED_TRACE(sheet.delivery.filename().string() + " " + sheet.kennung + " " + sheet.locale);
        const std::string fresh =
            written(sheet.delivery, sheet.kennung, sheet.locale, {.lineBreakReuse = false});
        ASSERT_GT(fresh.size(), 10000u);
        EXPECT_EQ(firstDifference(fresh, written(sheet.delivery, sheet.kennung, sheet.locale, {})),
                  "");
    }
    // Both deliveries in German and English, and the Chinese sheet.
    EXPECT_GT(sheets.size(), 20u);
}

TEST_F(LineBreakReuse, LinesDrawnFromTheirTextsShapingComeOutAsTheSameBytes)
{
    // Every language of the samples: Latin with and without combining diacritics, Greek,
    // Cyrillic, and the Chinese, Japanese and Korean scripts, whose fonts shape each line.
    const std::vector<Sheet> sheets = sampleSheets({});
    for (const Sheet& sheet : testsupport::sweepCases(sheets, sheetFamily)) {
        SCOPED_TRACE(sheet.delivery.filename().string() + " " + sheet.kennung + " " + sheet.locale);
        const std::string shapedEach =
            written(sheet.delivery, sheet.kennung, sheet.locale, {.lineGlyphReuse = false});
        ASSERT_GT(shapedEach.size(), 10000u);
        EXPECT_EQ(
            firstDifference(shapedEach, written(sheet.delivery, sheet.kennung, sheet.locale, {})),
            "");
        // Without the lines of the layout pass, the print pass measures each text again and
        // draws its lines from that shaping.
        EXPECT_EQ(firstDifference(shapedEach, written(sheet.delivery, sheet.kennung, sheet.locale,
                                                      {.lineBreakReuse = false})),
                  "");
    }
    EXPECT_GT(sheets.size(), 80u);
}

} // namespace
} // namespace batch::test
