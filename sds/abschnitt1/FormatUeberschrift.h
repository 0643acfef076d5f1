#pragma once

#include <span>
#include <string>
#include <string_view>

namespace sds {

class TSdbOutput;

// One row of a table that words a heading by the sheet format. Rows are tried in order; a row
// without formats applies to every format no earlier row took.
struct FormatUeberschrift {
    std::string_view formate; // format codes; empty for every other format
    std::string_view nummer;  // put before the text, "1.3 "
    int vorPhrase;            // a phrase put directly before the main one; 0 for none
    int phrase;               // 0: the format has no heading here
};

// The heading of the first row that applies to the sheet's format; empty when that row has
// none or no row applies.
std::string formatUeberschrift(const TSdbOutput& ASdb,
                               std::span<const FormatUeberschrift> ATabelle);

} // namespace sds
