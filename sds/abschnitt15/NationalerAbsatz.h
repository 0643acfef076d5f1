#pragma once

#include "productdata/TKundenStammdaten.h"
#include "sds/TSdbPar.h"

#include <span>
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

// Whether the record was edited on or after 15 August 2020, the day from which the regulation
// texts of several countries print.
bool fromAugust2020(TSdbOutput& ASdb);

// A country of the plain shape: its kind, the phrase of its heading, the record's regulation
// text and whether that text waits for 15 August 2020. A country whose heading is the phrase
// alone (no "National regulations - " before it) says so.
struct PlainCountry {
    TSdbPar kind;
    int phrase;
    std::string productdata::TKundenStammdaten::*text;
    bool fromAugust2020;
    bool headingAlone = false;
};

// Prints the kind as the row of ACountries that has it says; false when no row has it.
bool printPlainCountry(TSdbOutput& ASdb, std::span<const PlainCountry> ACountries, TSdbPar AKind);

// A literal text of several lines printed as one block: word-wrapped from the content column to
// the right margin in the body (content) font, carrying the pending label, with no space after it:
// a list of legal acts is read like any other text of the section.
void printFixedTextBlock(TSdbOutput& ASdb, std::string_view AText);

// The label "Further regulations, limitations and legal requirements:" and the text as a field
// line.
void printFurtherRegulations(TSdbOutput& ASdb, std::string_view AText);

} // namespace sds
