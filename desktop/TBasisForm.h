#pragma once

#include <QString>

#include <string>

class QCloseEvent;
class QKeyEvent;
class QWidget;

namespace desktop {

// The widget property that holds a window's or a page's help context.
inline constexpr char kHelpContextProperty[] = "helpContext";

// What closing a window does with it.
enum class SchliessAktion { Freigeben, Minimieren, Verstecken };

// The behaviour every window of the desktop shares, mixed into the Qt window
// class (QMainWindow, QDialog, ...) that derives from it: the zoom setting, row
// heights of grids and trees fitted to the font, the closing rule and the F4
// stamp. The window calls FormCreate once its controls exist and routes its
// close and key events here.
class TBasisForm {
public:
    explicit TBasisForm(QWidget& window) : m_window(window) {}
    virtual ~TBasisForm() = default;
    TBasisForm(const TBasisForm&) = delete;
    TBasisForm& operator=(const TBasisForm&) = delete;

    QWidget& window() const { return m_window; }

    // Applies the zoom setting ("Zoom" in "Taviro Options"; 0 or less: none)
    // and fits row and header heights of the grids and trees to their fonts.
    void FormCreate();

    // Closing frees the window when set; otherwise an MDI child is minimised
    // and any other window hidden.
    bool SollSchliessen() const { return m_sollSchliessen; }
    SchliessAktion schliessAktion() const;
    // Carries out the closing rule on a close event of the window.
    void FormClose(QCloseEvent& event);

    // F4 without modifiers stamps the user's initials and today's date into
    // the focused edit field; the key itself goes on. True when it stamped.
    bool FormKeyDown(const QKeyEvent& event);

    // The activation step: captions in the screen language and values shown anew. Runs when
    // the window becomes active and after a switch of the screen language; nothing here.
    virtual void FormActivate() {}

    // The help page F1 opens in this window (0: the nearest enclosing window's).
    int helpContext() const;
    void setHelpContext(int context);

    // The stamp: ' ("<initials> <date>")'.
    static QString stempelText(const QString& initials, const QString& datum);
    // The zoom factor for a setting and the window's designed pixels per inch.
    static double zoomFaktor(int zoom, int designDpi = 96);
    // Default row height of a grid for a font of h pixels: 1.6 h, halves to even.
    static int gridZeilenhoehe(int fontPixel);

protected:
    void setSollSchliessen(bool value) { m_sollSchliessen = value; }

private:
    QWidget& m_window;
    bool m_sollSchliessen = true;
};

} // namespace desktop
