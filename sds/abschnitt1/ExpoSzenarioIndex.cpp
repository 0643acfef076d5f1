#include "sds/abschnitt1/ExpoSzenarioIndex.h"

#include "layout/IOutput.h"
#include "sds/TSdbOutput.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace sds {
namespace {

struct IndexGruppe {
    TSdbPar kind;
    int caption;
    bool productdata::TKundenExposzenario::*gilt; // the scenario belongs to the group
};

constexpr IndexGruppe kIndexGruppen[] = {
    {TSdbPar::spIdentVerwendungInd, 1290, &productdata::TKundenExposzenario::IstIndustriell},
    {TSdbPar::spIdentVerwendungGew, 1289, &productdata::TKundenExposzenario::IstGewerblich},
    {TSdbPar::spIdentVerwendungVerbr, 1295, &productdata::TKundenExposzenario::IstVerbraucher},
};

const IndexGruppe* findIndexGruppe(TSdbPar AKind)
{
    for (const IndexGruppe& gruppe : kIndexGruppen) {
        if (gruppe.kind == AKind)
            return &gruppe;
    }
    return nullptr;
}

} // namespace

int seitenverweisDrucken(TSdbOutput& ASdb, int ASeite)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    const std::string seite = ASdb.Phrase(723) + " " + std::to_string(ASeite);
    out.TextRight(tabs.tabRechts, seite, out.FontInhalt());
    const int luft = static_cast<int>(2 * out.RealPixelsPerMmX());
    return std::min(tabs.tab170, tabs.tabRechts - out.Breite(seite, out.FontInhalt()) - luft);
}

void ExpoSzenarioZeileDrucken(TSdbOutput& ASdb, const productdata::TKundenExposzenario& ASzenario,
                              int ASeite, std::string_view ACaption, bool& ACaptionGedruckt)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    // Pending headings first: the label and the caption belong below them.
    out.Ueberschrift();
    out.TitleLeft(tabs.tabLinks, out.FontFeld(), tabs.tab50, out.FontInhalt());
    if (!ACaptionGedruckt) {
        out.TextLeft(tabs.tab50, ACaption, out.FontInhaltFett());
        out.VerticalSpace(out.InhaltHeight());
        ACaptionGedruckt = true;
    }
    out.TextLeft(tabs.tab50, ASzenario.Nummer, out.FontInhalt());
    const int titelRechts = seitenverweisDrucken(ASdb, ASeite);
    const bool titel = out.MultilineLeft(tabs.tab60, out.FontInhalt(), tabs.tab60, out.FontInhalt(),
                                         titelRechts, ASzenario.Kurztitel, 0);
    if (!titel) {
        // The number and page stand on this line; the next index line starts below them.
        out.VerticalSpace(out.InhaltHeight());
        return;
    }
    if (ASdb.Optionen().CategoriesES.find('S') == std::string::npos)
        return;
    out.MultilineLeft(tabs.tab60, out.FontFeld(), tabs.tab60, out.FontFeld(), tabs.tab170,
                      ASzenario.KurzKategorien, 0);
    ASdb.RunterMm(1);
}

void expoSzenarioIndexDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    const IndexGruppe* gruppe = findIndexGruppe(AKind);
    assert(gruppe != nullptr && "the index prints the three use groups only");
    if (gruppe == nullptr)
        return;
    const std::string caption = ASdb.Phrase(gruppe->caption) + ":";
    bool captionGedruckt = false;
    const auto& szenarien = ASdb.KundenDaten().ExpoSzenarien;
    for (const int key : ASdb.Switches().ExpoOrder) {
        const auto szenario = szenarien.find(key);
        if (szenario == szenarien.end())
            continue;
        if (szenario->second.Drucken && szenario->second.*(gruppe->gilt))
            ExpoSzenarioZeileDrucken(ASdb, szenario->second, ASdb.ExpoSzenarioSeite(key),
                                     caption, captionGedruckt);
    }
    ASdb.AbstandMm(1);
}

} // namespace sds
