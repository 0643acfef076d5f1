#pragma once

#include "core/Globals.h"
#include "core/Result.h"
#include "layout/TOutputInstructionsBlatt.h"

#include <string>
#include <string_view>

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
    // Shows a product list of the current delivery by its code ("EL" or "DL" disposal, "TL"
    // transport, "LL" laboratory, "PL" substance, "FL" register list) with its options.
    virtual core::Status ListeZeigen(std::string_view ACode)
    {
        return core::Error{"the list " + std::string(ACode) + " cannot be shown here"};
    }
};

} // namespace desktop
