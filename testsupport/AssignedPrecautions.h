#pragma once

// The precautionary statements a regime that asks for every statement assigned to a hazard
// class and category requires of a product, from the table testsupport/data/
// assigned-precautions.txt, and the check that a sheet's or label's text gives each of them,
// no other and none twice.

#include <string>
#include <string_view>
#include <vector>

namespace productdata {
class TKundenStammdaten;
}

namespace testsupport {

// The sheet formats of those regimes: USA, USA 2024, Canada, Mexico, Argentina, Chile,
// Singapore and Korea.
inline constexpr std::string_view kEveryPrecautionFormats = "AaCMelSK";
// Those whose label carries the same set: USA, USA 2024, Canada, Mexico, Argentina, Chile and
// Singapore (a Korean label may show six and refer to the sheet for the rest).
inline constexpr std::string_view kEveryPrecautionLabelFormats = "AaCMelS";

// A sheet's or label's text as read back (line breaks and blanks do not count) and what it
// shows besides the wordings.
struct PrintedStatements {
    std::string_view text;
    bool codesPrinted = false;   // each statement stands with its code
    bool classesPrinted = false; // the text holds section 2.1, which names the classes
};

// The classes of the record as section 2.1 of its sheet prints them (`EinstufungGhs`), one a
// line, without blanks at either end.
std::vector<std::string> printedClasses(const productdata::TKundenStammdaten& record);

// One line per fault, each naming the product and what is wrong. The classes are those of the
// record's classification as section 2.1 of its sheet prints them (`EinstufungGhs`, one a
// line), each with the table's rows whose hazard statement the record carries. Named are: a
// statement those rows assign that the record holds under no statement flagged for section 2,
// or whose wording (or, with `codesPrinted`, whose code) the text lacks; a statement of the
// record that no row assigns; a statement the record holds twice or whose wording the text
// gives twice; with `classesPrinted`, a class the text does not print; a class or hazard
// statement of the record the table has no row for, and a fault of the table itself.
std::vector<std::string> precautionFaults(const productdata::TKundenStammdaten& record,
                                          const PrintedStatements& printed);

} // namespace testsupport
