#pragma once

#include "sds/TSdbPar.h"

#include <string>

namespace sds {

class TSdbOutput;

// spFlamminfo (USA, Mexico, Russia 2025): opens section 5, then flash point and auto-ignition
// temperature.
void flamminfoDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spLoeschG: opens section 5 where the format has not, then the suitable extinguishing media.
void loeschGDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spLoeschU: the extinguishing media that must not be used.
void loeschUDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spGefaehrdung: the special hazards arising from the product.
void gefaehrdungDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spAusruestung: the advice and the protective equipment for firefighters.
void ausruestungDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spSonstBrand: further information, led by the Hazchem code where the countries use it.
void sonstBrandDrucken(TSdbOutput& ASdb, TSdbPar AKind);

// How spLoeschG heads section 5: chapter phrase (0: leave the chapter kind 57 opened) and
// section text (empty for none).
struct LoeschKopf {
    int kapitel;
    std::string section;
};
LoeschKopf loeschKopf(TSdbOutput& ASdb);

} // namespace sds
