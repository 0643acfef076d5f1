#pragma once

#include "batch/TProduktDruckInfo.h"
#include "core/Result.h"
#include "core/StringArray.h"

#include <optional>
#include <string>
#include <vector>

namespace core {
class IniSettings;
}
namespace productdata {
class TPlaetzeModule;
class TStammdatenKundenModule;
} // namespace productdata

namespace batch {

// The code a place or a product id carries in the file names of its documents because other
// entries of its table (the user's places, the delivery's ids) give the same file name, and
// those entries. Adding such an entry renamed the documents of this one: files written before
// keep the name without the code.
struct NameCode {
    std::string code;
    core::StringArray meeting;
};

// The code `place` carries because of other places in the file names of the operating
// instructions of `products` (the place ends the name unless the product's id carries its code
// in `delivery`), in the file-name mode of `settings`; nothing where it goes in as it is or always
// carries its code. Fails naming the places table when it cannot be read.
core::Result<std::optional<NameCode>>
placeNameCode(productdata::TPlaetzeModule& places, const std::string& place,
              const std::vector<TProduktDruckInfo>& products,
              const productdata::TStammdatenKundenModule& delivery, core::IniSettings* settings);

// The code product `kennung` carries because of other ids of `delivery` in the file names of its
// documents, in the file-name mode of `settings`; nothing where it goes in as it is, always
// carries its code, or the delivery's names table is closed.
std::optional<NameCode> productNameCode(const productdata::TStammdatenKundenModule& delivery,
                                        const std::string& kennung, core::IniSettings* settings);

} // namespace batch
