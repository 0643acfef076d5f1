#include "sds/klassen/EuParagraphs.h"

#include "layout/IOutput.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt6/Freisetzung.h"

namespace sds::klassen {

void euAbgeratVerwendungDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    ASdb.FeldZeile(daten.VerwendungIdentifiziert);
    ASdb.Label(ASdb.Phrase(343) + ":");
    if (!daten.VerwendungEinschraenkung.empty()) {
        ASdb.FeldZeile(daten.VerwendungEinschraenkung);
        ASdb.RunterMm(1);
    }
    ASdb.AbstandFeld();
}

void euEHSymptomeDrucken(TSdbOutput& ASdb, TSdbPar)
{
    ASdb.Ausgabe()->SetSection("4.2 " + ASdb.Phrase(1310));
    ASdb.FeldZeile(ASdb.KundenDaten().SymptomeWichtig);
    ASdb.AbstandMm(1);
}

void euVerweis813Drucken(TSdbOutput& ASdb, TSdbPar)
{
    ASdb.Ausgabe()->SetSection("6.4 " + ASdb.Phrase(1284));
    ASdb.FeldZeile(referenceToOtherSectionsText(ASdb));
    ASdb.AbstandMm(1);
}

} // namespace sds::klassen
