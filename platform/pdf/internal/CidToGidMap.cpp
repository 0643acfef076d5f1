#include "platform/pdf/internal/CidToGidMap.h"

#include "platform/pdf/internal/PdfFonts.h"

#include <qpdf/QPDF.hh>

#include <string>

namespace platform {

namespace {

Status checkIdentity(QPDFObjectHandle cidFont, const std::set<std::uint32_t>& shown)
{
    const std::string name = fontName(cidFont);
    const std::optional<TrueTypeProgram> program = embeddedTrueType(cidFont);
    if (!program)
        return Error{"font " + name + ": the embedded TrueType program cannot be read"};
    std::optional<std::uint32_t> highest = highestCidInWidths(cidFont);
    if (!shown.empty() && (!highest || *shown.rbegin() > *highest))
        highest = *shown.rbegin();
    if (highest && *highest >= program->glyphCount())
        return Error{"font " + name + ": CID " + std::to_string(*highest) +
                           " is no glyph of its " + std::to_string(program->glyphCount()) +
                           "-glyph program"};
    return {};
}

} // namespace

Status addCidToGidMaps(QPDF& pdf)
{
    const ShownCodes shown = collectShownCodes(pdf);
    static const std::set<std::uint32_t> kNone;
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
        const auto codes = shown.find(font.getObjGen());
        if (Status s = checkIdentity(cidFont, codes == shown.end() ? kNone : codes->second);
            !s)
            return s;
        cidFont.replaceKey("/CIDToGIDMap", QPDFObjectHandle::newName("/Identity"));
    }
    return {};
}

} // namespace platform
