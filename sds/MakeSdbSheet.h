#pragma once

#include "core/Result.h"
#include "core/StringArray.h"
#include "layout/TOutputInstructionsBlatt.h"

#include <memory>
#include <string>
#include <vector>

namespace core {
class IniSettings;
}
namespace layout {
class IProduktLader;
}
namespace productdata {
class TAnschriftDatensatz;
}

namespace sds {

class TSdbOutput;

// What a safety data sheet is made of. Everything is borrowed and outlives the sheet.
struct SdbSheetRequest {
    core::IniSettings* settings = nullptr;
    // Reads each record through the front end's record cache.
    layout::IProduktLader* lader = nullptr;
    const productdata::TAnschriftDatensatz* anschrift = nullptr;
    std::string kennung;
    // One to three print locales; the first is the sheet's own.
    core::StringArray locales;
};

// The safety data sheet of the product in the class its first record's format code chooses,
// with the records of the further locales as further print languages. Each record is read
// once, all before the sheet is made, so a sheet never leaves out a language it was asked
// for. Fails naming the product and locale when a record cannot be read, when its format code
// names no sheet or no order table, or when the sheet holds fewer languages than asked for.
core::Result<std::unique_ptr<TSdbOutput>> makeSdbSheet(const SdbSheetRequest& request);

// The same for records already read, one per print locale (at least one, none null).
core::Result<std::unique_ptr<TSdbOutput>>
makeSdbSheet(core::IniSettings* settings,
             std::vector<layout::TOutputInstructionsBlatt::Datensatz> records,
             const productdata::TAnschriftDatensatz* anschrift);

} // namespace sds
