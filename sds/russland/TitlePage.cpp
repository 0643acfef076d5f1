#include "sds/russland/TitlePage.h"

#include "layout/IOutput.h"
#include "productdata/LocalSupplier.h"
#include "productdata/TAnschriftDatensatz.h"
#include "sds/SdbPhrases.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt2/KennzAbschnitt2.h"
#include "sds/russland/GemeinsameSchritte.h"

#include <string>

namespace sds::russland {
namespace {

using K = productdata::TKundenStammdaten;

constexpr int kTitel = 1189;
constexpr int kIdentifikation = 608;
constexpr int kZolltarif = 1049;
constexpr int kGefahrenmerkmale = 303;
constexpr int kSignalwort = 1193;
constexpr int kGefahrenhinweise = 565;
constexpr int kAusfuehrlich = 311;
constexpr int kKomponenten = 313;
constexpr int kAntragsteller = 314;
constexpr int kAntragstellerArt = 315;
constexpr int kNotruf = 807;
constexpr int kLeiter = 316;
// Room for the hand-written signature of the applicant's head.
constexpr std::string_view kUnterschriftLinie = "________________________________";

// A block heading of the title page: bold, on a line of its own. The title page is a form, not a
// chapter: its headings stay out of the sheet's outline.
void blockTitelDrucken(TSdbOutput& ASdb, int APhrase)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    ASdb.Label({});
    out.TextLeft(out.Tabs().tabLinks, ASdb.Phrase(APhrase), out.FontInhaltFett());
    out.VerticalSpace(out.InhaltHeight() + einMm(ASdb));
}

void titelDrucken(TSdbOutput& ASdb)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    out.TextCenter((tabs.tabLinks + tabs.tabRechts) / 2, ASdb.Phrase(kTitel), out.FontKapitel());
    out.VerticalSpace(out.KapitelHeight());
    ASdb.RunterMm(4);
}

void identifikationDrucken(TSdbOutput& ASdb)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const K& daten = ASdb.KundenDaten();
    blockTitelDrucken(ASdb, kIdentifikation);
    produktidentifikatorZeilen(ASdb);
    ASdb.Label({});
    if (layout::IOutput::IstXmlTabellenText(daten.SonstigesProdukt)) {
        const layout::TabPositionen& tabs = out.Tabs();
        out.XmlTabelle(tabs.tabLinks, out.FontFeld(), tabs.tabLinks, out.FontInhaltFett(),
                       out.FontInhalt(), out.FontInhalt(), tabs.tabRechts, daten.SonstigesProdukt,
                       layout::IOutput::TranspPen, layout::IOutput::TranspBrush, -1, -1);
    } else if (!daten.SonstigesProdukt.empty()) {
        // The lines name their own codes ("OKPD 2 code: ..."): they run from the margin.
        ASdb.RunterMm(1);
        ASdb.FeldZeile(daten.SonstigesProdukt, {.inhaltAb = out.Tabs().tabLinks});
    }
    ASdb.Label(mitDoppelpunkt(ASdb, kZolltarif));
    ASdb.FeldZeile(daten.Zolltarifnr);
    ASdb.RunterMm(3);
}

void gefahrenDrucken(TSdbOutput& ASdb)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    const K& daten = ASdb.KundenDaten();
    blockTitelDrucken(ASdb, kGefahrenmerkmale);
    if (const int satz = sonderproduktSatz(daten.ProduktArt); satz != 0) {
        ASdb.FeldZeile(ASdb.Phrase(satz));
    } else if (daten.GhsMoeglich) {
        ASdb.GhsSymboleDrucken({}, tabs.tab50, ASdb.Optionen().SymbolScaleSDS, kKennzAbschnitt2);
        ASdb.Label(mitDoppelpunkt(ASdb, kSignalwort));
        ASdb.FeldZeile(daten.GhsSignalwort, {.inhaltFont = out.FontInhaltFett()});
        ASdb.KennzeichnungenDrucken(mitDoppelpunkt(ASdb, kGefahrenhinweise), "%s", 0, false,
                                    100000, false, kKennzAbschnitt2, daten.GhsHSaetze);
    }
    ASdb.Label({});
    ASdb.FeldZeile(ASdb.Phrase(kAusfuehrlich));
    ASdb.RunterMm(3);
}

void komponentenDrucken(TSdbOutput& ASdb)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    const std::string& grenzwerte = ASdb.KundenDaten().GrenzwerteAlle;
    blockTitelDrucken(ASdb, kKomponenten);
    if (!layout::IOutput::IstXmlTabellenText(grenzwerte)) {
        ASdb.FeldZeile(grenzwerte.empty() ? ASdb.Phrase(kKeineDaten) : grenzwerte);
    } else {
        out.XmlTabelle(tabs.tabLinks, out.FontFeld(), tabs.tabLinks, out.FontInhaltFett(),
                       out.FontInhalt(), out.FontInhalt(), tabs.tabRechts, grenzwerte,
                       layout::IOutput::NoPen, layout::IOutput::TranspBrush, -1, -1);
    }
    ASdb.RunterMm(3);
}

// The applicant is the record's second address; a record without one names its supplier, the
// company of the sheet's address record.
std::string antragsteller(const TSdbOutput& ASdb)
{
    if (const auto supplier = productdata::findLocalSupplier(ASdb.KundenDaten()))
        return std::string(supplier->address);
    const productdata::TAnschriftDatensatz* anschrift = ASdb.KundenAnschrift();
    if (anschrift == nullptr)
        return {};
    const productdata::TAnschriftRecord& firma = anschrift->AnschriftDaten();
    return firma.Ort1.empty() ? firma.Name1 : firma.Name1 + ", " + firma.Ort1;
}

void antragstellerDrucken(TSdbOutput& ASdb)
{
    const K& daten = ASdb.KundenDaten();
    blockTitelDrucken(ASdb, kAntragsteller);
    ASdb.FeldZeile(antragsteller(ASdb));
    const auto supplier = productdata::findLocalSupplier(daten);
    const int art = supplier ? supplier->phrase : 0;
    if (art != 0) {
        ASdb.Label(mitDoppelpunkt(ASdb, kAntragstellerArt));
        ASdb.FeldZeile(ASdb.Phrase(art));
    }
    ASdb.Label(mitDoppelpunkt(ASdb, kNotruf));
    ASdb.FeldZeile(daten.Notfallauskunft);
    ASdb.RunterMm(6);
    ASdb.Label(mitDoppelpunkt(ASdb, kLeiter));
    ASdb.FeldZeile(kUnterschriftLinie);
}

} // namespace

void titlePageDrucken(TSdbOutput& ASdb)
{
    titelDrucken(ASdb);
    identifikationDrucken(ASdb);
    gefahrenDrucken(ASdb);
    komponentenDrucken(ASdb);
    antragstellerDrucken(ASdb);
}

} // namespace sds::russland
