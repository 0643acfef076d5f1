// Writes the safety data sheet of every product record of the newer sample delivery, each in the
// format its record names, as PDF/A-3b files through the PDF print job, as taviro-print does. One
// iteration is one round over all sheets; 20 rounds. Target: at least 20 sheets per second on one
// core. Records are read in the first round and come from the record cache after it, as in a
// batch that prints the same products in several formats.
//
// BM_LogoRead and BM_SheetWithLogo: the sheet of NC-1001 (eleven pages) with a delivery's logo,
// once the sample's (160x64 pixels) and once a run-length coded BMP of a few hundred bytes that
// decodes to 5000x5000 pixels. The first reads the logo, as a run does once (the bytes differ in
// a reserved header field from one iteration to the next, so each is decoded afresh); the second
// writes the sheet, as every sheet of a run does. Target: the large logo costs a sheet no more
// than a few times what the sample's does (every page embedding the whole picture took 38 s).

#include "batch/PrintDelivery.h"
#include "batch/SdbDocument.h"
#include "core/Debug.h"
#include "core/TBrennickIniFile.h"
#include "layout/TDruckvorgangPdf.h"
#include "platform/dataset/TableFile.h"
#include "platform/file/AtomicFile.h"
#include "platform/picture/Picture.h"
#include "platform/picture/PictureLibrary.h"
#include "testsupport/BmpFiles.h"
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

// Writes the sheet of one product record as a PDF/A-3b file through the PDF print job, as
// taviro-print does; answers its pages.
core::Result<int> writeSheet(core::TBrennickIniFile& settings, batch::PrintDelivery& delivery,
                             platform::PictureLibrary& pictures, const std::string& kennung,
                             const std::string& locale, const std::filesystem::path& target)
{
    auto sheet = batch::makeSdbDocument(
        {&settings, &delivery.loader(), &delivery.address(), kennung, {locale}});
    if (!sheet)
        return core::Error{sheet.error()};
    layout::PdfJobOptions options;
    options.datum = testsupport::kFixedDate;
    options.autor = "Benchmark";
    layout::TDruckvorgangPdf job(&settings, options);
    job.Ausgabe().SetPictureLibrary(&pictures);
    if (auto result = job.InstruktionDrucken(**sheet, target, 1, 1, 0); !result)
        return core::Error{result.error()};
    return job.Ausgabe().MaxPage();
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
            auto written = writeSheet(settings, **delivery, **pictures, kennung, locale, target);
            if (!written) {
                state.SkipWithError(written.error().c_str());
                return;
            }
            pages += *written;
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

// The logo of the benchmark's argument: 0 the sample's, 1 the large one.
std::string logoBytes(std::int64_t large)
{
    if (large != 0)
        return testsupport::sparseRunLengthBmp(5000, 5000, 20);
    auto bytes = platform::readWholeFile(kDelivery / "logo.bmp");
    return bytes ? *bytes : std::string();
}

void nameLogo(benchmark::State& state)
{
    state.SetLabel(state.range(0) != 0 ? "RLE BMP 5000x5000" : "sample 160x64");
}

void BM_LogoRead(benchmark::State& state)
{
    std::string bytes = logoBytes(state.range(0));
    nameLogo(state);
    std::uint32_t round = 0;
    for (auto _ : state) {
        // Bytes 6 to 9 of a BMP are reserved: a fresh picture to the reader, the same to see.
        ++round;
        bytes.replace(6, 4, reinterpret_cast<const char*>(&round), 4);
        auto picture = platform::Picture::fromBytes(bytes, "logo.bmp");
        if (!picture) {
            state.SkipWithError(picture.error().c_str());
            return;
        }
        benchmark::DoNotOptimize(picture->width());
    }
}
BENCHMARK(BM_LogoRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SheetWithLogo(benchmark::State& state)
{
    nameLogo(state);
    const auto folder = std::filesystem::temp_directory_path() /
                        ("taviro-bench-logo-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::copy(kDelivery, folder, std::filesystem::copy_options::recursive);
    if (auto written =
            platform::writeFileAtomically(folder / "logo.bmp", logoBytes(state.range(0)));
        !written) {
        state.SkipWithError(written.error().c_str());
        return;
    }
    auto delivery = batch::PrintDelivery::open(folder, "");
    auto pictures = platform::PictureLibrary::open(TAVIRO_SOURCE_DIR "/resources/pictures");
    if (!delivery || !pictures) {
        state.SkipWithError(!delivery ? delivery.error().c_str() : pictures.error().c_str());
        std::filesystem::remove_all(folder);
        return;
    }
    core::TBrennickIniFile settings(folder / "Taviro.ini");
    core::setDebugSink([](std::string_view) {});
    const auto target = folder / "sheet.pdf";
    for (auto _ : state) {
        auto written = writeSheet(settings, **delivery, **pictures, "NC-1001", "en-GB", target);
        if (!written) {
            state.SkipWithError(written.error().c_str());
            break;
        }
    }
    core::setDebugSink({});
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(target, error);
    state.counters["pdf_kB"] = error ? 0.0 : static_cast<double>(size) / 1000.0;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SheetWithLogo)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
