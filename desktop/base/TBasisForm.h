#pragma once

#include "core/Result.h"

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QCloseEvent;
class QKeyEvent;
class QMenu;
class QPainter;
class QRect;
class QWidget;

namespace desktop {

// The widget property that holds a window's or a page's help context.
inline constexpr char kHelpContextProperty[] = "helpContext";

class IShellOpener;
class TBasisForm;
class TStringGrid;

// A list of windows, each entered under a name with the window as the entry's object.
using FormListe = std::vector<std::pair<std::string, TBasisForm*>>;

// What closing a window does with it.
enum class CloseAction { Freigeben, Minimieren, Hide };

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
    bool SollSchliessen() const { return m_shouldClose; }
    CloseAction closeAction() const;
    // Carries out the closing rule on a close event of the window.
    void FormClose(QCloseEvent& event);
    // Closes the window the way its close button does: through its MDI frame when it sits in
    // one, so the frame goes with it; true when the window closed.
    bool closeWindow();

    // F4 without modifiers stamps the user's initials and today's date into
    // the focused edit field; the key itself goes on. True when it stamped.
    bool FormKeyDown(const QKeyEvent& event);

    // The grid pop-up menu offers copying the whole grid; off at creation.
    bool AllowCsvCopying = false;
    // A list the window is entered in with itself as the entry's object (borrowed; may be
    // none); closing the window takes its entry out.
    FormListe* FormList = nullptr;

    // The string-grid services a window offers its grids. GridEinrichten sets each handler
    // the grid has none of (keys, cell drawing, cell selection, the pop-up menu).
    virtual void GridEinrichten(TStringGrid& AGrid);
    // Inserts an empty row at the current one (below the fixed rows); the current row stays.
    static void GridZeileEinfuegen(TStringGrid& AStringGrid);
    // Deletes the current row; the last data row gives way to one empty row under the heading.
    static void GridZeileLoeschen(TStringGrid& AStringGrid);
    // Draws a cell over the default drawing: the sort number, the sort mark, the row bands and
    // the colours of marked and inherited cells.
    void GridDrawCell(TStringGrid& AGrid, QPainter& APainter, int ACol, int ARow,
                      const QRect& ARect) const;
    // Ctrl+Insert inserts a row, Ctrl+Delete deletes the current one.
    void GridKeyDown(TStringGrid& AGrid, const QKeyEvent& AKey, bool& AVerbraucht);
    // Shows where the cell's value is inherited from as the grid's hint; always allows.
    virtual void GridSelectCell(TStringGrid& AGrid, int ACol, int ARow, bool& CanSelect);
    // Shows the items that fit the focused grid.
    void GridPopupPopup();
    virtual void GridZeileEinfuegenItemClick(TStringGrid* Sender);
    void GridZeileLoeschenItemClick(TStringGrid* Sender);
    // Puts the focused grid on the clipboard as GridAlsCsv gives it.
    void AlsCsvKopierenItemClick();
    // Opens a link label's target.
    static core::Status LinkLabelClick(IShellOpener& AShell, const std::string& ALink);
    // The pop-up menu "GridPopup", made on first use.
    QMenu& GridPopup();

    // The grid as text: each cell in double quotes (inner ones doubled), a tab between the
    // fields, each line ended by CR LF.
    static QString GridAlsCsv(const TStringGrid& AGrid);
    // The background of a data row: bands of three rows from the first data row, white and
    // light green in turn.
    static QColor GridZeilenfarbe(int ARow, int AFixedRows);
    // The sort number in cell (0,0); a text that is no number counts as 0.
    static int Sortiernummer(const TStringGrid& AGrid);
    // The sort mark of the heading cell of column ACol for sort number n (pointing down when
    // ascending): none unless |n| is ACol + 1. `ABreite` is set to the width the column needs.
    static std::optional<std::array<QPoint, 3>> Sortierpfeil(int n, int ACol, const QRect& ACell,
                                                             int ATextBreite, int AZeilenHoehe,
                                                             int& ABreite);

    // The activation step: captions in the screen language and values shown anew. Runs when
    // the window becomes active and after a switch of the screen language; nothing here.
    virtual void FormActivate() {}

    // The help page F1 opens in this window (0: the nearest enclosing window's).
    int helpContext() const;
    void setHelpContext(int context);

    // The stamp: ' ("<initials> <date>")'.
    static QString stempelText(const QString& initials, const QString& date);
    // The zoom factor for a setting and the window's designed pixels per inch.
    static double zoomFaktor(int zoom, int designDpi = 96);
    // Default row height of a grid for a font of h pixels: 1.6 h, halves to even.
    static int gridRowHeight(int fontPixel);

protected:
    void setShouldClose(bool value) { m_shouldClose = value; }

private:
    TStringGrid* fokusGrid() const;

    QWidget& m_window;
    bool m_shouldClose = true;
    QPointer<QMenu> m_gridPopup;
};

} // namespace desktop
