#include "desktop/register/TSubstanzenFrame.h"

#include "core/Globals.h"
#include "core/ILocaleRes.h"
#include "core/WaitCursor.h"
#include "desktop/common/QtText.h"
#include "desktop/common/TableViewText.h"
#include "platform/dataset/TableView.h"
#include "productdata/TStammdatenKundenModule.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <fstream>

namespace desktop {

namespace dataset = platform::dataset;

namespace {

constexpr int kPhraseSubstanzen = 295;
constexpr char kGkDatei[] = "GK.csv";

std::string replaceNumber(std::string muster, std::size_t zahl)
{
    const auto stelle = muster.find("%d");
    if (stelle == std::string::npos)
        return std::to_string(zahl) + " " + muster;
    return muster.replace(stelle, 2, std::to_string(zahl));
}

} // namespace

std::vector<std::string> RegisterFields(std::string_view zeile)
{
    std::vector<std::string> felder;
    std::size_t pos = 0;
    while (pos <= zeile.size()) {
        std::string field;
        std::size_t ende = zeile.find('\t', pos);
        if (pos < zeile.size() && zeile[pos] == '"') {
            std::size_t i = pos + 1;
            while (i < zeile.size()) {
                if (zeile[i] == '"') {
                    if (i + 1 < zeile.size() && zeile[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    break;
                }
                field += zeile[i++];
            }
            ende = zeile.find('\t', i);
        } else {
            field = std::string(zeile.substr(pos, ende == std::string_view::npos ? std::string_view::npos
                                                                                 : ende - pos));
        }
        felder.push_back(std::move(field));
        if (ende == std::string_view::npos)
            break;
        pos = ende + 1;
    }
    return felder;
}

TSubstanzenFrame::TSubstanzenFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SubstanzenFrame"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("SubstanzenTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_tree);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &TSubstanzenFrame::auswahlGeaendert);
}

void TSubstanzenFrame::enter(std::string display, std::string kennung, std::string land,
                                 std::string name)
{
    AnzeigeListe.push_back(std::move(display));
    KennungListe.push_back(std::move(kennung));
    LandListe.push_back(std::move(land));
    NameListe.push_back(std::move(name));
}

core::Status TSubstanzenFrame::InitialisierenFreigabe(const std::string& freigabe)
{
    const auto cursor = core::WarteCursor();
    AnzeigeListe.clear();
    KennungListe.clear();
    LandListe.clear();
    NameListe.clear();
    const bool kataster = freigabe == "FreiGK";
    if (kataster) {
        std::ifstream gk(Lieferungsordner / kGkDatei, std::ios::binary);
        for (std::string zeile; std::getline(gk, zeile);) {
            if (!zeile.empty() && zeile.back() == '\r')
                zeile.pop_back();
            if (zeile.empty())
                continue;
            const std::vector<std::string> felder = RegisterFields(zeile);
            if (felder.size() < 2)
                enter(zeile + "*", zeile, "?", zeile);
            else
                enter(felder[0] + ": " + felder[1] + "*", felder[0], "?", felder[1]);
        }
    }
    core::Status status;
    productdata::TStammdatenKundenModule module;
    module.TabellenSetzen(Lieferungsordner);
    status = module.TabelleOeffnen(productdata::TStammdatenKundenModule::Tabelle::Namen);
    if (status) {
        dataset::TableView& namen = module.NamenTable();
        for (namen.first(); !namen.eof(); namen.next()) {
            if (fieldText(namen, freigabe) == "N")
                continue;
            std::string kennung = fieldText(namen, "Kennung");
            std::string land = fieldText(namen, "IsoLocale");
            std::string name = fieldText(namen, "Name");
            if (kataster) {
                if (std::find(NameListe.begin(), NameListe.end(), name) != NameListe.end())
                    continue;
                std::string display = kennung + ": " + name;
                enter(std::move(display), std::move(kennung), std::move(land), std::move(name));
            } else {
                std::string display = kennung + " (" + land + "):  " + name;
                enter(std::move(display), std::move(kennung), std::move(land), std::move(name));
            }
        }
    }

    const QSignalBlocker blocker(m_tree);
    m_tree->clear();
    auto* wurzel = new QTreeWidgetItem(m_tree);
    wurzel->setText(0, qs(core::programmWerte().AktuellerAnschriftKurzname));
    for (const std::string& display : AnzeigeListe)
        (new QTreeWidgetItem(wurzel))->setText(0, qs(display));
    wurzel->setExpanded(true);
    wurzel->setSelected(true);
    m_tree->setCurrentItem(wurzel);
    m_tree->sortItems(0, Qt::AscendingOrder);
    return status;
}

std::vector<std::string> TSubstanzenFrame::GetSelektierteTrees() const
{
    std::vector<std::string> selection;
    if (m_tree->topLevelItemCount() == 0)
        return selection;
    const QTreeWidgetItem* wurzel = m_tree->topLevelItem(0);
    for (int i = 0; i < wurzel->childCount(); ++i) {
        const QTreeWidgetItem* kind = wurzel->child(i);
        if (!wurzel->isSelected() && !kind->isSelected())
            continue;
        std::string kennung, land, name;
        if (AnzeigeZerlegen(utf8(kind->text(0)), kennung, land, name))
            selection.push_back(kennung);
    }
    return selection;
}

bool TSubstanzenFrame::rootSelected() const
{
    return m_tree->topLevelItemCount() > 0 && m_tree->topLevelItem(0)->isSelected();
}

std::string TSubstanzenFrame::GetSelektionstitel() const
{
    const std::string plural = core::LocaleRes()
                                     ? "%d " + std::string(core::LocaleRes()->LoadString(kPhraseSubstanzen))
                                     : std::string("%d");
    if (m_tree->topLevelItemCount() == 0)
        return replaceNumber(plural, 0);
    const QTreeWidgetItem* wurzel = m_tree->topLevelItem(0);
    if (wurzel->isSelected())
        return replaceNumber(plural, static_cast<std::size_t>(wurzel->childCount()));
    const auto chosen = m_tree->selectedItems();
    if (chosen.size() == 1) {
        std::string kennung, land, name;
        AnzeigeZerlegen(utf8(chosen.front()->text(0)), kennung, land, name);
        return kennung + " (" + land + ")";
    }
    return replaceNumber(plural, static_cast<std::size_t>(chosen.size()));
}

bool TSubstanzenFrame::AnzeigeZerlegen(const std::string& Anzeige, std::string& Kennung,
                                       std::string& Land, std::string& Name) const
{
    const auto it = std::find(AnzeigeListe.begin(), AnzeigeListe.end(), Anzeige);
    if (it == AnzeigeListe.end()) {
        Kennung.clear();
        Land.clear();
        Name.clear();
        return false;
    }
    const auto i = static_cast<std::size_t>(it - AnzeigeListe.begin());
    Kennung = KennungListe[i];
    Land = LandListe[i];
    Name = NameListe[i];
    return true;
}

bool TSubstanzenFrame::OnlyChoice(std::string& Kennung, std::string& Land) const
{
    const auto chosen = m_tree->selectedItems();
    if (chosen.size() != 1 || chosen.front()->parent() == nullptr)
        return false;
    std::string name;
    return AnzeigeZerlegen(utf8(chosen.front()->text(0)), Kennung, Land, name);
}

} // namespace desktop
