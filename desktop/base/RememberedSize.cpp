#include "desktop/base/RememberedSize.h"

#include "core/IniSettings.h"
#include "core/Logging.h"
#include "core/TTaviroIniFile.h"
#include "desktop/common/QtText.h"

#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace desktop {

namespace {

// An area smaller than this is not laid out yet (a main window not shown).
constexpr QSize kSmallestArea(200, 150);

std::string key(const QWidget& window)
{
    return utf8(window.objectName());
}

} // namespace

void RememberedSize::apply(QWidget& window, core::IniSettings* settings)
{
    new RememberedSize(window, settings);
}

RememberedSize::RememberedSize(QWidget& window, core::IniSettings* settings)
    : QObject(&window),
      m_window(window),
      m_settings(settings)
{
    window.installEventFilter(this);
}

core::IniSettings* RememberedSize::settings() const
{
    return m_settings != nullptr ? m_settings : core::Programmeinstellungen().get();
}

bool RememberedSize::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_window)
        return false;
    if (event->type() == QEvent::Show && !m_opened.isValid())
        open();
    else if (event->type() == QEvent::Hide && m_opened.isValid())
        keep();
    return false;
}

// The stored size, or else the designed one widened to what the window's layout prefers.
QSize RememberedSize::storedOrDesigned() const
{
    if (core::IniSettings* ini = settings()) {
        const auto stored = ini->ReadStringInteger(kWindowSizesSection, key(m_window), "");
        bool ok = false;
        const int width = stored ? qs(stored->text).toInt(&ok) : 0;
        if (ok && width > 0 && stored->number > 0)
            return QSize(width, stored->number);
    }
    return m_window.size().expandedTo(m_window.sizeHint());
}

void RememberedSize::open()
{
    const QSize size = storedOrDesigned();
    auto* frame = qobject_cast<QMdiSubWindow*>(m_window.parentWidget());
    QWidget& outer = frame != nullptr ? static_cast<QWidget&>(*frame) : m_window;
    // What the frame adds around the window: title bar and borders.
    QSize decoration(0, 0);
    QSize space;
    QPoint origin;
    if (frame != nullptr) {
        QMargins around = frame->contentsMargins();
        if (const QLayout* layout = frame->layout())
            around += layout->contentsMargins();
        decoration = QSize(around.left() + around.right(), around.top() + around.bottom());
        if (frame->mdiArea() != nullptr)
            space = frame->mdiArea()->viewport()->size();
    } else if (const QScreen* screen = m_window.screen()) {
        space = screen->availableGeometry().size();
        origin = screen->availableGeometry().topLeft();
    }
    QSize wanted = size + decoration;
    if (space.width() >= kSmallestArea.width() && space.height() >= kSmallestArea.height()) {
        wanted = wanted.boundedTo(space);
        // A window that would reach past the area's right or bottom edge moves in.
        const QPoint at = outer.pos();
        const int x = std::min(at.x(), origin.x() + space.width() - wanted.width());
        const int y = std::min(at.y(), origin.y() + space.height() - wanted.height());
        outer.move(std::max(origin.x(), x), std::max(origin.y(), y));
    }
    outer.resize(wanted);
    m_opened = wanted - decoration;
}

void RememberedSize::keep()
{
    const QSize now = m_window.size();
    core::IniSettings* ini = settings();
    if (ini == nullptr || now == m_opened || now.isEmpty())
        return;
    m_opened = now;
    const auto status =
        ini->WriteString(kWindowSizesSection, key(m_window),
                         std::to_string(now.width()) + "," + std::to_string(now.height()));
    if (!status)
        core::logEntry(core::TMessageId::msgWarning, status.error());
}

} // namespace desktop
