#pragma once

#include <string>
#include <string_view>

namespace productdata {

class TKundenStammdaten;

// The four digits of a UN or ID number as the tables write it ("UN 1090", "UN1090", "1090",
// "ID 8000"); empty for a text without such a number and for "0000", which stands for none.
std::string unNumberDigits(std::string_view text);

// The UN number of road and rail transport (ADR/RID) that every document prints for a product,
// as its four digits: the master row's LandUnNummer, which stands beside its proper shipping
// name, class and packing group in that row and is what section 14 of the sheet states. The
// names table's UnNummer is a short search column of the product search; it never overrides
// the master row. Empty when the product has no number for that mode.
std::string roadUnNumber(const TKundenStammdaten& data);

// When the names table gives the product another UN number than the master row gives for road
// and rail: a line naming the product, its locale, both numbers and the one the documents
// print. Empty when they agree or the names table gives none. The texts as the tables hold
// them ("1090", "UN 1090").
std::string unNumberDisagreement(std::string_view kennung, std::string_view locale,
                                 std::string_view namesNumber, std::string_view masterRoadNumber);
// The same for a product's record.
std::string unNumberDisagreement(const TKundenStammdaten& data);

} // namespace productdata
