#include "platform/pdf/internal/CidToGidMap.h"

#include "platform/pdf/internal/PdfFonts.h"

#include <qpdf/QPDF.hh>

#include <optional>
#include <string>

namespace platform {

namespace {

Status checkIdentity(QPDFObjectHandle cidFont)
{
    const std::string name = fontName(cidFont);
    const std::optional<TrueTypeProgram> program = embeddedTrueType(cidFont);
    if (!program)
        return Error{"font " + name + ": the embedded TrueType program cannot be read"};
    const std::optional<std::uint32_t> highest = highestCidInWidths(cidFont);
    if (highest && *highest >= program->glyphCount())
        return Error{"font " + name + ": CID " + std::to_string(*highest) +
                           " is no glyph of its " + std::to_string(program->glyphCount()) +
                           "-glyph program"};
    return {};
}

} // namespace

Status addCidToGidMaps(QPDF& pdf)
{
    for (QPDFObjectHandle& font : pdf.getAllObjects()) {
        if (!font.isDictionary() || !font.getKey("/Subtype").isNameAndEquals("/Type0"))
            continue;
        QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
        if (!descendants.isArray() || descendants.getArrayNItems() != 1)
            continue;
        QPDFObjectHandle cidFont = descendants.getArrayItem(0);
        if (!cidFont.getKey("/Subtype").isNameAndEquals("/CIDFontType2") ||
            cidFont.hasKey("/CIDToGIDMap"))
            continue;
        if (Status s = checkIdentity(cidFont); !s)
            return s;
        cidFont.replaceKey("/CIDToGIDMap", QPDFObjectHandle::newName("/Identity"));
    }
    return {};
}

} // namespace platform
