#pragma once

#include "sds/TSdbPar.h"

namespace sds {

class TSdbOutput;

// The national mode paragraphs of 14.6, each behind its country or format gate, with its rows
// left of an optional label column and ending below it.
// spTranspADG: Australia, when "AU" is listed.
void adgDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spTranspBR: Brazil (ANTT), format 'B'; every row always.
void anttDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spTranspCL: Chile (NCh2190); opens chapter 14 of the Chilean format.
void chileDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spTranspDOT: USA, for "US" and some first countries; the labels always in formats 'A', 'M'
// and 'e'; the remarks line in every open case.
void dotDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spTranspCN: China (JT/T 617) behind the CN gate.
void chinaDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spTranspTDG: Canada, variant C on Canadian sheets, variant L (English labels) wherever "CA"
// is listed.
void tdgDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spTranspMX: Mexico (NOM-002-SCT), when "MX" is listed; a record with an ADR table text prints
// the sub-heading only.
void mexikoDrucken(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds
