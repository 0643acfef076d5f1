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

// The code a place carries after its name in the file names of its operating instructions
// because other places of the user's places table give the same file name, and those places.
// Adding such a place renamed the instructions of this one: files written before keep the name
// without the code.
struct PlaceNameCode {
    std::string code;
    core::StringArray meeting;
};

// The code `place` carries because of other places in the file names of the operating
// instructions of `products` (the place ends the name unless the product's id carries its code
// in `delivery`), in the file-name mode of `settings`; nothing where it goes in as it is or always
// carries its code. Fails naming the places table when it cannot be read.
core::Result<std::optional<PlaceNameCode>>
placeNameCode(productdata::TPlaetzeModule& places, const std::string& place,
              const std::vector<TProduktDruckInfo>& products,
              const productdata::TStammdatenKundenModule& delivery, core::IniSettings* settings);

} // namespace batch
