#include "sds/TSdbOutput.h"

#include "layout/IOutput.h"

#include <string>

namespace sds {

// The pending label stands in the label column; a label wider than that column takes a line of
// its own. The value line then names its quantity in the middle column ("name =") and gives
// the value in the content column.
void TSdbOutput::WertZeileDrucken(const std::string& AName, const std::string& AWert)
{
    if (AName.empty())
        return;
    layout::IOutput& out = *Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    const std::string label = out.Title();
    if (!label.empty()) {
        out.SetTitle(std::string());
        out.TextLeft(tabs.tabLinks, label, out.FontFeld());
        if (out.Breite(label, out.FontFeld()) > tabs.tab50 - tabs.tabLinks)
            out.VerticalSpace(out.FeldHeight());
    }
    Label(AName + " =");
    out.MultilineLeft(tabs.tab50, out.FontInhalt(), tabs.tab70, out.FontInhalt(), tabs.tabRechts,
                      AWert, 0);
}

} // namespace sds
