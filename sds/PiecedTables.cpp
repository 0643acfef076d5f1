#include "sds/PiecedTables.h"

#include "layout/TXmlTabelle.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt12/Abschnitt12.h"
#include "sds/abschnitt8/DnelPnec.h"

#include <cassert>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

namespace sds {
namespace {

using enum TSdbPar;
using K = productdata::TKundenStammdaten;

// The rows of a table text; 0 for a text that is no table.
int tableRows(std::string_view AText)
{
    if (!layout::TXmlTabelle::IstXmlTabelle(AText))
        return 0;
    layout::TXmlTabelle tabelle;
    tabelle.SetXML(AText);
    return tabelle.IstTabelle() ? tabelle.RowCount() : 0;
}

template <std::string K::*Field> int rowsOf(const K& ADaten)
{
    return tableRows(ADaten.*Field);
}

// The further DNEL and PNEC information and the aquatic toxicity count as the sheet prints
// them: long plain texts become tables of their lines.
template <std::string K::*Field> int rowsOfFurther(const K& ADaten)
{
    return tableRows(weitereAngaben(ADaten.*Field));
}

int aquaticRows(const K& ADaten)
{
    return tableRows(abschnitt12::aquatischeToxizitaet(ADaten.AquatischeToxizitaet));
}

struct PiecedTable {
    TSdbPar first; // the kind of the first piece
    int kinds;     // the consecutive kinds of the table, the first included
    int (*rows)(const K&);
    Tabellenstuecke& (*pieces)(TSdbOutput&);

    TSdbPar last() const { return static_cast<TSdbPar>(static_cast<int>(first) + kinds - 1); }
    bool holds(TSdbPar AKind) const { return AKind >= first && AKind <= last(); }
    // The number of AKind among the table's kinds, from 1.
    int numberOf(TSdbPar AKind) const
    {
        return static_cast<int>(AKind) - static_cast<int>(first) + 1;
    }
};

constexpr PiecedTable kTables[] = {
    {spKomponenten1, 7, rowsOf<&K::ZusammensetzungGhs>,
     [](TSdbOutput& s) -> Tabellenstuecke& { return s.Tabellen().Tab3; }},
    {spGrenztab1, 7, rowsOf<&K::GrenzwerteAlle>,
     [](TSdbOutput& s) -> Tabellenstuecke& { return s.Tabellen().Tab8; }},
    {spBioGrenz1, 3, rowsOf<&K::GrenzwerteBiolog>,
     [](TSdbOutput& s) -> Tabellenstuecke& { return s.Tabellen().Tab8Bio; }},
    {spDNEL, 3, rowsOfFurther<&K::DNELSonst>,
     [](TSdbOutput& s) -> Tabellenstuecke& { return s.Tabellen().TabDNEL; }},
    {spPNEC, 3, rowsOfFurther<&K::PNECSonst>,
     [](TSdbOutput& s) -> Tabellenstuecke& { return s.Tabellen().TabPNEC; }},
    {spToxAkut, 1, rowsOf<&K::Toxtests>,
     [](TSdbOutput& s) -> Tabellenstuecke& { return s.Tabellen().TabToxAkut; }},
    {spSonstTox1, 3, rowsOf<&K::ToxizitaetSonstRohstoffe>,
     [](TSdbOutput& s) -> Tabellenstuecke& { return s.Tabellen().TabTox; }},
    {spAquatox, 3, aquaticRows, [](TSdbOutput& s) -> Tabellenstuecke& { return s.Tabellen().TabAquaTox; }},
    {spVorschrCa, 3, rowsOf<&K::CaVorschriften>,
     [](TSdbOutput& s) -> Tabellenstuecke& { return s.Tabellen().RegulationTables.ca; }},
    {spVorschrJp, 3, rowsOf<&K::JpVorschriften>,
     [](TSdbOutput& s) -> Tabellenstuecke& { return s.Tabellen().RegulationTables.jp; }},
    {spVorschrNz, 3, rowsOf<&K::NzVorschriften>,
     [](TSdbOutput& s) -> Tabellenstuecke& { return s.Tabellen().RegulationTables.nz; }},
    {spVorschrUs, 3, rowsOf<&K::UsVorschriften>,
     [](TSdbOutput& s) -> Tabellenstuecke& { return s.Tabellen().RegulationTables.usShort; }},
    {spVorschrUsFederal, 3, rowsOf<&K::UsVorschriften>,
     [](TSdbOutput& s) -> Tabellenstuecke& { return s.Tabellen().RegulationTables.usFederal; }},
    {spVorschrUsState, 3, rowsOf<&K::UsaStateVorschriften>,
     [](TSdbOutput& s) -> Tabellenstuecke& { return s.Tabellen().RegulationTables.usState; }},
};

const PiecedTable* tableOf(TSdbPar AKind)
{
    for (const PiecedTable& table : kTables) {
        if (table.holds(AKind))
            return &table;
    }
    return nullptr;
}

// How many consecutive entries of AKind stand in APars before APos.
int runBefore(const TSdbPars& APars, std::size_t APos, TSdbPar AKind)
{
    int run = 0;
    while (APos > 0 && APars[APos - 1] == AKind) {
        --APos;
        ++run;
    }
    return run;
}

// The pieces of the table whose first kind stands at APos: its kinds in turn, the last one
// followed by its copies. An order without the table's later kinds keeps their number.
int piecesFrom(const TSdbPars& APars, std::size_t APos, const PiecedTable& ATable)
{
    std::size_t pos = APos;
    for (int k = 1; k < ATable.kinds; ++k) {
        if (pos >= APars.size() ||
            APars[pos] != static_cast<TSdbPar>(static_cast<int>(ATable.first) + k - 1))
            return ATable.kinds;
        ++pos;
    }
    int lastRun = 0;
    while (pos < APars.size() && APars[pos] == ATable.last()) {
        ++pos;
        ++lastRun;
    }
    return lastRun == 0 ? ATable.kinds : ATable.kinds - 1 + lastRun;
}

// Whether the paragraph being printed is AKind at its place in the sheet's order.
bool inOrder(const TSdbOutput& ASdb, TSdbPar AKind)
{
    const core::TParagraph pos = ASdb.CurrentParagraph();
    return pos >= 0 && static_cast<std::size_t>(pos) < ASdb.SdbPars().size() &&
           ASdb.SdbPars()[static_cast<std::size_t>(pos)] == AKind;
}

} // namespace

void addTableContinuations(TSdbPars& APars, const K& ADaten)
{
    for (const PiecedTable& table : kTables) {
        const int extra = table.rows(ADaten) - table.kinds;
        if (extra <= 0)
            continue;
        for (std::size_t i = 0; i < APars.size(); ++i) {
            if (APars[i] != table.last())
                continue;
            APars.insert(APars.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                         static_cast<std::size_t>(extra), table.last());
            i += static_cast<std::size_t>(extra);
        }
    }
}

int tablePieceNumber(const TSdbOutput& ASdb, TSdbPar AKind)
{
    const PiecedTable* table = tableOf(AKind);
    assert(table != nullptr && "a kind of a table printed in pieces");
    if (table == nullptr)
        return 1;
    const int number = table->numberOf(AKind);
    if (AKind != table->last() || !inOrder(ASdb, AKind))
        return number;
    return number +
           runBefore(ASdb.SdbPars(), static_cast<std::size_t>(ASdb.CurrentParagraph()), AKind);
}

TablePiece printTablePiece(TSdbOutput& ASdb, TSdbPar AKind,
                           const std::function<int(int, int)>& APrint)
{
    const PiecedTable* table = tableOf(AKind);
    assert(table != nullptr && "a kind of a table printed in pieces");
    if (table == nullptr)
        return {};
    Tabellenstuecke& pieces = table->pieces(ASdb);
    const int number = tablePieceNumber(ASdb, AKind);
    if (number == 1 && ASdb.LayoutDurchlauf() && inOrder(ASdb, AKind)) {
        const int count =
            piecesFrom(ASdb.SdbPars(), static_cast<std::size_t>(ASdb.CurrentParagraph()), *table);
        if (count != pieces.stuecke())
            pieces = Tabellenstuecke(count);
        // The copies past the table's end then skip it without measuring it again.
        pieces.tabellenZeilenSetzen(table->rows(ASdb.KundenDaten()));
    }
    pieces.stueckDrucken(number, ASdb.LayoutDurchlauf(), APrint);
    return {number, pieces.stuecke()};
}

} // namespace sds
