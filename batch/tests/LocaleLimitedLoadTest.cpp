// A run that prints a few locales holds the delivery's rows of other locales by their key alone.
// Each document of the kinds that read no other locale comes out of such a run byte for byte as
// from the whole tables, under the same name, with the same products left out and reported.
#include "batch/BatchOutput.h"
#include "batch/BatchRun.h"
#include "batch/DocumentCatalogue.h"
#include "batch/ProductSelection.h"
#include "batch/tests/BatchFixture.h"
#include "core/Debug.h"
#include "platform/picture/PictureLibrary.h"
#include "testsupport/SamplePictures.h"
#include "testsupport/SweepCases.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace batch::test {
namespace {

struct Case {
    const char* delivery;
    const char* kind;
};

const Case kCases[] = {
    {"Lieferung-2026-05", "SD"}, {"Lieferung-2026-05", "BA"}, {"Lieferung-2026-05", "SI"},
    {"Lieferung-2026-11", "SD"}, {"Lieferung-2026-11", "BA"}, {"Lieferung-2026-11", "SI"},
};

// Sheets in several languages, and a further language the delivery does not hold.
const std::vector<core::StringArray> kSeveralLocales = {
    {"de-DE", "en-GB"},
    {"fr-FR", "en-GB", "de-DE"},
    {"en-GB", "xx-XX"},
};

// What a run printed: per product its outcome, message and warnings, and every file by name.
struct Printed {
    std::vector<std::string> report;
    std::map<std::string, std::string> files;
};

class LocaleLimitedLoad : public BatchFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        BatchFixture::SetUp();
        core::setDebugSink([](std::string_view) {});
        pictures = testsupport::samplePictures();
        ASSERT_NE(pictures, nullptr);
    }
    void TearDown() override
    {
        core::setDebugSink({});
        BatchFixture::TearDown();
    }

    Printed print(const std::filesystem::path& delivery, const core::StringArray& locales,
                  bool limited)
    {
        Printed printed;
        auto opened = PrintDelivery::open(delivery, "", limited ? locales : core::StringArray{});
        EXPECT_TRUE(opened) << opened.error();
        if (!opened)
            return printed;
        auto selection = selectProducts(**opened, {"test", "", locales.front(), ""}, nullptr);
        if (!selection) {
            printed.report.push_back(selection.error());
            return printed;
        }
        for (const std::string& id : selection->notHeld)
            printed.report.push_back("not held: " + id);
        const std::filesystem::path out =
            temp.path() / (limited ? "limited" : "whole") / locales.front();
        std::filesystem::create_directories(out);
        PdfFolderOutput output(out, &settings, pictures.get(), festeOptionen());
        BatchRun::Optionen optionen{findDocumentKind(GetParam().kind)};
        optionen.weitereLocales.assign(locales.begin() + 1, locales.end());
        BatchRun run(**opened, &settings, output, std::move(optionen));
        const RunResult result = run.Run(selection->products);
        for (const ProductResult& produkt : result.products) {
            std::ostringstream line;
            line << produkt.produkt.Kennung << ' ' << produkt.produkt.Locale << ' '
                 << static_cast<int>(produkt.stand) << ' ' << produkt.message;
            for (const std::string& warning : produkt.warnings)
                line << " | " << warning;
            printed.report.push_back(line.str());
        }
        for (const std::filesystem::path& file : result.files)
            printed.files[file.filename().string()] = contentOf(file);
        return printed;
    }

    static std::string contentOf(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::unique_ptr<platform::PictureLibrary> pictures;
};

TEST_P(LocaleLimitedLoad, PrintsTheSameBytesAsFromTheWholeTables)
{
    const std::filesystem::path delivery = testsupport::sampleCustomerDir() / GetParam().delivery;
    std::vector<core::StringArray> runs;
    {
        // Every locale the delivery holds a product in, as the main locale of a run.
        PrintDelivery& whole = open(delivery);
        auto products = ReadProducts(whole.module());
        ASSERT_TRUE(products) << products.error();
        std::set<std::string> locales;
        for (const TProduktDruckInfo& product : *products)
            locales.insert(product.Locale);
        ASSERT_GE(locales.size(), 2u);
        for (const std::string& locale : locales)
            runs.push_back({locale});
    }
    runs.insert(runs.end(), kSeveralLocales.begin(), kSeveralLocales.end());

    std::size_t files = 0;
    for (const core::StringArray& locales : runs) {
        std::string names;
        for (const std::string& locale : locales)
            names += locale + " ";
        SCOPED_TRACE(names);
        const Printed whole = print(delivery, locales, false);
        const Printed limited = print(delivery, locales, true);
        EXPECT_EQ(limited.report, whole.report);
        ASSERT_EQ(limited.files.size(), whole.files.size());
        for (const auto& [name, bytes] : whole.files) {
            SCOPED_TRACE(name);
            EXPECT_GT(bytes.size(), 1000u);
            const auto found = limited.files.find(name);
            ASSERT_NE(found, limited.files.end());
            EXPECT_TRUE(found->second == bytes);
        }
        files += whole.files.size();
    }
    EXPECT_GT(files, runs.size());
}

INSTANTIATE_TEST_SUITE_P(SampleDeliveries, LocaleLimitedLoad,
                         ::testing::ValuesIn(testsupport::sweepCases(
                             kCases, [](const Case& c) { return std::string_view(c.kind); })),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             std::string name = std::string(param.param.delivery) + "_" +
                                                param.param.kind;
                             for (char& c : name) {
                                 if (c == '-')
                                     c = '_';
                             }
                             return name;
                         });

// A product read in a locale the run did not load is refused by name, never read from the rows
// that keep their key alone.
TEST_F(BatchFixture, ALimitedDeliveryRefusesAProductInAnotherLocale)
{
    auto opened = PrintDelivery::open(kNovember, "", {"en-GB"});
    ASSERT_TRUE(opened) << opened.error();
    auto read = (*opened)->DatensatzHolen("NC-1001", "de-DE", "");
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find("Stamm.cds: the rows of locale de-DE are not read in this run"),
              std::string::npos)
        << read.error();
    auto held = (*opened)->DatensatzHolen("NC-1001", "en-GB", "");
    ASSERT_TRUE(held) << held.error();
    EXPECT_EQ((*held)->KundenDaten().IsoLocale, "en-GB");
    (*opened)->ReleaseRecord("NC-1001", "en-GB");
}

} // namespace
} // namespace batch::test
