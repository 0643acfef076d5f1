#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace productdata {

class TKundenStammdaten;

// One labelling element of a product in one locale: a GHS pictogram, hazard statement or
// precautionary statement.
struct TKundenKennzeichnung {
    std::int32_t LfdNummer = 0;
    std::string Name; // the element's code, such as "H225" or "GHS02"
    std::string Text; // its wording
    char Kategorie = '\0';
    bool AusRohstoff = false;
    bool SdbAbschnitt2 = false;
    bool SdbAbschnitt16 = false;
    bool EuBesKennzeichnung = false;
    bool EuEtikettKleinVerbr = false;
    bool EuEtikettKleinGew = false;
};

// Orders two elements by LfdNummer: negative, zero or positive as the first number is smaller,
// equal or greater. Computed in 64 bits, so no pair of numbers overflows.
int CompareMarkings(const TKundenKennzeichnung& a, const TKundenKennzeichnung& b);

// Whether a statement has wording: a delivery may hold a code ("H999") whose text is empty or
// blank. Printers show such a statement by its code alone, so that it stands wherever the
// product's other statements stand and no part of a sheet omits what another part cites.
bool hasWording(const TKundenKennzeichnung& statement);

// Whether the statement's code is one a regime numbers its statements by, which a sheet or
// label prints beside its wording: a GHS hazard or precautionary code ("H225",
// "P303+P361+P353") or a supplemental code of the EU or Australia ("EUH066", "AUH044"). A
// code a delivery gives a statement that no regime numbers ("USH001") keys the statement in
// the data and is not printed.
bool hasOfficialCode(const TKundenKennzeichnung& statement);

// The codes of the product's hazard and precautionary statements (EUH included) without
// wording, each once, in the order of the record; group separators ("-") are no statements.
std::vector<std::string> statementsWithoutWording(const TKundenStammdaten& data);

} // namespace productdata
