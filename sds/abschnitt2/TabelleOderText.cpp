#include "sds/abschnitt2/TabelleOderText.h"

#include "layout/IOutput.h"
#include "sds/TSdbOutput.h"

namespace sds {

void tabelleOderTextDrucken(TSdbOutput& ASdb, std::string_view AText, int AMitte, int APen)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    if (!layout::IOutput::IstXmlTabellenText(AText)) {
        ASdb.FeldZeile(AText, {.inhaltAb = AMitte});
        return;
    }
    out.XmlTabelle(tabs.tabLinks, out.FontFeld(), AMitte, out.FontInhaltFett(), out.FontInhalt(),
                   out.FontInhalt(), tabs.tabRechts, AText, APen, layout::IOutput::TranspBrush, -1,
                   -1);
}

} // namespace sds
