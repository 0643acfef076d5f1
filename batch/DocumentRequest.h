#pragma once

#include "core/Result.h"
#include "core/StringArray.h"
#include "layout/TOutputInstructions.h"
#include "layout/TOutputInstructionsBlatt.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace layout {
class IProduktLader;
}
namespace productdata {
class TAnschriftDatensatz;
class TStammdatenKundenModule;
} // namespace productdata
namespace documents {
class TPunkte;
}

namespace batch {

// The label-sheet format (0 to 15, as the preview lists them) and the cells of each sheet to
// print (1 to the labels per sheet, row by row; empty: all). An unset format takes the one
// kept in the document kind's setting.
struct SheetChoice {
    std::optional<int> format;
    std::vector<int> cells;
    bool empty() const { return !format && cells.empty(); }
};

// What a document is made from: the settings every front end reads (the preview, batch
// printing and taviro-print hand the same object on), the delivery, the product, the print
// locales and the document's own choices. Everything borrowed outlives the document.
struct DocumentRequest {
    core::IniSettings* settings = nullptr;
    layout::IProduktLader* loader = nullptr;                      // borrowed; reads records
    const productdata::TAnschriftDatensatz* address = nullptr; // borrowed; may be null
    std::string kennung;                                         // the product id
    // Print locales, main first. A document about no product prints in the first one; a list
    // takes its date and number formats from it.
    core::StringArray locales;
    // The record of the first locale when the front end holds it already (the desktop's
    // current product, which may carry the fields of an order); null: read through `loader`.
    layout::TOutputInstructionsBlatt::Datensatz record{};
    // Documents about a whole delivery: its folder and its product tables (borrowed).
    std::filesystem::path deliveryFolder{};
    productdata::TStammdatenKundenModule* module = nullptr;
    std::string scope = {};       // the place of operating instructions; empty: the generic form
    std::string packageSize = {}; // the label's package size ("25 kg"), kept for the product as
                                  // the label options keep it; empty: the one kept
    SheetChoice sheet = {};       // the label-sheet format the document is written on
    // A points calculation: the quantities, one "id<TAB>quantity" line per product, or the
    // calculation the desktop's window edits (shared with it).
    std::filesystem::path pointsFile{};
    std::shared_ptr<const documents::TPunkte> points{};
};

// Makes one document of a request: the document ready to print, or why it cannot be made (a
// product that cannot be read, a format code that names no sheet, more print locales than the
// document holds).
using DocumentMaker =
    core::Result<std::unique_ptr<layout::TOutputInstructions>> (*)(const DocumentRequest&);

} // namespace batch
