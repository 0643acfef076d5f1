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
namespace platform {
class PictureLibrary;
}

namespace taviroprint {

using batch::SheetChoice;

// Reads --sheet-format and --cells ("1,2,5"); an empty text leaves the choice open.
core::Result<SheetChoice> parseSheetChoice(std::string_view format, std::string_view cells);

// Lends a document an engine set to the chosen sheet, which print jobs copy their sheet
// from, for as long as it lives.
class SheetSetup {
public:
    // `pictures`: what the label's layout on its format draws with (borrowed, may be null).
    // Refuses a format for a document that prints one label per sheet and cells outside the
    // format. A label is laid on its format by batch::fitLabelSheet: a format asked for that
    // cannot hold it is refused naming the formats that can; a format the settings keep
    // (`kept`) gives way to the nearest that can, and for a document that prints one label per
    // sheet to none. The notes of the label on its format (LabelSheetFit::notes) are warnings
    // of the run.
    static core::Result<std::unique_ptr<SheetSetup>> apply(layout::TOutputInstructions& document,
                                                           SheetChoice choice,
                                                           core::IniSettings* settings,
                                                           platform::PictureLibrary* pictures,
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
