#pragma once

#include "sds/TSdbPar.h"

#include <string>

namespace sds {

class TSdbOutput;

// spUmgang: opens section 7, then the advice on safe handling.
void umgangDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spExschutz: the precautions against fire and explosion.
void exschutzDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spStaubex: the dust explosion class and its text.
void staubexDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spBehaelter: the storage heading of the format, then the storerooms and containers.
void behaelterDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spZusammenlagerung: joint storage and the further storage details.
void zusammenlagerungDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spSonstLager: the specific end uses.
void sonstLagerDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spLgk: the German storage class, on EU-style sheets of products sold in Germany.
void lgkDrucken(TSdbOutput& ASdb, TSdbPar AKind);

// The section heading of spBehaelter in the sheet's format.
std::string behaelterSection(TSdbOutput& ASdb);

} // namespace sds
