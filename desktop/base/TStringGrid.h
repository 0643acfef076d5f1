#pragma once

#include <QString>
#include <QTableWidget>

#include <functional>
#include <optional>

class QMenu;
class QPainter;

namespace desktop {

// What a cell may carry beside its text: the value it is inherited from (empty: its own), a
// mark, and whether its text stands right-aligned.
struct TZellInfo {
    QString Quelle;
    bool Markiert = false;
    bool Rechtsbuendig = false;
};

// A grid of texts addressed by column and row, as the windows' tables are: the first
// `FixedRows` rows and `FixedCols` columns are fixed (headings), and cell (0,0) of a grid with
// fixed cells holds its sort number. Its handlers are empty until a window sets them, and
// `TBasisForm::GridEinrichten` fills only those still empty.
class TStringGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TStringGrid(QWidget* parent = nullptr);

    int FixedRows() const { return m_fixedRows; }
    void SetFixedRows(int value) { m_fixedRows = value; }
    int FixedCols() const { return m_fixedCols; }
    void SetFixedCols(int value) { m_fixedCols = value; }
    bool IstFest(int col, int row) const { return row < m_fixedRows || col < m_fixedCols; }
    // Cells may be edited (the grid's "editing" option).
    bool Editierbar() const { return editTriggers() != QAbstractItemView::NoEditTriggers; }
    void SetEditierbar(bool value);

    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);
    // The cell's information; none when it carries none.
    std::optional<TZellInfo> ZellInfo(int col, int row) const;
    void SetZellInfo(int col, int row, const TZellInfo& info);

    // Draws a cell after the default drawing: painter, column, row, rectangle.
    std::function<void(QPainter&, int, int, const QRect&)> OnDrawCell;
    // A key pressed in the grid; sets the bool when the key was consumed.
    std::function<void(QKeyEvent&, bool&)> OnKeyDown;
    // A cell about to become current: column, row and whether it may.
    std::function<void(int, int, bool&)> OnSelectCell;
    // The pop-up menu on a right click (borrowed); null: none.
    QMenu* PopupMenu() const { return m_popupMenu; }
    void setPopupMenu(QMenu* menu) { m_popupMenu = menu; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QMenu* m_popupMenu = nullptr;
    int m_fixedRows = 1;
    int m_fixedCols = 0;
};

} // namespace desktop
