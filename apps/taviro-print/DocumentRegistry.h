#pragma once

#include "core/Result.h"
#include "core/StringArray.h"
#include "layout/TOutputInstructions.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace layout {
class IProduktLader;
}
namespace productdata {
class TAnschriftDatensatz;
class TStammdatenKundenModule;
} // namespace productdata

namespace taviroprint {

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
};

// The documents taviro-print can build, by the name --document takes. A new document
// plugs in with one row in the table of DocumentRegistry.cpp.
struct DocumentEntry {
    std::string_view name;
    // Whether the document is about one product: it is then written once per product.
    bool aboutProduct;
    // The document ready to export, or why it cannot be made (a product that cannot be read,
    // a format code that names no sheet, more print locales than the document holds).
    core::Result<std::unique_ptr<layout::TOutputInstructions>> (*make)(
        const DocumentRequest& request);
    // Whether the document is about the products of one delivery taken together: it is then
    // written once, from the chosen delivery.
    bool aboutDelivery = false;
};

const DocumentEntry* findDocument(std::string_view name);
// The names, comma-separated, for messages and the usage text.
std::string documentNames();

} // namespace taviroprint
