#pragma once

#include <optional>
#include <string_view>

namespace productdata {

class TKundenStammdaten;

// The product's second address (Nebenanschrift): the importer or supplier in the country of
// use that national rules ask for beside the foreign supplier, such as the Canadian importer,
// the KKDİK importer, the Russian applicant or the Korean and Taiwanese importer.
// NebenanschriftTyp names its kind: "I" importer, "L" local supplier, "H" manufacturer.
struct LocalSupplier {
    std::string_view address; // the record's text, its lines as the delivery gives them
    int phrase = 0;           // the phrase naming its kind; 0 for an empty or unknown letter
};

// The phrase of the kind of a second address; 0 for an empty or unknown letter.
int localSupplierPhrase(char ANebenanschriftTyp);

// The record's second address, borrowed from the record; nothing when the record holds none.
std::optional<LocalSupplier> findLocalSupplier(const TKundenStammdaten& record);

} // namespace productdata
