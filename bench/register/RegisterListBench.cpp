// The hazardous-substance register over local tables of a large site: state.range(0) stock rows
// at as many places (a tree of sites, halls and shelves), written beside the sample delivery,
// listed as the export (tsv) and as the printed list (PDF), as `taviro-print --document FL`
// writes them (target: 100,000 rows in a few seconds each; the time grows with the rows, so
// rows_per_s stays the same when they grow tenfold; the peak resident size is max_rss_mb).

#include "apps/taviro-print/DocumentExport.h"
#include "documents/lists/TGefahrstoffkatasterOutput.h"
#include "platform/dataset/Table.h"
#include "platform/dataset/TableFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace registerlist {
namespace {

using platform::dataset::Table;
using platform::dataset::Value;

const std::filesystem::path kDelivery =
    std::filesystem::path(TAVIRO_SAMPLE_DATA_DIR) / "Nordhalde" / "Lieferung-2026-11";

constexpr const char* kProducts[] = {"NC-1001", "NC-1002", "NC-1003", "NC-1004", "NC-1005",
                                     "NC-1006", "NC-2001", "NC-3001", "NC-3002", "NC-4001"};
struct Container {
    const char* unit;
    double size;
};
constexpr Container kContainers[] = {{"l", 2.5}, {"ml", 500}, {"kg", 1}, {"g", 250}};

// Place i of a site's tree: every 1,000th a site, every 30th a hall of its site, the others
// shelves of their hall.
std::string placeName(std::int64_t i)
{
    if (i % 1000 == 0)
        return "Werk " + std::to_string(i / 1000);
    if (i % 30 == 0)
        return "Halle " + std::to_string(i / 30);
    return "Regal " + std::to_string(i);
}

std::string parentName(std::int64_t i)
{
    if (i % 1000 == 0)
        return {};
    const std::int64_t hall = i / 30 * 30;
    return i % 30 == 0 || hall % 1000 == 0 ? "Werk " + std::to_string(i / 1000)
                                           : "Halle " + std::to_string(i / 30);
}

// Writes Platz.cds and Bestand.cds of `rows` places and stock rows, with the sample's fields,
// into `folder`; each stock row at a place of its own. Empty on success, else why not.
std::string writeLocalTables(const std::filesystem::path& folder, std::int64_t rows)
{
    auto samplePlaces = platform::dataset::readTable(kDelivery / "Platz.cds");
    auto sampleStock = platform::dataset::readTable(kDelivery / "Bestand.cds");
    if (!samplePlaces || !sampleStock)
        return "the sample's local tables cannot be read";
    Table places(samplePlaces->fields());
    Table stock(sampleStock->fields());
    for (std::int64_t i = 0; i < rows; ++i) {
        const std::string parent = parentName(i);
        const Container& container = kContainers[(i / 3) % std::ssize(kContainers)];
        if (!places.appendRow({placeName(i), parent.empty() ? Value{} : Value{parent},
                               Value{"Platz " + std::to_string(i)}})
                 .ok() ||
            !stock.appendRow({kProducts[(i * 7) % std::ssize(kProducts)],
                              placeName((i * 7919) % rows), container.size, container.unit,
                              std::int64_t{i % 9 + 1}, std::int64_t{i % 9 + 5}})
                 .ok())
            return "row " + std::to_string(i + 1) + " cannot be added";
    }
    places.mergeChangeLog();
    stock.mergeChangeLog();
    if (auto written = platform::dataset::writeTable(places, folder / "Platz.cds"); !written)
        return written.error();
    if (auto written = platform::dataset::writeTable(stock, folder / "Bestand.cds"); !written)
        return written.error();
    return {};
}

void listRegister(benchmark::State& state, batch::OutputKind kind)
{
    const auto folder = std::filesystem::temp_directory_path() /
                        ("taviro-bench-register-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    if (const std::string error = writeLocalTables(folder, state.range(0)); !error.empty()) {
        state.SkipWithError(error.c_str());
        std::filesystem::remove_all(folder);
        return;
    }
    for (auto _ : state) {
        documents::TGefahrstoffkatasterOutput list(nullptr, kDelivery, folder);
        list.SetDruckLand("de-DE");
        auto written = taviroprint::exportDocument(list, kind, folder, "FL", nullptr, nullptr);
        if (!written) {
            state.SkipWithError(written.error().c_str());
            break;
        }
    }
    std::filesystem::remove_all(folder);
    state.counters["rows_per_s"] = benchmark::Counter(static_cast<double>(state.range(0)) *
                                                          static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_RegisterListTsv(benchmark::State& state)
{
    listRegister(state, batch::OutputKind::Tsv);
}
BENCHMARK(BM_RegisterListTsv)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_RegisterListPdf(benchmark::State& state)
{
    listRegister(state, batch::OutputKind::Pdf);
}
BENCHMARK(BM_RegisterListPdf)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
} // namespace registerlist
