// Load, save and filter a master table of the size a delivery has: 5,000 rows
// of 556 columns (the two keys and 554 data columns), in both packet forms; and
// load the product tables of the sample delivery replicated to real size, whose
// values are as long and as sparse as real ones.
// Targets: loading the binary form at >= 300 MB/s and the XML form at >= 100 MB/s on the
// replicated delivery; a filter over the 5,000 rows in under 5 ms. A large binary packet is
// decoded by several threads, so the loads are timed by the clock, not by the CPU time of the
// calling thread.

#include "bench/delivery/ReplicatedDelivery.h"
#include "platform/dataset/Filter.h"
#include "platform/dataset/TableFile.h"
#include "productdata/DeliveryTables.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace platform::dataset;

constexpr std::size_t kRows = 5000;
constexpr std::size_t kDataColumns = 554;

// A fixed pseudo-random sequence, so every run measures the same table.
class Sequence {
public:
    std::uint32_t next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return m_state >> 8;
    }

private:
    std::uint32_t m_state = 12345;
};

std::string words(Sequence& seq, std::size_t count)
{
    static constexpr const char* kWords[] = {"Gefahr",   "Hinweis",     "Schutzbrille", "tragen",
                                             "Lagerung", "kühl",        "trocken",      "Behälter",
                                             "dicht",    "geschlossen", "halten",       "Haut"};
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0)
            out += ' ';
        out += kWords[seq.next() % std::size(kWords)];
    }
    return out;
}

// Columns cycle through the kinds a master table holds: mostly short and long
// texts, some numbers, dates and flags; about one cell in ten is NULL.
Table masterTable()
{
    std::vector<Field> fields = {makeField("Kennung", FieldType::WideString, 20),
                                 makeField("IsoLocale", FieldType::String, 5)};
    for (std::size_t c = 0; c < kDataColumns; ++c) {
        const std::string name = "Spalte" + std::to_string(c);
        switch (c % 10) {
        case 6:
            fields.push_back(makeField(name, FieldType::Memo));
            break;
        case 7:
            fields.push_back(makeField(name, FieldType::Int32));
            break;
        case 8:
            fields.push_back(makeField(name, FieldType::Float));
            break;
        case 9:
            fields.push_back(makeField(name, FieldType::DateTime));
            break;
        default:
            fields.push_back(
                makeField(name, c % 10 == 5 ? FieldType::WideString : FieldType::String, 80));
        }
    }
    Table table(fields);
    table.reserveRows(kRows);
    Sequence seq;
    static constexpr const char* kLocales[] = {"de-DE", "en-GB", "fr-FR", "de-AT"};
    for (std::size_t r = 0; r < kRows; ++r) {
        std::vector<Value> row(fields.size());
        row[0] = std::to_string(100000 + r / 4);
        row[1] = std::string(kLocales[r % 4]);
        for (std::size_t c = 0; c < kDataColumns; ++c) {
            if (seq.next() % 10 == 0)
                continue;
            Value& cell = row[c + 2];
            switch (c % 10) {
            case 6:
                cell = words(seq, 12);
                break;
            case 7:
                cell = std::int64_t{seq.next() % 100000};
                break;
            case 8:
                cell = static_cast<double>(seq.next() % 100000) / 100.0;
                break;
            case 9:
                cell = DateTime{6.38e13 + static_cast<double>(seq.next() % 1000) * 8.64e7};
                break;
            default:
                cell = words(seq, 2);
            }
        }
        table.addLoadedRow(std::move(row));
    }
    return table;
}

const Table& sharedTable()
{
    static const Table table = masterTable();
    return table;
}

const std::string& packet(PacketForm form)
{
    static const auto make = [](PacketForm f) {
        Table table = sharedTable();
        table.setFormat(PacketFormat{f, true});
        return serializeTable(table).value();
    };
    static const std::string binary = make(PacketForm::Binary);
    static const std::string xml = make(PacketForm::Xml);
    return form == PacketForm::Binary ? binary : xml;
}

void loadPacket(benchmark::State& state, PacketForm form)
{
    const std::string& bytes = packet(form);
    for (auto _ : state) {
        platform::Result<Table> table = parseTable(bytes, "Stamm.cds");
        if (!table) {
            state.SkipWithError(table.error().c_str());
            break;
        }
        benchmark::DoNotOptimize(table->rows().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
}

void savePacket(benchmark::State& state, PacketForm form)
{
    Table table = sharedTable();
    table.setFormat(PacketFormat{form, true});
    std::size_t size = 0;
    for (auto _ : state) {
        platform::Result<std::string> bytes = serializeTable(table);
        size = bytes->size();
        benchmark::DoNotOptimize(bytes->data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void BM_LoadBinary(benchmark::State& state)
{
    loadPacket(state, PacketForm::Binary);
}
void BM_LoadXml(benchmark::State& state)
{
    loadPacket(state, PacketForm::Xml);
}

// The sample delivery's products 32 times over (256 products, about 26 MB of
// master table): large enough that the reader's speed per byte shows.
constexpr int kDeliveryCopies = 32;

struct PacketFile {
    std::string name;
    std::string bytes;
};

// The five product tables of the replicated delivery in the given form, read
// into memory once; the folder they were written to is removed at once.
struct ReplicatedTables {
    std::vector<PacketFile> files;
    std::size_t rows = 0;
    std::string error;
};

ReplicatedTables makeReplicatedTables(PacketForm form)
{
    ReplicatedTables out;
    const auto folder = std::filesystem::temp_directory_path() /
                        ("taviro-bench-replicated-" + std::to_string(::getpid()));
    const std::filesystem::path sample =
        std::filesystem::path(TAVIRO_SAMPLE_DATA_DIR) / "Nordhalde" / "Lieferung-2026-11";
    if (core::Status status = bench::writeReplicatedDelivery(sample, folder, kDeliveryCopies);
        !status) {
        out.error = status.error();
    }
    for (const productdata::DeliveryTable& spec : productdata::deliveryTables()) {
        if (!out.error.empty() || spec.fileName == "Bereich.cds")
            continue;
        platform::Result<Table> table = readTable(folder / std::string(spec.fileName));
        if (!table) {
            out.error = table.error();
            break;
        }
        out.rows += table->rows().size();
        table->setFormat(PacketFormat{form, true});
        platform::Result<std::string> bytes = serializeTable(*table);
        if (!bytes) {
            out.error = bytes.error();
            break;
        }
        out.files.push_back({std::string(spec.fileName), std::move(*bytes)});
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return out;
}

const ReplicatedTables& replicatedTables(PacketForm form)
{
    if (form == PacketForm::Binary) {
        static const ReplicatedTables binary = makeReplicatedTables(PacketForm::Binary);
        return binary;
    }
    static const ReplicatedTables xml = makeReplicatedTables(PacketForm::Xml);
    return xml;
}

void loadDelivery(benchmark::State& state, PacketForm form)
{
    const ReplicatedTables& tables = replicatedTables(form);
    if (!tables.error.empty()) {
        state.SkipWithError(tables.error.c_str());
        return;
    }
    std::size_t size = 0;
    for (const PacketFile& file : tables.files)
        size += file.bytes.size();
    for (auto _ : state) {
        std::size_t rows = 0;
        for (const PacketFile& file : tables.files) {
            platform::Result<Table> table = parseTable(file.bytes, file.name);
            if (!table) {
                state.SkipWithError(table.error().c_str());
                return;
            }
            rows += table->rows().size();
        }
        if (rows != tables.rows) {
            state.SkipWithError("the tables read back with a different number of rows");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["file_MB"] = static_cast<double>(size) / 1e6;
    state.counters["rows"] = static_cast<double>(tables.rows);
}

void BM_LoadBinaryDelivery(benchmark::State& state)
{
    loadDelivery(state, PacketForm::Binary);
}

// The replicated delivery's binary tables as files, written once to a folder that is removed
// when the program ends.
struct DeliveryFolder {
    std::filesystem::path folder;
    std::uintmax_t bytes = 0;
    std::string error;

    DeliveryFolder()
        : folder(std::filesystem::temp_directory_path() /
                 ("taviro-bench-files-" + std::to_string(::getpid())))
    {
        const ReplicatedTables& tables = replicatedTables(PacketForm::Binary);
        error = tables.error;
        std::filesystem::create_directories(folder);
        for (const PacketFile& file : tables.files) {
            if (!error.empty())
                break;
            std::ofstream(folder / file.name, std::ios::binary) << file.bytes;
            bytes += file.bytes.size();
        }
    }
    ~DeliveryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// The resident memory of this process in kB: now, and at its peak.
std::pair<long, long> residentKb()
{
    std::ifstream status("/proc/self/status");
    long now = 0;
    long peak = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            now = std::stol(line.substr(6));
        else if (line.rfind("VmHWM:", 0) == 0)
            peak = std::stol(line.substr(6));
    }
    return {now, peak};
}

// How far reading the table file raises the resident memory at its peak, measured in a child
// process so that earlier loads do not hide it.
double peakGrowthMb(const std::filesystem::path& file)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        const long before = residentKb().first;
        const bool read = readTable(file).ok();
        const long growth = read ? residentKb().second - before : -1;
        (void)!::write(channel[1], &growth, sizeof growth);
        ::_exit(0);
    }
    long growth = -1;
    ::close(channel[1]);
    if (child > 0) {
        (void)!::read(channel[0], &growth, sizeof growth);
        ::waitpid(child, nullptr, 0);
    }
    ::close(channel[0]);
    return growth < 0 ? -1 : static_cast<double>(growth) / 1024.0;
}

// The delivery read from its files as the program reads it, the file reading included; the
// master table's peak memory growth is reported beside its size.
void BM_ReadBinaryDeliveryFiles(benchmark::State& state)
{
    static const DeliveryFolder delivery;
    if (!delivery.error.empty()) {
        state.SkipWithError(delivery.error.c_str());
        return;
    }
    for (auto _ : state) {
        for (const auto& entry : std::filesystem::directory_iterator(delivery.folder)) {
            platform::Result<Table> table = readTable(entry.path());
            if (!table) {
                state.SkipWithError(table.error().c_str());
                return;
            }
            benchmark::DoNotOptimize(table->rows().data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * delivery.bytes));
    state.counters["file_MB"] = static_cast<double>(delivery.bytes) / 1e6;
    const std::filesystem::path master = delivery.folder / "Stamm.cds";
    state.counters["Stamm_MB"] = static_cast<double>(std::filesystem::file_size(master)) / 1e6;
    state.counters["Stamm_peak_growth_MB"] = peakGrowthMb(master);
}
void BM_LoadXmlDelivery(benchmark::State& state)
{
    loadDelivery(state, PacketForm::Xml);
}
void BM_SaveBinary(benchmark::State& state)
{
    savePacket(state, PacketForm::Binary);
}
void BM_SaveXml(benchmark::State& state)
{
    savePacket(state, PacketForm::Xml);
}

// Rows appended one by one under a unique key, as the dispatch log imports a portal's download
// list of 100,000 entries: each row is checked against the key. Target: well under a second.
void BM_AppendRowsWithUniqueKey(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        Table table({makeField("Kunde", FieldType::String, 30),
                     makeField("Kennung", FieldType::String, 20), makeField("Land", FieldType::String, 3),
                     makeField("Versandzeit", FieldType::DateTime)});
        table.params().primaryKey = {KeyField{.field = 0}, KeyField{.field = 1}, KeyField{.field = 2},
                                     KeyField{.field = 3}};
        for (std::size_t i = 0; i < count; ++i) {
            const EditStatus added =
                table.appendRow({"Kunde " + std::to_string(i % 50), std::to_string(100000 + i / 3),
                                 std::string("DE"), DateTime{6.38e13 + static_cast<double>(i % 3) * 1000.0}});
            if (!added) {
                state.SkipWithError(added.error().c_str());
                return;
            }
        }
        benchmark::DoNotOptimize(table.rows().data());
    }
    state.counters["rows"] = static_cast<double>(count);
}

// The product reader's filter, compiled once and run over all rows.
void filterRows(benchmark::State& state, const char* expression)
{
    const Table& table = sharedTable();
    platform::Result<Filter> filter = Filter::compile(expression, table);
    if (!filter) {
        state.SkipWithError(filter.error().c_str());
        return;
    }
    std::size_t matches = 0;
    for (auto _ : state) {
        matches = 0;
        for (const Row& row : table.rows())
            matches += filter->matches(row.values);
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = static_cast<double>(matches);
}

void BM_FilterByKey(benchmark::State& state)
{
    filterRows(state, "Kennung = '100321' and IsoLocale = 'en-GB'");
}

void BM_FilterUpperLike(benchmark::State& state)
{
    filterRows(state, "Upper(Spalte6) like Upper('%schutzbrille tragen%') or Spalte7 < 500");
}

BENCHMARK(BM_LoadBinary)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadXml)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadBinaryDelivery)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadBinaryDeliveryFiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadXmlDelivery)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveBinary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveXml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendRowsWithUniqueKey)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterByKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FilterUpperLike)->Unit(benchmark::kMicrosecond);

} // namespace

