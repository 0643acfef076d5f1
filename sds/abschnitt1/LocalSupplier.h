#pragma once

#include <string>

namespace sds {

class TSdbOutput;

// The product's second address (Nebenanschrift): the importer or supplier in the country of
// use that national rules ask for beside the foreign supplier, such as the KKDİK importer, the
// Russian applicant or the Korean and Taiwanese importer. NebenanschriftTyp names its kind:
// "I" importer, "L" local supplier, "H" manufacturer.

// The phrase of the kind of the record's second address; 0 for an empty or unknown letter.
int localSupplierPhrase(char ANebenanschriftTyp);
// The second address under the label of its kind (none for an unknown kind); nothing for an
// empty address.
void localSupplierDrucken(TSdbOutput& ASdb);

} // namespace sds
