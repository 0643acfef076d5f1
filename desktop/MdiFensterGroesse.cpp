#include "desktop/MdiFensterGroesse.h"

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
    if (area.isVisible()) {
        anpassen();
        deleteLater();
    } else {
        area.installEventFilter(this);
    }
}

bool MdiFensterGroesse::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt != &m_area)
        return false;
    if (ereignis->type() == QEvent::Show) {
        anpassen();
        m_gezeigt = true;
    } else if (ereignis->type() == QEvent::Resize && m_gezeigt) {
        anpassen();
        m_area.removeEventFilter(this);
        deleteLater();
    }
    return false;
}

void MdiFensterGroesse::anpassen()
{
    m_fenster.setGeometry(m_regel(m_area.size(), m_fenster.geometry()));
}

} // namespace desktop
