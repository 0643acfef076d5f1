#pragma once

#include "core/StringArray.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_set>

namespace core {

// Characters with codes 0 to 255 (Latin-1 code points) that a file name may keep.
using CharacterSet = std::array<bool, 256>;

// A file-safe name: characters of the allowed set are kept; blank ! " , . / : ; ?
// become the separator, "*" becomes "ASTERISK", accented Latin letters become
// plain ones (Ä to "Ae", ß to "ss", ế to "e", ...), Cyrillic and Greek words are
// romanised, and what is still outside the set is dropped. Runs of separators then
// shrink to one. A separator that only a dropped word stood beside does not begin or
// end the name; separators of the text itself are not trimmed at the ends.
std::string DateinameBereinigen(std::string_view text, const CharacterSet& allowed,
                                std::string_view separator);

// DateinameBereinigen with the allowed set and separator of a file-name mode
// (the setting PDFNameSimplify: "0", "m", "2", "3", "4", anything else).
std::string DateinameNachModus(std::string_view mode, std::string_view text);

// The separator of a file-name mode: "-" for "2", "3" and "4", else "_".
std::string_view separatorOfMode(std::string_view mode);

// The rule by which two file names are one file: the key of a name, equal for names that are
// the same without regard to case, as on the case-insensitive drives documents are kept on (a
// network share, a memory stick). Unicode full case folding (core::foldCase), which equates
// every pair those drives do ("Ü" and "ü", "É" and "é") and "ß" with "ss" too. The run's ".1"
// (EindeutigerName) and the codes of core::FileNameParts compare names by it alone.
std::string fileNameKey(std::string_view name);

// The name, or name + "." + 1, 2, ... whichever first gives a prefix + name +
// suffix that the list does not hold (compared by fileNameKey). The result has
// neither prefix nor suffix.
std::string EindeutigerName(std::string_view prefix, std::string_view name, std::string_view suffix,
                            const StringArray& taken);

// The same against the keys (fileNameKey) of the names taken, as a batch run keeps the names it has
// handed out, so that naming each of its files does not go through all earlier ones again.
std::string EindeutigerName(std::string_view prefix, std::string_view name, std::string_view suffix,
                            const std::unordered_set<std::string>& takenFolded);

} // namespace core
