#pragma once

#include "core/Result.h"
#include "productdata/PlacesTree.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace productdata {
class TPlaetzeModule;
}

namespace desktop {

// The tree of the user's storage places in a window: the root carries the company address's
// short name, below it the places by parent. Several places can be selected (Ctrl, Shift), a
// selected place standing for its whole subtree. Insert adds a place below the selection,
// Delete or Backspace deletes the selected place, editing a label renames the place; every edit
// is written to the tables at once (but a new place its owner leaves pending, see
// productdata::PlacesTree), and one that would repeat a name or make a loop is refused with a
// message.
class TPlaetzeFrame : public QWidget {
    Q_OBJECT
public:
    explicit TPlaetzeFrame(QWidget* parent = nullptr);
    ~TPlaetzeFrame() override;

    // The local tables (borrowed); set by the owner before Initialisieren.
    productdata::TPlaetzeModule* MyPlaetzeModule = nullptr;
    // The name a new place gets.
    std::string NeuerKnoten;

    // Builds the tree from the places table; the error says why the table cannot be read.
    core::Status Initialisieren();
    std::vector<std::string> GetSelektierteTrees() const;
    // The one selected name, else phrase 334 ("%d places") of the screen language.
    std::string GetSelektionstitel() const;
    std::string GetErsteSelektion() const;
    // Whether the root is selected: the selection stands for the whole site.
    bool rootSelected() const;

    QTreeWidget* PlaetzeTree() const { return m_tree; }
    // Adds a place below the current node (with `pending`, held unwritten as the pending place),
    // or deletes the current one; a refusal is shown.
    void NewPlace(bool pending = false);
    void DeletePlace();
    // The pending place, as productdata::PlacesTree keeps it.
    bool hasPendingPlace() const;
    bool pendingPlaceFilled() const;
    // Leaves it to the next write of the tables when filled in, else drops it.
    void settlePendingPlace();
    void dropPendingPlace();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTree(std::optional<std::size_t> aktuell = std::nullopt);
    void selektionUebernehmen();
    void umbenannt(QTreeWidgetItem* item);
    void melden(const core::Status& status) const;
    std::size_t knotenVon(const QTreeWidgetItem* item) const;

    QTreeWidget* m_tree = nullptr;
    std::unique_ptr<productdata::PlacesTree> m_baum;
    bool m_aufbau = false;
};

} // namespace desktop
