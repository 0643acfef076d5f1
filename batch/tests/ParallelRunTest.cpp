// A batch run on several worker threads: the same files under the same names as on one, the
// products reported in their order, and Cancel.

#include "batch/BatchRun.h"
#include "batch/DocumentCatalogue.h"
#include "batch/tests/BatchFixture.h"
#include "core/SettingsSections.h"

#include <gmock/gmock.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <sstream>
#include <system_error>
#include <thread>

namespace batch::test {
namespace {

using State = ProductResult::State;
using ParallelRun = BatchFixture;

std::string content(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a run reported, product by product: id, locale, state and file names.
std::vector<std::string> report(const RunResult& result)
{
    std::vector<std::string> rows;
    for (const ProductResult& produkt : result.products) {
        std::string zeile = produkt.produkt.Kennung + " " + produkt.produkt.Locale + " " +
                            std::to_string(static_cast<int>(produkt.stand));
        for (const auto& file : produkt.files)
            zeile += " " + file.filename().string();
        rows.push_back(std::move(zeile));
    }
    return rows;
}

TEST_F(ParallelRun, FourJobsWriteTheFilesOfOneJobUnderTheSameNames)
{
    // One name for every sheet: which sheet gets "SDB.3.pdf" depends on the naming order alone.
    settings.set(core::kTaviroOptions, "PDFNamePattern", "SDB");
    PrintDelivery& delivery = open(kNovember);
    auto alle = ReadProducts(delivery.module());
    ASSERT_TRUE(alle) << alle.error();
    std::vector<TProduktDruckInfo> selection(alle->begin(),
                                           alle->begin() + std::min<std::size_t>(alle->size(), 10));
    // A product that cannot be read between the others passes its turn in the naming order.
    selection.insert(selection.begin() + 3, TProduktDruckInfo{{}, "NC-0000", "de-DE", {}, {}});

    const auto laufen = [&](const std::filesystem::path& folder, int jobs) {
        std::filesystem::create_directories(folder);
        PdfFolderOutput output(folder, &settings, pictures.first(), festeOptionen());
        BatchRun::Optionen optionen{findDocumentKind("SD")};
        optionen.jobs = jobs;
        optionen.furtherOutput = [&] {
            return std::make_unique<PdfFolderOutput>(folder, &settings, pictures.another(),
                                                      festeOptionen());
        };
        BatchRun run(delivery, &settings, output, optionen);
        std::vector<int> progress;
        RunObserver beobachter;
        beobachter.progress = [&](int erledigt, int) { progress.push_back(erledigt); };
        const RunResult result = run.Run(selection, beobachter);
        EXPECT_EQ(progress.size(), selection.size() + 1);
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        return result;
    };
    const RunResult eins = laufen(temp / "eins", 1);
    const RunResult vier = laufen(temp / "vier", 4);

    EXPECT_EQ(eins.failed(), 1);
    EXPECT_EQ(report(vier), report(eins));
    const std::set<std::string> namen = fileNames(temp / "eins");
    EXPECT_EQ(namen.size(), selection.size() - 1);
    ASSERT_EQ(fileNames(temp / "vier"), namen);
    for (const std::string& name : namen) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(content(temp / "vier" / name) == content(temp / "eins" / name));
    }
}

// A further worker's output that counts the documents it writes.
class CountedOutput : public PdfFolderOutput {
public:
    CountedOutput(std::atomic<int>& written, const std::filesystem::path& folder,
                  core::IniSettings* settings, platform::PictureLibrary* pictures,
                  layout::PdfJobOptions optionen)
        : PdfFolderOutput(folder, settings, pictures, std::move(optionen)),
          m_written(written)
    {
    }
    core::Result<OutputResult> Ausgeben(layout::TOutputInstructions& dokument,
                                        const std::string& name, int exemplare) override
    {
        ++m_written;
        return PdfFolderOutput::Ausgeben(dokument, name, exemplare);
    }

private:
    std::atomic<int>& m_written;
};

// The system grants no further thread (a low limit of processes): a run of four jobs ends the
// workers it started before they take up a product, leaving their threads to the libraries that
// draw, writes every document on the calling thread as a run of one job does, and says how many
// workers it was granted. It threw std::system_error, which ended the program.
TEST_F(ParallelRun, AWorkerThatCannotBeStartedLeavesTheRunToTheCallingThread)
{
    PrintDelivery& delivery = open(kNovember);
    auto alle = ReadProducts(delivery.module());
    ASSERT_TRUE(alle) << alle.error();
    const std::vector<TProduktDruckInfo> selection(
        alle->begin(), alle->begin() + std::min<std::size_t>(alle->size(), 6));
    std::atomic<int> byWorkers = 0; // documents the further workers wrote
    const auto laufen = [&](const std::filesystem::path& folder, int jobs, int grantedThreads) {
        byWorkers = 0;
        std::filesystem::create_directories(folder);
        PdfFolderOutput output(folder, &settings, pictures.first(), festeOptionen());
        BatchRun::Optionen optionen{findDocumentKind("SD")};
        optionen.jobs = jobs;
        optionen.furtherOutput = [&] {
            return std::make_unique<CountedOutput>(byWorkers, folder, &settings, pictures.another(),
                                                   festeOptionen());
        };
        int granted = 0;
        optionen.startWorker = [&](std::function<void(std::stop_token)> work) {
            if (granted == grantedThreads)
                throw std::system_error(
                    std::make_error_code(std::errc::resource_unavailable_try_again));
            ++granted;
            return std::jthread(std::move(work));
        };
        BatchRun run(delivery, &settings, output, optionen);
        return run.Run(selection);
    };
    const RunResult eins = laufen(temp / "eins", 1, 0);
    ASSERT_EQ(eins.printed(), static_cast<int>(selection.size()));
    EXPECT_FALSE(eins.workers);
    for (const int granted : {0, 1, 3, 4}) {
        SCOPED_TRACE(granted);
        const std::filesystem::path folder = temp / ("granted-" + std::to_string(granted));
        const RunResult result = laufen(folder, 4, granted);
        EXPECT_EQ(report(result), report(eins));
        EXPECT_EQ(fileNames(folder), fileNames(temp / "eins"));
        if (granted == 4) {
            EXPECT_FALSE(result.workers);
            continue;
        }
        EXPECT_EQ(byWorkers, 0);
        ASSERT_TRUE(result.workers);
        EXPECT_EQ(result.workers->asked, 4);
        EXPECT_EQ(result.workers->granted, granted);
        EXPECT_EQ(result.workers->reason,
                  std::make_error_code(std::errc::resource_unavailable_try_again).message());
    }
}

TEST_F(ParallelRun, CancelReportsTheProductsDoneInOrderAndTakesUpNoFurtherOne)
{
    PrintDelivery& delivery = open(kNovember);
    auto alle = ReadProducts(delivery.module());
    ASSERT_TRUE(alle) << alle.error();
    const std::vector<TProduktDruckInfo> selection = *alle;
    PdfFolderOutput output(temp.path(), &settings, pictures.first(), festeOptionen());
    BatchRun::Optionen optionen{findDocumentKind("SD")};
    optionen.jobs = 3;
    optionen.furtherOutput = [&] {
        return std::make_unique<PdfFolderOutput>(temp.path(), &settings, pictures.another(),
                                                  festeOptionen());
    };
    BatchRun run(delivery, &settings, output, optionen);
    RunObserver beobachter;
    beobachter.productDone = [&](const ProductResult&) { run.Abbrechen(); };
    const RunResult result = run.Run(selection, beobachter);

    EXPECT_TRUE(result.abgebrochen);
    // The products taken up before the cancel are finished and reported, in their order; no
    // file is written that the run does not report.
    ASSERT_GE(result.products.size(), 1u);
    std::set<std::string> reported;
    for (std::size_t i = 0; i < result.products.size(); ++i) {
        EXPECT_EQ(result.products[i].produkt.Anzeige(), selection[i].Anzeige());
        EXPECT_EQ(result.products[i].stand, State::Printed) << result.products[i].message;
        for (const auto& file : result.products[i].files)
            reported.insert(file.filename().string());
    }
    EXPECT_EQ(fileNames(temp.path()), reported);
}

} // namespace
} // namespace batch::test
