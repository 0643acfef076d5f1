/*
 * Maps each paragraph kind of section 1 to the function that prints it, and hands the table out as
 * a span.
 */
#include "sds/SdbDrucker.h"

#include "sds/abschnitt1/AuTransportname.h"
#include "sds/abschnitt1/ExpoSzenarioIndex.h"
#include "sds/abschnitt1/Hersteller.h"
#include "sds/abschnitt1/Notfall.h"
#include "sds/abschnitt1/Produktidentifikator.h"
#include "sds/abschnitt1/SonstigesProdukt.h"
#include "sds/abschnitt1/Verwendung.h"

namespace sds {
namespace {

// Several kinds share one printer. The ten spSonstigesProdukt kinds all use
// sonstigesProduktDrucken, and the spIdentVerwendungInd, Gew and Verbr kinds use
// expoSzenarioIndexDrucken. Each printer is called with the kind, so a shared printer can tell its
// kinds apart.
constexpr SdbDruckerEintrag kAbschnitt1[] = {
    {TSdbPar::spAngabenProdukt, produktidentifikatorDrucken},
    {TSdbPar::spSonstigesProdukt1, sonstigesProduktDrucken},
    {TSdbPar::spSonstigesProdukt2, sonstigesProduktDrucken},
    {TSdbPar::spSonstigesProdukt3, sonstigesProduktDrucken},
    {TSdbPar::spSonstigesProdukt4, sonstigesProduktDrucken},
    {TSdbPar::spSonstigesProdukt5, sonstigesProduktDrucken},
    {TSdbPar::spSonstigesProdukt6, sonstigesProduktDrucken},
    {TSdbPar::spSonstigesProdukt7, sonstigesProduktDrucken},
    {TSdbPar::spSonstigesProdukt8, sonstigesProduktDrucken},
    {TSdbPar::spSonstigesProdukt9, sonstigesProduktDrucken},
    {TSdbPar::spSonstigesProdukt10, sonstigesProduktDrucken},
    {TSdbPar::spSonstigesProduktTrans, auTransportnameDrucken},
    {TSdbPar::spVerwendung, verwendungDrucken},
    {TSdbPar::spIdentVerwendungAllg, identVerwendungAllgDrucken},
    {TSdbPar::spIdentVerwendungInd, expoSzenarioIndexDrucken},
    {TSdbPar::spIdentVerwendungGew, expoSzenarioIndexDrucken},
    {TSdbPar::spIdentVerwendungVerbr, expoSzenarioIndexDrucken},
    {TSdbPar::spAbgeratVerwendung, abgeratVerwendungDrucken},
    {TSdbPar::spHersteller, herstellerDrucken},
    {TSdbPar::spNotfall, notfallDrucken},
};

} // namespace

// The array has static storage, so the returned span stays valid for the whole program.
std::span<const SdbDruckerEintrag> abschnitt1Drucker()
{
    return kAbschnitt1;
}

} // namespace sds
