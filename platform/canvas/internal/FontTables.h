#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

enum class FontKind : std::uint8_t { Sans, Serif, Mono };

// A Windows face (or a part of its name) and the installed family that stands in for it.
struct FaceAlias {
    std::string_view windowsName;
    std::string_view family;
    FontKind kind;
};

// A Windows character set, the language it stands for and the families that cover it.
struct CharsetInfo {
    int charset;
    std::string_view language;
    std::string_view sansFamily;
    std::string_view serifFamily;
};

// The first alias whose Windows name occurs in face, ignoring case; nullptr for none.
const FaceAlias* findFaceAlias(std::string_view face);
// nullptr for character sets without a language (default, symbol, OEM).
const CharsetInfo* findCharset(int charset);
// Families that pango falls back to, in order, for characters the chosen family lacks.
std::string_view fallbackFamilies(FontKind kind);
// The fontconfig generic family of a kind ("sans-serif", "serif", "monospace").
std::string_view genericFamily(FontKind kind);

} // namespace platform
