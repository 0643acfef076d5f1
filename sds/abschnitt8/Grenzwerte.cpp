#include "sds/abschnitt8/Grenzwerte.h"

#include "core/Logging.h"
#include "layout/TOutput.h"
#include "sds/Laendertore.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt6/KapitelNachTor.h"

#include <cassert>
#include <chrono>
#include <cmath>
#include <string>

namespace sds {
namespace {

constexpr std::string_view kGrundlage2014 =
    "Podstawa polskich limitów: Rozporządzenie Ministra Pracy i Polityki Społecznej z dnia "
    "6.06.2014 r. w sprawie najwyższych dopuszczalnych stężeń i natężeń czynników szkodliwych "
    "dla zdrowia w środowisku Pracy (Dz. U. z 2014 r. poz. 817 z późn. zm.).";
constexpr std::string_view kGrundlage2018 =
    "Podstawa polskich limitów: Rozporządzenie Ministra Rodziny, Pracy i Polityki Społecznej z "
    "dnia 12 czerwca 2018 r. w sprawie najwyższych dopuszczalnych stężeń i natężeń czynników "
    "szkodliwych dla zdrowia w środowisku pracy (Dz.U. 2018 poz. 1286 z późniejszymi "
    "zmianami).";

// The formats that word chapter 8 by the country gates.
constexpr std::string_view kNachTorFormate = "BCGSVal";

int nachTorKapitel(TSdbOutput& ASdb)
{
    if (const int tor = torPhrase(ASdb, {.au = 597, .za = 1327, .nz = 597}); tor != 0)
        return tor;
    return ASdb.FormatIn("Ca") ? 597 : 1110;
}

// A full-width line in the field font, with the given space after it.
void breiteZeile(TSdbOutput& ASdb, std::string_view AText, int AAbstand)
{
    layout::TOutput& out = *ASdb.Ausgabe();
    ASdb.FeldZeile(AText, {.labelFont = out.FontFeld(),
                           .inhaltFont = out.FontFeld(),
                           .inhaltAb = out.Tabs().tabLinks,
                           .abstand = AAbstand});
}

int einMm(TSdbOutput& ASdb)
{
    return static_cast<int>(std::lround(ASdb.Ausgabe()->RealPixelsPerMmY()));
}

int stueckVon(TSdbPar AKind, TSdbPar AErstes)
{
    return static_cast<int>(AKind) - static_cast<int>(AErstes) + 1;
}

} // namespace

Abschnitt8Kopf abschnitt8Kopf(TSdbOutput& ASdb)
{
    const std::string kontrolle = ASdb.Phrase(1257);
    if (ASdb.FormatIn("0235grtu"))
        return {1031, "8.1 " + kontrolle, true};
    if (ASdb.FormatIn("U"))
        return {1255, "8.1 " + kontrolle, true};
    if (ASdb.FormatIn(kNachTorFormate))
        return {nachTorKapitel(ASdb), kontrolle, false};
    if (ASdb.FormatIn("e"))
        return {1031, kontrolle, false};
    if (ASdb.FormatIn("T"))
        return {0, kontrolle, false};
    if (ASdb.FormatIn("K"))
        return {1110, ASdb.Phrase(732) + kontrolle, false};
    if (ASdb.ErstesHauptlandIst("BR"))
        return {1088, kontrolle, false};
    if (ASdb.FormatIn("A"))
        return {1088, ASdb.Phrase(545), false};
    if (ASdb.FormatIn("M"))
        return {1031, kontrolle, false};
    return {1088, ASdb.Phrase(1096), false};
}

std::string_view polnischeGrundlage(TSdbOutput& ASdb)
{
    using namespace std::chrono;
    return ASdb.BearbeitetAb(2021y / September / 1d) ? kGrundlage2018 : kGrundlage2014;
}

void grenzwertStueck(TSdbOutput& ASdb, Tabellenstuecke& AStuecke, int AStueck,
                     std::string_view AText, std::string_view ATabelle)
{
    layout::TOutput& out = *ASdb.Ausgabe();
    const bool letztes = AStueck == AStuecke.stuecke();
    AStuecke.stueckDrucken(AStueck, ASdb.LayoutDurchlauf(), [&](int abZeile, int bisZeile) {
        // Limit values delivered as plain text rather than as a table are not lost.
        if (!layout::TOutput::IstXmlTabellenText(AText)) {
            ASdb.FeldZeile(AText);
            return 0;
        }
        const layout::TabPositionen& tabs = out.Tabs();
        const int naechste =
            out.XmlTabelle(tabs.tabLinks, out.FontFeld(), tabs.tabLinks, out.FontInhaltFett(),
                           out.FontInhalt(), out.FontInhalt(), tabs.tabRechts, AText,
                           layout::TOutput::NoPen, layout::TOutput::TranspBrush, abZeile, bisZeile);
        if (letztes && ASdb.LayoutDurchlauf() && out.NeueSeite()) {
            core::logEntry(core::TMessageId::msgError,
                           "safety data sheet of product " + ASdb.KundenDaten().Kennung + ": " +
                               std::string(ATabelle) + " needs more than " +
                               std::to_string(AStuecke.stuecke()) + " pieces; its rows from " +
                               std::to_string(naechste) + " on are left out");
        }
        return naechste;
    });
}

void grenztab0Drucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    if (!ASdb.FormatIn("BGSTVel"))
        return;
    kapitelSetzen(ASdb, AKind, ASdb.Phrase(ASdb.HauptlandIst("AR") ? 1031 : 1110));
}

void grenztabDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    const int stueck = stueckVon(AKind, TSdbPar::spGrenztab1);
    assert(stueck >= 1 && stueck <= ASdb.Tabellen().Tab8.stuecke() && "a piece of the limit-value table");
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    if (stueck == 1) {
        layout::TOutput& out = *ASdb.Ausgabe();
        const Abschnitt8Kopf kopf = abschnitt8Kopf(ASdb);
        if (kopf.kapitel != 0)
            kapitelSetzen(ASdb, AKind, ASdb.Phrase(kopf.kapitel));
        if (kopf.anhangSatz && daten.ExpoVerweisAllgemein == "J")
            breiteZeile(ASdb, ASdb.Phrase(1287), einMm(ASdb));
        out.SetSection(kopf.section);
        ASdb.Label(ASdb.Phrase(393) + ":");
    }
    grenzwertStueck(ASdb, ASdb.Tabellen().Tab8, stueck, daten.GrenzwerteAlle,
                    "the table of occupational limit values");
    if (stueck < ASdb.Tabellen().Tab8.stuecke())
        return;
    if (!daten.GrenzwerteAlle.empty() && ASdb.HauptlandIst("PL")) {
        ASdb.Label({});
        breiteZeile(ASdb, polnischeGrundlage(ASdb), 0);
    }
    ASdb.AbstandFeld();
}

void bioGrenzDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    const int stueck = stueckVon(AKind, TSdbPar::spBioGrenz1);
    assert(stueck >= 1 && stueck <= ASdb.Tabellen().Tab8Bio.stuecke() && "a piece of the biological table");
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    if (stueck == 1) {
        if (torOffen(ASdb, Laendertor::AU))
            ASdb.Ausgabe()->SetSection(ASdb.Phrase(454));
        ASdb.Label(ASdb.Phrase(451) + ":");
    }
    grenzwertStueck(ASdb, ASdb.Tabellen().Tab8Bio, stueck, daten.GrenzwerteBiolog,
                    "the table of biological limit values");
    if (stueck < ASdb.Tabellen().Tab8Bio.stuecke())
        return;
    ASdb.Label(ASdb.Phrase(1099));
    ASdb.FeldZeile(daten.GrenzwertSonst);
    ASdb.AbstandFeld();
}

} // namespace sds
