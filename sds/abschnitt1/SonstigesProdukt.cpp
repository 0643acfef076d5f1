#include "sds/abschnitt1/SonstigesProdukt.h"

#include "layout/IOutput.h"
#include "sds/TSdbOutput.h"

#include <cassert>
#include <string>

namespace sds {
namespace {

// The piece of the table a kind prints, from 1.
int stueck(TSdbPar AKind)
{
    assert(AKind >= TSdbPar::spSonstigesProdukt1 && AKind <= TSdbPar::spSonstigesProdukt10 &&
           "only the other-identification kinds print pieces");
    return static_cast<int>(AKind) - static_cast<int>(TSdbPar::spSonstigesProdukt1) + 1;
}

} // namespace

void sonstigesProduktDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const int k = stueck(AKind);
    layout::TXmlTabelle& tabelle = ASdb.Tabellen().ArtikelBezeichnungTabelle;
    // Without a table the later kinds print nothing and keep the spacing they find.
    if (!tabelle.IstTabelle() && k > 1)
        return;
    if (k == 1)
        ASdb.Label(ASdb.FormatIn("S") ? ASdb.Phrase(483) + ":" : std::string());
    if (tabelle.IstTabelle()) {
        ASdb.Tabellen().TabSonstProdukt.stueckDrucken(
            k, ASdb.LayoutDurchlauf(), [&](int ab, int bis) {
                return tabelle.Drucken(out, out.Tabs().tabLinks, layout::IOutput::TranspPen,
                                       layout::IOutput::TranspBrush, ab, bis);
            });
    } else {
        ASdb.FeldZeile(ASdb.KundenDaten().SonstigesProdukt);
    }
    ASdb.AbstandMm(2);
}

} // namespace sds
