// A long batch run keeps its memory flat: nothing it holds grows with the sheets written.

#include "apps/taviro-print/DocumentExport.h"
#include "batch/BatchRun.h"
#include "batch/PrintDelivery.h"
#include "batch/DocumentCatalogue.h"
#include "bench/delivery/ReplicatedDelivery.h"
#include "core/ILocaleRes.h"
#include "core/TLocaleRes.h"
#include "layout/tests/LayoutTestSupport.h"
#include "platform/picture/PictureLibrary.h"
#include "testsupport/TempFolder.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

namespace {

// The smaller sample delivery has six products; 84 copies give 504 sheets.
constexpr int kCopies = 84;

// Resident memory of this process in bytes, as the kernel counts it.
long residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

// Lays each sheet out and writes it as text: the quickest output that still runs the engine.
class TextOutput : public batch::IBatchOutput {
public:
    TextOutput(std::filesystem::path ordner, core::IniSettings* settings,
                platform::PictureLibrary* pictures)
        : m_folder(std::move(ordner)), m_settings(settings), m_pictures(pictures)
    {
    }
    std::filesystem::path Folder() const override { return m_folder; }
    std::string Extension() const override { return ".txt"; }
    core::Result<batch::OutputResult> Ausgeben(layout::TOutputInstructions& dokument,
                                                  const std::string& name, int) override
    {
        auto files = taviroprint::exportDocument(dokument, batch::OutputKind::Text,
                                                 m_folder, name, m_settings, m_pictures);
        if (!files)
            return core::Error{files.error()};
        return batch::OutputResult{platform::PrintOutcome::Printed, std::move(*files)};
    }
    void Abbrechen() override {}

private:
    std::filesystem::path m_folder;
    core::IniSettings* m_settings;
    platform::PictureLibrary* m_pictures;
};

TEST(BatchMemory, ResidentMemoryAfterFiveHundredSheetsStaysWhereItWasAfterOneHundred)
{
    const testsupport::TempFolder dir("batch-memory");
    const std::filesystem::path folder = dir / "Lieferung";
    ASSERT_TRUE(
        bench::writeReplicatedDelivery(testsupport::olderSampleDeliveryDir(), folder, kCopies)
            .ok());
    auto screen = std::make_shared<core::TLocaleRes>();
    screen->SetLocale("de-DE");
    core::LocaleRes().set(screen);
    layout::test::MapSettings settings;
    auto delivery = batch::PrintDelivery::open(folder, "");
    ASSERT_TRUE(delivery) << delivery.error();
    std::vector<batch::TProduktDruckInfo> products;
    for (const std::string& id : (*delivery)->productIds())
        products.push_back({{}, id, "de-DE", {}, {}});
    ASSERT_GE(products.size(), 500u);
    products.resize(500);

    std::filesystem::create_directories(dir / "out");
    auto pictures = platform::PictureLibrary::open(testsupport::resourceDir() / "pictures");
    ASSERT_TRUE(pictures) << pictures.error();
    TextOutput output(dir / "out", &settings, pictures->get());
    batch::BatchRun run(**delivery, &settings, output, {batch::findDocumentKind("SD")});
    int printed = 0;
    long after100 = 0;
    long after500 = 0;
    batch::RunObserver beobachter;
    beobachter.productDone = [&](const batch::ProductResult& result) {
        EXPECT_EQ(result.stand, batch::ProductResult::State::Printed) << result.message;
        ++printed;
        if (printed == 100)
            after100 = residentBytes();
        if (printed == 500)
            after500 = residentBytes();
    };
    EXPECT_EQ(run.Run(products, beobachter).failed(), 0);
    core::LocaleRes().reset();
    ASSERT_EQ(printed, 500);
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer keeps freed memory in quarantine, so resident memory grows with
    // every allocation there; the run above still checks the sheets for memory faults.
    GTEST_SKIP() << "resident memory is not comparable under the address sanitizer";
#endif
    EXPECT_LE(after500, after100 + after100 / 20)
        << "after 100 sheets: " << after100 << " bytes, after 500: " << after500;
}

} // namespace
