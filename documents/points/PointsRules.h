#pragma once

#include "documents/points/TPunkteRecord.h"

#include <string>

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

} // namespace documents
