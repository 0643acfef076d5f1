#pragma once

#include <cstdint>
#include <string_view>

namespace documents {

// The factor a product's data give when they have no transport data at all.
inline constexpr std::int32_t kNoTransportData = -2;
// Factors from this on stand, in data without a transport category, for goods that can never
// be exempted.
inline constexpr std::int32_t kNeverExempt = 1000;

// What the table of ADR 1.1.3.6.3 says about a transport category (column 15 of Table A):
// whether goods of that category can be exempted at all, and the factor of 1.1.3.6.4 their
// quantity is multiplied by.
struct CategoryRule {
    std::string_view category;
    bool exemptable;
    std::int32_t factor;
};

// The rule of a transport category "0" to "4", blanks around it ignored; nullptr for an empty
// or unknown text.
const CategoryRule* findCategoryRule(std::string_view category);

// The factor of a product: its transport category's by the table when the data give one of
// "0" to "4" (20 instead of 50 for the goods of category 1 that 1.1.3.6.3 limits to 50 kg,
// told by their UN number "UN 1017" or "1017"), else the factor field of the data, which a
// list may print but a calculation cannot rely on (`knownCategory` false).
struct AppliedFactor {
    std::int32_t factor = 0;
    bool exemptable = true; // false: category 0, or a factor field of 1000 or more
    bool noData = false;    // neither a category nor a factor: no transport data
    bool disagrees = false; // the data's factor field is not the one the category fixes
    bool knownCategory = true; // false: no category, or one the table does not have
};
AppliedFactor appliedFactor(std::string_view unNumber, std::string_view category,
                            std::int32_t dataFactor);

// What the factor column of the points sheet and of the dangerous goods list shows for a
// product, by the table of 1.1.3.6 alone: a factor field of the data never stands in for a
// category the table does not have.
enum class FactorShown {
    Factor,            // transport category "1" to "4": the factor it fixes (50 or 20, 3, 1, 0)
    NeverExempt,       // category "0": goods that are never exempted have no factor
    UnknownCategory,   // dangerous goods without a category or with one the table lacks
    NoData,            // no UN number, no category, and the factor field says "no data"
    NotDangerousGoods, // no UN number, no category and no factor field
};
struct ShownFactor {
    FactorShown shown = FactorShown::Factor;
    std::int32_t factor = 0; // the factor, for FactorShown::Factor
};
ShownFactor shownFactor(std::string_view unNumber, std::string_view category,
                        std::int32_t factorField);

} // namespace documents
