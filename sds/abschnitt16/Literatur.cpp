#include "sds/abschnitt16/Abschnitt16.h"

#include "layout/IOutput.h"
#include "sds/TSdbOutput.h"

#include <string>

namespace sds::abschnitt16 {
namespace {

void literaturZeile(TSdbOutput& ASdb)
{
    const std::string& literatur = ASdb.KundenDaten().Literatur;
    ASdb.FeldZeile(literatur.empty() ? std::string("-") : literatur,
                   {.abstand = ASdb.Ausgabe()->FeldHeight()});
}

} // namespace

void literaturDrucken(TSdbOutput& ASdb, TSdbPar)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    if (ASdb.FormatIn("K")) {
        out.SetSection(ASdb.Phrase(732) + ASdb.Phrase(999));
        literaturZeile(ASdb);
    } else if (ASdb.FormatIn("T")) {
        out.SetSection(ASdb.Phrase(1309));
        literaturZeile(ASdb);
    } else if (ASdb.HauptlandIst("ID")) {
        out.SetSection(ASdb.Phrase(999));
        literaturZeile(ASdb);
    } else if (ASdb.FormatIn("u")) {
        out.SetSection(ASdb.Phrase(636));
        literaturZeile(ASdb);
        out.SetSection(ASdb.Phrase(998));
    } else {
        ASdb.Label(ASdb.Phrase(999) + ":");
        ASdb.FeldZeile(ASdb.KundenDaten().Literatur, {.abstand = out.FeldHeight()});
    }
}

void ghsVersionDrucken(TSdbOutput& ASdb, TSdbPar)
{
    if (!ASdb.FormatIn("e"))
        return;
    ASdb.Label("Versión del GHS utilizado para la elaboración de la SDS:");
    ASdb.FeldZeile("Versión del GHS: 5.");
}

} // namespace sds::abschnitt16
