#include "desktop/base/MdiWindowSize.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace desktop {

void MdiWindowSize::anwenden(QMdiArea& area, QMdiSubWindow& window, Rule rule)
{
    new MdiWindowSize(area, window, std::move(rule));
}

MdiWindowSize::MdiWindowSize(QMdiArea& area, QMdiSubWindow& window, Rule rule)
    : QObject(&window),
      m_area(area),
      m_window(window),
      m_rule(std::move(rule))
{
    if (area.isVisible())
        anpassen();
    area.installEventFilter(this);
}

bool MdiWindowSize::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt != &m_area)
        return false;
    const bool geaendert = ereignis->type() == QEvent::Resize && m_gesetzt.isValid() &&
                           m_window.geometry() != m_gesetzt;
    if (geaendert) {
        // The user placed the window: the rule stays out of the way from now on.
        m_area.removeEventFilter(this);
        deleteLater();
    } else if (ereignis->type() == QEvent::Show || ereignis->type() == QEvent::Resize) {
        anpassen();
    }
    return false;
}

void MdiWindowSize::anpassen()
{
    if (m_window.isMaximized() || m_window.isMinimized())
        return;
    m_window.setGeometry(m_rule(m_area.size(), m_window.geometry()));
    m_gesetzt = m_window.geometry();
}

} // namespace desktop
