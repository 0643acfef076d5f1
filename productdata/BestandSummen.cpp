// The stock totals of the local stock table.
#include "productdata/TPlaetzeModule.h"

#include "platform/dataset/Filter.h"
#include "platform/dataset/TableView.h"
#include "productdata/StockAmounts.h"

#include <cmath>
#include <cstdio>

namespace productdata {

namespace dataset = platform::dataset;

namespace {

bool ganzUndTeilbar(double value, double teiler)
{
    return value == std::floor(value) && std::fmod(value, teiler) == 0;
}

} // namespace

std::string BestandSummen(const dataset::TableView& stock)
{
    const dataset::Table& table = stock.table();
    // A cursor of its own over the same rows and filter, so the user's position stays.
    std::optional<dataset::Filter> filter;
    if (!stock.filter().empty()) {
        auto compiled = dataset::Filter::compile(stock.filter(), table);
        if (compiled)
            filter = std::move(*compiled);
    }
    double summen[3] = {0, 0, 0};
    for (const dataset::Row& zeile : table.rows()) {
        if (!zeile.visible() || (filter && !filter->matches(zeile.values)))
            continue;
        // Only what the register list counts: a row it leaves out (no product, no container
        // size above zero, a count below zero) or lists in a unit it does not sum adds nothing.
        const StockRowReading reading = readStockRow(table, zeile.values, nullptr);
        if (!reading.counted())
            continue;
        summen[static_cast<int>(reading.unit->sum)] +=
            *reading.amounts.size * reading.amounts.average.value_or(0) * reading.unit->factor;
    }

    double masse = summen[0];
    std::string massUnit = "g";
    if (ganzUndTeilbar(masse, 10)) {
        masse /= 1000;
        massUnit = "kg";
        if (ganzUndTeilbar(masse, 10)) {
            masse /= 1000;
            massUnit = "t";
        }
    }
    double volumen = summen[1];
    std::string volumeUnit = "ml";
    if (ganzUndTeilbar(volumen, 10)) {
        volumen /= 1000;
        volumeUnit = "l";
    }
    double kubik = summen[2];
    std::string cubicUnit = "cm³";
    if (ganzUndTeilbar(kubik, 1000)) {
        kubik /= 1000000;
        cubicUnit = "m³";
    }
    return storedNumber(masse) + " " + massUnit + " + " + storedNumber(volumen) + " " +
           volumeUnit + " + " + storedNumber(kubik) + " " + cubicUnit;
}

} // namespace productdata
