#include "desktop/mainwindow/TActionDesktopController.h"

#include "core/Logging.h"
#include "desktop/preview/IDokumentVorschau.h"
#include "desktop/base/FensterNachVorn.h"
#include "desktop/mainwindow/IHauptfenster.h"
#include "desktop/base/RememberedSize.h"
#include "desktop/dialogs/TPunkteForm.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace desktop {

TPunkteForm* TActionDesktopController::TausendPunkteZeigen()
{
    IHauptfenster* main = hauptfenster();
    if (main == nullptr)
        return nullptr;
    PunkteFormDienste dienste;
    dienste.module = &m_aktuellesProdukt.Stammdaten();
    dienste.lieferungspfad = m_aktuellesProdukt.Stammdaten().Pfad();
    dienste.produktSuchen = [this]() -> std::optional<SuchErgebnisModell::Treffer> {
        if (SuchenDialogOhneLaden(core::TAusgabeArt::aaSonstige) != core::modal::mrOk)
            return std::nullopt;
        const TSuchenKundenDialog& dialog = *m_suchenKundenDialog;
        SuchErgebnisModell::Treffer treffer;
        treffer.Kennung = dialog.Kennung();
        treffer.Land = dialog.Land();
        treffer.Stoffname = dialog.Stoffname();
        treffer.Link = dialog.Link();
        return treffer;
    };
    dienste.vorschauZeigen = [this](std::shared_ptr<const documents::TPunkte> punkte) {
        if (m_dokumentVorschau == nullptr)
            return core::Status(core::Error{"no document preview is connected"});
        batch::DocumentRequest request;
        request.points = std::move(punkte);
        return m_dokumentVorschau->Zeigen("points", std::move(request));
    };
    auto* form = new TPunkteForm(std::move(dienste));
    form->setAttribute(Qt::WA_DeleteOnClose);
    main->mdiArea().addSubWindow(form);
    RememberedSize::apply(*form);
    nachVorn(*form);
    return form;
}

} // namespace desktop
