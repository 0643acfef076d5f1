#pragma once

#include "core/Result.h"
#include "core/StringArray.h"
#include "layout/TOutputInstructions.h"

#include <filesystem>
#include <memory>
#include <string>

namespace layout {
class IProduktLader;
}
namespace productdata {
class TAnschriftDatensatz;
class TStammdatenKundenModule;
} // namespace productdata

namespace batch {

// What a document is made from. Documents about no product use the settings and the first
// locale only; the loader and the address are then null.
struct DocumentRequest {
    core::IniSettings* settings = nullptr;
    layout::IProduktLader* lader = nullptr;                      // borrowed
    const productdata::TAnschriftDatensatz* anschrift = nullptr; // borrowed; may be null
    std::string kennung;                                         // the product id
    core::StringArray locales;                                   // print locales, main first
    // Documents about a whole delivery: its folder and its product tables (borrowed).
    std::filesystem::path deliveryFolder{};
    productdata::TStammdatenKundenModule* module = nullptr;
    // The quantities of a points calculation, one "id<TAB>quantity" line per product.
    std::filesystem::path pointsFile{};
    std::string scope = {}; // the place of operating instructions; empty: the generic form
    // The package size of a label ("25 kg"), kept for the product as the label options keep
    // it; empty: the size kept before.
    std::string packageSize = {};
};

// Makes one document of a request: the document ready to print, or why it cannot be made (a
// product that cannot be read, a format code that names no sheet, more print locales than the
// document holds).
using DocumentMaker =
    core::Result<std::unique_ptr<layout::TOutputInstructions>> (*)(const DocumentRequest&);

} // namespace batch
