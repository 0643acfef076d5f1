#include "sds/abschnitt16/Abschnitt16.h"

#include "layout/IOutput.h"
#include "layout/TDruckvorgangPdf.h"
#include "sds/TSdbOutput.h"

#include <string>

namespace sds::abschnitt16 {
namespace {

// The program maker's contact, printed as the issuer when a customer has the maker write its
// sheets.
struct HerstellerKontakt {
    std::string_view firma;
    std::string_view strasse;
    std::string_view ort;
    std::string_view telefon;
    std::string_view telefax;
    std::string_view email;
};

constexpr HerstellerKontakt kHersteller{
    "Brennick Software GmbH", "Am Hafen 4", "28195 Bremen",
    "+49 421 5550 100",       "+49 421 5550 199", "taviro@brennick-taviro.de",
};

std::string herstellerBlock(TSdbOutput& ASdb)
{
    const std::string zeilenende = "\r\n";
    return std::string(kHersteller.firma) + ", " + std::string(kHersteller.strasse) + ", " +
           std::string(kHersteller.ort) + zeilenende + ASdb.Phrase(1014) + " " +
           std::string(kHersteller.telefon) + ", " + ASdb.Phrase(1013) + " " +
           std::string(kHersteller.telefax) + zeilenende + std::string(layout::kHerstellerAdresse) +
           ", Email " + std::string(kHersteller.email);
}

} // namespace

void ausstellerDrucken(TSdbOutput& ASdb, TSdbPar)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const std::string& auskunft = ASdb.KundenDaten().Auskunft;
    if (ASdb.FormatIn("t") && !auskunft.empty()) {
        // The Turkish SDS regulation names the certified preparer of the sheet with the number
        // of the certificate; the record's contact for the sheet is that person.
        out.SetSubSection(ASdb.Phrase(996));
        ASdb.Label(ASdb.Phrase(302));
        ASdb.FeldZeile(auskunft, {.abstand = out.FeldHeight()});
        return;
    }
    if (ASdb.FormatIn("T") && !auskunft.empty()) {
        // Taiwan's labelling rules ask section 16 for the preparing unit and the preparer by
        // name, not for a pointer back to section 1: the record's contact for the sheet.
        out.SetSection(ASdb.Phrase(996) + " / " + ASdb.Phrase(531));
        ASdb.FeldZeile(auskunft, {.abstand = out.FeldHeight()});
        return;
    }
    if (ASdb.FormatIn("K")) {
        ASdb.Label(ASdb.Phrase(996) + ": " + ASdb.Phrase(995));
    } else if (ASdb.FormatIn("T")) {
        out.SetSection(ASdb.Phrase(996) + " / " + ASdb.Phrase(531));
    } else if (ASdb.FormatIn("23U")) {
        ASdb.Label(ASdb.Phrase(996) + ":");
    } else {
        out.SetSubSection(ASdb.Phrase(996));
        ASdb.Label(ASdb.Phrase(995));
    }
    const std::string text =
        ASdb.Optionen().Chapter16Brennick ? herstellerBlock(ASdb) : ASdb.Phrase(1004);
    ASdb.FeldZeile(text, {.abstand = out.FeldHeight()});
}

} // namespace sds::abschnitt16
