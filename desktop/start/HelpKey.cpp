/*
 * Passes an unmodified F1 key press on a widget to the show callback, with the help context that
 * helpContext finds for that widget.
 */
#include "desktop/start/HelpKey.h"

#include "desktop/start/HelpWindow.h"

#include <QKeyEvent>
#include <QWidget>

namespace desktop {

HelpKey::HelpKey(std::function<void(int context)> show, QObject* parent)
    : QObject(parent),
      m_show(std::move(show))
{
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event)
{
    // Every other event, key or modifier combination, and any press on a non-widget, is passed on
    // unchanged.
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget == nullptr)
        return false;
    m_show(helpContext(widget));
    // Returning true consumes the key, so the focused control never sees F1.
    return true;
}

} // namespace desktop
