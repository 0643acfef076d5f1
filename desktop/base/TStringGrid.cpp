#include "desktop/base/TStringGrid.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>

namespace desktop {

namespace {

constexpr int kSourceRole = Qt::UserRole + 1;
constexpr int kMarkiertRolle = Qt::UserRole + 2;
constexpr int kRightRole = Qt::UserRole + 3;

// Draws each cell the default way, then hands it to the grid's drawing handler.
class ZellDelegate : public QStyledItemDelegate {
public:
    explicit ZellDelegate(TStringGrid& grid) : QStyledItemDelegate(&grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (m_grid.OnDrawCell) {
            painter->save();
            m_grid.OnDrawCell(*painter, index.column(), index.row(), option.rect);
            painter->restore();
        }
    }

private:
    TStringGrid& m_grid;
};

} // namespace

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setItemDelegate(new ZellDelegate(*this));
    SetEditierbar(false);
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int vorherRow, int vorherCol) {
                if (!OnSelectCell || row < 0 || col < 0)
                    return;
                bool darf = true;
                OnSelectCell(col, row, darf);
                if (!darf && vorherRow >= 0 && vorherCol >= 0) {
                    const QSignalBlocker sperre(this);
                    setCurrentCell(vorherRow, vorherCol);
                }
            });
}

void TStringGrid::SetEditierbar(bool value)
{
    setEditTriggers(value ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed
                          : QAbstractItemView::NoEditTriggers);
}

QString TStringGrid::Cells(int col, int row) const
{
    const QTableWidgetItem* zelle = item(row, col);
    return zelle != nullptr ? zelle->text() : QString();
}

void TStringGrid::SetCells(int col, int row, const QString& text)
{
    if (QTableWidgetItem* zelle = item(row, col)) {
        zelle->setText(text);
        return;
    }
    setItem(row, col, new QTableWidgetItem(text));
}

std::optional<TZellInfo> TStringGrid::ZellInfo(int col, int row) const
{
    const QTableWidgetItem* zelle = item(row, col);
    if (zelle == nullptr || !zelle->data(kMarkiertRolle).isValid())
        return std::nullopt;
    return TZellInfo{zelle->data(kSourceRole).toString(), zelle->data(kMarkiertRolle).toBool(),
                     zelle->data(kRightRole).toBool()};
}

void TStringGrid::SetZellInfo(int col, int row, const TZellInfo& info)
{
    if (item(row, col) == nullptr)
        setItem(row, col, new QTableWidgetItem);
    QTableWidgetItem* zelle = item(row, col);
    zelle->setData(kSourceRole, info.Quelle);
    zelle->setData(kMarkiertRolle, info.Markiert);
    zelle->setData(kRightRole, info.Rechtsbuendig);
}

void TStringGrid::keyPressEvent(QKeyEvent* event)
{
    bool verbraucht = false;
    if (OnKeyDown)
        OnKeyDown(*event, verbraucht);
    if (!verbraucht)
        QTableWidget::keyPressEvent(event);
}

void TStringGrid::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_popupMenu == nullptr) {
        QTableWidget::contextMenuEvent(event);
        return;
    }
    m_popupMenu->popup(event->globalPos());
}

} // namespace desktop
