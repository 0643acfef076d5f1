#include "productdata/StockAmounts.h"

#include "core/PhraseFill.h"
#include "core/StringHelpers.h"
#include "platform/dataset/Table.h"
#include "platform/dataset/Value.h"
#include "productdata/TPlaetzeModule.h"

#include <cmath>
#include <cstdio>

namespace productdata {

namespace {

// What can be wrong with a stock row, in the catalogue's words.
constexpr int kPhraseNoProduct = 802;       // "no product is given"
constexpr int kPhraseNoSize = 804;          // "no container size is given"
constexpr int kPhraseSizeNotAbove0 = 812;   // "the container size %s is no quantity above zero"
constexpr int kPhraseSizeTooSmall = 813;    // "the container size %s is smaller than any ..."
constexpr int kPhraseSizeTooLarge = 828;    // "the container size %s is larger than any ..."
constexpr int kPhraseAverageBelow0 = 834;   // "the average number of containers %s is below zero"
constexpr int kPhraseMaximumBelow0 = 835;   // "the maximum number of containers %s is below zero"
constexpr int kPhraseNoPlace = 837;         // "no place is given"
constexpr int kPhraseUnknownPlace = 841;    // "%s holds no such place"
constexpr int kPhraseNoUnit = 855;          // "no unit is given"
constexpr int kPhraseUnitNotSummed = 864;   // "the unit \"%s\" is none the register sums (%s)"
constexpr int kPhraseAverageAboveMax = 877; // "the average number of containers %s is above ..."
constexpr int kPhraseTwin = 707;            // "another row has the same product, place and ..."

constexpr StockUnit kStockUnits[] = {
    {"g", StockSum::Mass, 1},    {"kg", StockSum::Mass, 1000},  {"t", StockSum::Mass, 1000000},
    {"ml", StockSum::Volume, 1}, {"l", StockSum::Volume, 1000}, {"cc", StockSum::Cubic, 1},
    {"ccm", StockSum::Cubic, 1}, {"cm³", StockSum::Cubic, 1},   {"m³", StockSum::Cubic, 1000000},
};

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
        return core::screenMessage(kPhraseNoSize);
    const double size = *amounts.size;
    if (!std::isfinite(size) || size <= 0)
        return core::screenMessage(kPhraseSizeNotAbove0, {storedNumber(size)});
    if (size < kSmallestStockSize)
        return core::screenMessage(kPhraseSizeTooSmall, {storedNumber(size)});
    if (size > kLargestStockSize)
        return core::screenMessage(kPhraseSizeTooLarge, {storedNumber(size)});
    if (amounts.average && *amounts.average < 0)
        return core::screenMessage(kPhraseAverageBelow0, {storedNumber(*amounts.average)});
    if (amounts.maximum && *amounts.maximum < 0)
        return core::screenMessage(kPhraseMaximumBelow0, {storedNumber(*amounts.maximum)});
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

std::string stockTwinText(const platform::dataset::Table& stock,
                          const platform::dataset::RowValues& row)
{
    const std::optional<double> size = numberIn(stock, row, "Groesse");
    return textIn(stock, row, "Kennung") + " / " + textIn(stock, row, "Platz") + " / " +
           (size ? storedNumber(*size) : std::string()) + " " +
           textIn(stock, row, "GroesseEinheit");
}

std::vector<std::string> stockRowDoubts(const platform::dataset::Table& stock,
                                        const platform::dataset::RowValues& row,
                                        const std::set<std::string>* places,
                                        const StockTwins* twins)
{
    std::vector<std::string> doubts;
    const std::string place = textIn(stock, row, "Platz");
    if (place.empty())
        doubts.push_back(core::screenMessage(kPhraseNoPlace));
    else if (places != nullptr && !places->contains(place))
        doubts.push_back(core::screenMessage(kPhraseUnknownPlace, {kPlaceFile}));
    const std::string unit = textIn(stock, row, "GroesseEinheit");
    if (unit.empty()) {
        doubts.push_back(core::screenMessage(kPhraseNoUnit));
    } else if (findStockUnit(unit) == nullptr) {
        std::string known;
        for (const StockUnit& u : kStockUnits)
            known += (known.empty() ? "" : ", ") + std::string(u.text);
        doubts.push_back(core::screenMessage(kPhraseUnitNotSummed, {unit, known}));
    }
    const StockAmounts amounts = stockAmountsOf(stock, row);
    if (amounts.average && amounts.maximum && *amounts.average > *amounts.maximum)
        doubts.push_back(
            core::screenMessage(kPhraseAverageAboveMax,
                                {storedNumber(*amounts.average), storedNumber(*amounts.maximum)}));
    if (twins != nullptr && twins->twinned(row))
        doubts.push_back(core::screenMessage(
            kPhraseTwin, {amounts.size ? storedNumber(*amounts.size) : std::string(),
                          textIn(stock, row, "GroesseEinheit")}));
    return doubts;
}

std::string StockRowReading::note() const
{
    return listed() ? core::StringArrayVerbinden(doubts, "; ", false) : refusal;
}

StockRowReading readStockRow(const platform::dataset::Table& stock,
                             const platform::dataset::RowValues& row,
                             const std::set<std::string>* places, const StockTwins* twins)
{
    StockRowReading reading;
    reading.amounts = stockAmountsOf(stock, row);
    reading.unit = findStockUnit(textIn(stock, row, "GroesseEinheit"));
    // The register list passes over a row without a product silently; where stock is edited,
    // the note says why the row counts for nothing.
    reading.refusal = textIn(stock, row, "Kennung").empty() ? core::screenMessage(kPhraseNoProduct)
                                                            : stockRowRefusal(reading.amounts);
    if (reading.listed())
        reading.doubts = stockRowDoubts(stock, row, places, twins);
    return reading;
}

} // namespace productdata
