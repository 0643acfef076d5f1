#include "sds/abschnitt1/LocalSupplier.h"

#include "productdata/LocalSupplier.h"
#include "sds/TSdbOutput.h"

#include <string>

namespace sds {

void localSupplierDrucken(TSdbOutput& ASdb)
{
    const auto supplier = productdata::findLocalSupplier(ASdb.KundenDaten());
    if (!supplier)
        return;
    ASdb.Label(supplier->phrase != 0 ? ASdb.Phrase(supplier->phrase) + ":" : std::string());
    ASdb.FeldZeile(std::string(supplier->address));
    ASdb.RunterMm(1);
}

} // namespace sds
