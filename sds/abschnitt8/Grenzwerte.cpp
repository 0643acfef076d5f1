/*
 * Prints the limit values of section 8. The first piece of the occupational table opens the
 * section with the chapter, section and label from abschnitt8Kopf, and both the occupational and
 * the biological tables are printed in pieces through printTablePiece. Only the first piece of a
 * table prints its heading and label, and only the piece whose result reports last() adds the
 * closing text. That text is the Polish legal basis after the occupational limits and the further
 * information after the biological ones.
 */
#include "sds/abschnitt8/Grenzwerte.h"

#include "layout/IOutput.h"
#include "sds/DeviceMillimetre.h"
#include "sds/Laendertore.h"
#include "sds/PiecedTables.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt6/KapitelNachTor.h"

#include <chrono>
#include <cmath>
#include <string>

namespace sds {
namespace {

// The two texts polnischeGrundlage chooses between by the record's edit date.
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
constexpr std::string_view kGrenzwerteNachTorFormate = "BCGSVal";

// A nonzero phrase from torPhrase for the AU, ZA or NZ gate wins; on 0, a format in "Ca" gets 597
// and every other format 1110.
int grenzwerteNachTorKapitel(TSdbOutput& ASdb)
{
    if (const int tor = torPhrase(ASdb, {.au = 597, .za = 1327, .nz = 597}); tor != 0)
        return tor;
    return ASdb.FormatIn("Ca") ? 597 : 1110;
}

// A full-width line in the field font, with the given space after it.
void breiteZeile(TSdbOutput& ASdb, std::string_view AText, int AAbstand)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    ASdb.FeldZeile(AText, {.labelFont = out.FontFeld(),
                           .inhaltFont = out.FontFeld(),
                           .inhaltAb = out.Tabs().tabLinks,
                           .abstand = AAbstand});
}

} // namespace

// The first matching test wins, so order matters. Only the first two branches number the section
// with "8.1 " and allow the annex sentence. Formats in "T" return chapter 0 and keep the chapter
// spGrenztab0 set, and formats in "K" get phrase 732 put before the control-parameter phrase.
Abschnitt8Kopf abschnitt8Kopf(TSdbOutput& ASdb)
{
    const std::string kontrolle = ASdb.Phrase(1257);
    if (ASdb.FormatIn("0235grtu"))
        return {1031, "8.1 " + kontrolle, true};
    if (ASdb.FormatIn("U"))
        return {1255, "8.1 " + kontrolle, true};
    if (ASdb.FormatIn(kGrenzwerteNachTorFormate))
        return {grenzwerteNachTorKapitel(ASdb), kontrolle, false};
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
    // Records edited on or after the cut-off get the newer basis, earlier ones the older.
    return ASdb.BearbeitetAb(2021y / September / 1d) ? kGrundlage2018 : kGrundlage2014;
}

TablePiece grenzwertStueck(TSdbOutput& ASdb, TSdbPar AKind, std::string_view AText)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    // printTablePiece passes this piece's row range to the callback; a plain text ignores the
    // range, is printed whole as a field line and reports 0 instead of the table's result.
    return printTablePiece(ASdb, AKind, [&](int abZeile, int bisZeile) {
        // Limit values delivered as plain text rather than as a table are not lost.
        if (!layout::IOutput::IstXmlTabellenText(AText)) {
            ASdb.FeldZeile(AText);
            return 0;
        }
        const layout::TabPositionen& tabs = out.Tabs();
        return out.XmlTabelle(tabs.tabLinks, out.FontFeld(), tabs.tabLinks, out.FontInhaltFett(),
                              out.FontInhalt(), out.FontInhalt(), tabs.tabRechts, AText,
                              layout::IOutput::NoPen, layout::IOutput::TranspBrush, abZeile,
                              bisZeile);
    });
}

void grenztab0Drucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    // Only formats in "BGSTVel" open the chapter here; main country AR takes phrase 1031, the
    // others 1110.
    if (!ASdb.FormatIn("BGSTVel"))
        return;
    kapitelSetzen(ASdb, AKind, ASdb.Phrase(ASdb.HauptlandIst("AR") ? 1031 : 1110));
}

void grenztabDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    // The heading goes out with the first piece only, so a table split over several pieces is
    // opened once.
    if (tablePieceNumber(ASdb, AKind) == 1) {
        layout::IOutput& out = *ASdb.Ausgabe();
        const Abschnitt8Kopf kopf = abschnitt8Kopf(ASdb);
        if (kopf.kapitel != 0)
            kapitelSetzen(ASdb, AKind, ASdb.Phrase(kopf.kapitel));
        if (kopf.anhangSatz && daten.ExpoVerweisAllgemein == "J")
            breiteZeile(ASdb, ASdb.Phrase(1287), einMm(ASdb));
        out.SetSection(kopf.section);
        ASdb.Label(ASdb.Phrase(393) + ":");
    }
    // Every piece but the last ends here, so the Polish basis and the spacing follow the table
    // once.
    if (!grenzwertStueck(ASdb, AKind, daten.GrenzwerteAlle).last())
        return;
    // The basis is printed for a Polish main country only when there are limit values, after an
    // empty label.
    if (!daten.GrenzwerteAlle.empty() && ASdb.HauptlandIst("PL")) {
        ASdb.Label({});
        breiteZeile(ASdb, polnischeGrundlage(ASdb), 0);
    }
    ASdb.AbstandFeld();
}

void bioGrenzDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    if (tablePieceNumber(ASdb, AKind) == 1) {
        // The biological limits get their own section only when the AU gate is open; otherwise
        // they continue under the current one.
        if (torOffen(ASdb, Laendertor::AU))
            ASdb.Ausgabe()->SetSection(ASdb.Phrase(454));
        ASdb.Label(ASdb.Phrase(451) + ":");
    }
    if (!grenzwertStueck(ASdb, AKind, daten.GrenzwerteBiolog).last())
        return;
    ASdb.Label(ASdb.Phrase(1099));
    ASdb.FeldZeile(daten.GrenzwertSonst);
    ASdb.AbstandFeld();
}

} // namespace sds
