#pragma once

namespace layout {

// Whether the character is a letter or digit of a script that separates its words by blanks
// (Latin, Greek, Cyrillic, Hebrew, Arabic and their extensions). A line that ends between two
// such characters splits a word and needs a hyphen; East Asian and Thai text wraps between any
// two characters.
bool isWordLetter(char32_t c);

} // namespace layout
