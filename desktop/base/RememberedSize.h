#pragma once

#include <QObject>
#include <QSize>

class QWidget;

namespace core {
class IniSettings;
}

namespace desktop {

// The section of the settings that keeps the windows' sizes.
inline constexpr char kWindowSizesSection[] = "Taviro Window Sizes";

// Opens a window in the size the user gave it last, kept in section "Taviro Window Sizes" under
// the window's object name as "width,height", or else in its designed size; either way no
// larger than the space it opens in: the MDI area of its frame, or else the screen's available
// area. A window in a frame whose area is not laid out yet keeps its size. Closing the window
// keeps its size for the next time, when the user changed it. A refused write costs only the
// next opening's size and is logged.
class RememberedSize : public QObject {
public:
    // Watches `window` from its next showing on; the watcher belongs to the window.
    // `settings` null: the program's settings object as it is at each use, so a window that
    // outlives it (hidden while the program ends) writes nothing.
    static void apply(QWidget& window, core::IniSettings* settings = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RememberedSize(QWidget& window, core::IniSettings* settings);
    QSize storedOrDesigned() const;
    void open();
    void keep();
    core::IniSettings* settings() const;

    QWidget& m_window;
    core::IniSettings* m_settings;
    QSize m_opened; // the size the window opened in; invalid until it was shown
};

} // namespace desktop
