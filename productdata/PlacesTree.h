#pragma once

#include "core/Result.h"

#include "platform/dataset/Value.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace productdata {

class TPlaetzeModule;

// The tree of the user's storage places without a window: one root labelled with the company
// address's short name (the root is not a place), below it every place without a parent, below
// each place the places that name it as their parent, each level sorted by name. The window of
// the tree (the desktop's TPlaetzeFrame) shows it; the register and its options read the
// selection. Every edit is written to the table files at once, except a new place left pending:
// that one is written with the next edit once it holds something of the user's, and is dropped
// unwritten when it is cancelled or the next edit finds it as it was added.
//
// Names identify places, so the tree refuses what would make them ambiguous or circular: an
// empty name, a name another place has (which also refuses renaming a place after one of its
// ancestors). A stored file with such rows still loads: each row is shown at most once, and rows
// caught in a cycle that no top-level place reaches are not shown.
class PlacesTree {
public:
    static constexpr std::size_t kWurzel = 0;

    struct Knoten {
        std::string text;
        std::size_t eltern = kWurzel; // the root's is itself
        std::vector<std::size_t> kinder;
        bool selektiert = false;
        bool entfernt = false;
    };

    explicit PlacesTree(TPlaetzeModule& AModule) : m_module(AModule) {}

    // Builds the tree from the places table; the root is selected afterwards.
    core::Status Initialisieren(std::string AWurzelText);

    const Knoten& knoten(std::size_t id) const { return m_knoten.at(id); }
    // Every node in tree order (the root first), each after its parent, removed ones left out.
    std::vector<std::size_t> Baumfolge() const;

    void Selektieren(std::size_t id, bool selektiert);
    void SelektionLeeren();
    // The names of the selected nodes and of every node below one, in tree order, each once; a
    // selected root stands for all places and puts its own label first.
    std::vector<std::string> GetSelektierteTrees() const;
    // The one name when one node counts as selected, else AMehrzahl ("%d places") with the count.
    std::string GetSelektionstitel(std::string_view AMehrzahl) const;
    // The first selected node's text in tree order; empty when none is selected.
    std::string GetErsteSelektion() const;

    // The name a new place gets.
    std::string NeuerKnoten;
    // Adds a place named NeuerKnoten below the node and selects it alone; its id. It is written
    // at once, or with `pending` held in the table unwritten as the pending place (below).
    core::Result<std::size_t> NewPlace(std::size_t AUnter, bool pending = false);
    // Deletes the place with its stock and instruction rows; its sub-places move up to its parent.
    core::Status DeletePlace(std::size_t id);
    // Renames the place, its children's parent name and its stock and instruction rows.
    core::Status RenamePlace(std::size_t id, const std::string& ANeu);

    // The new place not yet posted; none without one. Renaming it fills it in and writes it.
    std::optional<std::size_t> pendingPlace() const { return m_pending; }
    // Whether the pending place holds something of the user's: its row more than NewPlace gave it
    // (a description), or stock or instructions at it.
    bool pendingPlaceFilled() const;
    // Posts the pending place: when filled in, it is no longer pending and the next write of the
    // tables takes it along; else it is dropped. Another edit of the tree does this first.
    void settlePendingPlace();
    // Takes the pending place out of the table unwritten and selects its parent alone.
    void dropPendingPlace();
    // What the last edit's write had to tell though it wrote (TPlaetzeModule::Speichern): rows
    // another user changed as well, stock rows now twinned; empty when nothing.
    const std::string& Hinweise() const { return m_hinweise; }

private:
    core::Status nameErlaubt(const std::string& AName) const;
    // The position of the pending place's row in the places table; none when it is gone.
    std::optional<std::size_t> pendingRow() const;
    // Writes the edit when `geaendert` says it succeeded; else, or when the write fails, drops it.
    core::Status saveChange(core::Status geaendert);
    void kindEinsortieren(std::size_t eltern, std::size_t kind);

    TPlaetzeModule& m_module;
    std::vector<Knoten> m_knoten;
    std::optional<std::size_t> m_pending;
    std::string m_hinweise;
    std::vector<platform::dataset::Value> m_pendingValues; // its row as NewPlace made it
};

} // namespace productdata
