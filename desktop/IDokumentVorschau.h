#pragma once

#include "core/Globals.h"
#include "core/Result.h"
#include "desktop/Ausgabeformular.h"
#include "layout/TOutputInstructionsBlatt.h"

#include <memory>
#include <string>
#include <string_view>

namespace desktop {

class TAusgabeForm;

// Opens the preview window of one document of a product record. The product side of the
// desktop asks for a document; the preview side decides how it is laid out and shown.
class IDokumentVorschau {
public:
    virtual ~IDokumentVorschau() = default;
    // Shows the document of kind AArt for the record (a safety data sheet in the record's own
    // format); the error says why it cannot be shown.
    virtual core::Status DokumentZeigen(core::TAusgabeArt AArt,
                                        layout::TOutputInstructionsBlatt::Datensatz ADatensatz) = 0;
    // Lays out any document and shows it in a new preview; the error says why it cannot be
    // shown, and no window stays open then.
    virtual core::Status AusgabeZeigen(std::unique_ptr<layout::TOutputInstructions> ADokument) = 0;
    // Shows the gas-cylinder shoulder label of the record; a preview without it says so.
    virtual core::Status SchulteretikettZeigen(layout::TOutputInstructionsBlatt::Datensatz)
    {
        return core::Error{"the shoulder label is not available in this preview"};
    }
    // The settings the previews and their documents read; null: the program's.
    virtual core::IniSettings* Einstellungen() const { return nullptr; }
    // Opens a new preview of the document with the class of its options window (unset: none)
    // and the setting that keeps its label-sheet format (empty: none). The document is bound
    // but neither laid out nor drawn, and the window is not shown yet.
    virtual core::Result<TAusgabeForm*>
    VorschauOhneZeichnen(TOptionenFormClass, std::unique_ptr<layout::TOutputInstructions>,
                         const std::string&)
    {
        return core::Error{"no document preview is connected"};
    }
    // Lays out and draws a preview opened by VorschauOhneZeichnen and shows it; a document that
    // cannot be laid out closes the preview and gives the reason.
    virtual core::Status VorschauZeichnen(TAusgabeForm&)
    {
        return core::Error{"no document preview is connected"};
    }
    // Shows a product list of the current delivery by its code ("EL" or "DL" disposal, "TL"
    // transport, "LL" laboratory, "PL" substance, "FL" register list) with its options.
    virtual core::Status ListeZeigen(std::string_view ACode)
    {
        return core::Error{"the list " + std::string(ACode) + " cannot be shown here"};
    }
};

} // namespace desktop
