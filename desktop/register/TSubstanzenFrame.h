#pragma once

#include "core/Result.h"

#include <QWidget>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class QTreeWidget;

namespace desktop {

// The fields of one line of "GK.csv": split at TAB, a field that begins with a double quote read
// as a quoted string (a doubled quote inside stands for one).
std::vector<std::string> RegisterFields(std::string_view zeile);

// The tree of the products of the open delivery for the register window: a root with the
// company address's short name and one node per product released for the register ("FreiGK",
// with the products of "GK.csv" first) or for the operating instructions ("FreiBA", one node per
// product and language). Several nodes can be selected (Ctrl, Shift); the selected root stands
// for every product.
class TSubstanzenFrame : public QWidget {
    Q_OBJECT
public:
    explicit TSubstanzenFrame(QWidget* parent = nullptr);

    // The delivery folder whose names table and "GK.csv" fill the tree.
    std::filesystem::path Lieferungsordner;

    // Fills the tree for a release field of the names table; an unreadable table is an error
    // and leaves the tree with the entries read so far.
    core::Status InitialisierenFreigabe(const std::string& freigabe);
    // The product numbers of the selection.
    std::vector<std::string> GetSelektierteTrees() const;
    // Whether the root is selected: the selection stands for every product.
    bool rootSelected() const;
    // "n Substances" for the root or several nodes, "number (locale)" for one node.
    std::string GetSelektionstitel() const;
    // The product number, locale and name of a node text; false when the text is unknown.
    bool AnzeigeZerlegen(const std::string& Anzeige, std::string& Kennung, std::string& Land,
                         std::string& Name) const;
    // The entry of the one selected product node; false unless exactly one is selected.
    bool OnlyChoice(std::string& Kennung, std::string& Land) const;

    QTreeWidget* SubstanzenTree() const { return m_tree; }

    std::vector<std::string> AnzeigeListe;
    std::vector<std::string> KennungListe;
    std::vector<std::string> LandListe;
    std::vector<std::string> NameListe;

signals:
    void auswahlGeaendert();

private:
    void enter(std::string display, std::string kennung, std::string land, std::string name);
    QTreeWidget* m_tree = nullptr;
};

} // namespace desktop
