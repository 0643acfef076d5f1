#pragma once

#include "documents/points/TPunkteRecord.h"

#include <span>
#include <string>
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
    std::string message; // the phrase shown or logged, in the catalogue's language
};

// The rules every front end applies to a product row it is about to take: a product without
// transport data (factor -2) is refused; one that can never be exempted (factor 1000 or more)
// is taken with a warning.
RowCheck checkRow(const TPunkteRecord& row, bool adr, const core::ILocaleRes* catalogue);

// The limit of 1.1.3.6.4: a load stays within the exemption while its points do not exceed
// 1000, compared exactly.
inline constexpr MicroPoints kExemptionLimit = 1000 * kMicroPerPoint;
inline bool withinExemptionLimit(MicroPoints total)
{
    return total <= kExemptionLimit;
}

// What 1.1.3.6 says about a whole load.
enum class LoadVerdict {
    NotSubject,  // no row is dangerous goods: the regulation does not apply at all
    WithinLimit, // the exemptions apply
    AboveLimit,  // the total exceeds the limit
    NotExempt,   // a row of transport category 0 or without data forbids the exemption
};

struct LoadCheck {
    LoadVerdict verdict = LoadVerdict::WithinLimit;
    // The rows whose factor is 1000 or more (transport category 0) or -2 (no data), by id:
    // any one of them forbids the exemption whatever the total.
    std::vector<std::string> notExempt;
    // Dangerous goods rows that carry no UN number, by id.
    std::vector<std::string> withoutUnNumber;
};

// The verdict on a load: not subject when it holds rows and none is dangerous goods; not
// exempt when any row is of transport category 0 or has no data; otherwise the total against
// the limit. An empty load is within the limit.
LoadCheck checkLoad(std::span<const TPunkteRecord> rows, bool adr, MicroPoints total);
// Whether the verdict lets the load go without the regulation's full requirements.
inline bool exempt(LoadVerdict verdict)
{
    return verdict == LoadVerdict::NotSubject || verdict == LoadVerdict::WithinLimit;
}

} // namespace documents
