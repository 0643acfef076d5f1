#pragma once

#include <string>
#include <string_view>

namespace sds {

class TSdbOutput;

// The heading of one country's regulations in section 15: "National regulations - " and the
// country's name (ALandPhrase, e.g. phrase 502 "EC member states").
std::string vorschriftenUeberschrift(const TSdbOutput& ASdb, int ALandPhrase);

// The paragraph shape the countries of the national block share: the country's heading as
// sub-section heading, its regulation text as a field line without label, then a gap of 2 mm.
// ATextFaellig false (a text printed only from a cut-off edit date the record has not reached)
// leaves out the text. Without a printed text the heading stays pending, so the next
// paragraph's heading replaces it and a country with nothing to say shows nothing.
void nationalerAbsatzDrucken(TSdbOutput& ASdb, int ALandPhrase, std::string_view AText,
                             bool ATextFaellig);

} // namespace sds
