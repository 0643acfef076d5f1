#pragma once

#include "platform/pdf/internal/CffProgram.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace platform {

// The CFF program of an installed OpenType font, with its glyphs found by their programs.
struct SystemCffFont {
    CffProgram program;
    // Each glyph program's first glyph with exactly these bytes.
    std::unordered_multimap<std::string_view, std::size_t> glyphsByProgram;
};

// The CFF program of the installed font whose PostScript name is given (an OpenType font or a
// face of a collection, found through fontconfig); null when no installed font has that name
// or its CFF table cannot be read. Kept for the process, so a batch reads each font once;
// safe to call from several threads.
std::shared_ptr<const SystemCffFont> findSystemCffFont(std::string_view postScriptName);

} // namespace platform
