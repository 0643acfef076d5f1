#include "sds/abschnitt2/Einstufung.h"

#include "layout/Colours.h"
#include "layout/IOutput.h"
#include "sds/SdbTyp.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt2/Abschnitt2Kapitel.h"
#include "sds/abschnitt2/KennzAbschnitt2.h"
#include "sds/abschnitt2/TabelleOderText.h"

#include <chrono>
#include <string>
#include <string_view>

namespace sds {
namespace {

using namespace std::chrono;


// Products outside the hazardous-substance rules and the sentence that says so.
struct Produktart {
    char art;
    int phrase;
};
constexpr Produktart kNichtEinstufungspflichtig[] = {
    {'e', 832}, // article
    {'k', 833}, // cosmetic product
    {'r', 831}, // medicinal product
};

int nichtEinstufungspflichtPhrase(char AProduktArt)
{
    for (const Produktart& p : kNichtEinstufungspflichtig) {
        if (p.art == AProduktArt)
            return p.phrase;
    }
    return 0;
}

// The subsection above the classification; the first rule that matches counts. A rule names
// format codes or a main country (an empty field matches every sheet); phrase 0 sets none.
struct Unterabschnitt {
    std::string_view formate;
    std::string_view land;
    int phrase;
};
constexpr int kClpUnterabschnitt = 509;
// The Chinese sheet classifies under the national GB 30000 series, not under the EU regulation.
constexpr int kGbUnterabschnitt = 1348;
// The British sheet classifies under the regulation as retained in GB law (GB CLP).
constexpr int kGbClpUnterabschnitt = 178;
constexpr Unterabschnitt kUnterabschnitte[] = {
    {"", "TR", 512},
    {"GKSTVelu", "", 510},
    {"B", "", 510},
    {"", "BR", 510},
    {"CMa", "", 0},
    {"Z", "", kGbUnterabschnitt},
    {"g", "", kGbClpUnterabschnitt},
    {"", "", kClpUnterabschnitt},
};

int unterabschnittPhrase(const TSdbOutput& ASdb)
{
    for (const Unterabschnitt& u : kUnterabschnitte) {
        if ((u.formate.empty() || ASdb.FormatIn(u.formate)) &&
            (u.land.empty() || ASdb.HauptlandIst(u.land)))
            return u.phrase;
    }
    return 0;
}

// The pictograms and the signal word that the formats outside the EU family with a CLP
// classification print above it. The Chinese sheet shows them once, among its label elements.
void clpSymboleUndSignalwortDrucken(TSdbOutput& ASdb)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    if (ASdb.Optionen().AllTitles == 1)
        out.TextLeft(tabs.tabLinks, ASdb.Phrase(569), out.FontFeld());
    ASdb.GhsSymboleDrucken({}, tabs.tab50, ASdb.Optionen().SymbolScaleSDS, kKennzAbschnitt2);
    ASdb.FeldZeile(ASdb.KundenDaten().GhsSignalwort,
                   {.inhaltFont = out.FontInhaltFett(), .inhaltAb = tabs.tabLinks});
}

void ghsEinstufungDrucken(TSdbOutput& ASdb)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    const int unterabschnitt = unterabschnittPhrase(ASdb);
    if (unterabschnitt != 0) {
        out.SetSubSection(ASdb.Phrase(unterabschnitt));
        out.Ueberschrift();
    }
    if ((unterabschnitt == kClpUnterabschnitt || unterabschnitt == kGbUnterabschnitt) &&
        !ASdb.FormatIn("0235MUgrtuZ"))
        clpSymboleUndSignalwortDrucken(ASdb);
    if (daten.EinstufungGhs.empty()) {
        ASdb.FeldZeile(ASdb.Phrase(nichtEingestuftPhrase(ASdb)));
        return;
    }
    const layout::TabPositionen& tabs = out.Tabs();
    tabelleOderTextDrucken(ASdb, daten.EinstufungGhs,
                           ASdb.FormatIn("e") ? tabs.tab50 : tabs.tabLinks,
                           layout::IOutput::TranspPen);
}

// The endocrine-disrupting properties of the product: its own statement in section 2, else
// the statements of sections 11.2 and 12.6 (the second when it says more than the first).
std::string endokrineEigenschaften(const productdata::TKundenStammdaten& daten)
{
    if (!daten.EndokrineEigProdukt.empty())
        return daten.EndokrineEigProdukt;
    if (daten.UmweltEndokrin.empty() || daten.UmweltEndokrin == daten.ToxizitaetEndokrin)
        return daten.ToxizitaetEndokrin;
    if (daten.ToxizitaetEndokrin.empty())
        return daten.UmweltEndokrin;
    return daten.ToxizitaetEndokrin + "\n" + daten.UmweltEndokrin;
}

// The block of PBT/vPvB results, from December 2022 together with the endocrine properties,
// each under its own label.
void pbtDrucken(TSdbOutput& ASdb)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    if (!ASdb.BearbeitetAb(2022y / December / 1d) || ASdb.FormatIn("t")) {
        ASdb.Label(ASdb.Phrase(528) + ":");
        ASdb.FeldZeile(daten.PBTvPvB);
        return;
    }
    const auto oderKeineDaten = [&](const std::string& text) {
        return text.empty() ? ASdb.Phrase(708) : text;
    };
    ASdb.Label(ASdb.Phrase(900) + ":");
    if (!daten.EndokrineEigRohstoffe.empty()) {
        const TSdbOutput::FeldStil ganzeBreite{.inhaltAb = out.Tabs().tabLinks};
        ASdb.FeldZeile(endokrineEigenschaften(daten), ganzeBreite);
        tabelleOderTextDrucken(ASdb, daten.EndokrineEigRohstoffe, out.Tabs().tabLinks,
                               layout::IOutput::NoPen);
    } else {
        ASdb.FeldZeile(oderKeineDaten(endokrineEigenschaften(daten)));
    }
    ASdb.Label(ASdb.Phrase(528) + ":");
    ASdb.FeldZeile(oderKeineDaten(daten.PBTvPvB));
}

// Whether 2.3 gives the PBT block. The EU family always does; the other formats that know the
// block do for records edited before 4 September 2025, whose own text of other hazards leaves
// the PBT and endocrine results to it. Every other sheet gives it for a record without a text of
// other hazards that holds those results, so that 2.3 says what the record holds rather than "No
// data available" over filled fields.
bool pbtGedruckt(TSdbOutput& ASdb)
{
    if (ASdb.FormatIn("0235"))
        return true;
    if (ASdb.FormatIn("AMTUVagrtu") && !ASdb.BearbeitetAb(2025y / September / 4d))
        return true;
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    return daten.ToxizitaetMensch.empty() && daten.ToxizitaetMenschEu.empty() &&
           (!daten.PBTvPvB.empty() || !endokrineEigenschaften(daten).empty());
}

} // namespace

int nichtEingestuftPhrase(const TSdbOutput& ASdb)
{
    if (!ASdb.KundenDaten().IstZubereitung)
        return 801;
    if (ASdb.FormatIn("AMa"))
        return 800;
    if (ASdb.ErstesHauptlandIst("PL") && ASdb.Magic('P'))
        return 578;
    return 799;
}

void einstufungGhsDrucken(TSdbOutput& ASdb, TSdbPar)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    out.SetChapter(abschnitt2Kapitel(ASdb));
    const std::string einstufung = ASdb.Phrase(507);
    out.SetSection(ASdb.FormatIn("K") ? ASdb.Phrase(732) + einstufung : einstufung);
    if (!ASdb.EinHauptlandIst("JP"))
        return;
    const std::string pdscl = ASdb.JpPdsclText();
    if (pdscl.empty())
        return;
    out.SetSubSection(ASdb.Phrase(819));
    out.Ueberschrift();
    out.TextFgColor(layout::kRed);
    out.TextLeft(out.Tabs().tab50, pdscl, out.FontKapitel());
    out.TextFgColor(layout::kBlack);
    out.VerticalSpace(out.KapitelHeight());
}

void einstufungDrucken(TSdbOutput& ASdb, TSdbPar)
{
    if (!ASdb.FormatIn(kEuLayoutFormatsWithUkraine)) {
        ASdb.Ausgabe()->SetChapter(ASdb.Phrase(1050));
        ASdb.Ausgabe()->SetSection(ASdb.Phrase(508));
    }
    ASdb.AbstandFeld();
}

void einstufungGhsSymboleDrucken(TSdbOutput& ASdb, TSdbPar)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    if (ASdb.FormatIn(kEuLayoutFormats)) {
        out.SetChapter(ASdb.Phrase(1025));
        out.SetSection("2.1 " + ASdb.Phrase(507));
    } else if (ASdb.FormatIn("U")) {
        out.SetChapter(ASdb.Phrase(1249));
        out.SetSection("2.1 " + ASdb.Phrase(507));
    }
    ASdb.Switches().hatEK = false;
    if (const int satz = nichtEinstufungspflichtPhrase(daten.ProduktArt); satz != 0) {
        const layout::TabPositionen& tabs = out.Tabs();
        out.MultilineLeft(tabs.tab50, out.FontFeld(), tabs.tab50, out.FontInhalt(), tabs.tabRechts,
                          ASdb.Phrase(satz), 0);
        ASdb.AbstandFeld();
        return;
    }
    ASdb.Switches().hatEK = true;
    if (daten.GhsMoeglich)
        ghsEinstufungDrucken(ASdb);
    if (!daten.ToxizitaetMenschGhs.empty()) {
        ASdb.RunterMm(1);
        ASdb.Label(ASdb.Phrase(1331));
        ASdb.FeldZeile(daten.ToxizitaetMenschGhs);
    }
    ASdb.AbstandFeld();
}

void einstufungSonstDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    const std::string sonstige = ASdb.Phrase(1199);
    ASdb.Ausgabe()->SetSection(ASdb.FormatIn(kEuLayoutFormatsWithUkraine) ? "2.3 " + sonstige
                                                                          : sonstige);
    ASdb.Label({});
    ASdb.FeldZeile(daten.ToxizitaetMensch);
    ASdb.RunterMm(1);
    ASdb.Label(ASdb.Phrase(1331));
    ASdb.FeldZeile(daten.ToxizitaetMenschEu);
    ASdb.RunterMm(1);
    if (pbtGedruckt(ASdb))
        pbtDrucken(ASdb);
    ASdb.AbstandFeld();
}

} // namespace sds
