#include "layout/HeaderBox.h"

#include "layout/IOutput.h"
#include "layout/Rundung.h"

#include <algorithm>

namespace layout {

int headerBoxLeft(IOutput& out, int tab, int rechts, const HeaderBoxLines& zeilen, int font)
{
    const int abstand = rundeGerade(2 * out.RealPixelsPerMmX());
    int links = tab;
    for (const auto& [label, wert] : zeilen)
        links =
            std::min(links, rechts - out.Breite(wert, font) - abstand - out.Breite(label, font));
    return links;
}

int printHeaderTitle(IOutput& out, int links, int boxLinks, const std::string& titel, int font)
{
    const int rechts = boxLinks - rundeGerade(2 * out.RealPixelsPerMmX());
    const int oben = out.Vertical();
    if (out.Breite(titel, font) <= rechts - links) {
        out.TextLeft(links, titel, font);
        return oben;
    }
    out.MultilineLeft(links, font, links, font, rechts, titel, 0);
    const int unten = out.Vertical();
    out.SetVertical(oben);
    return unten;
}

void printHeaderBox(IOutput& out, int links, int rechts, const HeaderBoxLines& zeilen, int font)
{
    for (const auto& [label, wert] : zeilen) {
        out.TextLeft(links, label, font);
        out.TextRight(rechts, wert, font);
        out.VerticalSpace(out.FeldHeight());
    }
}

} // namespace layout
