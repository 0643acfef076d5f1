#pragma once

#include "core/Result.h"

#include <string>
#include <string_view>

namespace core {
class IniSettings;
}
namespace productdata {
class TKundenStammdaten;
}

namespace documents {

// The label text of the settings: every entry of section "Taviro Label Text" in file order as
// a line "key=value", each line ending with CR LF; empty without the section.
std::string etikettTextAusEinstellungen(core::IniSettings& settings);

// The label text of an order: the order line's text and, on a line of its own, the order
// number and the customer's reference joined by " / "; empty parts go with their separator.
std::string auftragsText(const productdata::TKundenStammdaten& daten);

// The hazard-determining components as CLP Art. 18(3)(b) words them: the "Contains:" phrase
// of the label's language (`enthaelt`), a blank and the components; the components as they
// stand when they begin with that word already; empty without components.
std::string gefahrbestimmendeBestandteile(std::string_view bestandteile, std::string_view enthaelt);

// Whether a label of the product must state the nominal quantity, which only its package size
// gives: one for the general public under the CLP family must (CLP Art. 17(1)(b)), one for
// professional use alone need not, nor one under a regime outside that family.
bool mustStateNominalQuantity(const productdata::TKundenStammdaten& daten);
// Why such a label of the print locale without its package size is refused, naming the rule of
// the locale's regime, in English for the logs and the command line.
std::string nominalQuantityMissing(std::string_view isoLocale);

// The key under which section "Taviro Label Package Size" keeps a product's package size. Ids
// the settings file takes as they are stay unchanged; characters that would end the key, start
// a section or a comment, or be trimmed ("%", "=", "[", "]", ";", line breaks, control
// characters, blanks at either end) are written as "%" and two hex digits, so every id has a
// key of its own and no id can add a section or another key.
std::string packungsgroessenSchluessel(std::string_view kennung);
// The id a key stands for (the reverse of packungsgroessenSchluessel).
std::string kennungAusSchluessel(std::string_view schluessel);

// The package size kept for a product in section "Taviro Label Package Size"; empty when none
// is kept for it. Settings keys ignore case and product ids do not: a size kept under the key of
// an id that differs from this one only in case ("nc-1001" beside "NC-1001") is that product's,
// never this one's. A kept text the package-size reader refuses (one an older version kept) is
// refused, naming the product, the reader's reason and where to give a size.
core::Result<std::string> keptPackageSize(core::IniSettings& settings, std::string_view kennung);
// Keeps a product's package size for its next label. Refused, naming both ids, when the section
// keeps a size for an id that differs from this one only in case, which a key of this id would
// overwrite; fails naming the product when the settings cannot be written.
core::Status keepPackageSize(core::IniSettings& settings, std::string_view kennung,
                             std::string_view size);

} // namespace documents
