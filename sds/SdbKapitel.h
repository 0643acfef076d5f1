#pragma once

#include "sds/TSdbPar.h"

#include <cstdint>
#include <vector>

namespace sds {

// What an item that the sheet must hold says when its record gives nothing: "No data
// available"; in section 14 "Not applicable".
inline constexpr int kPhraseKeineDatenVerfuegbar = 708;
inline constexpr int kPhraseNichtAnwendbar = 797;

// The sheet section (1 to 16) a paragraph kind stands in, by the kind's group;
// the labelling kinds belong to section 2. 0 for spEnde, which stands in none.
int sdbAbschnitt(TSdbPar kind);

// The patterns chapter headings follow: "SECTION 1: ..." (the EU family), "Section 1. ..."
// (Ukraine) and "1. ..." (the GHS and most national formats).
enum class KapitelStil : std::uint8_t { abschnitt, ukraine, nummeriert };

// The phrase of the heading of section 1 to 16 in a pattern ("SECTION 1: Identification of
// ..."); 0 for a number outside that range.
int kapitelPhrase(int abschnitt, KapitelStil stil = KapitelStil::abschnitt);

// For each position of a paragraph order, the section whose chapter opens there (0 for
// none): a section opens at the first kind of the section after the open one, or of a later
// section when every section between them stood earlier in the order (Vietnam's composition
// before its hazards). A kind of a later section that a format places early (a section 9
// value under fire-fighting measures) stays in the open chapter.
std::vector<int> kapitelAnfaenge(const TSdbPars& pars);

// Whether a chapter opens at the kind's place in the order; false for a kind the order lacks.
bool oeffnetKapitel(const TSdbPars& pars, TSdbPar kind);
// Whether the printer of a kind that opens its section sets the chapter: where the order opens
// the section with it, and for a kind the order does not hold. An order that puts another kind
// of the section first has opened the chapter there already.
bool kapitelBeiKind(const TSdbPars& pars, TSdbPar kind);

} // namespace sds
