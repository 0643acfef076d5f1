#pragma once

#include "sds/TSdbPar.h"

#include <string>
#include <string_view>

namespace sds {

class TSdbOutput;

// spDNEL, spPNEC: the label, the main table (DNEL or PNEC) whole, then the first piece of the
// further information (DNELSonst or PNECSonst) as a table, or that text as a field line.
// spDNEL2/3 and spPNEC2/3: the further pieces of that table. The DNEL block is left out of the
// GHS, Brazilian and Singaporean formats unless the Australian gate is open.
void dnelPnecDrucken(TSdbOutput& ASdb, TSdbPar AKind);

// The further information as the sheet prints it: a plain text of more than 25 line feeds
// becomes a one-column table text with its blank lines kept. The record keeps its own text.
std::string weitereAngaben(std::string_view AText);

// Whether the sheet prints the DNEL block.
bool dnelGedruckt(TSdbOutput& ASdb);

} // namespace sds
