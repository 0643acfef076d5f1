#pragma once

#include "core/Globals.h"
#include "core/Result.h"
#include "layout/TOutputInstructionsBlatt.h"

namespace desktop {

// Opens the preview window of one document of a product record. The product side of the
// desktop asks for a document; the preview side decides how it is laid out and shown.
class IDokumentVorschau {
public:
    virtual ~IDokumentVorschau() = default;
    // Shows the document of kind AArt for the record (a safety data sheet in the record's own
    // format); the error says why it cannot be shown.
    virtual core::Status DokumentZeigen(core::TAusgabeArt AArt,
                                        layout::TOutputInstructionsBlatt::Datensatz ADatensatz) = 0;
    // Shows the gas-cylinder shoulder label of the record; a preview without it says so.
    virtual core::Status SchulteretikettZeigen(layout::TOutputInstructionsBlatt::Datensatz)
    {
        return core::Error{"the shoulder label is not available in this preview"};
    }
};

} // namespace desktop
