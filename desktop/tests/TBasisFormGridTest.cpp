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

// A window with one string grid of a heading row and `zeilen` data rows of two columns, each
// cell holding "<column>/<row>".
class GridFenster : public QWidget, public TBasisForm {
public:
    explicit GridFenster(int zeilen) : TBasisForm(static_cast<QWidget&>(*this))
    {
        auto* layout = new QVBoxLayout(this);
        grid = new TStringGrid(this);
        layout->addWidget(grid);
        grid->setColumnCount(2);
        grid->setRowCount(zeilen + 1);
        for (int row = 0; row <= zeilen; ++row)
            for (int col = 0; col < 2; ++col)
                grid->SetCells(col, row, QStringLiteral("%1/%2").arg(col).arg(row));
        GridEinrichten(*grid);
    }
    void closeEvent(QCloseEvent* event) override { FormClose(*event); }

    // The texts of column 1, top to bottom.
    std::vector<std::string> spalte1() const
    {
        std::vector<std::string> texte;
        for (int row = 0; row < grid->rowCount(); ++row)
            texte.push_back(grid->Cells(1, row).toStdString());
        return texte;
    }

    TStringGrid* grid = nullptr;
};

TEST(TBasisFormGrid, CopiesEveryCellQuotedTabSeparatedWithCrLf)
{
    GridFenster fenster(1);
    fenster.grid->SetCells(0, 0, QStringLiteral("Nr"));
    fenster.grid->SetCells(1, 0, QString());
    fenster.grid->SetCells(0, 1, QStringLiteral("a\"b"));
    fenster.grid->SetCells(1, 1, QStringLiteral("Aceton\tflüssig"));
    const QString erwartet = QStringLiteral("\"Nr\"\t\"\"\r\n\"a\"\"b\"\t\"Aceton\tflüssig\"\r\n");
    EXPECT_EQ(TBasisForm::GridAlsCsv(*fenster.grid).toStdString(), erwartet.toStdString());

    // The menu item copies the focused grid, and offers itself only where the window allows.
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    fenster.grid->setFocus();
    QMenu& menu = fenster.GridPopup();
    fenster.GridPopupPopup();
    const auto items = menu.actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[2]->objectName().toStdString(), "AlsCsvKopierenItem");
    EXPECT_FALSE(items[0]->isVisible()) << "the grid allows no editing";
    EXPECT_FALSE(items[2]->isVisible());
    fenster.AllowCsvCopying = true;
    fenster.grid->SetEditierbar(true);
    fenster.GridPopupPopup();
    EXPECT_TRUE(items[0]->isVisible());
    EXPECT_TRUE(items[1]->isVisible());
    EXPECT_TRUE(items[2]->isVisible());
    QApplication::clipboard()->clear();
    items[2]->trigger();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), erwartet.toStdString());
}

TEST(TBasisFormGrid, CtrlInsertAndDeleteEditTheRowsBelowTheHeading)
{
    GridFenster fenster(3);
    fenster.grid->setCurrentCell(2, 1);
    bool verbraucht = false;
    QKeyEvent einfuegen(QEvent::KeyPress, Qt::Key_Insert, Qt::ControlModifier);
    fenster.GridKeyDown(*fenster.grid, einfuegen, verbraucht);
    EXPECT_TRUE(verbraucht);
    EXPECT_EQ(fenster.spalte1(), (std::vector<std::string>{"1/0", "1/1", "", "1/2", "1/3"}));
    EXPECT_EQ(fenster.grid->currentRow(), 2);

    // Without Ctrl, or with Shift as well, the keys do nothing here.
    for (const Qt::KeyboardModifiers mods :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
        verbraucht = false;
        QKeyEvent loeschen(QEvent::KeyPress, Qt::Key_Delete, mods);
        fenster.GridKeyDown(*fenster.grid, loeschen, verbraucht);
        EXPECT_FALSE(verbraucht);
    }
    EXPECT_EQ(fenster.grid->rowCount(), 5);

    // Deleting the last row moves to the new last row.
    fenster.grid->setCurrentCell(4, 0);
    TBasisForm::GridZeileLoeschen(*fenster.grid);
    EXPECT_EQ(fenster.spalte1(), (std::vector<std::string>{"1/0", "1/1", "", "1/2"}));
    EXPECT_EQ(fenster.grid->currentRow(), 3);

    // The last data row gives way to one empty row under the heading.
    GridFenster einzeilig(1);
    einzeilig.grid->setCurrentCell(1, 0);
    TBasisForm::GridZeileLoeschen(*einzeilig.grid);
    EXPECT_EQ(einzeilig.spalte1(), (std::vector<std::string>{"1/0", ""}));
    EXPECT_EQ(einzeilig.grid->FixedRows(), 1);

    // Inserting with the heading current inserts below it.
    einzeilig.grid->SetCells(1, 1, QStringLiteral("x"));
    einzeilig.grid->setCurrentCell(0, 1);
    TBasisForm::GridZeileEinfuegen(*einzeilig.grid);
    EXPECT_EQ(einzeilig.spalte1(), (std::vector<std::string>{"1/0", "", "x"}));
}

TEST(TBasisFormGrid, SortMarkAndRowBands)
{
    const QRect zelle(100, 0, 80, 18);
    struct Case {
        int n;
        int col;
        bool pfeil;
        bool nachOben;
    };
    const Case kCases[] = {
        {-3, 2, true, true},  {3, 2, true, false},  {1, 0, true, false},
        {0, 0, false, false}, {2, 2, false, false}, {-1, 2, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.n) + " in column " + std::to_string(c.col));
        int breite = 0;
        const auto pfeil = TBasisForm::Sortierpfeil(c.n, c.col, zelle, 40, 18, breite);
        ASSERT_EQ(pfeil.has_value(), c.pfeil);
        if (!pfeil)
            continue;
        // a = 18 div 3 = 6: the base at top + 3, the tip at top + 12 (or the other way up).
        const auto& p = *pfeil;
        EXPECT_EQ(p[0], QPoint(144, c.nachOben ? 12 : 3));
        EXPECT_EQ(p[1], QPoint(150, c.nachOben ? 12 : 3));
        EXPECT_EQ(p[2], QPoint(147, c.nachOben ? 3 : 12));
        EXPECT_EQ(breite, 80);
    }
    int breite = 0;
    ASSERT_TRUE(TBasisForm::Sortierpfeil(2, 1, QRect(0, 0, 30, 18), 40, 18, breite));
    EXPECT_EQ(breite, 52) << "a column narrower than text + mark widens";

    const QColor gruen(224, 244, 224);
    const QColor weiss(Qt::white);
    const std::vector<QColor> erwartet = {weiss, weiss, weiss, gruen, gruen, gruen, weiss};
    for (int row = 1; row <= 7; ++row)
        EXPECT_EQ(TBasisForm::GridZeilenfarbe(row, 1), erwartet[row - 1]) << row;

    GridFenster fenster(1);
    for (const auto& [text, n] : {std::pair{"-3", -3}, std::pair{" 2 ", 2}, std::pair{"abc", 0}}) {
        fenster.grid->SetCells(0, 0, QString::fromLatin1(text));
        EXPECT_EQ(TBasisForm::Sortiernummer(*fenster.grid), n) << text;
    }
}

TEST(TBasisFormGrid, InheritedCellsHintTheirSourceAndClosingLeavesTheFormList)
{
    FormListe liste;
    auto* fenster = new GridFenster(2);
    fenster->setAttribute(Qt::WA_DeleteOnClose, false);
    liste = {{"andere", nullptr}, {"Grid", fenster}};
    fenster->FormList = &liste;
    fenster->grid->SetZellInfo(1, 2, TZellInfo{QStringLiteral("Produktgruppe 7"), false, true});

    fenster->grid->setCurrentCell(2, 1);
    EXPECT_EQ(fenster->grid->toolTip().toStdString(), "geerbt von Produktgruppe 7");
    fenster->grid->setCurrentCell(1, 1);
    EXPECT_TRUE(fenster->grid->toolTip().isEmpty());

    fenster->show();
    fenster->close();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].first, "andere");
    delete fenster;
}

} // namespace
} // namespace desktop
