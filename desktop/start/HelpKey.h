#pragma once

#include <QObject>

#include <functional>

namespace desktop {

// F1 anywhere in the program: the key goes to the help instead of the focused control, with the
// help context of the widget it was pressed in (0: none, the contents). Installed on the
// application by the main window.
class HelpKey : public QObject {
    Q_OBJECT
public:
    HelpKey(std::function<void(int context)> show, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(int)> m_show;
};

} // namespace desktop
