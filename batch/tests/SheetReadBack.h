#pragma once

// What a signer reading a printed sheet would reject, found in the print record of the sheet's
// print passes (layout/PrintRecord.h): the geometry of every text as drawn, which texts are
// headings, and the word-wrapped texts they are lines of. Each check answers one line per fault,
// naming the page and the text.

#include "layout/PrintRecord.h"

#include <string>
#include <vector>

namespace batch::test {

// Lines of one word-wrapped text that end and begin inside a word, with no blank, hyphen or
// other break between them. Breaks between East Asian characters are how those scripts wrap.
std::vector<std::string> brokenWords(const layout::PrintRecord& record);

// Texts that reach into the page foot, and texts on one page whose boxes overlap or stand side
// by side on one line closer than `minGap` pixels after a label that ends with a colon, or
// twice that (a word's space) after any other text. The letters of a drawn symbol (the
// hazard diamond's) belong to their picture and are left out.
std::vector<std::string> overlappingTexts(const layout::PrintRecord& record, int minGap);

// Headings with no text of the body under them: a chapter, a sub-section ("8.1 ...", or "Other
// hazards" where a format does not number them) or a heading within a sub-section, each before
// the next heading of its own or a higher level.
std::vector<std::string> emptySubsections(const layout::PrintRecord& record);

// A statement printed twice under one heading, and a value made of one part repeated
// ("liquid / liquid").
std::vector<std::string> repeatedStatements(const layout::PrintRecord& record);

// Chapter headings of one language of a sheet that do not share the pattern of the others
// ("Section 14. ..." among "SECTION n: ...") or their font.
std::vector<std::string> mixedHeadingStyles(const layout::PrintRecord& record);

// Paragraphs the print pass began elsewhere than the layout pass placed them: the page breaks
// chosen in layout then no longer hold in print.
std::vector<std::string> layoutPrintDrift(const layout::PrintRecord& record);

} // namespace batch::test
