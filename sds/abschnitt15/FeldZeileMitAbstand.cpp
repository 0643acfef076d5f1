#include "sds/abschnitt15/FeldZeileMitAbstand.h"

#include "layout/TOutput.h"
#include "sds/TSdbOutput.h"

namespace sds {

void feldZeileMitAbstand(TSdbOutput& ASdb, std::string_view AText, int ANachher)
{
    layout::TOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    out.MultilineLeft(tabs.tabLinks, out.FontFeld(), tabs.tab50, out.FontInhalt(), tabs.tabRechts,
                      AText, ANachher);
}

} // namespace sds
