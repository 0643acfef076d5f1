#pragma once

#include "batch/TProduktDruckInfo.h"
#include "core/Result.h"
#include "core/StringArray.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class IniSettings;
}
namespace productdata {
class TPlaetzeModule;
class TStammdatenKundenModule;
} // namespace productdata

namespace batch {

struct ProductResult;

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

// What carries a code in its documents' file names: the place of operating instructions, or a
// product id.
enum class NameCodeOf { Place, Product };

// An entry as the notes name it: in double quotes with its control characters escaped, so that
// a blank at its end shows.
std::string quotedEntry(std::string_view entry);
// The entries `coded` meets, each quoted, joined by ", ".
std::string quotedMeeting(const NameCode& coded);

// The note in English, as taviro-print and the logs say it: 'product "nc-1001" gives the same
// file name as product "NC-1001": its documents carry the code 28257dd3fc393cf0 at the end of
// their names, and files written before under its name without the code are left beside them,
// not updated'. Control characters in the names are escaped.
std::string describe(NameCodeOf of, std::string_view entry, const NameCode& coded);

// The products of a run whose written files carry the code of their id because other ids of the
// delivery give the same file name, each noted once: taviro-print and the batch window say so
// from here. The delivery and settings are borrowed for the object's life.
class ProductNameCodes {
public:
    ProductNameCodes(const productdata::TStammdatenKundenModule& delivery,
                     core::IniSettings* settings);
    // The code the product of `result` carries, the first time its written files carry it;
    // nothing for a product without files, one whose files carry no code, or one noted before.
    std::optional<NameCode> noted(const ProductResult& result);

private:
    const productdata::TStammdatenKundenModule& m_delivery;
    core::IniSettings* m_settings;
    std::set<std::string> m_noted;
};

} // namespace batch
