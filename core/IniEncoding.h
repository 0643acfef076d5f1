#pragma once

#include <string>
#include <string_view>

namespace core {

// How a settings file's bytes hold its text. Windows editors store "Taviro.ini" as UTF-8, as
// Windows-1252 or as UTF-16 with a byte order mark; every form is read, and a rewrite keeps the
// form, except that Windows-1252 becomes UTF-8 (which holds every character).
enum class IniEncoding { Utf8, Utf8Bom, Windows1252, Utf16LittleEndian, Utf16BigEndian };

struct IniText {
    std::string utf8;
    IniEncoding encoding = IniEncoding::Utf8;
    // Why the bytes are clean in none of the forms (UTF-8 with a stray byte, a broken UTF-16
    // surrogate), ready to show; empty when they are clean. Such a text is read as well as it can
    // be (each stray byte as Windows-1252), but writing it back would change the file's other
    // characters, so the file must never be rewritten.
    std::string unclean;
};

IniText decodeIniText(std::string_view bytes);

// The file's bytes for the text, in the form it was read in (Windows-1252 as UTF-8).
std::string encodeIniText(std::string_view utf8, IniEncoding encoding);

} // namespace core
