#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>

class QMdiArea;
class QMdiSubWindow;

namespace desktop {

// Gives an MDI child the geometry its rule computes from the area's size. Commands of the
// command line open windows before the main window is first shown, while the area has no
// size of its own yet: such a window takes its geometry when the area is shown, and again at
// the area's first resize after that, which brings the size the window manager gave the main
// window. The object belongs to the child and goes once the geometry is final.
class MdiFensterGroesse : public QObject {
public:
    using Regel = std::function<QRect(const QSize& area, const QRect& bisher)>;
    static void anwenden(QMdiArea& area, QMdiSubWindow& fenster, Regel regel);

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    MdiFensterGroesse(QMdiArea& area, QMdiSubWindow& fenster, Regel regel);
    void anpassen();

    QMdiArea& m_area;
    QMdiSubWindow& m_fenster;
    Regel m_regel;
    bool m_gezeigt = false;
};

} // namespace desktop
