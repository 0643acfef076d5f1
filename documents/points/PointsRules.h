#pragma once

#include "documents/points/TPunkteRecord.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class ILocaleRes;
}

namespace documents {

// What a calculation does with a product row before it takes it.
enum class RowVerdict {
    Take,
    TakeWithWarning,
    Refuse,
};

struct RowCheck {
    RowVerdict verdict = RowVerdict::Take;
    // The phrases shown or logged, in the catalogue's language: why the row is refused or what
    // the warning is about, then a factor field of the data that the category overrides.
    std::vector<std::string> messages;
};

// The rules every front end applies to a product row it is about to take: a product without
// transport data is refused; one that can never be exempted (transport category 0) is taken
// with a warning; a factor field that disagrees with the transport category is named, taken
// with a warning and ignored; dangerous goods without a transport category, or with one the
// table of 1.1.3.6 does not have, are named and taken with a warning, their points unknown.
RowCheck checkRow(const TPunkteRecord& row, bool adr, const core::ILocaleRes* catalogue);
// The sentence naming a row whose factor field disagrees with its transport category.
std::string factorDisagreementText(std::string_view kennung, std::int32_t factorField,
                                   std::string_view category, const core::ILocaleRes* catalogue);
// The sentence naming a row of dangerous goods whose transport category is missing (empty) or
// none of "0" to "4".
std::string unknownCategoryText(std::string_view kennung, std::string_view category,
                                const core::ILocaleRes* catalogue);

// The limit of 1.1.3.6.4: a load stays within the exemption while its points do not exceed
// 1000, compared exactly.
inline constexpr MicroPoints kExemptionLimit = 1000 * kMicroPerPoint;
inline bool withinExemptionLimit(MicroPoints total)
{
    return total <= kExemptionLimit;
}

// What 1.1.3.6 says about a whole load.
enum class LoadVerdict {
    NoLoad,       // no row carries a quantity: nothing can be said of a load nobody entered
    NotSubject,   // no row is dangerous goods: the regulation does not apply at all
    WithinLimit,  // the exemptions apply
    AboveLimit,   // the total exceeds the limit
    NotExempt,    // goods of transport category 0 or without data carried forbid the exemption
    Undetermined, // within the limit without the rows whose transport category is unknown
};

// A row whose factor field the transport category overrides.
struct FactorDisagreement {
    std::string kennung;
    std::int32_t factorField = 0;
    std::string category;
};

// A row of dangerous goods whose transport category is missing or none of the table's.
struct UnknownCategory {
    std::string kennung;
    std::string category; // as the data give it, blanks trimmed; empty when missing
};

struct LoadCheck {
    LoadVerdict verdict = LoadVerdict::WithinLimit;
    // The rows of transport category 0 or without data that carry a quantity, by id: any one of
    // them forbids the exemption whatever the total.
    std::vector<std::string> notExempt;
    // Dangerous goods rows that carry no UN number, by id.
    std::vector<std::string> withoutUnNumber;
    // Rows whose quantity is 0, by id.
    std::vector<std::string> withoutQuantity;
    // Rows whose factor field disagrees with their transport category.
    std::vector<FactorDisagreement> disagreeingFactors;
    // Dangerous goods rows carried whose transport category is missing or unknown.
    std::vector<UnknownCategory> unknownCategories;
};

// The verdict on a load: not subject when it holds rows and none is dangerous goods; not
// exempt when a row of transport category 0 or without data carries a quantity; above the
// limit when the rows that count exceed it, whatever the rows of unknown category would add;
// undetermined when carried rows of unknown category keep the total from being known;
// otherwise within the limit.
// A calculation without a row of a quantity above zero is no load and gets no verdict. Rows
// without a quantity, factor fields the category overrides and rows of unknown category are
// named beside the verdict.
LoadCheck checkLoad(std::span<const TPunkteRecord> rows, bool adr, MicroPoints total);
// Whether the verdict lets the load go without the regulation's full requirements.
inline bool exempt(LoadVerdict verdict)
{
    return verdict == LoadVerdict::NotSubject || verdict == LoadVerdict::WithinLimit;
}

} // namespace documents
