#include "desktop/mainwindow/TaviroApplication.h"

#include <exception>

namespace desktop {

TaviroApplication::TaviroApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // No display name: the window system would append it to every title, and the main
    // window's title names the program already.
    setApplicationName(QStringLiteral("Taviro Desktop"));
}

bool TaviroApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        if (m_handler)
            m_handler(error.what());
    } catch (...) {
        if (m_handler)
            m_handler("unknown error");
    }
    return false;
}

} // namespace desktop
