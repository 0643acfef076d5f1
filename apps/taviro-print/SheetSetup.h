#pragma once

#include "batch/DocumentRequest.h"
#include "core/Result.h"
#include "layout/TOutput.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace core {
class IniSettings;
}
namespace layout {
class TOutputInstructions;
}

namespace taviroprint {

using batch::SheetChoice;

// Reads --sheet-format and --cells ("1,2,5"); an empty text leaves the choice open.
core::Result<SheetChoice> parseSheetChoice(std::string_view format, std::string_view cells);

// Lends a document an engine set to the chosen sheet, which print jobs copy their sheet
// from, for as long as it lives.
class SheetSetup {
public:
    // Refuses a format for a document that prints one label per sheet, a format with more
    // labels per sheet than the document allows (saying why) and cells outside the format. A
    // format the settings keep (`kept`) rather than one asked for gives way instead: to the
    // largest the document allows, as the preview does, and for a document that prints one
    // label per sheet to none.
    static core::Result<std::unique_ptr<SheetSetup>> apply(layout::TOutputInstructions& document,
                                                           SheetChoice choice,
                                                           core::IniSettings* settings,
                                                           bool kept = false);
    ~SheetSetup();
    SheetSetup(const SheetSetup&) = delete;
    SheetSetup& operator=(const SheetSetup&) = delete;

private:
    explicit SheetSetup(layout::TOutputInstructions& document) : m_document(document) {}

    layout::TOutputInstructions& m_document;
    layout::TOutput m_engine;
};

} // namespace taviroprint
