#include "sds/abschnitt1/Produktidentifikator.h"

#include "layout/TOutput.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt1/Abschnitt1Formate.h"
#include "sds/abschnitt1/Abschnitt1Kapitel.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <string>

namespace sds {
namespace {

// Capitals by the rules of the record's language (a Turkish "i" becomes a dotted capital).
std::string grossbuchstaben(const std::string& AText, const std::string& AIsoLocale)
{
    UErrorCode fehler = U_ZERO_ERROR;
    const icu::Locale sprache = icu::Locale::forLanguageTag(AIsoLocale, fehler);
    std::string ergebnis;
    icu::UnicodeString::fromUTF8(AText)
        .toUpper(U_SUCCESS(fehler) ? sprache : icu::Locale::getRoot())
        .toUTF8String(ergebnis);
    return ergebnis;
}

} // namespace

void produktidentifikatorDrucken(TSdbOutput& ASdb, TSdbPar)
{
    layout::TOutput& out = *ASdb.Ausgabe();
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    const Abschnitt1Kapitel kopf = abschnitt1Kapitel(ASdb);
    out.SetChapter(kopf.kapitel);
    out.SetSection(kopf.section);

    ASdb.Label(ASdb.Phrase(1007) + ":");
    ASdb.FeldZeile(ASdb.Optionen().tradeNameUppercase
                       ? grossbuchstaben(ASdb.KopfName, daten.IsoLocale)
                       : ASdb.KopfName);
    if (ASdb.KopfSynonym) {
        for (const productdata::TKundenName& name : daten.Stoffnamen) {
            if (name.Stoffname != ASdb.KopfName)
                ASdb.FeldZeile(name.Stoffname);
        }
    }
    if (ASdb.FormatIn(kEuStilMitUkraine)) {
        // The Turkish sheet gives the registration under KKDİK, the Turkish counterpart of REACH.
        ASdb.Label(ASdb.Phrase(ASdb.FormatIn("t") ? 300 : 851) + ":");
        TSdbOutput::FeldStil stil;
        if (ASdb.Optionen().reachLarge) {
            stil.labelFont = out.FontFeldFett();
            stil.inhaltFont = out.FontKapitel();
        }
        ASdb.FeldZeile(daten.ReachNummer, stil);
    }
    ASdb.AbstandFeld();
}

} // namespace sds
