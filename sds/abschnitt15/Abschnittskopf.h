#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sds {

class TSdbOutput;

// A section heading that only some formats give a paragraph: the formats' codes, the number
// written before the phrase ("15.1 ", or empty for an unnumbered heading), the phrase, and,
// for formats that took the heading up from a day on, the first edit date it applies to.
struct Abschnittskopf {
    std::string_view formate;
    std::string_view nummer;
    int phrase;
    std::optional<std::chrono::year_month_day> ab;
};

// The heading of the first row that holds the sheet's format code and whose date the record
// has reached; none when no row applies.
std::optional<std::string> abschnittskopf(TSdbOutput& ASdb,
                                          std::span<const Abschnittskopf> AZeilen);

} // namespace sds
