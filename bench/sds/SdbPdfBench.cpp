// Writes the safety data sheet of every product record of the newer sample delivery, each in the
// format its record names, as PDF/A-3b files through the PDF print job, as taviro-print does. One
// iteration is one round over all sheets; 20 rounds. Target: at least 20 sheets per second on one
// core. Records are read in the first round and come from the record cache after it, as in a
// batch that prints the same products in several formats.

#include "batch/PrintDelivery.h"
#include "batch/SdbDocument.h"
#include "core/Debug.h"
#include "core/TBrennickIniFile.h"
#include "layout/TDruckvorgangPdf.h"
#include "platform/picture/PictureLibrary.h"
#include "platform/dataset/TableFile.h"
#include "testsupport/FixedClock.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

const std::filesystem::path kDelivery =
    std::filesystem::path(TAVIRO_SAMPLE_DATA_DIR) / "Nordhalde" / "Lieferung-2026-11";

// Product id and locale of every master row.
core::Result<std::vector<std::pair<std::string, std::string>>> sheetsOfDelivery()
{
    auto master = platform::dataset::readTable(kDelivery / "Stamm.cds");
    if (!master)
        return core::Error{master.error()};
    const auto kennung = master->findField("Kennung");
    const auto locale = master->findField("IsoLocale");
    if (!kennung || !locale)
        return core::Error{"Stamm.cds: no field Kennung or IsoLocale"};
    std::vector<std::pair<std::string, std::string>> sheets;
    for (const auto& row : master->rows()) {
        sheets.emplace_back(platform::dataset::toText(row.values[*kennung]),
                            platform::dataset::toText(row.values[*locale]));
    }
    return sheets;
}

void BM_SdbSampleDeliveryToPdf(benchmark::State& state)
{
    auto sheets = sheetsOfDelivery();
    auto delivery = batch::PrintDelivery::open(kDelivery, "");
    if (!sheets || !delivery) {
        state.SkipWithError(!sheets ? sheets.error().c_str() : delivery.error().c_str());
        return;
    }
    auto pictures = platform::PictureLibrary::open(TAVIRO_SOURCE_DIR "/resources/pictures");
    if (!pictures) {
        state.SkipWithError(pictures.error().c_str());
        return;
    }
    core::TBrennickIniFile settings(kDelivery / "Taviro.ini");
    // taviro-print drops the engine's debug lines unless asked for them.
    core::setDebugSink([](std::string_view) {});
    const auto target = std::filesystem::temp_directory_path() /
                        ("taviro-bench-sdb-" + std::to_string(::getpid()) + ".pdf");
    double pages = 0;
    for (auto _ : state) {
        for (const auto& [kennung, locale] : *sheets) {
            auto sheet = batch::makeSdbDocument(
                {&settings, &(*delivery)->loader(), &(*delivery)->address(), kennung, {locale}});
            if (!sheet) {
                state.SkipWithError(sheet.error().c_str());
                return;
            }
            layout::PdfJobOptions options;
            options.datum = testsupport::kFixedDate;
            options.autor = "Benchmark";
            layout::TDruckvorgangPdf job(&settings, options);
            job.Ausgabe().SetPictureLibrary(pictures->get());
            auto result = job.InstruktionDrucken(**sheet, target, 1, 1, 0);
            if (!result) {
                state.SkipWithError(result.error().c_str());
                return;
            }
            pages += job.Ausgabe().MaxPage();
        }
    }
    std::filesystem::remove(target);
    core::setDebugSink({});
    const double rounds = static_cast<double>(state.iterations());
    state.counters["sheets"] = static_cast<double>(sheets->size());
    state.counters["sheets_per_s"] = benchmark::Counter(
        static_cast<double>(sheets->size()) * rounds, benchmark::Counter::kIsRate);
    state.counters["pages_per_s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SdbSampleDeliveryToPdf)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
