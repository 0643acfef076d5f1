#pragma once

#include "core/DateHelpers.h"

#include <string>

namespace productdata {

// The version text of a product as documents and the product search show it. Products edited
// before the version format changed (2020-11-12) carry the major number only; later ones
// "major.minor", and with ARevisionZeigen also ".revision" when the revision is above 0.
std::string VersionErzeugen(int AVersionsnr, int AVersionsnrMinor, int AVersionsnrRevision,
                            core::DateTime ABearbeitet, bool ARevisionZeigen);

} // namespace productdata
