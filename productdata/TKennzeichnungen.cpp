#include "productdata/TKennzeichnungen.h"

#include "platform/dataset/TableFile.h"
#include "platform/dataset/TableView.h"
#include "productdata/Suchlink.h"

#include <optional>
#include <utility>
#include <vector>

namespace productdata {
namespace {

namespace ds = platform::dataset;
namespace fs = std::filesystem;

// Product id and locale.
using Schluessel = std::pair<std::string, std::string>;

// Where each marking class goes: pictograms need no text, statements count only with one.
struct ClassTarget {
    std::string_view klasse;
    std::string TKurzdatenLand::*field;
    std::string_view trenner;
    bool textNeeded;
};
constexpr ClassTarget kClassTargets[] = {
    {"Y", &TKurzdatenLand::Symbole, " ", false},
    {"H", &TKurzdatenLand::HSaetze, ", ", true},
    {"P", &TKurzdatenLand::PSaetze, ", ", true},
};

const ClassTarget* findKlassenZiel(std::string_view klasse)
{
    for (const ClassTarget& target : kClassTargets) {
        if (target.klasse == klasse)
            return &target;
    }
    return nullptr;
}

void anhaengen(std::string& list, std::string_view trenner, std::string_view value)
{
    if (!list.empty())
        list += trenner;
    list += value;
}

// One table of the delivery with the positions of the columns the index reads.
class MarkingTable {
public:
    static core::Result<MarkingTable> lesen(const fs::path& folder, std::string_view file,
                                       std::initializer_list<std::string_view> columns)
    {
        core::Result<ds::Table> tabelle = ds::readTable(folder / file);
        if (!tabelle)
            return core::Error{tabelle.error()};
        MarkingTable t;
        t.m_table = std::make_unique<ds::Table>(std::move(*tabelle));
        for (std::string_view name : columns) {
            const std::optional<std::size_t> index = t.m_table->findField(name);
            if (!index) {
                return core::Error{std::string(file) + ": column " + std::string(name) +
                                   " is missing"};
            }
            t.m_columns.push_back(*index);
        }
        return t;
    }

    const std::vector<ds::Row>& zeilen() const { return m_table->rows(); }
    ds::Table& table() { return *m_table; }
    // The text of the n-th requested column in a row.
    std::string text(const ds::RowValues& zeile, std::size_t n) const
    {
        return ds::toText(zeile.at(m_columns.at(n)));
    }
    bool wahr(const ds::RowValues& zeile, std::size_t n) const
    {
        return ds::toBoolean(zeile.at(m_columns.at(n)));
    }

private:
    std::unique_ptr<ds::Table> m_table; // stable for the views over it
    std::vector<std::size_t> m_columns;
};

enum NamenSpalte : std::size_t { nKennung, nIsoLocale, nName, nLink };
enum StammSpalte : std::size_t {
    sKennung,
    sIsoLocale,
    sSchutzstufe,
    sGefgruppen,
    sKindersicherung,
    sTastbar,
    sEinstufung,
    sSignalwort
};
enum KennzSpalte : std::size_t {
    kKennung,
    kLand,
    kKlasse,
    kSatz,
    kText,
    kAusRohstoff,
    kAbschnitt2,
    kEuBesKennz
};

class IndexReader {
public:
    IndexReader(MarkingTable master, MarkingTable kennzeichnungen)
        : m_master(std::move(master)),
          m_kennz(std::move(kennzeichnungen))
    {
        // The first master row of a product and locale counts, as a filter's first row would.
        const auto& masterRows = m_master.zeilen();
        for (std::size_t i = 0; i < masterRows.size(); ++i) {
            if (!masterRows[i].visible())
                continue;
            const auto& werte = masterRows[i].values;
            m_masterRow.try_emplace(
                {m_master.text(werte, sKennung), m_master.text(werte, sIsoLocale)}, i);
        }
    }

    core::Status markierungenOrdnen()
    {
        ds::TableView ordering(m_kennz.table());
        if (core::Status s = ordering.setIndexFieldNames("Kennung;Land;LfdNummer"); !s)
            return core::Error{"Kennzeichnungen.cds: " + s.error()};
        for (ordering.first(); !ordering.eof(); ordering.next()) {
            const auto& werte = ordering.current();
            m_markings[{m_kennz.text(werte, kKennung), m_kennz.text(werte, kLand)}].push_back(
                ordering.rowPosition());
        }
        return {};
    }

    const ds::RowValues* masterRow(const std::string& kennung, const std::string& locale) const
    {
        const auto it = m_masterRow.find({kennung, locale});
        return it == m_masterRow.end() ? nullptr : &m_master.zeilen()[it->second].values;
    }

    std::string schutzstufe(const ds::RowValues* zeile) const
    {
        if (!zeile)
            return {};
        std::string stufe = m_master.text(*zeile, sSchutzstufe);
        const std::string groups = m_master.text(*zeile, sGefgruppen);
        if (!stufe.empty() && !groups.empty())
            stufe += " (" + groups + ")";
        return stufe;
    }

    void landFuellen(TKurzdatenProdukt& produkt, TKurzdatenLand& land) const
    {
        markierungenFuellen(produkt.KennungDaten, land);
        const ds::RowValues* zeile = masterRow(produkt.KennungDaten, land.LandSprache);
        // The last locale read decides the two flags; a locale without master row clears them.
        produkt.KindergesVerschluss = zeile && m_master.wahr(*zeile, sKindersicherung);
        produkt.TastbGefahrenhinweis = zeile && m_master.wahr(*zeile, sTastbar);
        if (!zeile)
            return;
        land.Einstufungen = m_master.text(*zeile, sEinstufung);
        land.Signalwort = m_master.text(*zeile, sSignalwort);
    }

private:
    void markierungenFuellen(const std::string& kennung, TKurzdatenLand& land) const
    {
        const auto it = m_markings.find({kennung, land.LandSprache});
        if (it == m_markings.end())
            return;
        for (std::size_t position : it->second) {
            const auto& werte = m_kennz.zeilen()[position].values;
            if (m_kennz.wahr(werte, kAusRohstoff))
                continue;
            if (!m_kennz.wahr(werte, kAbschnitt2) && !m_kennz.wahr(werte, kEuBesKennz))
                continue;
            const ClassTarget* target = findKlassenZiel(m_kennz.text(werte, kKlasse));
            if (!target || (target->textNeeded && m_kennz.text(werte, kText).empty()))
                continue;
            anhaengen(land.*(target->field), target->trenner, m_kennz.text(werte, kSatz));
        }
    }

    MarkingTable m_master;
    MarkingTable m_kennz;
    std::map<Schluessel, std::size_t> m_masterRow;
    std::map<Schluessel, std::vector<std::size_t>> m_markings;
};

} // namespace

core::Result<TKennzeichnungen> TKennzeichnungen::Einlesen(const fs::path& deliveryPath,
                                                          bool SuchlinksBeruecksichtigen)
{
    core::Result<MarkingTable> namen =
        MarkingTable::lesen(deliveryPath, "Namen.cds", {"Kennung", "IsoLocale", "Name", "Link"});
    if (!namen)
        return core::Error{namen.error()};
    core::Result<MarkingTable> master = MarkingTable::lesen(
        deliveryPath, "Stamm.cds",
        {"Kennung", "IsoLocale", "DeSchutzstufe", "DeGefgruppen", "KindersicherungJaNein",
         "TastbarJaNein", "EinstufungGhsKurz", "GhsSignalwort"});
    if (!master)
        return core::Error{master.error()};
    core::Result<MarkingTable> kennz =
        MarkingTable::lesen(deliveryPath, "Kennzeichnungen.cds",
                       {"Kennung", "Land", "KennzKlasse", "KennzSatz", "KennzText",
                        "KennzAusRohstoff", "KennzAbschnitt2", "KennzEuBesKennz"});
    if (!kennz)
        return core::Error{kennz.error()};

    IndexReader reader(std::move(*master), std::move(*kennz));
    if (core::Status s = reader.markierungenOrdnen(); !s)
        return core::Error{s.error()};

    ds::TableView zeilen(namen->table());
    if (core::Status s = zeilen.setIndexFieldNames("IsoLocale;Kennung;Name"); !s)
        return core::Error{"Namen.cds: " + s.error()};

    TKennzeichnungen index;
    for (zeilen.first(); !zeilen.eof(); zeilen.next()) {
        const auto& werte = zeilen.current();
        const std::string link = namen->text(werte, nLink);
        if (istSuchlink(link) && !SuchlinksBeruecksichtigen)
            continue;
        const std::string kennung = namen->text(werte, nKennung);
        const std::string locale = namen->text(werte, nIsoLocale);

        auto [produktStelle, neuesProdukt] = index.ProduktDict.try_emplace(kennung);
        TKurzdatenProdukt& produkt = produktStelle->second;
        if (neuesProdukt) {
            produkt.Kennung = kennung;
            produkt.KennungDaten = baseId(kennung, link);
            produkt.Schutzstufe = reader.schutzstufe(reader.masterRow(produkt.KennungDaten, locale));
        }
        auto [landStelle, neuesLand] = produkt.LandDict.try_emplace(locale);
        TKurzdatenLand& land = landStelle->second;
        if (neuesLand) {
            land.LandSprache = locale;
            reader.landFuellen(produkt, land);
        }
        land.AddName(locale, namen->text(werte, nName));
    }
    return index;
}

const TKurzdatenProdukt* TKennzeichnungen::EintragFinden(std::string_view AKennung) const
{
    const auto it = ProduktDict.find(AKennung);
    return it == ProduktDict.end() ? nullptr : &it->second;
}

} // namespace productdata
