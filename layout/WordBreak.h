#pragma once

namespace layout {

// Whether the character is a letter or digit of a script that separates its words by blanks
// (Latin, Greek, Cyrillic, Hebrew, Arabic and their extensions). A line that ends between two
// such characters splits a word and needs a hyphen; East Asian and Thai text wraps between any
// two characters.
bool isWordLetter(char32_t c);

// Whether a line may break before or after the character without a blank: Chinese and Japanese
// ideographs, kana, the CJK punctuation and the full-width forms (JIS X 4051).
bool breaksAroundIt(char32_t c);

// Characters JIS X 4051 keeps off the start of a line: closing brackets, full stops and commas,
// middle dots, iteration marks, the prolonged sound mark and small kana, in their full-width and
// ASCII forms.
bool forbiddenAtLineStart(char32_t c);

// Characters JIS X 4051 keeps off the end of a line: the opening brackets and quotation marks.
bool forbiddenAtLineEnd(char32_t c);

} // namespace layout
