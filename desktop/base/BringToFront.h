#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace desktop {

// Shows a window in front of the others and makes it the active one: out of its minimised
// state, and for an MDI child its frame raised and activated in its area.
inline void bringToFront(QWidget& window)
{
    QWidget& rahmen = qobject_cast<QMdiSubWindow*>(window.parentWidget()) != nullptr
                          ? *window.parentWidget()
                          : window;
    rahmen.setWindowState(rahmen.windowState() & ~Qt::WindowMinimized);
    rahmen.show();
    rahmen.raise();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(&rahmen); sub != nullptr && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
}

} // namespace desktop
