#pragma once

#include "core/DateHelpers.h"
#include "sds/TSdbPar.h"

#include <string>
#include <string_view>

namespace sds {
class TSdbOutput;
}

namespace sds::abschnitt16 {

void sonstigeAngabenDrucken(TSdbOutput& ASdb, TSdbPar AKind);      // spInfo
void einstufungsverfahrenDrucken(TSdbOutput& ASdb, TSdbPar AKind); // spEinstVerf
void hSaetzeDrucken(TSdbOutput& ASdb, TSdbPar AKind);              // spHTexte
void expolisteDrucken(TSdbOutput& ASdb, TSdbPar AKind);            // spExpoliste
void akronymeDrucken(TSdbOutput& ASdb, TSdbPar AKind);             // spAkronyme ... 3
void literaturDrucken(TSdbOutput& ASdb, TSdbPar AKind);            // spLiteratur
void ghsVersionDrucken(TSdbOutput& ASdb, TSdbPar AKind);           // spGHSVersion
void aenderungDrucken(TSdbOutput& ASdb, TSdbPar AKind);            // spAenderung
void ausstellerDrucken(TSdbOutput& ASdb, TSdbPar AKind);           // spAussteller
void disclaimerDrucken(TSdbOutput& ASdb, TSdbPar AKind);           // spDisclaimer
void qrCodeDrucken(TSdbOutput& ASdb, TSdbPar AKind);               // spQR
void anhangDrucken(TSdbOutput& ASdb, TSdbPar AKind);               // spAnhang ... 10

// The height of the QR block that closes the sheet; 0 when the product has no online address.
int qrBlockHoehe(TSdbOutput& ASdb);
// Millimetres as whole pixels of the engine.
int mm(TSdbOutput& ASdb, double AMm);
// A field line over the full width in the field font (label and text).
void breiteZeile(TSdbOutput& ASdb, std::string_view AText, int AAbstand);
// The four label texts as field lines; a pending label goes with the first that is not empty.
void etikettTexteDrucken(TSdbOutput& ASdb, int AAbstandLetzter);
// A date of the sheet in the print language's date format.
std::string datumText(TSdbOutput& ASdb, core::DateTime ADatum);

} // namespace sds::abschnitt16
