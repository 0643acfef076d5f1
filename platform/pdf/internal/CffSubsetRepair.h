#pragma once

#include "platform/Result.h"

class QPDF;

namespace platform {

// Mends the CFF font subsets cairo embeds whose glyphs call subroutines it left out. cairo's
// subsetter counts the arguments of path operators as stem hints, so after a hintmask that
// follows a path it reads too many mask bytes, takes the wrong number for the next
// subroutine call and writes an empty stub in place of the subroutine the glyph needs (the
// glyph of U+5982 in the CJK fonts loses its strokes). Each such subset gets the subroutines
// its glyphs reach from the installed font it was made from. Fails, naming the font, when
// that font is not installed or a mended glyph is still unsound: a glyph that silently
// draws nothing must not reach a printed page.
Status repairCffSubsets(QPDF& pdf);

} // namespace platform
