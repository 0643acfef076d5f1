#pragma once

#include "platform/pdf/internal/TrueTypeProgram.h"

#include <qpdf/QPDF.hh>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace platform {

// The character codes each font shows, keyed by the font dictionary's object: two-byte
// codes (CIDs) for Type0 fonts, single bytes for simple fonts. Collected from the
// content of every page and every form it draws, followed once each; text shown through
// a font that is no indirect object is not counted.
using ShownCodes = std::map<QPDFObjGen, std::set<std::uint32_t>>;
ShownCodes collectShownCodes(QPDF& pdf);

// The width a CIDFont's /W array (or its /DW, else 1000) gives a CID, in thousandths
// of the em.
double cidWidth(QPDFObjectHandle cidFont, std::uint32_t cid);
// The highest CID the /W array names; nullopt when it names none.
std::optional<std::uint32_t> highestCidInWidths(QPDFObjectHandle cidFont);

// The TrueType program embedded through the font's descriptor (/FontFile2); nullopt when
// there is none or it cannot be read.
std::optional<TrueTypeProgram> embeddedTrueType(QPDFObjectHandle font);

// The font's /BaseFont without the slash, for messages.
std::string fontName(QPDFObjectHandle font);

} // namespace platform
