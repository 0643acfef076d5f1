#include "desktop/base/RememberedSize.h"

#include "core/IniSettings.h"
#include "core/TTaviroIniFile.h"
#include "desktop/common/QtText.h"
#include "desktop/common/UserMessage.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace desktop {

namespace {

std::string key(const QWidget& window)
{
    return utf8(window.objectName());
}

// Two whole numbers kept as "first,second" (a size or a position).
std::optional<QPoint> pairSetting(core::IniSettings& settings, const std::string& name)
{
    const auto stored = settings.ReadStringInteger(kWindowSizesSection, name, "");
    bool ok = false;
    const int first = stored ? qs(stored->text).toInt(&ok) : 0;
    if (!ok)
        return std::nullopt;
    return QPoint(first, stored->number);
}

std::optional<QSize> sizeSetting(core::IniSettings& settings, const std::string& name)
{
    const auto pair = pairSetting(settings, name);
    if (!pair || pair->x() <= 0 || pair->y() <= 0)
        return std::nullopt;
    return QSize(pair->x(), pair->y());
}

// Writes a value that differs from the one kept: a window left as it was changes no setting.
void writeChanged(core::IniSettings& settings, const std::string& name, const std::string& value)
{
    if (settings.ReadString(kWindowSizesSection, name, "") == value)
        return;
    tellSettingNotSaved(settings.WriteString(kWindowSizesSection, name, value));
}

void writePair(core::IniSettings& settings, const std::string& name, int first, int second)
{
    writeChanged(settings, name, std::to_string(first) + "," + std::to_string(second));
}

constexpr char kPositionSuffix[] = "Pos";
constexpr char kMaximizedSuffix[] = "Maximized";

} // namespace

void RememberedSize::apply(QWidget& window, core::IniSettings* settings)
{
    // A window applied to again (a form whose base applied in its constructor) takes the size
    // it has now, which a derived form may have set after its base.
    for (QObject* child : window.children()) {
        if (auto* watcher = dynamic_cast<RememberedSize*>(child)) {
            if (window.testAttribute(Qt::WA_Resized))
                watcher->m_designed = window.size();
            return;
        }
    }
    new RememberedSize(window, settings);
}

RememberedSize::RememberedSize(QWidget& window, core::IniSettings* settings)
    : QObject(&window),
      m_window(window),
      m_settings(settings)
{
    // A window laid out by its design file or sized by its opener was resized; any other takes
    // what its layout asks for.
    if (window.testAttribute(Qt::WA_Resized))
        m_designed = window.size();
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

std::optional<QSize> RememberedSize::stored() const
{
    if (core::IniSettings* ini = settings())
        return sizeSetting(*ini, key(m_window));
    return std::nullopt;
}

void RememberedSize::open()
{
    // Never smaller than the least size that shows the window's content whole, whatever an
    // earlier run kept.
    const QSize size =
        stored()
            .value_or((m_designed.isValid() ? m_designed : m_window.size())
                          .expandedTo(m_window.sizeHint()))
            .expandedTo(m_window.minimumSizeHint())
            .expandedTo(m_window.minimumSize());
    auto* frame = qobject_cast<QMdiSubWindow*>(m_window.parentWidget());
    QWidget& outer = frame != nullptr ? static_cast<QWidget&>(*frame) : m_window;
    // What the frame adds around the window: title bar and borders.
    QSize decoration(0, 0);
    QSize space;
    QPoint origin;
    QPoint at = outer.pos();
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
        // A window of its own that belongs to another opens over the middle of that one.
        if (const QWidget* owner = m_window.parentWidget();
            owner != nullptr && !m_window.testAttribute(Qt::WA_Moved))
            at = owner->window()->geometry().center() -
                 QPoint(size.width() / 2, size.height() / 2);
    }
    QSize wanted = size + decoration;
    if (space.width() >= kSmallestMdiArea.width() && space.height() >= kSmallestMdiArea.height()) {
        wanted = wanted.boundedTo(space);
        // A window that would reach past the area's right or bottom edge moves in.
        const int x = std::min(at.x(), origin.x() + space.width() - wanted.width());
        const int y = std::min(at.y(), origin.y() + space.height() - wanted.height());
        outer.move(std::max(origin.x(), x), std::max(origin.y(), y));
    }
    outer.resize(wanted);
    m_opened = wanted - decoration;
}

void RememberedSize::keep()
{
    // A maximised or minimised window has the size of its state, not one the user gave it.
    const auto* frame = qobject_cast<const QMdiSubWindow*>(m_window.parentWidget());
    const QWidget& outer = frame != nullptr ? static_cast<const QWidget&>(*frame) : m_window;
    if (outer.isMaximized() || outer.isMinimized())
        return;
    const QSize now = m_window.size();
    core::IniSettings* ini = settings();
    if (ini == nullptr || now == m_opened || now.isEmpty())
        return;
    m_opened = now;
    writePair(*ini, key(m_window), now.width(), now.height());
}

bool RememberedSize::openPlacement(QWidget& window, core::IniSettings& settings)
{
    const std::string name = key(window);
    const auto size = sizeSetting(settings, name);
    const auto position = pairSetting(settings, name + kPositionSuffix);
    if (!size || !position)
        return true;
    const QRect kept(*position, *size);
    // A screen given up since (a second monitor) would put the window out of sight.
    const QScreen* screen = QGuiApplication::screenAt(kept.center());
    if (screen == nullptr)
        return true;
    window.setGeometry(kept.intersected(screen->availableGeometry()));
    return settings.ReadBool(kWindowSizesSection, name + kMaximizedSuffix, false);
}

void RememberedSize::keepPlacement(const QWidget& window, core::IniSettings& settings)
{
    const std::string name = key(window);
    const QRect normal = window.isMaximized() || window.isFullScreen() ? window.normalGeometry()
                                                                       : window.geometry();
    if (normal.isEmpty())
        return;
    writePair(settings, name, normal.width(), normal.height());
    writePair(settings, name + kPositionSuffix, normal.x(), normal.y());
    writeChanged(settings, name + kMaximizedSuffix, window.isMaximized() ? "1" : "0");
}

} // namespace desktop
