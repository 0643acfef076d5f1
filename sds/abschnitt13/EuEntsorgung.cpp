#include "sds/abschnitt13/Abschnitt13.h"

#include "layout/IOutput.h"
#include "sds/TSdbOutput.h"

#include <string>

namespace sds::abschnitt13 {

void abfallschluesselDrucken(TSdbOutput& ASdb, const std::string& ASchluessel,
                             const std::string& ABezeichnung)
{
    if (ASchluessel.empty())
        return;
    if (ABezeichnung.empty()) {
        ASdb.FeldZeile(ASchluessel);
        return;
    }
    layout::IOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    out.Ueberschrift();
    out.TitleLeft(tabs.tabLinks, out.FontFeld(), tabs.tab50, out.FontInhalt());
    ASdb.Label(ASchluessel + " =");
    out.MultilineLeft(tabs.tab50, out.FontInhalt(), tabs.tab70, out.FontInhalt(), tabs.tabRechts,
                      ABezeichnung, 0);
}

namespace {

void euAbfallSnP(TSdbOutput& ASdb, int AKapitel)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    out.SetChapter(ASdb.Phrase(AKapitel));
    out.SetSection("13.1 " + ASdb.Phrase(1281));
    out.SetSubSection(ASdb.Phrase(919));
    ASdb.Label(ASdb.Phrase(341) + ":");
    const auto& daten = ASdb.KundenDaten();
    abfallschluesselDrucken(ASdb, daten.AbfallSnProduktEU, daten.AbfallBezProduktEU);
}

} // namespace

void euAbfallSnPDrucken(TSdbOutput& ASdb, TSdbPar)
{
    euAbfallSnP(ASdb, 1021);
}

void uaAbfallSnPDrucken(TSdbOutput& ASdb, TSdbPar)
{
    euAbfallSnP(ASdb, 1245);
}

void euAbfallSnVDrucken(TSdbOutput& ASdb, TSdbPar)
{
    ASdb.Ausgabe()->SetSubSection(ASdb.Phrase(922));
    ASdb.Label(ASdb.Phrase(341) + ":");
    const auto& daten = ASdb.KundenDaten();
    abfallschluesselDrucken(ASdb, daten.AbfallSnVerpackungEU, daten.AbfallBezVerpackungEU);
}

void euAbfallVerpackungDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const auto& daten = ASdb.KundenDaten();
    if (daten.EntsorgungVerpackung.empty())
        return;
    // A package with a waste code has its subsection above the code already; the
    // recommendation then follows the code rather than being left out.
    if (daten.AbfallSnVerpackungEU.empty())
        ASdb.Ausgabe()->SetSubSection(ASdb.Phrase(922));
    ASdb.Label(ASdb.Phrase(918));
    ASdb.FeldZeile(daten.EntsorgungVerpackung);
    // The record has no cleansing agent to go under "Recommended cleansing agent:": the label
    // ends with this paragraph, so it never heads a text of the paragraphs after it.
    ASdb.Label({});
    ASdb.AbstandFeld();
}

} // namespace sds::abschnitt13
