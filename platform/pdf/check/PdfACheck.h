#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Checks a file against the PDF/A-3b rules our PDF back-end must meet and returns one
// line per violation ("object 12 0: font Helvetica is not embedded"); empty when the
// file passes. An unreadable file gives one line saying why. This is a guard for tests,
// not a full validator: it checks the identification and metadata agreement, the output
// intent, the fonts (programs embedded, ToUnicode maps, /CIDToGIDMap on TrueType CID
// fonts, the cmap and encoding rules of simple TrueType fonts, and for TrueType programs
// that every glyph shown is present with the width the font dictionary gives it; for
// TrueType and CFF programs that every visible character of the text layer is drawn by a
// sound glyph with an outline, not .notdef),
// forbidden actions and filters, external content, encryption, the file ID, annotation
// flags, image interpolation and the line end before endstream.
std::vector<std::string> checkPdfA3b(const std::filesystem::path& pdf);

} // namespace platform
