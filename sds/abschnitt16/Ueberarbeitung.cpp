#include "sds/abschnitt16/Abschnitt16.h"

#include "layout/IOutput.h"
#include "sds/TSdbOutput.h"

#include <chrono>

namespace sds::abschnitt16 {
namespace {

void erstellt(TSdbOutput& ASdb, std::string AEtikett)
{
    ASdb.Label(AEtikett);
    ASdb.FeldZeile(datumText(ASdb, ASdb.Erstellt()), {.abstand = mm(ASdb, 1)});
}

void revisionsdatum(TSdbOutput& ASdb, std::string AEtikett)
{
    ASdb.Label(AEtikett);
    ASdb.FeldZeile(datumText(ASdb, ASdb.KopfDatum), {.abstand = mm(ASdb, 1)});
}

void aenderungsgrund(TSdbOutput& ASdb, int AAbstand)
{
    ASdb.Label(ASdb.Phrase(369));
    ASdb.FeldZeile(ASdb.KundenDaten().Aenderungsgrund, {.abstand = AAbstand});
}

void korea(TSdbOutput& ASdb)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    out.SetSection(ASdb.Phrase(733) + ASdb.Phrase(718));
    erstellt(ASdb, {});
    out.SetSection(ASdb.Phrase(734) + ASdb.Phrase(1000));
    ASdb.Label(ASdb.Phrase(1283));
    ASdb.FeldZeile(ASdb.KopfVersion, {.abstand = mm(ASdb, 1)});
    revisionsdatum(ASdb, ASdb.Phrase(720));
    out.SetSection(ASdb.Phrase(735) + ASdb.Phrase(994));
    aenderungsgrund(ASdb, mm(ASdb, 1));
    ASdb.Label(ASdb.Phrase(997) + ":");
    etikettTexteDrucken(ASdb, mm(ASdb, 1));
}

void indonesien(TSdbOutput& ASdb)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    out.SetSection(ASdb.Phrase(718));
    erstellt(ASdb, {});
    out.SetSection(ASdb.Phrase(720));
    revisionsdatum(ASdb, {});
    aenderungsgrund(ASdb, mm(ASdb, 1));
}

} // namespace

void aenderungDrucken(TSdbOutput& ASdb, TSdbPar)
{
    using namespace std::chrono;
    const bool erstausgabe = ASdb.Optionen().DateOfPrintSDS;
    if (ASdb.FormatIn("K")) {
        korea(ASdb);
    } else if (ASdb.FormatIn("T")) {
        ASdb.Ausgabe()->SetSection(ASdb.Phrase(718));
        erstellt(ASdb, {});
    } else if (ASdb.HauptlandIst("ID")) {
        indonesien(ASdb);
    } else if (ASdb.FormatIn("Ca")) {
        revisionsdatum(ASdb, ASdb.Phrase(720) + ":");
        if (erstausgabe)
            erstellt(ASdb, ASdb.Phrase(718) + ":");
        aenderungsgrund(ASdb, 0);
    } else {
        aenderungsgrund(ASdb, 0);
        if (erstausgabe)
            erstellt(ASdb, ASdb.Phrase(718) + ":");
        if (ASdb.FormatIn("e") || (ASdb.HauptlandIst("AU") && (ASdb.BearbeitetAb(2023y / July / 15d) ||
                                                              ASdb.Magic('a'))))
            revisionsdatum(ASdb, ASdb.Phrase(720) + ":");
    }
}

} // namespace sds::abschnitt16
