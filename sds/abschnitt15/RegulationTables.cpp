#include "sds/abschnitt15/RegulationTables.h"

#include "layout/TOutput.h"
#include "layout/TXmlTabelle.h"
#include "sds/TSdbOutput.h"

#include <cstddef>
#include <iterator>

namespace sds {
namespace {

using enum TSdbPar;
using K = productdata::TKundenStammdaten;

struct TableGroup {
    RegulationTable table;
    TSdbPar first;
    TSdbPar second;
    TSdbPar third;
    std::string K::*text;
    layout::TXmlTabelle TSdbOutput::*measured;
    Tabellenstuecke RegulationTablePieces::*pieces;
    bool readsAsTable; // the USA's rule: the text reads as a table
};

constexpr TableGroup kGroups[] = {
    {RegulationTable::ca, spVorschrCa, spVorschrCa2, spVorschrCa3, &K::CaVorschriften,
     &TSdbOutput::CaVorschriftenTabelle, &RegulationTablePieces::ca, false},
    {RegulationTable::jp, spVorschrJp, spVorschrJp2, spVorschrJp3, &K::JpVorschriften,
     &TSdbOutput::JpVorschriftenTabelle, &RegulationTablePieces::jp, false},
    {RegulationTable::nz, spVorschrNz, spVorschrNz2, spVorschrNz3, &K::NzVorschriften,
     &TSdbOutput::NzVorschriftenTabelle, &RegulationTablePieces::nz, false},
    {RegulationTable::usShort, spVorschrUs, spVorschrUs2, spVorschrUs3, &K::UsVorschriften,
     &TSdbOutput::UsVorschriftenTabelle, &RegulationTablePieces::usShort, true},
    {RegulationTable::usFederal, spVorschrUsFederal, spVorschrUsFederal2, spVorschrUsFederal3,
     &K::UsVorschriften, &TSdbOutput::UsVorschriftenTabelle, &RegulationTablePieces::usFederal,
     true},
    {RegulationTable::usState, spVorschrUsState, spVorschrUsState2, spVorschrUsState3,
     &K::UsaStateVorschriften, &TSdbOutput::UsStateVorschriftenTabelle,
     &RegulationTablePieces::usState, true},
};

const TableGroup& group(RegulationTable ATable)
{
    for (const TableGroup& g : kGroups) {
        if (g.table == ATable)
            return g;
    }
    return kGroups[0];
}

const TableGroup* groupOf(TSdbPar AKind)
{
    for (const TableGroup& g : kGroups) {
        if (AKind == g.first || AKind == g.second || AKind == g.third)
            return &g;
    }
    return nullptr;
}

// The rows of the text when it counts as a table; 0 otherwise.
int tableRows(const TableGroup& AGroup, const K& ADaten)
{
    const std::string& text = ADaten.*AGroup.text;
    if (!layout::TXmlTabelle::IstXmlTabelle(text))
        return 0;
    layout::TXmlTabelle tabelle;
    tabelle.SetXML(text);
    return tabelle.IstTabelle() ? tabelle.RowCount() : 0;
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

// The pieces of the table whose first kind stands at APos: the second kind and the run of
// third kinds after it.
int piecesFrom(const TSdbPars& APars, std::size_t APos, const TableGroup& AGroup)
{
    std::size_t pos = APos + 1;
    if (pos < APars.size() && APars[pos] == AGroup.second)
        ++pos;
    int pieces = 2;
    while (pos < APars.size() && APars[pos] == AGroup.third) {
        ++pos;
        ++pieces;
    }
    return pieces < 3 ? 3 : pieces;
}

} // namespace

bool isRegulationTable(RegulationTable ATable, const K& ADaten)
{
    const TableGroup& g = group(ATable);
    const std::string& text = ADaten.*g.text;
    if (!g.readsAsTable)
        return layout::TXmlTabelle::IstXmlTabelle(text);
    return tableRows(g, ADaten) > 0;
}

void addRegulationTableContinuations(TSdbPars& APars, const K& ADaten)
{
    for (const TableGroup& g : kGroups) {
        const int extra = tableRows(g, ADaten) - 3;
        if (extra <= 0)
            continue;
        for (std::size_t i = 0; i < APars.size(); ++i) {
            if (APars[i] != g.third)
                continue;
            APars.insert(APars.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                         static_cast<std::size_t>(extra), g.third);
            i += static_cast<std::size_t>(extra);
        }
    }
}

int regulationTablePieceNumber(const TSdbOutput& ASdb, TSdbPar AKind)
{
    const TableGroup* g = groupOf(AKind);
    if (g == nullptr || AKind == g->first)
        return 1;
    if (AKind == g->second)
        return 2;
    const core::TParagraph pos = ASdb.CurrentParagraph();
    if (pos < 0 || static_cast<std::size_t>(pos) >= ASdb.SdbPars().size())
        return 3;
    return 3 + runBefore(ASdb.SdbPars(), static_cast<std::size_t>(pos), AKind);
}

void printRegulationTablePiece(TSdbOutput& ASdb, RegulationTable ATable, TSdbPar AKind)
{
    const TableGroup& g = group(ATable);
    Tabellenstuecke& pieces = ASdb.Tabellen().RegulationTables.*g.pieces;
    layout::TXmlTabelle& tabelle = ASdb.*g.measured;
    const int piece = regulationTablePieceNumber(ASdb, AKind);
    const core::TParagraph pos = ASdb.CurrentParagraph();
    if (piece == 1 && ASdb.LayoutDurchlauf() && pos >= 0) {
        const int count = piecesFrom(ASdb.SdbPars(), static_cast<std::size_t>(pos), g);
        if (count != pieces.stuecke())
            pieces = Tabellenstuecke(count);
    }
    layout::TOutput& out = *ASdb.Ausgabe();
    pieces.stueckDrucken(piece, ASdb.LayoutDurchlauf(), [&](int ab, int bis) {
        return tabelle.Drucken(out, out.Tabs().tabLinks, layout::TOutput::TranspPen,
                               layout::TOutput::TranspBrush, ab, bis);
    });
}

} // namespace sds
