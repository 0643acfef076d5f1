#include "sds/abschnitt15/RegulationTables.h"

#include "layout/IOutput.h"
#include "layout/TXmlTabelle.h"
#include "sds/PiecedTables.h"
#include "sds/TSdbOutput.h"

#include <string>

namespace sds {
namespace {

using K = productdata::TKundenStammdaten;

struct TableText {
    RegulationTable table;
    std::string K::*text;
    layout::TXmlTabelle SdbSprachZustand::*measured;
    bool readsAsTable; // the USA's rule: the text reads as a table
};

constexpr TableText kTableTexts[] = {
    {RegulationTable::ca, &K::CaVorschriften, &SdbSprachZustand::CaVorschriftenTabelle, false},
    {RegulationTable::jp, &K::JpVorschriften, &SdbSprachZustand::JpVorschriftenTabelle, false},
    {RegulationTable::nz, &K::NzVorschriften, &SdbSprachZustand::NzVorschriftenTabelle, false},
    {RegulationTable::usShort, &K::UsVorschriften, &SdbSprachZustand::UsVorschriftenTabelle, true},
    {RegulationTable::usFederal, &K::UsVorschriften, &SdbSprachZustand::UsVorschriftenTabelle,
     true},
    {RegulationTable::usState, &K::UsaStateVorschriften,
     &SdbSprachZustand::UsStateVorschriftenTabelle, true},
};

const TableText& textOf(RegulationTable ATable)
{
    for (const TableText& t : kTableTexts) {
        if (t.table == ATable)
            return t;
    }
    return kTableTexts[0];
}

} // namespace

bool isRegulationTable(RegulationTable ATable, const K& ADaten)
{
    const TableText& t = textOf(ATable);
    const std::string& text = ADaten.*t.text;
    if (!layout::TXmlTabelle::IstXmlTabelle(text))
        return false;
    if (!t.readsAsTable)
        return true;
    layout::TXmlTabelle tabelle;
    tabelle.SetXML(text);
    return tabelle.IstTabelle() && tabelle.RowCount() > 0;
}

void printRegulationTablePiece(TSdbOutput& ASdb, RegulationTable ATable, TSdbPar AKind)
{
    layout::TXmlTabelle& tabelle = ASdb.Tabellen().*textOf(ATable).measured;
    layout::IOutput& out = *ASdb.Ausgabe();
    printTablePiece(ASdb, AKind, [&](int ab, int bis) {
        return tabelle.Drucken(out, out.Tabs().tabLinks, layout::IOutput::TranspPen,
                               layout::IOutput::TranspBrush, ab, bis);
    });
}

} // namespace sds
