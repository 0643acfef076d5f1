#include "platform/pdf/check/PdfACheck.h"

#include <pugixml.hpp>
#include <qpdf/QPDF.hh>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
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
        for (QPDFObjectHandle& object : m_pdf.getAllObjects()) {
            m_where = "object " + object.getObjGen().unparse(' ');
            visit(object);
        }
        return std::move(m_violations);
    }

private:
    void add(std::string text) { m_violations.push_back(std::move(text)); }
    void addHere(const std::string& text) { add(m_where + ": " + text); }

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
        if (subtype.isNameAndEquals("/Type3") || subtype.isNameAndEquals("/Type0"))
            return; // glyph procedures, or a wrapper whose descendant font is an object here too
        QPDFObjectHandle descriptor = font.getKey("/FontDescriptor");
        const bool embedded = descriptor.isDictionary() &&
                              std::any_of(std::begin(kFontFileKeys), std::end(kFontFileKeys),
                                          [&](std::string_view key) {
                                              return descriptor.getKey(std::string(key)).isStream();
                                          });
        if (!embedded) {
            QPDFObjectHandle name = font.getKey("/BaseFont");
            addHere("font " + (name.isName() ? name.getName().substr(1) : "without a name") +
                    " is not embedded");
        }
    }

    void checkAnnotation(QPDFObjectHandle annotation)
    {
        QPDFObjectHandle flags = annotation.getKey("/F");
        const int value = flags.isInteger() ? flags.getIntValueAsInt() : 0;
        if ((value & kFlagPrint) == 0 || (value & kFlagsForbidden) != 0)
            addHere("annotation flags " + std::to_string(value) + " are not print-only");
    }

    QPDF& m_pdf;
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
