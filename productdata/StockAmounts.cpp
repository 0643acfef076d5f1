#include "productdata/StockAmounts.h"

#include "platform/dataset/Table.h"
#include "platform/dataset/Value.h"
#include "productdata/TPlaetzeModule.h"

#include <cmath>
#include <cstdio>

namespace productdata {

namespace {

constexpr StockUnit kStockUnits[] = {
    {"g", StockSum::Mass, 1},    {"kg", StockSum::Mass, 1000},  {"t", StockSum::Mass, 1000000},
    {"ml", StockSum::Volume, 1}, {"l", StockSum::Volume, 1000}, {"cc", StockSum::Cubic, 1},
    {"ccm", StockSum::Cubic, 1}, {"cm³", StockSum::Cubic, 1},   {"m³", StockSum::Cubic, 1000000},
};

std::string textIn(const platform::dataset::Table& table, const platform::dataset::RowValues& row,
                   std::string_view field)
{
    const auto index = table.findField(field);
    return index ? platform::dataset::toText(row.at(*index)) : std::string();
}

std::optional<double> numberIn(const platform::dataset::Table& stock,
                               const platform::dataset::RowValues& row, std::string_view field)
{
    const auto index = stock.findField(field);
    if (!index || platform::dataset::isNull(row.at(*index)))
        return std::nullopt;
    const auto number = platform::dataset::toFloat(row.at(*index));
    return number ? std::optional<double>(*number) : std::nullopt;
}

} // namespace

std::string storedNumber(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

StockAmounts stockAmountsOf(const platform::dataset::Table& stock,
                            const platform::dataset::RowValues& row)
{
    return {numberIn(stock, row, "Groesse"), numberIn(stock, row, "AnzDurchschnitt"),
            numberIn(stock, row, "AnzMaximal")};
}

std::string stockRowRefusal(const StockAmounts& amounts)
{
    if (!amounts.size)
        return "no container size is given";
    const double size = *amounts.size;
    if (!std::isfinite(size) || size <= 0)
        return "the container size " + storedNumber(size) + " is no quantity above zero";
    if (size < kSmallestStockSize)
        return "the container size " + storedNumber(size) +
               " is smaller than any container (at least 0.0001 of its unit)";
    if (size > kLargestStockSize)
        return "the container size " + storedNumber(size) +
               " is larger than any container (at most 10^12 of its unit)";
    if (amounts.average && *amounts.average < 0)
        return "the average number of containers " + storedNumber(*amounts.average) +
               " is below zero";
    if (amounts.maximum && *amounts.maximum < 0)
        return "the maximum number of containers " + storedNumber(*amounts.maximum) +
               " is below zero";
    return {};
}

const StockUnit* findStockUnit(std::string_view text)
{
    for (const StockUnit& unit : kStockUnits) {
        if (unit.text == text)
            return &unit;
    }
    return nullptr;
}

std::set<std::string> placeNames(const platform::dataset::Table& places)
{
    std::set<std::string> names;
    const auto index = places.findField("Platz");
    if (!index)
        return names;
    for (const platform::dataset::Row& row : places.rows()) {
        if (row.visible())
            names.insert(platform::dataset::toText(row.values.at(*index)));
    }
    return names;
}

std::vector<std::string> stockRowDoubts(const platform::dataset::Table& stock,
                                        const platform::dataset::RowValues& row,
                                        const std::set<std::string>* places)
{
    std::vector<std::string> doubts;
    const std::string place = textIn(stock, row, "Platz");
    if (place.empty())
        doubts.push_back("no place is given");
    else if (places != nullptr && !places->contains(place))
        doubts.push_back(std::string(kPlaceFile) + " holds no such place");
    const std::string unit = textIn(stock, row, "GroesseEinheit");
    if (unit.empty()) {
        doubts.push_back("no unit is given");
    } else if (findStockUnit(unit) == nullptr) {
        std::string known;
        for (const StockUnit& u : kStockUnits)
            known += (known.empty() ? "" : ", ") + std::string(u.text);
        doubts.push_back("the unit \"" + unit + "\" is none the register sums (" + known + ")");
    }
    const StockAmounts amounts = stockAmountsOf(stock, row);
    if (amounts.average && amounts.maximum && *amounts.average > *amounts.maximum)
        doubts.push_back("the average number of containers " + storedNumber(*amounts.average) +
                         " is above the maximum " + storedNumber(*amounts.maximum));
    return doubts;
}

} // namespace productdata
