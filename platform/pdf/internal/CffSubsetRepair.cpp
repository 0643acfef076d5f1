#include "platform/pdf/internal/CffSubsetRepair.h"

#include "platform/pdf/internal/CffProgram.h"
#include "platform/pdf/internal/SystemFontPrograms.h"
#include "platform/pdf/internal/Type2Charstring.h"

#include <qpdf/QPDF.hh>

#include <optional>
#include <string>
#include <vector>

namespace platform {

namespace {

// cairo leaves a subroutine it thinks unused as a lone return operator.
constexpr std::string_view kStub = "\x0b";
constexpr std::size_t kSubsetTagLength = 7; // "ABCDEF+"

bool isCffProgram(QPDFObjectHandle file)
{
    if (!file.isStream())
        return false;
    QPDFObjectHandle subtype = file.getDict().getKey("/Subtype");
    return subtype.isNameAndEquals("/CIDFontType0C") || subtype.isNameAndEquals("/Type1C");
}

std::string postScriptName(QPDFObjectHandle descriptor)
{
    QPDFObjectHandle name = descriptor.getKey("/FontName");
    std::string text = name.isName() ? name.getName().substr(1) : std::string();
    if (text.size() > kSubsetTagLength && text[kSubsetTagLength - 1] == '+')
        text.erase(0, kSubsetTagLength);
    return text;
}

bool reachesStub(const CharstringRun& run, const CffProgram& program, std::size_t fontDict)
{
    for (std::size_t i : run.globalSubrs) {
        if (program.globalSubrs()[i] == kStub)
            return true;
    }
    for (std::size_t i : run.localSubrs) {
        if (program.localSubrs(fontDict)[i] == kStub)
            return true;
    }
    return false;
}

bool needsRepair(const CffProgram& program)
{
    for (std::size_t g = 0; g < program.glyphCount(); ++g) {
        const std::size_t fd = program.fontDictOf(g);
        const CharstringRun run =
            runCharstring(program.charstring(g), program.globalSubrs(), program.localSubrs(fd));
        if (!run.sound() || reachesStub(run, program, fd))
            return true;
    }
    return false;
}

// The installed font's glyph with the same program whose font dict has as many local
// subroutines as the subset's; nullopt when there is none.
std::optional<std::size_t> originalGlyph(const SystemCffFont& font, const CffProgram& subset,
                                         std::size_t glyph)
{
    const std::size_t localCount = subset.localSubrs(subset.fontDictOf(glyph)).size();
    const auto [first, last] = font.glyphsByProgram.equal_range(subset.charstring(glyph));
    for (auto it = first; it != last; ++it) {
        if (font.program.localSubrs(font.program.fontDictOf(it->second)).size() == localCount)
            return it->second;
    }
    return std::nullopt;
}

std::vector<std::string> copies(const CffProgram::Subroutines& subrs)
{
    return std::vector<std::string>(subrs.begin(), subrs.end());
}

Result<std::string> mended(const CffProgram& subset, const SystemCffFont& font,
                           const std::string& name)
{
    if (font.program.globalSubrs().size() != subset.globalSubrs().size())
        return Error{"font " + name + ": the installed font has other global subroutines"};
    std::vector<std::string> globals = copies(subset.globalSubrs());
    std::vector<std::vector<std::string>> locals;
    for (std::size_t fd = 0; fd < subset.fontDictCount(); ++fd)
        locals.push_back(copies(subset.localSubrs(fd)));
    for (std::size_t g = 0; g < subset.glyphCount(); ++g) {
        const std::optional<std::size_t> original = originalGlyph(font, subset, g);
        if (!original)
            return Error{"font " + name + ": glyph " + std::to_string(g) +
                         " of the subset is no glyph of the installed font"};
        const CffProgram::Subroutines& originalLocals =
            font.program.localSubrs(font.program.fontDictOf(*original));
        const CharstringRun run =
            runCharstring(subset.charstring(g), font.program.globalSubrs(), originalLocals);
        for (std::size_t i : run.globalSubrs)
            globals[i] = font.program.globalSubrs()[i];
        for (std::size_t i : run.localSubrs)
            locals[subset.fontDictOf(g)][i] = originalLocals[i];
    }
    return subset.withSubrs(globals, locals);
}

Status checkSound(const CffProgram& program, const std::string& name)
{
    for (std::size_t g = 0; g < program.glyphCount(); ++g) {
        const CharstringRun run = runCharstring(program.charstring(g), program.globalSubrs(),
                                                program.localSubrs(program.fontDictOf(g)));
        if (!run.sound())
            return Error{"font " + name + ": glyph " + std::to_string(g) +
                         " stays damaged after mending: " + run.problem};
    }
    return {};
}

Status repairProgram(QPDFObjectHandle descriptor, QPDFObjectHandle file)
{
    const std::shared_ptr<Buffer> data = file.getStreamData(qpdf_dl_generalized);
    std::optional<CffProgram> subset = CffProgram::parse(
        std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()));
    if (!subset || !needsRepair(*subset))
        return {};
    const std::string name = postScriptName(descriptor);
    const std::shared_ptr<const SystemCffFont> font = findSystemCffFont(name);
    if (!font)
        return Error{"font " + name +
                     ": its embedded subset lost glyph outlines, and no installed font of that "
                     "name can mend it"};
    Result<std::string> bytes = mended(*subset, *font, name);
    if (!bytes)
        return Error{bytes.error()};
    std::optional<CffProgram> repaired = CffProgram::parse(*bytes);
    if (!repaired)
        return Error{"font " + name + ": the mended subset cannot be read back"};
    if (Status s = checkSound(*repaired, name); !s)
        return s;
    file.replaceStreamData(*bytes, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
    return {};
}

} // namespace

Status repairCffSubsets(QPDF& pdf)
{
    for (QPDFObjectHandle& object : pdf.getAllObjects()) {
        if (!object.isDictionary() || !object.getKey("/Type").isNameAndEquals("/FontDescriptor"))
            continue;
        QPDFObjectHandle file = object.getKey("/FontFile3");
        if (!isCffProgram(file))
            continue;
        if (Status s = repairProgram(object, file); !s)
            return s;
    }
    return {};
}

} // namespace platform
