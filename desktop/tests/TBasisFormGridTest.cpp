/*
 * Tests TBasisForm's grid helpers against a real TStringGrid hosted in a small window: CSV export
 * and its popup item, Ctrl+Insert and Ctrl+Delete row editing, sort-arrow geometry, row banding,
 * sort-number parsing, and the inherited-cell tooltip together with leaving the form list on
 * close. GridWindow fills the grid, passes it to GridEinrichten and routes closeEvent to
 * FormClose, so closing goes through TBasisForm. Static helpers are called directly, and instance
 * handlers get synthetic key events.
 */
#include "desktop/base/TBasisForm.h"
#include "desktop/base/TStringGrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace desktop {
namespace {

// A window with one string grid of a heading row and `rows` data rows of two columns, each
// cell holding "<column>/<row>".
class GridWindow : public QWidget, public TBasisForm {
public:
    // QWidget is listed first among the bases, so it is fully constructed before TBasisForm
    // receives this reference to it.
    explicit GridWindow(int rows) : TBasisForm(static_cast<QWidget&>(*this))
    {
        auto* layout = new QVBoxLayout(this);
        grid = new TStringGrid(this);
        layout->addWidget(grid);
        grid->setColumnCount(2);
        // The extra row is the heading, row 0; GridWindow(3) gives rows "x/0" to "x/3".
        grid->setRowCount(rows + 1);
        for (int row = 0; row <= rows; ++row)
            for (int col = 0; col < 2; ++col)
                grid->SetCells(col, row, QStringLiteral("%1/%2").arg(col).arg(row));
        GridEinrichten(*grid);
    }
    // The last test relies on this route: closing reaches FormClose, which drops the window's
    // FormList entry.
    void closeEvent(QCloseEvent* event) override { FormClose(*event); }

    // The texts of column 1, top to bottom.
    std::vector<std::string> column1() const
    {
        std::vector<std::string> texte;
        // The row count is read on every call, so inserted or deleted rows show up, and empty
        // cells come back as "".
        for (int row = 0; row < grid->rowCount(); ++row)
            texte.push_back(grid->Cells(1, row).toStdString());
        return texte;
    }

    TStringGrid* grid = nullptr;
};

TEST(TBasisFormGrid, CopiesEveryCellQuotedTabSeparatedWithCrLf)
{
    GridWindow window(1);
    window.grid->SetCells(0, 0, QStringLiteral("Nr"));
    window.grid->SetCells(1, 0, QString());
    window.grid->SetCells(0, 1, QStringLiteral("a\"b"));
    window.grid->SetCells(1, 1, QStringLiteral("Aceton\tflüssig"));
    // Every cell is quoted, an inner quote is doubled, a tab inside a cell stays within its
    // quotes, an empty cell becomes "", and every row, the last included, ends in CR LF.
    const QString erwartet = QStringLiteral("\"Nr\"\t\"\"\r\n\"a\"\"b\"\t\"Aceton\tflüssig\"\r\n");
    EXPECT_EQ(TBasisForm::GridAlsCsv(*window.grid).toStdString(), erwartet.toStdString());

    // The menu item copies the focused grid, and offers itself only where the window allows.
    window.show();
    // The window must be active so that setFocus really gives the grid focus, which the copy item
    // uses to find its grid.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.grid->setFocus();
    QMenu& menu = window.GridPopup();
    window.GridPopupPopup();
    const auto items = menu.actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[2]->objectName().toStdString(), "AlsCsvKopierenItem");
    EXPECT_FALSE(items[0]->isVisible()) << "the grid allows no editing";
    EXPECT_FALSE(items[2]->isVisible());
    window.AllowCsvCopying = true;
    window.grid->SetEditierbar(true);
    // Item visibility is only set when the popup is prepared, so it is prepared again after
    // changing AllowCsvCopying and editability.
    window.GridPopupPopup();
    EXPECT_TRUE(items[0]->isVisible());
    EXPECT_TRUE(items[1]->isVisible());
    EXPECT_TRUE(items[2]->isVisible());
    // Clearing first means the check cannot pass on text left over from earlier.
    QApplication::clipboard()->clear();
    items[2]->trigger();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), erwartet.toStdString());
}

TEST(TBasisFormGrid, CtrlInsertAndDeleteEditTheRowsBelowTheHeading)
{
    GridWindow window(3);
    // The arguments are row then column, so the current row 2 holds "1/2"; the new empty row goes
    // in there and pushes it down.
    window.grid->setCurrentCell(2, 1);
    bool verbraucht = false;
    QKeyEvent insert(QEvent::KeyPress, Qt::Key_Insert, Qt::ControlModifier);
    window.GridKeyDown(*window.grid, insert, verbraucht);
    EXPECT_TRUE(verbraucht);
    EXPECT_EQ(window.column1(), (std::vector<std::string>{"1/0", "1/1", "", "1/2", "1/3"}));
    EXPECT_EQ(window.grid->currentRow(), 2);

    // Without Ctrl, or with Shift as well, the keys do nothing here.
    for (const Qt::KeyboardModifiers mods :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
        verbraucht = false;
        QKeyEvent loeschen(QEvent::KeyPress, Qt::Key_Delete, mods);
        window.GridKeyDown(*window.grid, loeschen, verbraucht);
        EXPECT_FALSE(verbraucht);
    }
    // Five rows remain: the heading, three data rows and the inserted one, so neither plain Delete
    // nor Ctrl+Shift+Delete removed anything.
    EXPECT_EQ(window.grid->rowCount(), 5);

    // Deleting the last row moves to the new last row.
    window.grid->setCurrentCell(4, 0);
    // Row 4 is the last row; once it is gone the current row moves to 3, the new last.
    TBasisForm::GridZeileLoeschen(*window.grid);
    EXPECT_EQ(window.column1(), (std::vector<std::string>{"1/0", "1/1", "", "1/2"}));
    EXPECT_EQ(window.grid->currentRow(), 3);

    // The last data row gives way to one empty row under the heading.
    GridWindow einzeilig(1);
    einzeilig.grid->setCurrentCell(1, 0);
    // Removing the only data row leaves one empty row, so the heading stays a fixed row.
    TBasisForm::GridZeileLoeschen(*einzeilig.grid);
    EXPECT_EQ(einzeilig.column1(), (std::vector<std::string>{"1/0", ""}));
    EXPECT_EQ(einzeilig.grid->FixedRows(), 1);

    // Inserting with the heading current inserts below it.
    einzeilig.grid->SetCells(1, 1, QStringLiteral("x"));
    // Row 0 is the heading; the insertion lands at row 1 and pushes "x" to row 2.
    einzeilig.grid->setCurrentCell(0, 1);
    TBasisForm::GridZeileEinfuegen(*einzeilig.grid);
    EXPECT_EQ(einzeilig.column1(), (std::vector<std::string>{"1/0", "", "x"}));
}

TEST(TBasisFormGrid, SortMarkAndRowBands)
{
    const QRect zelle(100, 0, 80, 18);
    struct Case {
        int n;
        int col;
        bool pfeil;
        bool upwards;
    };
    // A mark appears only when |n| - 1 equals the column, as in -3 for column 2 or 1 for column 0;
    // negative n points up.
    const Case kCases[] = {
        {-3, 2, true, true},  {3, 2, true, false},  {1, 0, true, false},
        {0, 0, false, false}, {2, 2, false, false}, {-1, 2, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.n) + " in column " + std::to_string(c.col));
        int width = 0;
        // The cell's left edge is at 100, and with 40 as the text width the mark spans x 144 to
        // 150 with its tip at 147.
        const auto pfeil = TBasisForm::Sortierpfeil(c.n, c.col, zelle, 40, 18, width);
        ASSERT_EQ(pfeil.has_value(), c.pfeil);
        if (!pfeil)
            continue;
        // a = 18 div 3 = 6: the base at top + 3, the tip at top + 12 (or the other way up).
        const auto& p = *pfeil;
        EXPECT_EQ(p[0], QPoint(144, c.upwards ? 12 : 3));
        EXPECT_EQ(p[1], QPoint(150, c.upwards ? 12 : 3));
        EXPECT_EQ(p[2], QPoint(147, c.upwards ? 3 : 12));
        EXPECT_EQ(width, 80);
    }
    int width = 0;
    // A 30-wide column is raised to 52 here, while the 80-wide column above already fits and keeps
    // 80.
    ASSERT_TRUE(TBasisForm::Sortierpfeil(2, 1, QRect(0, 0, 30, 18), 40, 18, width));
    EXPECT_EQ(width, 52) << "a column narrower than text + mark widens";

    const QColor green(224, 244, 224);
    const QColor weiss(Qt::white);
    // With 1 as the second argument, rows come in bands of three: rows 1 to 3 white, 4 to 6 green,
    // and 7 white again.
    const std::vector<QColor> erwartet = {weiss, weiss, weiss, green, green, green, weiss};
    for (int row = 1; row <= 7; ++row)
        EXPECT_EQ(TBasisForm::GridZeilenfarbe(row, 1), erwartet[row - 1]) << row;

    GridWindow window(1);
    // The number is read from cell (0, 0); surrounding spaces are ignored, and text that is not a
    // number gives 0.
    for (const auto& [text, n] : {std::pair{"-3", -3}, std::pair{" 2 ", 2}, std::pair{"abc", 0}}) {
        window.grid->SetCells(0, 0, QString::fromLatin1(text));
        EXPECT_EQ(TBasisForm::Sortiernummer(*window.grid), n) << text;
    }
}

TEST(TBasisFormGrid, InheritedCellsHintTheirSourceAndClosingLeavesTheFormList)
{
    FormListe list;
    auto* window = new GridWindow(2);
    // The window must survive close() so the list can be checked and the window deleted by hand.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    list = {{"andere", nullptr}, {"Grid", window}};
    window->FormList = &list;
    // The info sits at column 1 of row 2, the cell made current next; moving to row 1 clears the
    // tooltip.
    window->grid->SetZellInfo(1, 2, TZellInfo{QStringLiteral("Produktgruppe 7"), false, true});

    window->grid->setCurrentCell(2, 1);
    EXPECT_EQ(window->grid->toolTip().toStdString(), "geerbt von Produktgruppe 7");
    window->grid->setCurrentCell(1, 1);
    EXPECT_TRUE(window->grid->toolTip().isEmpty());

    window->show();
    window->close();
    // Only the window's own entry is removed; the entry with no form stays.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].first, "andere");
    delete window;
}

} // namespace
} // namespace desktop
