// Load, save and filter a master table of the size a delivery has: 5,000 rows
// of 556 columns (the two keys and 554 data columns), in both packet forms.
// Targets: loading the binary form at >= 100 MB/s per core; a filter over the
// 5,000 rows in under 5 ms.

#include "platform/dataset/Filter.h"
#include "platform/dataset/TableFile.h"

#include <benchmark/benchmark.h>

#include <string>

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
void BM_SaveBinary(benchmark::State& state)
{
    savePacket(state, PacketForm::Binary);
}
void BM_SaveXml(benchmark::State& state)
{
    savePacket(state, PacketForm::Xml);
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

BENCHMARK(BM_LoadBinary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadXml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveBinary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveXml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterByKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FilterUpperLike)->Unit(benchmark::kMicrosecond);

} // namespace

