#include "desktop/register/TPlaetzeFrame.h"

#include "core/Globals.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "desktop/common/QtText.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

namespace desktop {

namespace {

constexpr int kKnotenRolle = Qt::UserRole + 1;
constexpr int kPhrasePlaetzeSpalte = 334;

} // namespace

TPlaetzeFrame::TPlaetzeFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PlaetzeFrame"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("PlaetzeTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_tree->installEventFilter(this);
    layout->addWidget(m_tree);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, [this] { selektionUebernehmen(); });
    connect(m_tree, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item, int) { umbenannt(item); });
}

TPlaetzeFrame::~TPlaetzeFrame() = default;

core::Status TPlaetzeFrame::Initialisieren()
{
    if (MyPlaetzeModule == nullptr)
        return core::Error{"the place tree has no local tables"};
    m_baum = std::make_unique<productdata::PlacesTree>(*MyPlaetzeModule);
    m_baum->NeuerKnoten = NeuerKnoten;
    const core::Status status =
        m_baum->Initialisieren(core::programmWerte().AktuellerAnschriftKurzname);
    buildTree();
    return status;
}

// The widget's items from the model, each carrying its node id; the root is not editable. The
// current item, which F2, Delete, Insert and the navigator act on, is `aktuell`, else the one
// before when its place still stands, else the first selected node, else the root.
void TPlaetzeFrame::buildTree(std::optional<std::size_t> aktuell)
{
    m_aufbau = true;
    const std::size_t vorher = knotenVon(m_tree->currentItem());
    m_tree->clear();
    std::map<std::size_t, QTreeWidgetItem*> items;
    for (std::size_t id : m_baum->Baumfolge()) {
        const auto& knoten = m_baum->knoten(id);
        QTreeWidgetItem* item =
            id == productdata::PlacesTree::kWurzel
                ? new QTreeWidgetItem(m_tree)
                : new QTreeWidgetItem(items.at(knoten.eltern));
        item->setText(0, qs(knoten.text));
        item->setData(0, kKnotenRolle, QVariant::fromValue<qulonglong>(id));
        if (id != productdata::PlacesTree::kWurzel)
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setSelected(knoten.selektiert);
        items[id] = item;
    }
    m_tree->expandAll();
    QTreeWidgetItem* current = nullptr;
    for (const std::optional<std::size_t> id : {aktuell, std::optional(vorher)}) {
        if (id && items.contains(*id)) {
            current = items.at(*id);
            break;
        }
    }
    if (current == nullptr && !m_tree->selectedItems().isEmpty())
        current = m_tree->selectedItems().front();
    if (current == nullptr && !items.empty())
        current = items.begin()->second;
    if (current != nullptr)
        m_tree->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    m_aufbau = false;
}

std::size_t TPlaetzeFrame::knotenVon(const QTreeWidgetItem* item) const
{
    return item == nullptr ? productdata::PlacesTree::kWurzel
                           : static_cast<std::size_t>(item->data(0, kKnotenRolle).toULongLong());
}

void TPlaetzeFrame::selektionUebernehmen()
{
    if (m_aufbau || !m_baum)
        return;
    m_baum->SelektionLeeren();
    for (QTreeWidgetItem* item : m_tree->selectedItems())
        m_baum->Selektieren(knotenVon(item), true);
}

std::vector<std::string> TPlaetzeFrame::GetSelektierteTrees() const
{
    return m_baum ? m_baum->GetSelektierteTrees() : std::vector<std::string>{};
}

std::string TPlaetzeFrame::GetSelektionstitel() const
{
    const std::string plural =
        core::LocaleRes() ? std::string(core::LocaleRes()->LoadString(kPhrasePlaetzeSpalte)) : "%d";
    return m_baum ? m_baum->GetSelektionstitel(plural) : std::string();
}

std::string TPlaetzeFrame::GetErsteSelektion() const
{
    return m_baum ? m_baum->GetErsteSelektion() : std::string();
}

bool TPlaetzeFrame::rootSelected() const
{
    return m_baum && m_baum->knoten(productdata::PlacesTree::kWurzel).selektiert;
}

void TPlaetzeFrame::melden(const core::Status& status) const
{
    // A write that went through may still have something to tell.
    const std::string text = !status ? status.error() : m_baum ? m_baum->Hinweise() : std::string();
    if (!text.empty() && core::Logging())
        core::Logging()->ModalerDialog(text, core::TMsgDlgType::mtWarning,
                                       core::buttons({core::TMsgDlgBtn::mbOK}), 0);
}

void TPlaetzeFrame::NewPlace(bool pending)
{
    if (!m_baum)
        return;
    m_baum->NeuerKnoten = NeuerKnoten;
    auto neu = m_baum->NewPlace(knotenVon(m_tree->currentItem()), pending);
    melden(neu ? core::Status{} : core::Status{core::Error{neu.error()}});
    // Also after a refusal: adding may have dropped the pending place. The new place is the
    // current item, so that the next command acts on it.
    buildTree(neu ? std::optional<std::size_t>(*neu) : std::nullopt);
}

bool TPlaetzeFrame::hasPendingPlace() const
{
    return m_baum && m_baum->pendingPlace().has_value();
}

bool TPlaetzeFrame::pendingPlaceFilled() const
{
    return m_baum && m_baum->pendingPlaceFilled();
}

void TPlaetzeFrame::settlePendingPlace()
{
    if (!hasPendingPlace())
        return;
    m_baum->settlePendingPlace();
    buildTree();
}

void TPlaetzeFrame::dropPendingPlace()
{
    if (!hasPendingPlace())
        return;
    m_baum->dropPendingPlace();
    buildTree();
}

void TPlaetzeFrame::DeletePlace()
{
    QTreeWidgetItem* item = m_tree->currentItem();
    if (!m_baum || item == nullptr || knotenVon(item) == productdata::PlacesTree::kWurzel)
        return;
    const std::size_t eltern = m_baum->knoten(knotenVon(item)).eltern;
    melden(m_baum->DeletePlace(knotenVon(item)));
    buildTree(eltern);
}

void TPlaetzeFrame::umbenannt(QTreeWidgetItem* item)
{
    if (m_aufbau || !m_baum)
        return;
    const std::size_t id = knotenVon(item);
    if (id == productdata::PlacesTree::kWurzel)
        return;
    melden(m_baum->RenamePlace(id, utf8(item->text(0))));
    // The tree shows what the tables hold: the new name, or the old one after a refusal.
    buildTree();
}

bool TPlaetzeFrame::eventFilter(QObject* watched, QEvent* event)
{
    // While a label is edited, keys go to the editor, not to the tree.
    if (watched == m_tree && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Insert) {
            NewPlace();
            return true;
        }
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            DeletePlace();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace desktop
