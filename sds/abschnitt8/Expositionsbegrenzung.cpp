/*
 * Prints the exposure-controls part of section 8 through TSdbOutput. It covers the section heading
 * picked by main country and format, the engineering controls, the personal protective equipment
 * one kind at a time, and the consumer and environmental controls. Most printers set a label with
 * ASdb.Label and then print the matching record field with ASdb.FeldZeile, closing with a field or
 * millimetre gap. The respiratory kind sets the protection heading for the entries that follow,
 * and American formats open a separate heading for eye protection instead.
 */
#include "sds/abschnitt8/Expositionsbegrenzung.h"

#include "layout/IOutput.h"
#include "sds/DeviceMillimetre.h"
#include "sds/Laendertore.h"
#include "sds/TSdbOutput.h"

#include <cmath>
#include <string>
#include <string_view>

namespace sds {
namespace {

// The formats that word the personal protection the American way: no heading before the
// respiratory protection, eye and face protection under its own heading.
constexpr std::string_view kAmerikanisch = "AM";

// A text over the full width in the content font, with the given space after it.
void breitDrucken(TSdbOutput& ASdb, std::string_view AText, int AAbstand)
{
    // Starting the content at the left tab instead of the content column lets the text take the
    // whole width; the options not named here keep their defaults.
    ASdb.FeldZeile(AText, {.inhaltAb = ASdb.Ausgabe()->Tabs().tabLinks, .abstand = AAbstand});
}

void feld(TSdbOutput& ASdb, const std::string& ALabel, std::string_view AText)
{
    ASdb.Label(ALabel);
    ASdb.FeldZeile(AText);
    ASdb.AbstandMm(1);
}

// Tests in order and stops at the first match. American formats get no heading here, a format in
// "t" gets phrase 1100 alone, and main country ID or a format in "Cae" gets phrase 1095 alone.
// Every other sheet gets section 1100 or 1095, chosen by "S", plus subsection 544.
void schutzAtemKopf(TSdbOutput& ASdb)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    if (ASdb.FormatIn(kAmerikanisch))
        return;
    if (ASdb.FormatIn("t")) {
        out.SetSection(ASdb.Phrase(1100));
        return;
    }
    if (ASdb.HauptlandIst("ID") || ASdb.FormatIn("Cae")) {
        out.SetSection(ASdb.Phrase(1095));
        return;
    }
    out.SetSection(ASdb.Phrase(ASdb.FormatIn("S") ? 1100 : 1095));
    out.SetSubSection(ASdb.Phrase(544));
}

} // namespace

// Each test returns at once, so earlier tests take precedence. A sheet whose main country is TR
// gets "8.2 " and phrase 1091 whatever its format, and an Australian main country is decided by
// its gate before the "Me", "S" and "Ca" formats are looked at. A sheet matching nothing gets
// phrase 1090.
std::string expositionSection(TSdbOutput& ASdb)
{
    if (ASdb.HauptlandIst("TR"))
        return "8.2 " + ASdb.Phrase(1091);
    if (ASdb.FormatIn("0235grt"))
        return "8.2 " + ASdb.Phrase(1090);
    if (ASdb.FormatIn("u"))
        return ASdb.Phrase(662);
    if (ASdb.FormatIn("U"))
        return "8.2 " + ASdb.Phrase(1091);
    if (ASdb.HauptlandIst("AU"))
        return ASdb.Phrase(torOffen(ASdb, Laendertor::AU) ? 1107 : 1108);
    if (ASdb.FormatIn("Me"))
        return ASdb.Phrase(1091);
    if (ASdb.FormatIn("S"))
        return ASdb.Phrase(1107);
    if (ASdb.FormatIn("Ca"))
        return ASdb.Phrase(1108);
    return ASdb.Phrase(1090);
}

void expositionDrucken(TSdbOutput& ASdb, TSdbPar)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    out.SetSection(expositionSection(ASdb));
    if (ASdb.FormatIn("t"))
        out.SetSubSection(ASdb.Phrase(1108));
    else
        ASdb.Label({});
    const std::string& technik = ASdb.KundenDaten().TechnikExpositionsbegr;
    ASdb.FeldZeile(technik);
    // With the storage-section switch on, a reference line follows at tab50 in the field font:
    // phrase 1105 when the engineering-controls text is empty, 1106 otherwise, then a full field
    // height of space.
    if (ASdb.Switches().Lagerungsabschnitt) {
        out.Ueberschrift();
        out.TextLeft(out.Tabs().tab50, ASdb.Phrase(technik.empty() ? 1105 : 1106),
                     out.FontFeld());
        out.VerticalSpace(out.FeldHeight());
    }
    ASdb.AbstandFeld();
}

void schutzDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    const bool amerikanisch = ASdb.FormatIn(kAmerikanisch);
    switch (AKind) {
    case TSdbPar::spSchutzAtem:
        // Only this kind sets the protection heading, so the hand, eye and body entries printed
        // after it stand under it.
        schutzAtemKopf(ASdb);
        ASdb.FeldZeile(daten.ExpoVerweisArbeiter,
                       {.labelFont = ASdb.Ausgabe()->FontFeld(),
                        .inhaltAb = ASdb.Ausgabe()->Tabs().tabLinks,
                        .abstand = einMm(ASdb)});
        feld(ASdb, ASdb.Phrase(1092), daten.SchutzAtem);
        return;
    case TSdbPar::spSchutzHand:
        feld(ASdb, amerikanisch ? std::string() : ASdb.Phrase(1097), daten.SchutzHand);
        return;
    case TSdbPar::spSchutzAugen:
        if (amerikanisch)
            ASdb.Ausgabe()->SetSection(ASdb.Phrase(1095));
        feld(ASdb, amerikanisch ? ASdb.Phrase(1094) + ":" : ASdb.Phrase(1093), daten.SchutzAugen);
        return;
    case TSdbPar::spSchutzKoerper:
        feld(ASdb, amerikanisch ? ASdb.Phrase(1098) + ":" : ASdb.Phrase(1103),
             daten.SchutzKoerper);
        return;
    case TSdbPar::spSchutzAllg:
        ASdb.Label(ASdb.Phrase(1089) + ":");
        ASdb.FeldZeile(daten.SchutzAllgemein, {.abstand = einMm(ASdb)});
        breitDrucken(ASdb, daten.SchutzAllgHinweis, 0);
        ASdb.AbstandFeld();
        return;
    default:
        return;
    }
}

void expositionWeitereDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    // Any kind other than spExpositionVerbraucher is printed as the environmental controls; this
    // flag picks the subsection phrase and both fields.
    const bool verbraucher = AKind == TSdbPar::spExpositionVerbraucher;
    ASdb.Ausgabe()->SetSubSection(ASdb.Phrase(verbraucher ? 548 : 547));
    breitDrucken(ASdb, verbraucher ? daten.ExpoVerweisVerbraucher : daten.ExpoVerweisUmwelt,
                 einMm(ASdb));
    ASdb.FeldZeile(verbraucher ? daten.VerbraucherExpositionsbegr : daten.UmweltExpositionsbegr);
    ASdb.AbstandFeld();
}

} // namespace sds
