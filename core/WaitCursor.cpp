/*
 * Shows a wait cursor for each live TScreenCursor on the display installed by setCursorDisplay. A
 * shared counter tracks the nesting, so each cursor knows which shape to restore.
 */
#include "core/WaitCursor.h"

namespace core {

namespace {

int g_nesting = 0;

std::shared_ptr<ICursorDisplay>& display()
{
    static std::shared_ptr<ICursorDisplay> installed;
    return installed;
}

} // namespace

void setCursorDisplay(std::shared_ptr<ICursorDisplay> newDisplay)
{
    display() = std::move(newDisplay);
}

TScreenCursor::TScreenCursor(CursorShape shape)
{
    const auto& screen = display();
    // Only a nested cursor remembers the current shape; the outermost one restores Default.
    if (g_nesting > 0 && screen)
        m_restore = screen->current();
    ++g_nesting;
    if (screen) {
        screen->show(shape);
        screen->processEvents();
    }
}

TScreenCursor::~TScreenCursor()
{
    --g_nesting;
    if (const auto& screen = display()) {
        screen->show(m_restore);
        screen->processEvents();
    }
}

int TScreenCursor::nesting()
{
    return g_nesting;
}

std::shared_ptr<TScreenCursor> WarteCursor()
{
    return std::make_shared<TScreenCursor>(CursorShape::Hourglass);
}

} // namespace core
