#pragma once

#include <cstdint>
#include <memory>

namespace core {

enum class CursorShape : std::uint8_t { Default, Hourglass };

// The screen's cursor as a front end shows it. The desktop installs its own;
// without one (headless use) cursors are not shown at all.
class ICursorDisplay {
public:
    virtual ~ICursorDisplay() = default;
    virtual CursorShape current() const = 0;
    virtual void show(CursorShape shape) = 0;
    // Lets pending window messages run, so a new cursor shows at once.
    virtual void processEvents() = 0;
};

// Installs the display the wait cursors use; nullptr for none.
void setCursorDisplay(std::shared_ptr<ICursorDisplay> display);

// A wait cursor that lasts while it is referenced. The cursor remembered at
// creation (the current one when another wait cursor is alive, otherwise the
// default) returns when the last reference goes. Nested wait cursors are to be
// released in reverse order of creation.
class TScreenCursor {
public:
    explicit TScreenCursor(CursorShape shape);
    ~TScreenCursor();
    TScreenCursor(const TScreenCursor&) = delete;
    TScreenCursor& operator=(const TScreenCursor&) = delete;

    // How many wait cursors are alive.
    static int nesting();

private:
    CursorShape m_restore = CursorShape::Default;
};

// Shows the hourglass until the returned reference is released.
std::shared_ptr<TScreenCursor> WarteCursor();

} // namespace core
