#pragma once

#include "productdata/TKundenDatensatz.h"

#include <string>

namespace productdata {

// A product record read from the five product tables of a delivery.
class TKundenDatensatzCDS : public TKundenDatensatz {
public:
    using TKundenDatensatz::TKundenDatensatz;

    // Fills the record with product AKennung in locale ALand from AStammdatenModule (or, when
    // that is null, from StammdatenKundenModule). ALink is the Link of the chosen name row: empty
    // (the product's own data), "=" + another id (the names of AKennung, the data of the other
    // product) or a search link (names and data of the linked product, which becomes Kennung).
    // Returns an empty text when the read succeeded, else the reasons in the order they arose:
    // a table that cannot be opened, a missing column, a value of the wrong kind, a product
    // without a master row, marking rows of an unknown class. The read appends to the lists of
    // the record; empty a reused record with Leeren first. OnLoad is called only on success.
    std::string LiesKundendaten(TStammdatenKundenModule* AStammdatenModule,
                                const std::string& AKennung, const std::string& ALand,
                                const std::string& ALink);
};

} // namespace productdata
