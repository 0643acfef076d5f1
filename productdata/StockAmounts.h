#pragma once

#include "productdata/TableTwins.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dataset {
class RowValues;
class Table;
} // namespace platform::dataset

namespace productdata {

// The largest container size a stock row may give, in the unit of its row. 10^12 of the
// smallest units the register converts (g, ml, cm³) is a million tonnes or cubic metres, five
// times the largest storage tank built (about 200,000 m³): every real container stays below it in
// whatever unit it is written, while a size such as 10^308, which no container has, is refused
// before it turns the register's sums infinite (with at most 2^31 containers a place, no amount
// the register multiplies or adds from sizes below it leaves the finite numbers).
inline constexpr double kLargestStockSize = 1e12;
// The smallest container size a stock row may give, in the unit of its row: the register writes
// a size in up to 15 significant digits, and one below a ten-thousandth would come out in
// exponent form ("4,94065645841247e-324 l"), which no reader takes for a quantity. A
// ten-thousandth of a litre is 0.1 ml: no container holds less.
inline constexpr double kSmallestStockSize = 1e-4;

// The mark of stock whose product the delivery does not hold (its id is missing from the names
// table, so there is no name, classification or WGK to show): the register list prints it where
// the product's name stands, the register window notes it on the row. "No data available".
inline constexpr int kPhraseProductNotHeld = 708;

// What a stock row of "Bestand.cds" gives for the register: the size of one container
// ("Groesse") and the average and maximum number of containers ("AnzDurchschnitt",
// "AnzMaximal"); nullopt where the field is empty.
struct StockAmounts {
    std::optional<double> size;
    std::optional<double> average;
    std::optional<double> maximum;
};

// The amounts of a row of the stock table.
StockAmounts stockAmountsOf(const platform::dataset::Table& stock,
                            const platform::dataset::RowValues& row);

// Why a stock row gives no amounts the register can print and add up: no container size, a size
// that is not a finite quantity above zero, is smaller than any container (kSmallestStockSize)
// or larger than any container (kLargestStockSize), or a number of containers below zero. Empty
// when it gives them; an empty number of containers counts as none. Worded in the language the
// program reports in (core::screenMessage), as are the doubts below.
std::string stockRowRefusal(const StockAmounts& amounts);

// A stock number as stored, in up to 15 significant digits ("%g").
std::string storedNumber(double value);

// The units of a container size the register sums, compared by their exact text: each adds to
// the mass (in g), the volume (in ml) or the cubic sum (in cm³), by its factor.
enum class StockSum : std::uint8_t { Mass, Volume, Cubic };
struct StockUnit {
    std::string_view text;
    StockSum sum;
    double factor;
};
// The unit of that text; nullptr for one the register does not sum ("Stk", "KG", an empty one).
const StockUnit* findStockUnit(std::string_view text);

// The name of every place of the places table ("Platz"), whatever a view of it shows.
std::set<std::string> placeNames(const platform::dataset::Table& places);

// The stock rows that give the same product, place and package size (size and unit) as another
// row of the table: twins, as two users each adding the same stock make, which the register
// would list and count twice.
inline constexpr std::string_view kStockTwinFields[] = {"Kennung", "Platz", "Groesse",
                                                        "GroesseEinheit"};
class StockTwins : public TableTwins {
public:
    explicit StockTwins(const platform::dataset::Table& stock) : TableTwins(stock, kStockTwinFields)
    {
    }
};

// A stock row as the register names it to the user: "product / place / size unit".
std::string stockTwinText(const platform::dataset::Table& stock,
                          const platform::dataset::RowValues& row);

// What is implausible about a row of the stock table that gives amounts (stockRowRefusal finds
// nothing): a place that is empty or none of `places` (a typo such as "Regal Z"; not judged
// without `places`, when the places table cannot be read), a unit that is empty or none the
// register sums (findStockUnit), an average number of containers above the maximum, a twin of
// another row (StockTwins; not judged without `twins`). One reason each, naming the value the
// row does not show beside it; none for a plausible row. Such a row is still listed and counted
// as it stands: it is the user's stock, and only the user can say what was meant.
std::vector<std::string> stockRowDoubts(const platform::dataset::Table& stock,
                                        const platform::dataset::RowValues& row,
                                        const std::set<std::string>* places,
                                        const StockTwins* twins = nullptr);

// How the register reads one row of the stock table. The register list, the register window and
// the window's totals read every stock row through readStockRow, so that they list, mark and count
// the same rows and say what is wrong with one in the same words.
struct StockRowReading {
    StockAmounts amounts;
    // The unit the totals sum the row in; nullptr for one they do not sum.
    const StockUnit* unit = nullptr;
    // Why the register leaves the row out of its rows and totals: it names no product, or it
    // gives no amounts (stockRowRefusal). Empty when the register lists the row.
    std::string refusal;
    // What cannot be right about a row the register lists as it stands (stockRowDoubts).
    std::vector<std::string> doubts;

    bool listed() const { return refusal.empty(); }
    // Whether the row adds to the totals: the register lists it, in a unit the totals sum.
    bool counted() const { return listed() && unit != nullptr; }
    // The refusal, else the doubts joined by "; "; empty for a sound row.
    std::string note() const;
};

// The register's reading of a row of the stock table. `places` and `twins` as for
// stockRowDoubts.
StockRowReading readStockRow(const platform::dataset::Table& stock,
                             const platform::dataset::RowValues& row,
                             const std::set<std::string>* places,
                             const StockTwins* twins = nullptr);

} // namespace productdata
