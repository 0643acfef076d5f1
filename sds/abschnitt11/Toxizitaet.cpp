#include "sds/abschnitt11/Abschnitt11.h"

#include "layout/IOutput.h"
#include "layout/Rundung.h"
#include "productdata/TKundenStammdaten.h"
#include "sds/PiecedTables.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt11/HazardClasses.h"

#include <cassert>
#include <string>

namespace sds::abschnitt11 {
namespace {

using Feld = std::string productdata::TKundenStammdaten::*;
using K = productdata::TKundenStammdaten;

struct Expositionsweg {
    TSdbPar kind;
    int phrase;
    Feld feld;
};

constexpr Expositionsweg kWege[] = {
    {TSdbPar::spToxAtem, 1059, &K::ToxizitaetEinatmen},
    {TSdbPar::spToxSchluck, 1061, &K::ToxizitaetVerschlucken},
    {TSdbPar::spToxHaut, 1060, &K::ToxizitaetHautkontakt},
    {TSdbPar::spToxAugen, 1058, &K::ToxizitaetAugenkontakt},
};

// The numbered formats of the EU family, Great Britain, Turkey and Ukraine.
constexpr std::string_view kNummeriertSymptome = "0235Ugt";

// The EU 2020 formats give the endocrine properties a subsection 11.2 of their own.
constexpr std::string_view kEu2020 = "23U";

} // namespace

int tabelleDrucken(TSdbOutput& ASdb, std::string_view AText, int abZeile, int bisZeile)
{
    if (!layout::IOutput::IstXmlTabellenText(AText)) {
        ASdb.FeldZeile(AText);
        return 0;
    }
    layout::IOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    return out.XmlTabelle(tabs.tabLinks, out.FontFeld(), tabs.tab50, out.FontInhaltFett(),
                          out.FontInhalt(), out.FontInhalt(), tabs.tabRechts, AText,
                          layout::IOutput::TranspPen, layout::IOutput::TranspBrush, abZeile,
                          bisZeile);
}

void toxAkutDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    if (tablePieceNumber(ASdb, AKind) == 1) {
        ASdb.Label(ASdb.Phrase(882));
        // The sheets that give every hazard class state the class under the label, above the
        // tests it rests on.
        if (akuteToxizitaetBeiTabelle(ASdb))
            hazardClassResultDrucken(ASdb, HazardClass::acuteToxicity);
    }
    // A table that does not fit the rest of the page moves to the next one whole with its
    // label; one longer than a page breaks and goes on in the further pieces a long table gets.
    const TablePiece stueck = printTablePiece(ASdb, AKind, [&](int abZeile, int bisZeile) {
        return tabelleDrucken(ASdb, ASdb.KundenDaten().Toxtests, abZeile, bisZeile);
    });
    if (stueck.last())
        ASdb.AbstandMm(1);
}

void toxWirkungenDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const auto& daten = ASdb.KundenDaten();
    ASdb.Label(ASdb.Phrase(1232) + ":");
    ASdb.FeldZeile(daten.ToxEinleitung,
                   {.abstand = layout::rundeGerade(ASdb.Ausgabe()->RealPixelsPerMmY())});
    ASdb.FeldZeile(daten.ToxEinstufungen);
    ASdb.AbstandMm(1);
}

void expositionswegDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    for (const Expositionsweg& weg : kWege) {
        if (weg.kind != AKind)
            continue;
        ASdb.Label(ASdb.Phrase(weg.phrase));
        ASdb.FeldZeile(ASdb.KundenDaten().*weg.feld);
        ASdb.AbstandMm(1);
        return;
    }
    assert(false && "a route of exposure");
}

void leeresLabelDrucken(TSdbOutput& ASdb, TSdbPar)
{
    // The label of these kinds ("Respiratory or skin sensitisation:", "Specific target organ
    // toxicity:") has no text of its own to go with. Left pending it would stand in front of
    // whatever text the format's order prints next, in another paragraph and on another
    // subject, so the paragraph ends with no label pending.
    ASdb.Label("");
    ASdb.AbstandMm(1);
}

void toxSymptomeDrucken(TSdbOutput& ASdb, TSdbPar)
{
    // The numbered sheets give the symptoms as an item of 11.1 with its label, as the items
    // before them.
    if (ASdb.FormatIn(kNummeriertSymptome)) {
        ASdb.Label(ASdb.Phrase(1217) + ":");
    } else {
        ASdb.Ausgabe()->SetSubSection(ASdb.Phrase(1217));
        ASdb.Label("");
    }
    ASdb.FeldZeile(ASdb.KundenDaten().Symptome);
    ASdb.AbstandMm(1);
}

void cmrDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const auto& daten = ASdb.KundenDaten();
    ASdb.Label(ASdb.Phrase(888) + ":");
    const bool zubereitung = daten.IstZubereitung && !daten.CMRText.empty();
    if (zubereitung)
        ASdb.FeldZeile(daten.CMRText);
    // Under the one label the GHS assessment follows only where it says something else.
    if (daten.GhsMoeglich && !(zubereitung && daten.CMRTextGhs == daten.CMRText))
        ASdb.FeldZeile(daten.CMRTextGhs);
    ASdb.AbstandMm(1);
}

void sonstToxDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const auto& daten = ASdb.KundenDaten();
    if (ASdb.FormatIn(kEu2020)) {
        ASdb.Ausgabe()->SetSection("11.2 " + ASdb.Phrase(881));
        ASdb.Label(ASdb.Phrase(880) + ":");
        ASdb.FeldZeile(daten.ToxizitaetEndokrin);
        ASdb.AbstandMm(1);
        const bool nichtsWeiter =
            daten.ToxizitaetSonstMit.empty() && daten.ToxizitaetSonstOhne.empty() &&
            daten.ToxizitaetSonstRohstoffe.empty() && daten.ToxizitaetBemerkungen.empty();
        if (nichtsWeiter) {
            ASdb.Label(ASdb.Phrase(893));
            ASdb.FeldZeile(ASdb.Phrase(708));
            return;
        }
    }
    ASdb.Label(ASdb.Phrase(893));
    ASdb.FeldZeile(daten.ToxizitaetSonstMit);
    ASdb.FeldZeile(daten.ToxizitaetSonstOhne);
    ASdb.AbstandMm(1);
}

void toxBemerkungDrucken(TSdbOutput& ASdb, TSdbPar)
{
    ASdb.Ausgabe()->SetSubSection(ASdb.Phrase(883));
    ASdb.Label("");
    ASdb.FeldZeile(ASdb.KundenDaten().ToxizitaetBemerkungen);
    ASdb.AbstandFeld();
}

} // namespace sds::abschnitt11
