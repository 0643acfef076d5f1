// The windows of the local tables that the desktop controller opens: the register window and
// the dispatch log.
#include "desktop/mainwindow/TActionDesktopController.h"

#include "desktop/base/FensterNachVorn.h"
#include "desktop/mainwindow/IHauptfenster.h"
#include "desktop/register/TGefahrstoffkatasterForm.h"
#include "desktop/register/TVersandForm.h"
#include "productdata/TPlaetzeModule.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace desktop {

namespace {

// Puts a new window into the desktop's MDI area (when there is one) and shows it.
void zeigen(QWidget& form, IHauptfenster* main, QSize groesse)
{
    form.setAttribute(Qt::WA_DeleteOnClose);
    if (main != nullptr) {
        QMdiSubWindow* fenster = main->mdiArea().addSubWindow(&form);
        fenster->resize(groesse);
    }
    nachVorn(form);
}

} // namespace

TGefahrstoffkatasterForm* TActionDesktopController::gefahrstoffkataster() const
{
    return static_cast<TGefahrstoffkatasterForm*>(m_gefahrstoffkataster.data());
}

TGefahrstoffkatasterForm* TActionDesktopController::GefahrstoffkatasterZeigen()
{
    if (TGefahrstoffkatasterForm* offen = gefahrstoffkataster()) {
        nachVorn(*offen);
        return offen;
    }
    KatasterDienste dienste;
    dienste.lieferungsordner = m_aktuellesProdukt.Stammdaten().Pfad();
    dienste.betriebsanweisungAufrufen = [this](const std::string& kennung, const std::string& land,
                                               const std::string& /*platz*/) {
        // The table keeps the language's first three characters; the product's locale that
        // begins with them is loaded.
        std::string locale = land;
        if (auto locales = m_aktuellesProdukt.Stammdaten().LocalesAuflisten(kennung)) {
            for (const std::string& l : *locales) {
                if (l.starts_with(land)) {
                    locale = l;
                    break;
                }
            }
        }
        if (core::Status status = KundenDatensatzLaden(kennung, locale, ""); !status) {
            fehlerMelden(status);
            return;
        }
        gewaehltesDokumentAnzeigen("BA");
    };
    auto* form = new TGefahrstoffkatasterForm(std::move(dienste));
    m_gefahrstoffkataster = form;
    zeigen(*form, hauptfenster(), QSize(947, 560));
    return form;
}

TVersandForm* TActionDesktopController::DatenversandZeigen()
{
    auto* form = new TVersandForm();
    zeigen(*form, hauptfenster(), QSize(800, 500));
    return form;
}

} // namespace desktop
