#pragma once

#include "core/StringArray.h"

#include <string>
#include <string_view>

namespace desktop {

// One line of the text-command language split into its protocol (up to and
// including the first ":", empty without a colon) and its text (the rest after
// that colon, the whole line without one).
struct TextCommand {
    std::string protokoll;
    std::string text;
};
TextCommand splitCommandLine(std::string_view zeile);

// The arguments of a command text, split at every "§" (UTF-8, never inside a
// character): an empty text gives none, a trailing "§" an empty last argument.
// At most 999 arguments; the last keeps any rest.
core::StringArray befehlsArgumente(std::string_view text, int maxArgumente = 999);

} // namespace desktop
