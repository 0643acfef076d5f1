#pragma once

// The Spanish of the UN GHS (SGA) that the rows for Mexico, Argentina and Chile carry, from the
// table testsupport/data/sga-spanish.txt, and the checks that such a record and the sheet or
// label printed from it read as the SGA words them and hold no wording of the EU regulation's
// Spanish.

#include <string>
#include <string_view>
#include <vector>

namespace productdata {
class TKundenStammdaten;
}

namespace testsupport {

// Whether the locale's rules take the SGA's Spanish: es-MX, es-AR and es-CL. Spain's rows keep
// the Spanish of the EU regulation.
bool takesSgaSpanish(std::string_view locale);

// Whether the text is the name of a hazard class as the SGA titles it.
bool isSgaClassName(std::string_view name);

// One line per fault of the record, each naming the product: a pictogram, hazard or
// precautionary statement for section 2 whose code the table has no wording for, or whose
// wording is not the table's; a class of section 2.1 that is not a class name of the table
// followed by ", categoría" and its category; a wording the table names as not the SGA's in a
// statement, in section 2.1 or in the classification of the composition; a fault of the table.
std::vector<std::string> sgaSpanishRecordFaults(const productdata::TKundenStammdaten& record);

// One line per fault of a sheet's or label's text printed from the record (line breaks and
// blanks do not count): a hazard or precautionary statement for section 2 whose wording in the
// table the text lacks, and any wording the table names as not the SGA's. That the text prints
// the record's classes is precautionFaults' check.
std::vector<std::string> sgaSpanishPrintFaults(const productdata::TKundenStammdaten& record,
                                               std::string_view printed);

} // namespace testsupport
