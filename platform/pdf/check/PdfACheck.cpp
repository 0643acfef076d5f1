#include "platform/pdf/check/PdfACheck.h"

#include "platform/pdf/check/DrawnGlyphs.h"
#include "platform/pdf/internal/CffProgram.h"
#include "platform/pdf/internal/PdfFonts.h"
#include "platform/pdf/internal/TrueTypeProgram.h"
#include "platform/pdf/internal/Type2Charstring.h"

#include <pugixml.hpp>
#include <qpdf/QPDF.hh>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string_view>

namespace platform {

namespace {

// Actions PDF/A-3 forbids, and GoToR, whose target lies outside the file.
constexpr std::string_view kForbiddenActions[] = {
    "/Launch", "/Sound",       "/Movie",     "/ResetForm", "/ImportData", "/JavaScript",
    "/Hide",   "/SetOCGState", "/Rendition", "/Trans",     "/GoTo3DView", "/GoToR",
};
constexpr std::string_view kFontFileKeys[] = {"/FontFile", "/FontFile2", "/FontFile3"};
// Annotation flags: Invisible, Hidden, NoView, ToggleNoView must be clear, Print set.
constexpr int kFlagPrint = 4;
constexpr int kFlagsForbidden = 1 | 2 | 32 | 256;

// The information entries and the XMP properties that must hold the same value.
struct Agreement {
    const char* infoKey;
    const char* xmpProperty;
    bool isDate;
};
constexpr Agreement kAgreements[] = {
    {"/Title", "dc:title", false},
    {"/Author", "dc:creator", false},
    {"/Subject", "dc:description", false},
    {"/Keywords", "pdf:Keywords", false},
    {"/Creator", "xmp:CreatorTool", false},
    {"/Producer", "pdf:Producer", false},
    {"/CreationDate", "xmp:CreateDate", true},
    {"/ModDate", "xmp:ModifyDate", true},
};

// Reads fixed-width numbers and single characters from a date text.
class DateReader {
public:
    explicit DateReader(std::string_view text) : m_text(text) {}
    bool skip(char c)
    {
        if (m_text.empty() || m_text.front() != c)
            return false;
        m_text.remove_prefix(1);
        return true;
    }
    std::optional<int> number(std::size_t width)
    {
        int value = 0;
        if (m_text.size() < width)
            return std::nullopt;
        const auto result = std::from_chars(m_text.data(), m_text.data() + width, value);
        if (result.ec != std::errc() || result.ptr != m_text.data() + width)
            return std::nullopt;
        m_text.remove_prefix(width);
        return value;
    }
    std::optional<char> sign()
    {
        if (m_text.empty() ||
            (m_text.front() != '+' && m_text.front() != '-' && m_text.front() != 'Z'))
            return std::nullopt;
        const char c = m_text.front();
        m_text.remove_prefix(1);
        return c;
    }

private:
    std::string_view m_text;
};

std::chrono::sys_seconds instant(int y, int mo, int d, int h, int mi, int s, int offsetMinutes)
{
    using namespace std::chrono;
    const sys_days day{year{y} / month{unsigned(mo)} / std::chrono::day{unsigned(d)}};
    return day + hours{h} + minutes{mi} + seconds{s} - minutes{offsetMinutes};
}

int offsetOf(DateReader& r, char sign, bool pdfStyle)
{
    if (sign == 'Z')
        return 0;
    const int hours = r.number(2).value_or(0);
    if (pdfStyle)
        r.skip('\'');
    else
        r.skip(':');
    const int minutes = r.number(2).value_or(0);
    return (sign == '-' ? -1 : 1) * (hours * 60 + minutes);
}

// "D:YYYYMMDDHHmmSSOHH'mm'", every part after the year optional.
std::optional<std::chrono::sys_seconds> parsePdfDate(std::string_view text)
{
    if (text.starts_with("D:"))
        text.remove_prefix(2);
    DateReader r(text);
    const auto year = r.number(4);
    if (!year)
        return std::nullopt;
    int parts[5] = {1, 1, 0, 0, 0};
    for (int& part : parts) {
        const auto value = r.number(2);
        if (!value)
            break;
        part = *value;
    }
    int offset = 0;
    if (const auto sign = r.sign())
        offset = offsetOf(r, *sign, true);
    return instant(*year, parts[0], parts[1], parts[2], parts[3], parts[4], offset);
}

// "YYYY-MM-DDThh:mm:ss.sTZD", every part after the year optional.
std::optional<std::chrono::sys_seconds> parseXmpDate(std::string_view text)
{
    DateReader r(text);
    const auto year = r.number(4);
    if (!year)
        return std::nullopt;
    constexpr char kSeparators[] = {'-', '-', 'T', ':', ':'};
    int parts[5] = {1, 1, 0, 0, 0};
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        if (!r.skip(kSeparators[i]))
            break;
        const auto value = r.number(2);
        if (!value)
            return std::nullopt;
        parts[i] = *value;
    }
    if (r.skip('.')) {
        while (r.number(1)) {
        }
    }
    int offset = 0;
    if (const auto sign = r.sign())
        offset = offsetOf(r, *sign, false);
    return instant(*year, parts[0], parts[1], parts[2], parts[3], parts[4], offset);
}

// The value of an XMP property: an element's text, the first item of its rdf:Alt, Seq or
// Bag, or an attribute of an rdf:Description.
std::optional<std::string> xmpValue(const pugi::xml_document& xmp, const char* property)
{
    for (const pugi::xpath_node& node : xmp.select_nodes("//rdf:Description")) {
        const pugi::xml_node description = node.node();
        if (const pugi::xml_attribute attribute = description.attribute(property))
            return std::string(attribute.value());
        const pugi::xml_node element = description.child(property);
        if (!element)
            continue;
        const pugi::xml_node container = element.first_child();
        const std::string_view name = container.name();
        if (name == "rdf:Alt" || name == "rdf:Seq" || name == "rdf:Bag")
            return std::string(container.child("rdf:li").text().get());
        return std::string(element.text().get());
    }
    return std::nullopt;
}

// Counts the endstream keywords without an end-of-line marker just before them. A scan
// of the raw bytes: compressed data could hold the word by chance, but hardly ever will.
std::size_t endstreamsWithoutEol(std::string_view bytes)
{
    constexpr std::string_view kKeyword = "endstream";
    std::size_t count = 0;
    for (std::size_t at = bytes.find(kKeyword); at != std::string_view::npos;
         at = bytes.find(kKeyword, at + kKeyword.size())) {
        if (at == 0 || (bytes[at - 1] != '\n' && bytes[at - 1] != '\r'))
            ++count;
    }
    return count;
}

constexpr int kFlagSymbolic = 4;
constexpr TrueTypeProgram::CmapId kCmapSymbol{3, 0};
constexpr TrueTypeProgram::CmapId kCmapUnicode{3, 1};
constexpr TrueTypeProgram::CmapId kCmapMacRoman{1, 0};
// Widths may differ from the program's by rounding: one thousandth of the em.
constexpr double kWidthTolerance = 1.0;

bool isStandardEncoding(QPDFObjectHandle encoding)
{
    return encoding.isNameAndEquals("/WinAnsiEncoding") ||
           encoding.isNameAndEquals("/MacRomanEncoding");
}

// Windows-1252 bytes 0x80..0x9F as Unicode, for WinAnsiEncoding; 0 where it has none.
constexpr char16_t kWinAnsiHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

std::uint32_t winAnsiToUnicode(std::uint32_t code)
{
    return code >= 0x80 && code < 0xA0 ? kWinAnsiHigh[code - 0x80] : code;
}

// The glyph a simple TrueType font shows for a code, by the cmap rules of PDF: a symbolic
// font through its (3,0) map (codes or codes + 0xF000) or its only map, a non-symbolic
// one through Unicode (3,1) or Mac Roman (1,0).
std::optional<std::uint32_t> simpleGlyph(const TrueTypeProgram& program, bool symbolic,
                                         bool hasSymbolCmap, std::uint32_t code)
{
    std::optional<std::uint16_t> glyph;
    if (symbolic && hasSymbolCmap) {
        glyph = program.glyphFor(kCmapSymbol, code);
        if (!glyph)
            glyph = program.glyphFor(kCmapSymbol, 0xF000 + code);
    } else if (symbolic && program.cmaps().size() == 1) {
        glyph = program.glyphFor(program.cmaps().front(), code);
    } else if (!symbolic) {
        glyph = program.glyphFor(kCmapUnicode, winAnsiToUnicode(code));
        if (!glyph)
            glyph = program.glyphFor(kCmapMacRoman, code);
    }
    return glyph ? std::optional<std::uint32_t>(*glyph) : std::nullopt;
}

std::string streamText(QPDFObjectHandle stream)
{
    const std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
    return std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
}

// The glyph a CID names through a /CIDToGIDMap stream (its bytes) or the identity.
std::optional<std::uint32_t> cidGlyph(bool mapped, const std::string& mapBytes, std::uint32_t cid)
{
    if (!mapped)
        return cid;
    if (2 * std::size_t(cid) + 1 >= mapBytes.size())
        return std::nullopt;
    return (std::uint32_t(static_cast<unsigned char>(mapBytes[2 * cid])) << 8) |
           static_cast<unsigned char>(mapBytes[2 * cid + 1]);
}

// A glyph the program lacks is reported by the glyph and width rule already.
std::optional<std::string> trueTypeProblem(const TrueTypeProgram& program,
                                           std::optional<std::uint32_t> glyph)
{
    if (!glyph || *glyph >= program.glyphCount())
        return std::nullopt;
    if (*glyph == 0)
        return "shown as .notdef";
    if (!program.hasOutline(*glyph))
        return "its glyph has no outline";
    return std::nullopt;
}

std::optional<std::string> cffProblem(const CffProgram& program, std::uint32_t cid)
{
    const std::optional<std::size_t> glyph = program.glyphForCid(cid);
    if (!glyph)
        return "no glyph in the embedded program";
    if (*glyph == 0)
        return "shown as .notdef";
    const CharstringRun run = runCharstring(program.charstring(*glyph), program.globalSubrs(),
                                            program.localSubrs(program.fontDictOf(*glyph)));
    if (!run.sound())
        return "its glyph program is damaged: " + run.problem;
    if (!run.drawsOutline)
        return "its glyph draws nothing";
    return std::nullopt;
}

std::string codeList(const std::vector<std::uint32_t>& codes)
{
    constexpr std::size_t kShown = 5;
    std::string text;
    for (std::size_t i = 0; i < codes.size() && i < kShown; ++i)
        text += (i > 0 ? ", " : "") + std::to_string(codes[i]);
    if (codes.size() > kShown)
        text += " and " + std::to_string(codes.size() - kShown) + " more";
    return text;
}

// Gathers, per font, the codes whose glyph the program lacks and those whose width in
// the font dictionary differs from the program's, to report each kind in one line.
class GlyphReport {
public:
    explicit GlyphReport(std::string font) : m_font(std::move(font)) {}

    void compare(std::uint32_t code, std::optional<std::uint32_t> glyph,
                 const TrueTypeProgram& program, double width)
    {
        const std::optional<double> advance =
            glyph ? program.advance(*glyph) : std::optional<double>();
        if (!advance) {
            m_missing.push_back(code);
            return;
        }
        if (std::abs(*advance - width) > kWidthTolerance)
            m_wrongWidth.push_back(code);
    }

    template <class Sink> void addTo(Sink& sink) const
    {
        if (!m_missing.empty())
            sink.addHere("font " + m_font + ": codes " + codeList(m_missing) +
                         " have no glyph in the embedded program");
        if (!m_wrongWidth.empty())
            sink.addHere("font " + m_font + ": widths of codes " + codeList(m_wrongWidth) +
                         " differ from the embedded program");
    }

private:
    std::string m_font;
    std::vector<std::uint32_t> m_missing;
    std::vector<std::uint32_t> m_wrongWidth;
};

class Checker {
public:
    explicit Checker(QPDF& pdf) : m_pdf(pdf) {}

    std::vector<std::string> run(std::string_view bytes)
    {
        if (const std::size_t count = endstreamsWithoutEol(bytes)) {
            add(std::to_string(count) + " streams have no end-of-line marker before endstream");
        }
        checkTrailer();
        checkMetadata();
        checkOutputIntent();
        m_shown = collectShownCodes(m_pdf);
        for (QPDFObjectHandle& object : m_pdf.getAllObjects()) {
            m_where = "object " + object.getObjGen().unparse(' ');
            visit(object);
        }
        return std::move(m_violations);
    }

    void addHere(const std::string& text) { add(m_where + ": " + text); }

private:
    void add(std::string text) { m_violations.push_back(std::move(text)); }

    void checkTrailer()
    {
        const std::string version = m_pdf.getPDFVersion();
        if (version.size() != 3 || version.compare(0, 2, "1.") != 0 || version[2] > '7')
            add("header version " + version + " is not between 1.0 and 1.7");
        if (m_pdf.isEncrypted())
            add("file is encrypted");
        QPDFObjectHandle id = m_pdf.getTrailer().getKey("/ID");
        if (!id.isArray() || id.getArrayNItems() != 2 || !id.getArrayItem(0).isString())
            add("trailer has no file identifier /ID");
    }

    void checkMetadata()
    {
        QPDFObjectHandle metadata = m_pdf.getRoot().getKey("/Metadata");
        if (!metadata.isStream()) {
            add("catalog has no xmp metadata stream");
            return;
        }
        if (metadata.getDict().hasKey("/Filter"))
            add("xmp metadata stream is filtered");
        const std::shared_ptr<Buffer> data = metadata.getStreamData(qpdf_dl_all);
        pugi::xml_document xmp;
        if (!xmp.load_buffer(data->getBuffer(), data->getSize())) {
            add("xmp metadata is not well-formed xml");
            return;
        }
        if (xmpValue(xmp, "pdfaid:part").value_or("") != "3")
            add("xmp pdfaid:part is not 3");
        if (xmpValue(xmp, "pdfaid:conformance").value_or("") != "B")
            add("xmp pdfaid:conformance is not B");
        checkAgreement(xmp);
    }

    void checkAgreement(const pugi::xml_document& xmp)
    {
        QPDFObjectHandle info = m_pdf.getTrailer().getKey("/Info");
        if (!info.isDictionary())
            return;
        for (const Agreement& a : kAgreements) {
            QPDFObjectHandle entry = info.getKey(a.infoKey);
            if (!entry.isString())
                continue;
            const std::string infoValue = entry.getUTF8Value();
            const std::optional<std::string> xmpText = xmpValue(xmp, a.xmpProperty);
            const std::string where =
                std::string("info ") + a.infoKey + " and xmp " + a.xmpProperty;
            if (!xmpText) {
                add(where + ": missing in the xmp metadata");
                continue;
            }
            const bool same = a.isDate ? parsePdfDate(infoValue).has_value() &&
                                             parsePdfDate(infoValue) == parseXmpDate(*xmpText)
                                       : infoValue == *xmpText;
            if (!same)
                add(where + " differ: \"" + infoValue + "\" and \"" + *xmpText + "\"");
        }
    }

    void checkOutputIntent()
    {
        QPDFObjectHandle intents = m_pdf.getRoot().getKey("/OutputIntents");
        if (intents.isArray()) {
            for (QPDFObjectHandle& intent : intents.getArrayAsVector()) {
                QPDFObjectHandle profile = intent.getKey("/DestOutputProfile");
                if (intent.getKey("/S").isNameAndEquals("/GTS_PDFA1") && profile.isStream() &&
                    profile.getDict().getKey("/N").isInteger())
                    return;
            }
        }
        add("catalog has no PDF/A output intent with an ICC profile");
    }

    void visit(QPDFObjectHandle object)
    {
        if (object.isStream()) {
            checkStream(object.getDict());
            visit(object.getDict());
            return;
        }
        if (object.isArray()) {
            for (QPDFObjectHandle& item : object.getArrayAsVector()) {
                if (!item.isIndirect())
                    visit(item);
            }
            return;
        }
        if (!object.isDictionary())
            return;
        checkDictionary(object);
        for (const auto& [key, value] : object.getDictAsMap()) {
            if (!value.isIndirect())
                visit(value);
        }
    }

    void checkStream(QPDFObjectHandle dict)
    {
        if (dict.hasKey("/F") || dict.hasKey("/FFilter"))
            addHere("stream refers to an external file");
        QPDFObjectHandle filter = dict.getKey("/Filter");
        std::vector<QPDFObjectHandle> filters =
            filter.isArray() ? filter.getArrayAsVector() : std::vector<QPDFObjectHandle>{filter};
        for (QPDFObjectHandle& f : filters) {
            if (f.isNameAndEquals("/LZWDecode"))
                addHere("stream uses the LZW filter");
        }
        if (dict.getKey("/Subtype").isNameAndEquals("/Image") &&
            dict.getKey("/Interpolate").isBool() && dict.getKey("/Interpolate").getBoolValue())
            addHere("image asks for interpolation");
    }

    void checkDictionary(QPDFObjectHandle dict)
    {
        if (dict.getKey("/Type").isNameAndEquals("/Font"))
            checkFont(dict);
        QPDFObjectHandle action = dict.getKey("/S");
        if (action.isName() && std::find(std::begin(kForbiddenActions), std::end(kForbiddenActions),
                                         action.getName()) != std::end(kForbiddenActions))
            addHere("forbidden action " + action.getName());
        if (dict.hasKey("/AA"))
            addHere("additional actions /AA");
        if (dict.getKey("/Rect").isArray() && dict.getKey("/Subtype").isName())
            checkAnnotation(dict);
    }

    void checkFont(QPDFObjectHandle font)
    {
        QPDFObjectHandle subtype = font.getKey("/Subtype");
        const bool descendant =
            subtype.isNameAndEquals("/CIDFontType0") || subtype.isNameAndEquals("/CIDFontType2");
        // A CIDFont's text is extracted through the ToUnicode of the Type0 font above it.
        if (!descendant && !font.getKey("/ToUnicode").isStream())
            addHere("font " + fontName(font) + " has no /ToUnicode map");
        if (subtype.isNameAndEquals("/CIDFontType2") && !font.hasKey("/CIDToGIDMap"))
            addHere("font " + fontName(font) + " is a TrueType CID font without /CIDToGIDMap");
        if (subtype.isNameAndEquals("/Type0")) {
            checkCidGlyphs(font);
            checkDrawnCidGlyphs(font);
            return; // its descendant font is checked as an object of its own
        }
        if (subtype.isNameAndEquals("/Type3"))
            return; // glyph procedures, no font program
        QPDFObjectHandle descriptor = font.getKey("/FontDescriptor");
        const bool embedded = descriptor.isDictionary() &&
                              std::any_of(std::begin(kFontFileKeys), std::end(kFontFileKeys),
                                          [&](std::string_view key) {
                                              return descriptor.getKey(std::string(key)).isStream();
                                          });
        if (!embedded)
            addHere("font " + fontName(font) + " is not embedded");
        if (subtype.isNameAndEquals("/TrueType"))
            checkSimpleTrueType(font);
    }

    // The glyphs and widths of the CIDs a Type0 font shows, when its descendant holds a
    // TrueType program; CFF programs are checked for embedding only.
    void checkCidGlyphs(QPDFObjectHandle font)
    {
        QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
        if (!descendants.isArray() || descendants.getArrayNItems() != 1)
            return;
        QPDFObjectHandle cidFont = descendants.getArrayItem(0);
        const std::optional<TrueTypeProgram> program = embeddedTrueType(cidFont);
        if (!program)
            return;
        QPDFObjectHandle map = cidFont.getKey("/CIDToGIDMap");
        const std::string mapBytes = map.isStream() ? streamText(map) : std::string();
        GlyphReport report(fontName(font));
        for (const std::uint32_t cid : shownCodes(font))
            report.compare(cid, cidGlyph(map.isStream(), mapBytes, cid), *program,
                           cidWidth(cidFont, cid));
        report.addTo(*this);
    }

    // Every visible character of the text layer shown through a Type0 font is drawn by a
    // glyph of its embedded program (TrueType or CFF).
    void checkDrawnCidGlyphs(QPDFObjectHandle font)
    {
        QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
        if (!descendants.isArray() || descendants.getArrayNItems() != 1)
            return;
        QPDFObjectHandle cidFont = descendants.getArrayItem(0);
        GlyphProblem problem;
        if (const std::optional<TrueTypeProgram> program = embeddedTrueType(cidFont)) {
            QPDFObjectHandle map = cidFont.getKey("/CIDToGIDMap");
            const std::string mapBytes = map.isStream() ? streamText(map) : std::string();
            problem = [program, mapped = map.isStream(), mapBytes](std::uint32_t cid) {
                return trueTypeProblem(*program, cidGlyph(mapped, mapBytes, cid));
            };
        } else if (QPDFObjectHandle file = cidFont.getKey("/FontDescriptor").getKey("/FontFile3");
                   file.isStream()) {
            std::optional<CffProgram> cff = CffProgram::parse(streamText(file));
            if (!cff) {
                addHere("font " + fontName(font) + ": the embedded CFF program cannot be read");
                return;
            }
            problem = [cff](std::uint32_t cid) { return cffProblem(*cff, cid); };
        } else {
            return;
        }
        if (auto line = undrawnCharacters(fontName(font), font.getKey("/ToUnicode"),
                                          shownCodes(font), problem))
            addHere(*line);
    }

    void checkSimpleTrueType(QPDFObjectHandle font)
    {
        const std::optional<TrueTypeProgram> program = embeddedTrueType(font);
        if (!program)
            return;
        QPDFObjectHandle flags = font.getKey("/FontDescriptor").getKey("/Flags");
        const bool symbolic = flags.isInteger() && (flags.getIntValue() & kFlagSymbolic) != 0;
        const std::string name = fontName(font);
        QPDFObjectHandle encoding = font.getKey("/Encoding");
        const std::vector<TrueTypeProgram::CmapId>& cmaps = program->cmaps();
        const bool hasSymbolCmap =
            std::find(cmaps.begin(), cmaps.end(), kCmapSymbol) != cmaps.end();
        if (symbolic && !encoding.isNull())
            addHere("symbolic TrueType font " + name + " has an /Encoding");
        if (symbolic && cmaps.size() != 1 && !hasSymbolCmap)
            addHere("symbolic TrueType font " + name +
                    " has no (3,0) cmap and not exactly one cmap");
        if (!symbolic && !isStandardEncoding(encoding) &&
            !isStandardEncoding(encoding.isDictionary() ? encoding.getKey("/BaseEncoding")
                                                        : QPDFObjectHandle::newNull()))
            addHere("non-symbolic TrueType font " + name +
                    " has neither WinAnsiEncoding nor MacRomanEncoding");

        QPDFObjectHandle widths = font.getKey("/Widths");
        QPDFObjectHandle first = font.getKey("/FirstChar");
        GlyphReport report(name);
        for (const std::uint32_t code : shownCodes(font)) {
            const long long index = code - (first.isInteger() ? first.getIntValue() : 0);
            const double width =
                widths.isArray() && index >= 0 && index < widths.getArrayNItems() &&
                        widths.getArrayItem(static_cast<int>(index)).isNumber()
                    ? widths.getArrayItem(static_cast<int>(index)).getNumericValue()
                    : 0.0;
            report.compare(code, simpleGlyph(*program, symbolic, hasSymbolCmap, code), *program,
                           width);
        }
        report.addTo(*this);
        const GlyphProblem problem = [&](std::uint32_t code) {
            return trueTypeProblem(*program, simpleGlyph(*program, symbolic, hasSymbolCmap, code));
        };
        if (auto line = undrawnCharacters(name, font.getKey("/ToUnicode"), shownCodes(font),
                                          problem))
            addHere(*line);
    }

    std::set<std::uint32_t> shownCodes(QPDFObjectHandle font) const
    {
        const auto found = m_shown.find(font.getObjGen());
        return found == m_shown.end() || !font.isIndirect() ? std::set<std::uint32_t>{}
                                                            : found->second;
    }

    void checkAnnotation(QPDFObjectHandle annotation)
    {
        QPDFObjectHandle flags = annotation.getKey("/F");
        const int value = flags.isInteger() ? flags.getIntValueAsInt() : 0;
        if ((value & kFlagPrint) == 0 || (value & kFlagsForbidden) != 0)
            addHere("annotation flags " + std::to_string(value) + " are not print-only");
    }

    QPDF& m_pdf;
    ShownCodes m_shown;
    std::string m_where;
    std::vector<std::string> m_violations;
};

} // namespace

std::vector<std::string> checkPdfA3b(const std::filesystem::path& pdf)
{
    std::ifstream in(pdf, std::ios::binary);
    if (!in)
        return {pdf.string() + ": cannot read: cannot open the file"};
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        QPDF file;
        file.setSuppressWarnings(true);
        file.processMemoryFile(pdf.c_str(), bytes.data(), bytes.size());
        return Checker(file).run(bytes);
    } catch (const std::exception& e) {
        return {pdf.string() + ": cannot read: " + e.what()};
    }
}

} // namespace platform
