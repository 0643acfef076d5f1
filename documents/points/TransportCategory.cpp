#include "documents/points/TransportCategory.h"

#include "documents/points/QuantityUnit.h"
#include "productdata/UnNumber.h"

#include <algorithm>

namespace documents {

namespace {

// ADR 1.1.3.6.3: category 0 is never exempted; the quantities of categories 1 to 3 are
// multiplied by 50, 3 and 1; category 4 is unlimited and counts nothing.
constexpr CategoryRule kCategoryRules[] = {
    {"0", false, 0}, {"1", true, 50}, {"2", true, 3}, {"3", true, 1}, {"4", true, 0},
};

// ADR 1.1.3.6.4: the goods of category 1 that note a) to the table of 1.1.3.6.3 limits to 50 kg
// per transport unit instead of 20 count 20 points per kilogram, not 50.
constexpr std::string_view kFiftyKilogramGoods[] = {"0081", "0082", "0084", "0241", "0331",
                                                    "0332", "0482", "1005", "1017"};
constexpr std::int32_t kFiftyKilogramFactor = 20;

// The factor the table fixes for goods of this UN number in this category.
std::int32_t tableFactor(const CategoryRule& rule, std::string_view unNumber)
{
    if (rule.category != "1")
        return rule.factor;
    const std::string digits = productdata::unNumberDigits(unNumber);
    return std::ranges::find(kFiftyKilogramGoods, digits) != std::end(kFiftyKilogramGoods)
               ? kFiftyKilogramFactor
               : rule.factor;
}

} // namespace

const CategoryRule* findCategoryRule(std::string_view category)
{
    category = trimBlanks(category);
    for (const CategoryRule& rule : kCategoryRules) {
        if (rule.category == category)
            return &rule;
    }
    return nullptr;
}

AppliedFactor appliedFactor(std::string_view unNumber, std::string_view category,
                            std::int32_t dataFactor)
{
    AppliedFactor applied;
    if (const CategoryRule* rule = findCategoryRule(category)) {
        applied.factor = tableFactor(*rule, unNumber);
        applied.exemptable = rule->exemptable;
        // Data without categories wrote 1000 or more for goods that are never exempted.
        applied.disagrees =
            rule->exemptable ? dataFactor != applied.factor : dataFactor < kNeverExempt;
        return applied;
    }
    applied.knownCategory = false;
    applied.factor = dataFactor;
    applied.noData = dataFactor == kNoTransportData;
    applied.exemptable = !applied.noData && dataFactor < kNeverExempt;
    return applied;
}

ShownFactor shownFactor(std::string_view unNumber, std::string_view category,
                        std::int32_t factorField)
{
    if (const CategoryRule* rule = findCategoryRule(category))
        return rule->exemptable ? ShownFactor{FactorShown::Factor, tableFactor(*rule, unNumber)}
                                : ShownFactor{FactorShown::NeverExempt};
    if (trimBlanks(unNumber).empty() && trimBlanks(category).empty()) {
        if (factorField == 0)
            return {FactorShown::NotDangerousGoods};
        if (factorField == kNoTransportData)
            return {FactorShown::NoData};
    }
    return {FactorShown::UnknownCategory};
}

} // namespace documents
