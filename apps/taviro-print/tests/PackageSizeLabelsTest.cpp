// A package size is one amount whichever decimal mark it is written with: the labels of every
// product of the sample delivery, made as taviro-print makes them from its command line (the
// options read by its parser, the whole-delivery run, the sheet format asked for), come out byte
// for byte the same for "2.5 l" and "2,5 l", in English and in German, on screens of either
// language, on a sheet of one label and on a sheet of two.

#include "apps/taviro-print/PrintOptions.h"
#include "apps/taviro-print/SheetSetup.h"
#include "batch/BatchRun.h"
#include "batch/PrintDelivery.h"
#include "batch/ProductSelection.h"
#include "core/Debug.h"
#include "core/ILocaleRes.h"
#include "core/TLocaleRes.h"
#include "layout/TDruckvorgangPdf.h"
#include "layout/tests/LayoutTestSupport.h"
#include "platform/pdf/tests/PdfLesen.h"
#include "platform/picture/PictureLibrary.h"
#include "testsupport/FixedClock.h"
#include "testsupport/SamplePictures.h"
#include "testsupport/TempFolder.h"
#include "testsupport/TestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace taviroprint {
namespace {

using ::testing::HasSubstr;

// Writes each label as taviro-print's export of a label sheet does, with the fixed clock.
class FixedClockSheetOutput : public batch::IBatchOutput {
public:
    FixedClockSheetOutput(std::filesystem::path folder, core::IniSettings* settings,
                          platform::PictureLibrary* pictures, SheetChoice sheet)
        : m_folder(std::move(folder)), m_settings(settings), m_pictures(pictures),
          m_sheet(std::move(sheet))
    {
    }
    std::filesystem::path Folder() const override { return m_folder; }
    std::string Extension() const override { return ".pdf"; }
    core::Result<batch::OutputResult> Ausgeben(layout::TOutputInstructions& document,
                                                const std::string& name, int) override
    {
        auto setup = SheetSetup::apply(document, m_sheet, m_settings, m_pictures);
        if (!setup)
            return core::Error{setup.error()};
        layout::PdfJobOptions options;
        options.datum = testsupport::kFixedDate;
        layout::TDruckvorgangPdf job(m_settings, options);
        job.Ausgabe().SetPictureLibrary(m_pictures);
        const std::filesystem::path file = m_folder / (name + ".pdf");
        auto written = job.InstruktionDrucken(document, file, 1, 1, 0);
        if (!written)
            return core::Error{written.error()};
        return batch::OutputResult{*written, {file}};
    }
    void Abbrechen() override {}

private:
    std::filesystem::path m_folder;
    core::IniSettings* m_settings;
    platform::PictureLibrary* m_pictures;
    SheetChoice m_sheet;
};

struct Labels {
    std::map<std::string, std::string> files; // name -> bytes
    std::vector<std::string> failures;
};

std::string bytesOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Labels writeLabels(const std::vector<std::string>& arguments, const std::filesystem::path& out,
                   platform::PictureLibrary* pictures)
{
    Labels labels;
    std::vector<const char*> argv{"taviro-print"};
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    auto options = parseOptions(static_cast<int>(argv.size()), argv.data());
    EXPECT_TRUE(options) << options.error();
    if (!options)
        return labels;
    auto delivery = batch::PrintDelivery::open(testsupport::sampleDeliveryDir(), "");
    EXPECT_TRUE(delivery) << delivery.error();
    if (!delivery)
        return labels;
    auto selection = batch::selectProducts(
        **delivery, {"Nordhalde 2026-11", "", options->locales.front(), ""}, nullptr);
    EXPECT_TRUE(selection) << selection.error();
    if (!selection)
        return labels;
    layout::test::MapSettings settings;
    std::filesystem::create_directories(out);
    FixedClockSheetOutput output(out, &settings, pictures, options->sheet);
    batch::BatchRun::Optionen runOptions{options->document};
    runOptions.packageSize = options->packageSize;
    batch::BatchRun run(**delivery, &settings, output, std::move(runOptions));
    const batch::RunResult result = run.Run(selection->products);
    for (const batch::ProductResult& product : result.products) {
        if (product.stand != batch::ProductResult::State::Printed)
            labels.failures.push_back(product.message);
    }
    for (const std::filesystem::path& file : result.files)
        labels.files[file.filename().string()] = bytesOf(file);
    return labels;
}

TEST(PackageSizeLabels, EitherDecimalMarkGivesTheSameLabelInEveryLocaleAndOnEverySheet)
{
    core::setDebugSink([](std::string_view) {});
    const auto pictures = testsupport::samplePictures();
    ASSERT_NE(pictures, nullptr);
    testsupport::TempFolder temp("package-size-labels");
    for (const char* screen : {"de-DE", "en-GB"}) {
        auto catalogue = std::make_shared<core::TLocaleRes>();
        catalogue->SetLocale(screen);
        core::LocaleRes().set(catalogue);
        for (const char* locale : {"en-GB", "de-DE"}) {
            for (const char* format : {"0", "1"}) {
                SCOPED_TRACE(std::string("screen ") + screen + ", --locale " + locale +
                             ", --sheet-format " + format);
                std::map<std::string, Labels> bySize;
                for (const char* size : {"2.5 l", "2,5 l"}) {
                    bySize[size] = writeLabels({"--document", "ET", "--locale", locale,
                                                "--sheet-format", format, "--package-size", size},
                                               temp.path() / screen / locale / format / size,
                                               pictures.get());
                }
                const Labels& punkt = bySize["2.5 l"];
                const Labels& komma = bySize["2,5 l"];
                EXPECT_THAT(punkt.failures, ::testing::IsEmpty());
                EXPECT_THAT(komma.failures, ::testing::IsEmpty());
                ASSERT_GE(punkt.files.size(), 4u);
                ASSERT_EQ(punkt.files.size(), komma.files.size());
                for (const auto& [name, bytes] : punkt.files) {
                    SCOPED_TRACE(name);
                    const auto same = komma.files.find(name);
                    ASSERT_NE(same, komma.files.end());
                    EXPECT_TRUE(bytes == same->second) << "the labels differ";
                }
                // The label names the amount as its print locale writes it.
                const std::filesystem::path first =
                    temp.path() / screen / locale / format / "2.5 l" / punkt.files.begin()->first;
                EXPECT_THAT(platform::test::pdfText(first),
                            HasSubstr(std::string(locale) == "de-DE" ? "2,5 l" : "2.5 l"));
            }
        }
    }
    core::LocaleRes().reset();
    core::setDebugSink({});
}

} // namespace
} // namespace taviroprint
