#include "productdata/PlacesTree.h"

#include "core/PhraseFill.h"
#include "platform/dataset/TableView.h"
#include "productdata/TPlaetzeModule.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

namespace productdata {

namespace dataset = platform::dataset;

namespace {

constexpr int kPhraseNameTaken = 40; // "a place named \"%s\" exists already"
constexpr int kPhraseNameNeeded = 41; // "a place needs a name"

// Sets `field` to `neu` in every visible row whose `field` holds `alt`; compared in code, so a name
// is never read as part of a filter expression.
core::Status ersetzen(dataset::Table& table, std::string_view field, const std::string& alt,
                      const std::string& neu)
{
    const auto index = table.findField(field);
    if (!index)
        return core::Error{"the table has no field " + std::string(field)};
    std::vector<std::size_t> treffer;
    for (std::size_t i = 0; i < table.rows().size(); ++i) {
        const dataset::Row& zeile = table.rows()[i];
        if (zeile.visible() && dataset::toText(zeile.values[*index]) == alt)
            treffer.push_back(i);
    }
    for (std::size_t position : treffer) {
        std::vector<dataset::Value> werte = table.rows()[position].values.unpacked();
        werte[*index] = neu.empty() ? dataset::Value{} : dataset::Value{neu};
        if (auto status = table.updateRow(position, std::move(werte)); !status)
            return core::Error{status.error()};
    }
    return {};
}

// Deletes every visible row whose `field` holds `value` (only the first with `nurErste`).
void loeschen(dataset::Table& table, std::string_view field, const std::string& value,
              bool nurErste)
{
    const auto index = table.findField(field);
    if (!index)
        return;
    for (std::size_t i = 0; i < table.rows().size(); ++i) {
        const dataset::Row& zeile = table.rows()[i];
        if (!zeile.visible() || dataset::toText(zeile.values[*index]) != value)
            continue;
        table.deleteRow(i);
        if (nurErste)
            return;
    }
}

PlacesTree::Knoten newNode(std::string text, std::size_t eltern)
{
    PlacesTree::Knoten knoten;
    knoten.text = std::move(text);
    knoten.eltern = eltern;
    return knoten;
}

} // namespace

core::Status PlacesTree::Initialisieren(std::string AWurzelText)
{
    m_knoten.clear();
    m_knoten.push_back(Knoten{});
    auto platz = m_module.PlatzTabelle();
    if (!platz)
        return core::Error{platz.error()};
    const dataset::Table& table = (*platz)->table();
    const auto placeField = table.findField("Platz");
    const auto parentField = table.findField("Oberplatz");
    if (!placeField || !parentField)
        return core::Error{std::string(kPlaceFile) + ": the table lacks Platz or Oberplatz"};

    // Rows by parent name, each row used once: a stored cycle or a repeated name cannot make
    // the walk go on for ever.
    std::multimap<std::string, std::size_t> nachEltern;
    for (std::size_t i = 0; i < table.rows().size(); ++i) {
        if (table.rows()[i].visible())
            nachEltern.emplace(dataset::toText(table.rows()[i].values[*parentField]), i);
    }
    std::set<std::size_t> besucht;
    std::deque<std::size_t> offen{kWurzel};
    while (!offen.empty()) {
        const std::size_t eltern = offen.front();
        offen.pop_front();
        const auto [von, bis] = nachEltern.equal_range(m_knoten[eltern].text);
        for (auto it = von; it != bis; ++it) {
            if (!besucht.insert(it->second).second)
                continue;
            m_knoten.push_back(newNode(
                dataset::toText(table.rows()[it->second].values[*placeField]), eltern));
            kindEinsortieren(eltern, m_knoten.size() - 1);
            offen.push_back(m_knoten.size() - 1);
        }
    }
    m_knoten[kWurzel].text = std::move(AWurzelText);
    m_knoten[kWurzel].selektiert = true;
    return {};
}

void PlacesTree::kindEinsortieren(std::size_t eltern, std::size_t kind)
{
    std::vector<std::size_t>& kinder = m_knoten[eltern].kinder;
    const auto stelle = std::upper_bound(
        kinder.begin(), kinder.end(), kind,
        [this](std::size_t a, std::size_t b) { return m_knoten[a].text < m_knoten[b].text; });
    kinder.insert(stelle, kind);
    m_knoten[kind].eltern = eltern;
}

std::vector<std::size_t> PlacesTree::Baumfolge() const
{
    std::vector<std::size_t> folge;
    if (m_knoten.empty())
        return folge;
    std::vector<std::size_t> stapel{kWurzel};
    while (!stapel.empty()) {
        const std::size_t id = stapel.back();
        stapel.pop_back();
        folge.push_back(id);
        const auto& kinder = m_knoten[id].kinder;
        stapel.insert(stapel.end(), kinder.rbegin(), kinder.rend());
    }
    return folge;
}

void PlacesTree::Selektieren(std::size_t id, bool selektiert)
{
    m_knoten.at(id).selektiert = selektiert;
}

void PlacesTree::SelektionLeeren()
{
    for (Knoten& k : m_knoten)
        k.selektiert = false;
}

std::vector<std::string> PlacesTree::GetSelektierteTrees() const
{
    std::vector<std::string> namen;
    std::vector<bool> counted(m_knoten.size(), false);
    for (std::size_t id : Baumfolge()) {
        const bool counts = m_knoten[id].selektiert || (id != kWurzel &&
                                                        counted[m_knoten[id].eltern]);
        if (!counts)
            continue;
        counted[id] = true;
        namen.push_back(m_knoten[id].text);
    }
    return namen;
}

std::string PlacesTree::GetSelektionstitel(std::string_view AMehrzahl) const
{
    const std::vector<std::string> namen = GetSelektierteTrees();
    if (namen.size() == 1)
        return namen.front();
    std::string titel(AMehrzahl);
    if (const auto stelle = titel.find("%d"); stelle != std::string::npos)
        titel.replace(stelle, 2, std::to_string(namen.size()));
    return titel;
}

std::string PlacesTree::GetErsteSelektion() const
{
    for (std::size_t id : Baumfolge()) {
        if (m_knoten[id].selektiert)
            return m_knoten[id].text;
    }
    return {};
}

core::Status PlacesTree::nameErlaubt(const std::string& AName) const
{
    if (AName.empty())
        return core::Error{core::screenMessage(kPhraseNameNeeded)};
    auto platz = m_module.PlatzTabelle();
    if (!platz)
        return core::Error{platz.error()};
    const dataset::Table& table = (*platz)->table();
    const auto field = table.findField("Platz");
    for (const dataset::Row& zeile : table.rows()) {
        if (zeile.visible() && field && dataset::toText(zeile.values[*field]) == AName)
            return core::Error{core::screenMessage(kPhraseNameTaken, {AName})};
    }
    return {};
}

core::Result<std::size_t> PlacesTree::NewPlace(std::size_t AUnter, bool pending)
{
    m_hinweise.clear();
    if (m_pending && AUnter < m_knoten.size()) {
        // Adding again below a pending place left empty adds beside it, as it goes.
        const std::size_t eltern = m_knoten[*m_pending].eltern;
        const bool darunter = AUnter == *m_pending;
        settlePendingPlace();
        if (darunter && m_knoten[AUnter].entfernt)
            AUnter = eltern;
    }
    if (AUnter >= m_knoten.size() || m_knoten[AUnter].entfernt)
        return core::Error{"no place is selected"};
    if (auto status = nameErlaubt(NeuerKnoten); !status)
        return core::Error{status.error()};
    auto platz = m_module.PlatzTabelle();
    if (!platz)
        return core::Error{platz.error()};
    dataset::TableView& view = **platz;
    view.append();
    const std::string ober = AUnter == kWurzel ? std::string() : m_knoten[AUnter].text;
    if (auto status = view.setValue("Platz", NeuerKnoten); !status) {
        view.cancel();
        return core::Error{status.error()};
    }
    if (!ober.empty())
        (void)view.setValue("Oberplatz", ober);
    if (auto posted = view.post(); !posted) {
        view.cancel();
        return core::Error{posted.error()};
    }
    // The new row is the table's last; the view's filter may not show it.
    const std::vector<dataset::Value> werte = view.table().rows().back().values.unpacked();
    if (!pending) {
        if (auto status = saveChange({}); !status)
            return core::Error{status.error()};
    }
    m_knoten.push_back(newNode(NeuerKnoten, AUnter));
    const std::size_t id = m_knoten.size() - 1;
    kindEinsortieren(AUnter, id);
    SelektionLeeren();
    m_knoten[id].selektiert = true;
    if (pending) {
        m_pending = id;
        m_pendingValues = werte;
    }
    return id;
}

std::optional<std::size_t> PlacesTree::pendingRow() const
{
    auto platz = m_module.PlatzTabelle();
    if (!m_pending || !platz)
        return std::nullopt;
    const dataset::Table& table = (*platz)->table();
    const auto field = table.findField("Platz");
    for (std::size_t i = 0; i < table.rows().size() && field; ++i) {
        const dataset::Row& zeile = table.rows()[i];
        if (zeile.state == dataset::RowState::Inserted &&
            dataset::toText(zeile.values[*field]) == m_knoten[*m_pending].text)
            return i;
    }
    return std::nullopt;
}

bool PlacesTree::pendingPlaceFilled() const
{
    const std::optional<std::size_t> row = pendingRow();
    if (!row)
        return false;
    auto platz = m_module.PlatzTabelle();
    if ((*platz)->table().rows()[*row].values.unpacked() != m_pendingValues)
        return true;
    // Stock or instructions kept at it are the user's too.
    const std::string& name = m_knoten[*m_pending].text;
    for (auto tabelle : {m_module.BestandTabelle(), m_module.AnweisungTabelle()}) {
        if (!tabelle)
            continue;
        const dataset::Table& table = (*tabelle)->table();
        const auto field = table.findField("Platz");
        for (const dataset::Row& zeile : table.rows()) {
            if (field && zeile.visible() && dataset::toText(zeile.values[*field]) == name)
                return true;
        }
    }
    return false;
}

void PlacesTree::dropPendingPlace()
{
    if (!m_pending)
        return;
    if (const std::optional<std::size_t> row = pendingRow()) {
        auto platz = m_module.PlatzTabelle();
        (*platz)->table().deleteRow(*row);
    }
    const std::size_t id = *m_pending;
    m_pending.reset();
    const std::size_t eltern = m_knoten[id].eltern;
    auto& siblings = m_knoten[eltern].kinder;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), id), siblings.end());
    m_knoten[id].entfernt = true;
    SelektionLeeren();
    m_knoten[eltern].selektiert = true;
}

void PlacesTree::settlePendingPlace()
{
    if (!m_pending)
        return;
    if (pendingPlaceFilled())
        m_pending.reset();
    else
        dropPendingPlace();
}

core::Status PlacesTree::saveChange(core::Status geaendert)
{
    // A change that failed half-way, or could not be written, leaves the tables as they are in
    // their files, so that no later write takes half of it along.
    m_hinweise.clear();
    if (geaendert) {
        SaveNotes notes;
        geaendert = m_module.Speichern(&notes);
        m_hinweise = notes.text();
    }
    if (!geaendert) {
        m_module.Verwerfen();
        // The pending place's row went with the rest.
        dropPendingPlace();
    }
    return geaendert;
}

core::Status PlacesTree::DeletePlace(std::size_t id)
{
    m_hinweise.clear();
    if (id == kWurzel || id >= m_knoten.size() || m_knoten[id].entfernt)
        return core::Error{"only a place can be deleted"};
    if (id == m_pending) {
        dropPendingPlace();
        return {};
    }
    settlePendingPlace();
    const std::string name = m_knoten[id].text;
    const std::size_t eltern = m_knoten[id].eltern;
    const std::string neuerEltern = eltern == kWurzel ? std::string() : m_knoten[eltern].text;
    auto platz = m_module.PlatzTabelle();
    auto stock = m_module.BestandTabelle();
    auto instruction = m_module.AnweisungTabelle();
    for (const auto* tabelle : {&platz, &stock, &instruction}) {
        if (!*tabelle)
            return core::Error{tabelle->error()};
    }
    loeschen((*platz)->table(), "Platz", name, true);
    loeschen((*stock)->table(), "Platz", name, false);
    loeschen((*instruction)->table(), "Platz", name, false);
    if (auto status = saveChange(ersetzen((*platz)->table(), "Oberplatz", name, neuerEltern));
        !status)
        return status;

    auto& siblings = m_knoten[eltern].kinder;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), id), siblings.end());
    for (std::size_t kind : std::vector<std::size_t>(m_knoten[id].kinder))
        kindEinsortieren(eltern, kind);
    m_knoten[id].kinder.clear();
    m_knoten[id].entfernt = true;
    m_knoten[id].selektiert = false;
    return {};
}

core::Status PlacesTree::RenamePlace(std::size_t id, const std::string& ANeu)
{
    m_hinweise.clear();
    if (id == kWurzel || id >= m_knoten.size() || m_knoten[id].entfernt)
        return core::Error{"only a place can be renamed"};
    const std::string alt = m_knoten[id].text;
    if (ANeu == alt)
        return {};
    if (auto status = nameErlaubt(ANeu); !status)
        return status;
    // A new name fills the pending place in: it is written with the rename.
    if (id == m_pending)
        m_pending.reset();
    else
        settlePendingPlace();
    auto platz = m_module.PlatzTabelle();
    auto stock = m_module.BestandTabelle();
    auto instruction = m_module.AnweisungTabelle();
    for (const auto* tabelle : {&platz, &stock, &instruction}) {
        if (!*tabelle)
            return core::Error{tabelle->error()};
    }
    dataset::Table& places = (*platz)->table();
    const auto field = places.findField("Platz");
    for (std::size_t i = 0; i < places.rows().size() && field; ++i) {
        const dataset::Row& zeile = places.rows()[i];
        if (!zeile.visible() || dataset::toText(zeile.values[*field]) != alt)
            continue;
        std::vector<dataset::Value> werte = zeile.values.unpacked();
        werte[*field] = ANeu;
        if (auto status = places.updateRow(i, std::move(werte)); !status)
            return saveChange(core::Error{status.error()});
        break;
    }
    core::Status geaendert;
    for (auto status : {ersetzen(places, "Oberplatz", alt, ANeu),
                        ersetzen((*stock)->table(), "Platz", alt, ANeu),
                        ersetzen((*instruction)->table(), "Platz", alt, ANeu)}) {
        if (!status && geaendert)
            geaendert = status;
    }
    if (auto status = saveChange(geaendert); !status)
        return status;
    m_knoten[id].text = ANeu;
    const std::size_t eltern = m_knoten[id].eltern;
    auto& siblings = m_knoten[eltern].kinder;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), id), siblings.end());
    kindEinsortieren(eltern, id);
    return {};
}

} // namespace productdata
