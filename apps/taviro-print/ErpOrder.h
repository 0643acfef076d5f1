#pragma once

#include "online/TOrdavelAuftrag.h"

#include <ostream>
#include <string_view>

namespace core {
class IniSettings;
}

namespace taviroprint {

// The order lines as tab-separated text: a header line with the field names, then one line per
// order line. Backslash, tab, CR and LF inside a value are written as \\, \t, \r and \n, other
// control characters as \x1B or \u009B.
void writeOrderLines(const online::TOrdavelAuftragArray& lines, std::ostream& out);

// Reads the sales order from the ERP service the settings name and prints its lines to out; a
// failure is reported to log. Exit code 1 when the order or a part of it could not be read.
int printErpOrder(std::string_view orderNo, core::IniSettings& settings, std::ostream& out,
                  std::ostream& log);

} // namespace taviroprint
