#include "sds/abschnitt1/AuTransportname.h"

#include "layout/IOutput.h"
#include "sds/TSdbOutput.h"

#include <chrono>

namespace sds {

void auTransportnameDrucken(TSdbOutput& ASdb, TSdbPar)
{
    using namespace std::chrono;
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    if (daten.TransAuUnNummer.empty() || !ASdb.HauptlandIst("AU"))
        return;
    if (ASdb.BearbeitetAb(2023y / July / 15d) && !ASdb.Magic('a'))
        return;
    ASdb.Ausgabe()->SetSection(ASdb.Phrase(483));
    ASdb.Label(ASdb.Phrase(962));
    ASdb.FeldZeile(daten.TransAuBezeichnung);
    ASdb.AbstandFeld();
}

} // namespace sds
