// Reads the products of a generated delivery of 5,000 products in one locale, one product per
// iteration, so the time per iteration is the time per product. Target: under 1 ms a product.
// Each product has two names, eight markings and every fifth one an exposure scenario with three
// contributing scenarios; every master column holds a value of its kind.

#include "productdata/DeliveryTables.h"
#include "productdata/TKundenDatensatzCDS.h"
#include "productdata/TStammdatenKundenModule.h"

#include "platform/dataset/TableFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace dataset = platform::dataset;
using productdata::ColumnDef;
using productdata::ColumnKind;
using productdata::StoredType;

constexpr int kProducts = 5000;
constexpr const char* kLocale = "de-DE";

dataset::FieldType fieldTypeOf(StoredType stored)
{
    switch (stored) {
    case StoredType::String:
        return dataset::FieldType::String;
    case StoredType::WideString:
        return dataset::FieldType::WideString;
    case StoredType::WideMemo:
        return dataset::FieldType::WideMemo;
    case StoredType::Int16:
        return dataset::FieldType::Int16;
    case StoredType::Int32:
        return dataset::FieldType::Int32;
    case StoredType::Float:
        return dataset::FieldType::Float;
    case StoredType::Boolean:
        return dataset::FieldType::Boolean;
    case StoredType::Date:
        return dataset::FieldType::Date;
    }
    return dataset::FieldType::String;
}

// A value of the column's kind; keys come from `keys`, in column order.
dataset::Value valueFor(const ColumnDef& column, const std::vector<dataset::Value>& keys,
                        std::size_t index)
{
    if (index < keys.size())
        return keys[index];
    switch (column.stored) {
    case StoredType::Int16:
    case StoredType::Int32:
        return dataset::Value(std::int64_t{3});
    case StoredType::Float:
        return dataset::Value(0.79);
    case StoredType::Boolean:
        return dataset::Value(true);
    case StoredType::Date: {
        dataset::Date date;
        dataset::dateFromCivil(2026, 10, 15, date);
        return dataset::Value(date);
    }
    case StoredType::String:
    case StoredType::WideString:
    case StoredType::WideMemo:
        break;
    }
    if (column.kind == ColumnKind::Integer)
        return dataset::Value(std::string("1"));
    if (column.kind == ColumnKind::CountryList)
        return dataset::Value(std::string("DE,EU;AT,CH"));
    if (column.width != 0 && column.width < 4)
        return dataset::Value(std::string("J"));
    std::string text = "Text der Spalte " + std::string(column.name);
    if (column.width != 0 && text.size() > column.width)
        text.resize(column.width);
    return dataset::Value(std::move(text));
}

void addRow(dataset::Table& table, std::span<const ColumnDef> columns,
            const std::vector<dataset::Value>& keys)
{
    std::vector<dataset::Value> values;
    values.reserve(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i)
        values.push_back(valueFor(columns[i], keys, i));
    table.addLoadedRow(std::move(values));
}

std::string idOf(int product)
{
    return "BM-" + std::to_string(100000 + product);
}

// Writes the five product tables into `folder`.
core::Status writeDelivery(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return core::Error{folder.string() + ": " + error.message()};
    for (const productdata::DeliveryTable& spec : productdata::deliveryTables()) {
        if (spec.fileName == "Bereich.cds")
            continue;
        std::vector<dataset::Field> fields;
        for (const ColumnDef& column : spec.columns)
            fields.push_back(dataset::makeField(std::string(column.name),
                                                fieldTypeOf(column.stored), column.width));
        dataset::Table table(std::move(fields));
        for (int p = 0; p < kProducts; ++p) {
            const dataset::Value id{idOf(p)};
            const dataset::Value locale{std::string(kLocale)};
            if (spec.fileName == "Stamm.cds") {
                addRow(table, spec.columns, {id, locale});
            } else if (spec.fileName == "Namen.cds") {
                for (int n = 0; n < 2; ++n)
                    addRow(table, spec.columns, {id, locale});
            } else if (spec.fileName == "Kennzeichnungen.cds") {
                for (std::int64_t n = 1; n <= 8; ++n) {
                    addRow(table, spec.columns,
                           {id, locale, dataset::Value(n),
                            dataset::Value(std::string(n <= 2 ? "Y" : (n <= 5 ? "H" : "P")))});
                }
            } else if (p % 5 == 0 && spec.fileName == "Expo.cds") {
                addRow(table, spec.columns, {id, locale, dataset::Value(std::int64_t{1})});
            } else if (p % 5 == 0 && spec.fileName == "Contrib.cds") {
                for (std::int64_t n = 1; n <= 3; ++n) {
                    addRow(table, spec.columns,
                           {id, locale, dataset::Value(std::int64_t{1}), dataset::Value(n)});
                }
            }
        }
        if (auto status = dataset::writeTable(table, folder / std::string(spec.fileName)); !status)
            return status;
    }
    return core::Status::success();
}

void BM_LiesKundendaten(benchmark::State& state)
{
    const auto folder = std::filesystem::temp_directory_path() /
                        ("taviro-bench-delivery-" + std::to_string(::getpid()));
    productdata::TStammdatenKundenModule module;
    module.TabellenSetzen(folder);
    core::Status status = writeDelivery(folder);
    if (status)
        status = module.TabellenAktivieren(true);
    if (!status) {
        state.SkipWithError(status.error().c_str());
        std::filesystem::remove_all(folder);
        return;
    }
    int product = 0;
    for (auto _ : state) {
        productdata::TKundenDatensatzCDS record;
        std::string error = record.LiesKundendaten(&module, idOf(product), kLocale, "");
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(record);
        product = (product + 1) % kProducts;
    }
    state.SetItemsProcessed(state.iterations());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LiesKundendaten)->Unit(benchmark::kMicrosecond);

} // namespace
