#include "layout/SheetRange.h"

#include "layout/TOutput.h"

#include <algorithm>

namespace layout {

SheetRange Blattbereich(const TOutput& ausgabe, int vonSeite, int bisSeite)
{
    const int von = std::max(vonSeite, 1);
    const int bis = bisSeite <= 0 ? ausgabe.MaxPage() : std::min(bisSeite, ausgabe.MaxPage());
    if (bis < von)
        return {};
    const int proBlatt = ausgabe.DruckseitenProBlatt();
    return {(von + proBlatt - 1) / proBlatt, ausgabe.PageToSheet(bis), bis - von + 1};
}

} // namespace layout
