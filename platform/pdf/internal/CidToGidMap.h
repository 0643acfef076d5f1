#pragma once

#include "platform/Result.h"

class QPDF;

namespace platform {

// Gives every embedded TrueType CID font (/CIDFontType2) that lacks it the entry
// /CIDToGIDMap /Identity, which PDF/A requires even though readers assume it. cairo
// numbers the glyphs of its font subsets by CID; the pass checks that, so the entry
// never changes how a page renders: each CID the content shows and each the widths name
// must be a glyph of the embedded program. Fails, naming the font, when one is not.
Status addCidToGidMaps(QPDF& pdf);

} // namespace platform
