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
// size of its own yet, and the area is resized more than once while the window manager and
// the layouts of the main window settle. So the child takes its geometry when the area is
// shown and follows every resize of the area, until the user has moved or resized the child:
// then the object, which belongs to the child, goes.
class MdiWindowSize : public QObject {
public:
    using Rule = std::function<QRect(const QSize& area, const QRect& bisher)>;
    static void anwenden(QMdiArea& area, QMdiSubWindow& window, Rule rule);

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    MdiWindowSize(QMdiArea& area, QMdiSubWindow& window, Rule rule);
    void anpassen();

    QMdiArea& m_area;
    QMdiSubWindow& m_window;
    Rule m_rule;
    QRect m_gesetzt; // the geometry the rule gave last
};

} // namespace desktop
