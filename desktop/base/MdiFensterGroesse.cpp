#include "desktop/base/MdiFensterGroesse.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace desktop {

void MdiFensterGroesse::anwenden(QMdiArea& area, QMdiSubWindow& fenster, Regel regel)
{
    new MdiFensterGroesse(area, fenster, std::move(regel));
}

MdiFensterGroesse::MdiFensterGroesse(QMdiArea& area, QMdiSubWindow& fenster, Regel regel)
    : QObject(&fenster),
      m_area(area),
      m_fenster(fenster),
      m_regel(std::move(regel))
{
    if (area.isVisible())
        anpassen();
    area.installEventFilter(this);
}

bool MdiFensterGroesse::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt != &m_area)
        return false;
    const bool geaendert = ereignis->type() == QEvent::Resize && m_gesetzt.isValid() &&
                           m_fenster.geometry() != m_gesetzt;
    if (geaendert) {
        // The user placed the window: the rule stays out of the way from now on.
        m_area.removeEventFilter(this);
        deleteLater();
    } else if (ereignis->type() == QEvent::Show || ereignis->type() == QEvent::Resize) {
        anpassen();
    }
    return false;
}

void MdiFensterGroesse::anpassen()
{
    if (m_fenster.isMaximized() || m_fenster.isMinimized())
        return;
    m_fenster.setGeometry(m_regel(m_area.size(), m_fenster.geometry()));
    m_gesetzt = m_fenster.geometry();
}

} // namespace desktop
