/*
 * Prints section 4, first aid. abschnitt4Kopf picks the chapter phrase, the section phrase and
 * whether "4.1 " is prefixed, judging by the format code, the main countries and the country
 * gates. ehAllgemeinDrucken opens the chapter with these. ehWegDrucken prints one route of
 * exposure by looking its kind up in kWege. The symptom and physician printers add their own
 * section headings. Every printer writes through the TSdbOutput label, field line and spacing
 * calls.
 */
#include "sds/abschnitt4/ErsteHilfe.h"

#include "layout/IOutput.h"
#include "sds/Laendertore.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt6/KapitelNachTor.h"

#include <string>

namespace sds {
namespace {

// The formats that word the chapter by the country gates and the format code.
constexpr std::string_view kNachTorFormate = "BCGKSTVal";

int nachTorKapitel(TSdbOutput& ASdb)
{
    // An open AU, ZA or NZ gate decides first. torPhrase gives 0 when none is open, and the format
    // codes decide after that. For example, ZA before its gate opens falls through to 1062.
    if (const int tor = torPhrase(ASdb, {.au = 593, .za = 1323, .nz = 593}); tor != 0)
        return tor;
    if (ASdb.FormatIn("Ca"))
        return 593;
    if (ASdb.FormatIn("B"))
        return 1055;
    return 1062;
}

// Ties a kind to its label phrase and to the customer data field holding its text. This lets one
// printer serve all four routes.
struct Weg {
    TSdbPar kind;
    int label;
    std::string productdata::TKundenStammdaten::*feld;
};

constexpr Weg kWege[] = {
    {TSdbPar::spEHEinatmen, 1059, &productdata::TKundenStammdaten::ErsteHilfeEinatmen},
    {TSdbPar::spEHHaut, 1060, &productdata::TKundenStammdaten::ErsteHilfeHautkontakt},
    {TSdbPar::spEHAugen, 1058, &productdata::TKundenStammdaten::ErsteHilfeAugenkontakt},
    {TSdbPar::spEHSchluck, 1061, &productdata::TKundenStammdaten::ErsteHilfeVerschlucken},
};

} // namespace

Abschnitt4Kopf abschnitt4Kopf(TSdbOutput& ASdb)
{
    // The checks run in order and the first match wins. The formats of this first list and Ukraine
    // are the only heads with nummeriert set, which prints "4.1 ".
    if (ASdb.FormatIn("0235grtu"))
        return {1027, 440, true};
    if (ASdb.FormatIn("U"))
        return {1251, 440, true};
    if (ASdb.FormatIn("Me"))
        return {1027, 440, false};
    if (ASdb.FormatIn(kNachTorFormate)) {
        // The section phrase 440 is given only when a main country is JP, AU or ID, or the format
        // is Taiwanese. Otherwise it is 0 and no section is set.
        const bool abschnitt = ASdb.EinHauptlandIst("JP") || ASdb.EinHauptlandIst("AU") ||
                               ASdb.EinHauptlandIst("ID") || ASdb.FormatIn("T");
        return {nachTorKapitel(ASdb), abschnitt ? 440 : 0, false};
    }
    // Formats in none of the lists, such as A and Z, get chapter 1055 without a section.
    return {1055, 0, false};
}

void ehAllgemeinDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const Abschnitt4Kopf kopf = abschnitt4Kopf(ASdb);
    kapitelSetzen(ASdb, AKind, ASdb.Phrase(kopf.kapitel));
    if (kopf.abschnitt != 0)
        out.SetSection((kopf.nummeriert ? "4.1 " : "") + ASdb.Phrase(kopf.abschnitt));
    ASdb.Label(ASdb.Phrase(1056));
    ASdb.FeldZeile(ASdb.KundenDaten().ErsteHilfeAllgemein);
    ASdb.AbstandMm(1);
}

void ehWegDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    // A kind missing from kWege matches no entry and prints nothing.
    for (const Weg& weg : kWege) {
        if (weg.kind != AKind)
            continue;
        ASdb.Label(ASdb.Phrase(weg.label));
        ASdb.FeldZeile(ASdb.KundenDaten().*weg.feld);
        ASdb.AbstandMm(1);
        return;
    }
}

void ehSymptomeDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    // The Russian 2025 order leads section 4 with the symptoms: the chapter opens here then.
    if (!ASdb.SdbPars().empty() && oeffnetAbschnitt(ASdb, AKind))
        ASdb.Ausgabe()->SetChapter(ASdb.Phrase(abschnitt4Kopf(ASdb).kapitel));
    ASdb.Ausgabe()->SetSection(ASdb.Phrase(1310));
    ASdb.FeldZeile(ASdb.KundenDaten().SymptomeWichtig);
    ASdb.AbstandMm(1);
}

void ehArztDrucken(TSdbOutput& ASdb, TSdbPar)
{
    std::string titel;
    // ParagraphTitel fills titel through its reference argument, and the result is used as the
    // section heading.
    ASdb.ParagraphTitel(TSdbPar::spEHArzt, titel);
    ASdb.Ausgabe()->SetSection(titel);
    ASdb.FeldZeile(ASdb.KundenDaten().ErsteHilfeArzt);
    ASdb.AbstandFeld();
}

} // namespace sds
