// The string-grid services of the base window: row insertion and deletion, banded cell drawing
// with the sort mark, the inherited-value hint, the pop-up menu and copying a grid as text.
#include "desktop/base/TBasisForm.h"

#include "desktop/environment/IShellOpener.h"
#include "desktop/base/TStringGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include <cstdlib>

namespace desktop {

namespace {

const QColor kBand(224, 244, 224);
const QColor kGradientStart(240, 240, 240);
const QColor kMarkiert(128, 0, 0); // maroon
const QColor kSilber(192, 192, 192);
constexpr int kZellRand = 2;
constexpr int kZeilenProBand = 3;

QString gequotet(const QString& text)
{
    QString field = text;
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

} // namespace

void TBasisForm::GridEinrichten(TStringGrid& AGrid)
{
    TStringGrid* grid = &AGrid;
    if (!AGrid.OnKeyDown)
        AGrid.OnKeyDown = [this, grid](QKeyEvent& key, bool& verbraucht) {
            GridKeyDown(*grid, key, verbraucht);
        };
    if (!AGrid.OnDrawCell)
        AGrid.OnDrawCell = [this, grid](QPainter& painter, int col, int row, const QRect& rect) {
            GridDrawCell(*grid, painter, col, row, rect);
        };
    if (!AGrid.OnSelectCell)
        AGrid.OnSelectCell = [this, grid](int col, int row, bool& darf) {
            GridSelectCell(*grid, col, row, darf);
        };
    if (AGrid.PopupMenu() == nullptr)
        AGrid.setPopupMenu(&GridPopup());
    // The fixed cells fade from a light grey to the button face.
    AGrid.setStyleSheet(QStringLiteral("QTableView { gridline-color: palette(mid); }"));
    QPalette palette = AGrid.palette();
    palette.setColor(QPalette::Button, kGradientStart);
    AGrid.setPalette(palette);
}

QMenu& TBasisForm::GridPopup()
{
    if (m_gridPopup)
        return *m_gridPopup;
    auto* menu = new QMenu(&m_window);
    menu->setObjectName(QStringLiteral("GridPopup"));
    struct Item {
        const char* name;
        const char* text;
    };
    const Item items[] = {
        {"GridZeileEinfuegenItem", "Zeile einfügen"},
        {"GridZeileLoeschenItem", "Zeile löschen"},
        {"AlsCsvKopierenItem", "Alles als CSV in Zwischenablage kopieren"},
    };
    for (const Item& item : items) {
        QAction* action = menu->addAction(QString::fromUtf8(item.text));
        action->setObjectName(QLatin1String(item.name));
    }
    const auto aktionen = menu->actions();
    QObject::connect(aktionen[0], &QAction::triggered, menu,
                     [this] { GridZeileEinfuegenItemClick(nullptr); });
    QObject::connect(aktionen[1], &QAction::triggered, menu,
                     [this] { GridZeileLoeschenItemClick(nullptr); });
    QObject::connect(aktionen[2], &QAction::triggered, menu, [this] { AlsCsvKopierenItemClick(); });
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this] { GridPopupPopup(); });
    m_gridPopup = menu;
    return *menu;
}

TStringGrid* TBasisForm::fokusGrid() const
{
    return qobject_cast<TStringGrid*>(QApplication::focusWidget());
}

void TBasisForm::GridPopupPopup()
{
    TStringGrid* grid = fokusGrid();
    if (grid == nullptr)
        return;
    const auto aktionen = GridPopup().actions();
    aktionen[0]->setVisible(grid->Editierbar());
    aktionen[1]->setVisible(grid->Editierbar());
    aktionen[2]->setVisible(AllowCsvCopying);
}

void TBasisForm::GridZeileEinfuegenItemClick(TStringGrid* Sender)
{
    if (TStringGrid* grid = Sender != nullptr ? Sender : fokusGrid())
        GridZeileEinfuegen(*grid);
}

void TBasisForm::GridZeileLoeschenItemClick(TStringGrid* Sender)
{
    if (TStringGrid* grid = Sender != nullptr ? Sender : fokusGrid())
        GridZeileLoeschen(*grid);
}

void TBasisForm::AlsCsvKopierenItemClick()
{
    if (const TStringGrid* grid = fokusGrid())
        QApplication::clipboard()->setText(GridAlsCsv(*grid));
}

core::Status TBasisForm::LinkLabelClick(IShellOpener& AShell, const std::string& ALink)
{
    return AShell.openUrl(ALink);
}

void TBasisForm::GridKeyDown(TStringGrid& AGrid, const QKeyEvent& AKey, bool& AVerbraucht)
{
    const Qt::KeyboardModifiers held =
        AKey.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (held != Qt::ControlModifier)
        return;
    if (AKey.key() == Qt::Key_Insert) {
        GridZeileEinfuegen(AGrid);
        AVerbraucht = true;
    } else if (AKey.key() == Qt::Key_Delete) {
        GridZeileLoeschen(AGrid);
        AVerbraucht = true;
    }
}

void TBasisForm::GridSelectCell(TStringGrid& AGrid, int ACol, int ARow, bool& CanSelect)
{
    AGrid.setToolTip(QString());
    if (const auto info = AGrid.ZellInfo(ACol, ARow); info && !info->Quelle.isEmpty())
        AGrid.setToolTip(QStringLiteral("geerbt von ") + info->Quelle);
    CanSelect = true;
}

void TBasisForm::GridZeileEinfuegen(TStringGrid& AStringGrid)
{
    const QSignalBlocker sperre(&AStringGrid);
    const int r = AStringGrid.currentRow();
    const int col = std::max(AStringGrid.currentColumn(), 0);
    const int target = std::max(r, AStringGrid.FixedRows());
    AStringGrid.insertRow(target);
    // A heading row can be current here, unlike a data row it stays as it is.
    const int current = r >= AStringGrid.FixedRows() ? r : target;
    AStringGrid.setCurrentCell(current, col);
    for (int c = 0; c < AStringGrid.columnCount(); ++c)
        AStringGrid.setItem(current, c, nullptr);
}

void TBasisForm::GridZeileLoeschen(TStringGrid& AStringGrid)
{
    const int r = AStringGrid.currentRow();
    if (r < 0)
        return;
    const int col = std::max(AStringGrid.currentColumn(), 0);
    AStringGrid.removeRow(r);
    if (AStringGrid.rowCount() <= 1) {
        AStringGrid.setRowCount(2);
        AStringGrid.SetFixedRows(1);
    }
    AStringGrid.setCurrentCell(std::min(r, AStringGrid.rowCount() - 1), col);
}

QString TBasisForm::GridAlsCsv(const TStringGrid& AGrid)
{
    QString text;
    for (int row = 0; row < AGrid.rowCount(); ++row) {
        for (int col = 0; col < AGrid.columnCount(); ++col) {
            if (col > 0)
                text += QLatin1Char('\t');
            text += gequotet(AGrid.Cells(col, row));
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

QColor TBasisForm::GridZeilenfarbe(int ARow, int AFixedRows)
{
    const int band = (ARow - AFixedRows) / kZeilenProBand;
    return band % 2 == 1 ? kBand : QColor(Qt::white);
}

int TBasisForm::Sortiernummer(const TStringGrid& AGrid)
{
    bool ok = false;
    const int n = AGrid.Cells(0, 0).trimmed().toInt(&ok);
    return ok ? n : 0;
}

std::optional<std::array<QPoint, 3>> TBasisForm::Sortierpfeil(int n, int ACol, const QRect& ACell,
                                                              int ATextBreite, int AZeilenHoehe,
                                                              int& ABreite)
{
    ABreite = ACell.width();
    if (n == 0 || std::abs(n) != ACol + 1)
        return std::nullopt;
    const int a = AZeilenHoehe / 3;
    ABreite = std::max(ACell.width(), ATextBreite + a + 6);
    const int x = ACell.left() + ATextBreite + 4;
    int y1 = ACell.top() + a / 2;
    int y2 = ACell.top() + 2 * a;
    if (n < 0)
        std::swap(y1, y2);
    return std::array<QPoint, 3>{QPoint(x, y1), QPoint(x + a, y1), QPoint(x + a / 2, y2)};
}

void TBasisForm::GridDrawCell(TStringGrid& AGrid, QPainter& APainter, int ACol, int ARow,
                              const QRect& ARect) const
{
    const QRect innen = ARect.adjusted(kZellRand, kZellRand, -kZellRand, -kZellRand);
    const QString text = AGrid.Cells(ACol, ARow);
    if (AGrid.IstFest(ACol, ARow)) {
        if (ACol == 0 && ARow == 0) {
            APainter.setPen(kSilber);
            APainter.drawText(innen, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
            return;
        }
        if (ARow != 0 || AGrid.FixedRows() == 0)
            return;
        int breite = 0;
        const auto pfeil = Sortierpfeil(Sortiernummer(AGrid), ACol, ARect,
                                        APainter.fontMetrics().horizontalAdvance(text),
                                        AGrid.rowHeight(ARow), breite);
        if (!pfeil)
            return;
        if (breite > AGrid.columnWidth(ACol))
            AGrid.setColumnWidth(ACol, breite);
        APainter.setPen(Qt::black);
        APainter.setBrush(Qt::NoBrush);
        APainter.drawPolygon(pfeil->data(), static_cast<int>(pfeil->size()));
        return;
    }
    const auto info = AGrid.ZellInfo(ACol, ARow);
    QColor font = AGrid.palette().color(QPalette::Text);
    if (info && info->Markiert)
        font = kMarkiert;
    else if (info && !info->Quelle.isEmpty())
        font = Qt::blue;
    const bool current = AGrid.currentRow() == ARow && AGrid.currentColumn() == ACol;
    const QColor hintergrund =
        current && !AGrid.hasFocus() ? kSilber : GridZeilenfarbe(ARow, AGrid.FixedRows());
    APainter.fillRect(ARect, hintergrund);
    APainter.setPen(font);
    const Qt::Alignment ausrichtung =
        (info && info->Rechtsbuendig ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    APainter.drawText(innen, static_cast<int>(ausrichtung) | Qt::TextSingleLine, text);
}

} // namespace desktop
