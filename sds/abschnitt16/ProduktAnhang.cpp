#include "sds/abschnitt16/Abschnitt16.h"

#include "layout/IOutput.h"
#include "sds/TSdbOutput.h"

namespace sds::abschnitt16 {

void anhangDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    if (!ASdb.Tabellen().GiltFuerProdukteTabelle.IstTabelle())
        return;
    layout::IOutput& out = *ASdb.Ausgabe();
    const int stueck = static_cast<int>(AKind) - static_cast<int>(TSdbPar::spAnhang) + 1;
    if (stueck == 1) {
        out.RequestNewPage();
        out.SetChapter(ASdb.Phrase(15));
        out.SetSubSection(ASdb.Phrase(1164));
    } else {
        ASdb.Label(ASdb.Phrase(1164));
    }
    ASdb.Tabellen().TabGiltFuerProdukte.stueckDrucken(
        stueck, ASdb.LayoutDurchlauf(), [&](int ab, int bis) {
            return ASdb.Tabellen().GiltFuerProdukteTabelle.Drucken(
                out, out.Tabs().tabLinks, layout::IOutput::TranspPen, layout::IOutput::TranspBrush,
                ab, bis);
        });
}

} // namespace sds::abschnitt16
