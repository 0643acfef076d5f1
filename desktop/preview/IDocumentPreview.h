#pragma once

#include "batch/DocumentRequest.h"
#include "core/Globals.h"
#include "core/Result.h"
#include "desktop/preview/Ausgabeformular.h"
#include "layout/TOutputInstructionsBlatt.h"

#include <memory>
#include <string>
#include <string_view>

namespace desktop {

class TAusgabeForm;

// Opens documents in preview windows. The desktop asks for a document by the code the
// document catalogue knows it by ("SD", "ET", "PL", ...); the preview makes it through the
// catalogue, as batch printing and taviro-print do, from the desktop's settings.
class IDocumentPreview {
public:
    virtual ~IDocumentPreview() = default;
    // Makes the document of kind ACode from the request and shows it in a new preview. What
    // the request leaves open the preview fills in: the settings, the product loader and
    // address of the open delivery, the delivery's folder and, as print locale, the record's
    // own or else the screen language. The error says why it cannot be shown (an unknown
    // code, a product that cannot be read in a print locale, a missing delivery); no window
    // stays open then.
    virtual core::Status Show(std::string_view ACode, batch::DocumentRequest ARequest) = 0;
    // The same, opened but neither laid out nor drawn, for callers that adjust the document
    // first; DrawPreview shows it.
    virtual core::Result<TAusgabeForm*> Oeffnen(std::string_view, batch::DocumentRequest)
    {
        return core::Error{"no document preview is connected"};
    }
    // Lays out any document and shows it in a new preview; the error says why it cannot be
    // shown, and no window stays open then.
    virtual core::Status ShowOutput(std::unique_ptr<layout::TOutputInstructions> ADokument) = 0;
    // The settings the previews and their documents read.
    virtual core::IniSettings* Einstellungen() const { return nullptr; }
    // Opens a new preview of the document with the class of its options window (unset: none)
    // and the setting that keeps its label-sheet format (empty: none). The document is bound
    // but neither laid out nor drawn, and the window is not shown yet.
    virtual core::Result<TAusgabeForm*>
    PreviewWithoutDrawing(TOptionenFormClass, std::unique_ptr<layout::TOutputInstructions>,
                         const std::string&)
    {
        return core::Error{"no document preview is connected"};
    }
    // Lays out and draws a preview opened by PreviewWithoutDrawing and shows it; a document that
    // cannot be laid out closes the preview and gives the reason.
    virtual core::Status DrawPreview(TAusgabeForm&)
    {
        return core::Error{"no document preview is connected"};
    }

    // The document of kind ACode about a product record, in the record's locale.
    core::Status ShowDocument(std::string_view ACode,
                                layout::TOutputInstructionsBlatt::Datensatz ADatensatz)
    {
        batch::DocumentRequest request;
        request.record = std::move(ADatensatz);
        return Show(ACode, std::move(request));
    }
    // A list of the open delivery by its code ("EL" or "DL" disposal, "TL" transport, "LL"
    // laboratory, "PL" substance, "FL" register list), in the screen language.
    core::Status ShowList(std::string_view ACode) { return Show(ACode, {}); }
};

} // namespace desktop
