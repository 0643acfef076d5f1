#pragma once

// The precautionary statements a regime that asks for every statement assigned to a hazard
// class and category requires of a product, from the table testsupport/data/
// assigned-precautions.txt, and the check that a sheet's or label's text gives each of them.

#include <string>
#include <string_view>
#include <vector>

namespace productdata {
class TKundenStammdaten;
}

namespace testsupport {

// The sheet formats of those regimes: USA, USA 2024 and Canada.
inline constexpr std::string_view kEveryPrecautionFormats = "AaC";

// One line per fault, each naming the product and the statement: a statement the table assigns
// to a class and category of the record's short classification (matched by the record's hazard
// statements) that the record holds under no statement flagged for section 2, or whose wording
// is not in `text` (a sheet's or label's text as read back; line breaks and blanks do not count),
// or, with `codesPrinted`, whose code is not. A class or hazard statement of the record the table
// has no row for, and a fault of the table itself, are named too.
std::vector<std::string> missingPrecautions(const productdata::TKundenStammdaten& record,
                                            const std::string& text, bool codesPrinted);

} // namespace testsupport
