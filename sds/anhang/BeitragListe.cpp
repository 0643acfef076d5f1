/*
 * Lays out and measures the list of contributing scenarios in the annex. beitragZeileDrucken
 * prints one numbered entry with its page reference. listeMessen runs the whole list through the
 * output once to find where its pages break, then puts the vertical position back, so the printing
 * that follows starts at the same place.
 */
#include "sds/anhang/AnhangDrucker.h"

#include "layout/IOutput.h"
#include "productdata/TKundenExposzenario.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt1/ExpoSzenarioIndex.h"

#include <string>

namespace sds::anhang {

void listenLabelSetzen(TSdbOutput& ASdb)
{
    ASdb.Label(ASdb.Phrase(435) + ":");
}

void beitragZeileDrucken(TSdbOutput& ASdb, std::size_t ANummer,
                         const productdata::TKundenBeitragendesSzenario& AEintrag, int ASeite)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    out.Ueberschrift();
    out.TitleLeft(tabs.tabLinks, out.FontFeld(), tabs.tab50, out.FontInhalt());
    out.TextLeft(tabs.tab50, std::to_string(ANummer), out.FontInhalt());
    const int titelRechts = seitenverweisDrucken(ASdb, ASeite);
    const bool titel = out.MultilineLeft(tabs.tab60, out.FontInhalt(), tabs.tab60, out.FontInhalt(),
                                         titelRechts, beitragTitel(ASdb, AEintrag), 0);
    if (!titel) {
        // Number and page stand on this line; the next entry starts below them.
        out.VerticalSpace(out.InhaltHeight());
    }
}

std::vector<std::size_t> listeMessen(TSdbOutput& ASdb,
                                     std::span<const productdata::TKundenBeitragendesSzenario> AListe)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const int anfang = out.Vertical();
    // Holds the first entry index of each page, then the entry count: ten entries that break
    // before the fifth and the ninth give {0, 4, 8, 10}.
    std::vector<std::size_t> grenzen{0};
    for (std::size_t i = 0; i < AListe.size(); ++i) {
        // An entry that opens a page gets the list's label in front of it.
        const bool erster = grenzen.back() == i;
        if (erster)
            listenLabelSetzen(ASdb);
        beitragZeileDrucken(ASdb, i + 1, AListe[i], 0);
        if (out.Vertical() <= out.FooterTop())
            continue;
        // The entry does not fit: it opens the next page, under the list's label again.
        if (!erster)
            grenzen.push_back(i);
        out.SetVertical(out.HeaderBottom());
        listenLabelSetzen(ASdb);
        beitragZeileDrucken(ASdb, i + 1, AListe[i], 0);
    }
    grenzen.push_back(AListe.size());
    // Undoes the measuring's movement and clears the pending label, so the caller prints the first
    // page from where the measuring began.
    out.SetVertical(anfang);
    ASdb.Label({});
    return grenzen;
}

} // namespace sds::anhang
