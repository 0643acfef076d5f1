#pragma once

#include "desktop/preview/IDocumentPreview.h"
#include "desktop/preview/TAusgabeForm.h"

#include <QPointer>

#include <functional>
#include <memory>

class QMdiArea;

namespace batch {
struct DocumentKind;
}
namespace platform {
class PictureLibrary;
}

namespace desktop {

// Opens documents in preview windows of the desktop's MDI area. Each document is made through
// the document catalogue from the services given at creation, the settings first: the
// preview shows what batch printing and taviro-print write from the same settings. The
// previews share the program's pictures.
class DocumentPreview : public IDocumentPreview {
public:
    // `services.settings` unset: the program's settings; `services.pictures` unset: the program's
    // installed pictures, opened once here.
    DocumentPreview(QMdiArea& mdiArea, OutputFormServices services);
    ~DocumentPreview() override;

    core::Status Show(std::string_view ACode, batch::DocumentRequest ARequest) override;
    core::Result<TAusgabeForm*> Oeffnen(std::string_view ACode,
                                        batch::DocumentRequest ARequest) override;
    core::Status ShowOutput(std::unique_ptr<layout::TOutputInstructions> ADokument) override;

    core::IniSettings* Einstellungen() const override { return m_services.settings; }
    // A preview in the MDI area; closing its options window draws every preview again.
    core::Result<TAusgabeForm*>
    PreviewWithoutDrawing(TOptionenFormClass AOptionen,
                         std::unique_ptr<layout::TOutputInstructions> ADokument,
                         const std::string& APagePerSheetOption) override;
    core::Status DrawPreview(TAusgabeForm& AForm) override;

    // The request as the preview completes it for a kind: what ARequest leaves open comes
    // from the preview's services and the open delivery.
    batch::DocumentRequest Complete(const batch::DocumentKind& AKind,
                                             batch::DocumentRequest ARequest) const;

    // The preview opened last while it is open.
    TAusgabeForm* lastPreview() const { return m_last.data(); }

private:
    // Draws every preview of the area again, the last opened first.
    void alleZeichnen();

    QMdiArea& m_mdiArea;
    OutputFormServices m_services;
    std::unique_ptr<platform::PictureLibrary> m_pictures;
    QPointer<TAusgabeForm> m_last;
};

// The options window class the preview offers for a kind of document, by its catalogue code;
// the general options window for a kind without one of its own.
TOptionenFormClass optionsClassFor(std::string_view ACode);

} // namespace desktop
