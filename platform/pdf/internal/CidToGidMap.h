#pragma once

#include "platform/Result.h"

class QPDF;

namespace platform {

// Gives every embedded TrueType CID font (/CIDFontType2) that lacks it the entry
// /CIDToGIDMap /Identity, which PDF/A requires even though readers assume it. cairo
// numbers the glyphs of its font subsets by CID and gives every CID it shows a width; the
// pass checks that each CID the widths name is a glyph of the embedded program, so the
// entry never changes how a page renders, and fails naming the font when one is not. The
// content streams are not parsed for the CIDs they show: that doubled the cost of the pass,
// and the conformance check of the tests compares every shown CID with the program.
Status addCidToGidMaps(QPDF& pdf);

} // namespace platform
