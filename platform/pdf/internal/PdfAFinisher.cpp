#include "platform/pdf/internal/PdfAFinisher.h"

#include "platform/file/AtomicFile.h"
#include "platform/pdf/internal/CffSubsetRepair.h"
#include "platform/pdf/internal/CidToGidMap.h"
#include "platform/pdf/internal/PdfDates.h"
#include "platform/text/Utf8.h"
#include "platform/pdf/internal/XmpPacket.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <initializer_list>

namespace platform {

namespace {

// The output condition of the sRGB profile, as the ICC registry names it.
constexpr const char* kSrgbCondition = "sRGB IEC61966-2.1";
// Annotation flag bits: Print, and the ones PDF/A forbids (Invisible, Hidden, NoView,
// ToggleNoView) cleared.
constexpr int kAnnotationFlagPrint = 4;

class AtomicFilePipeline : public Pipeline {
public:
    explicit AtomicFilePipeline(AtomicFile& file) : Pipeline("pdf/a output", nullptr), m_file(file)
    {
    }
    void write(unsigned char const* data, size_t len) override
    {
        m_file.write(std::string_view(reinterpret_cast<const char*>(data), len));
    }
    void finish() override {}

private:
    AtomicFile& m_file;
};

// XML 1.0, and so XMP, cannot hold C0 control characters other than tab, line feed and
// carriage return; they are dropped from information and XMP alike so both agree.
std::string withoutControls(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r')
            out += c;
    }
    return out;
}

struct InfoField {
    const char* key;
    const char* label;
    std::string PdfInfo::*member;
};
constexpr InfoField kInfoFields[] = {
    {"/Title", "title", &PdfInfo::title},       {"/Author", "author", &PdfInfo::author},
    {"/Subject", "subject", &PdfInfo::subject}, {"/Keywords", "keywords", &PdfInfo::keywords},
    {"/Creator", "creator", &PdfInfo::creator},
};

Result<PdfInfo> cleanInfo(const PdfInfo& info)
{
    PdfInfo clean;
    for (const InfoField& field : kInfoFields) {
        const std::string& value = info.*field.member;
        if (!isValidUtf8(value))
            return Error{std::string("document ") + field.label + " is not valid UTF-8"};
        clean.*field.member = withoutControls(value);
    }
    return clean;
}

std::string producerOf(QPDF& pdf)
{
    QPDFObjectHandle info = pdf.getTrailer().getKey("/Info");
    if (!info.isDictionary() || !info.getKey("/Producer").isString())
        return {};
    return withoutControls(info.getKey("/Producer").getUTF8Value());
}

void replaceInfo(QPDF& pdf, const PdfInfo& info, const std::string& producer,
                 const std::string& date)
{
    QPDFObjectHandle dict = QPDFObjectHandle::newDictionary();
    for (const InfoField& field : kInfoFields) {
        const std::string& value = info.*field.member;
        if (!value.empty())
            dict.replaceKey(field.key, QPDFObjectHandle::newUnicodeString(value));
    }
    if (!producer.empty())
        dict.replaceKey("/Producer", QPDFObjectHandle::newUnicodeString(producer));
    dict.replaceKey("/CreationDate", QPDFObjectHandle::newString(date));
    dict.replaceKey("/ModDate", QPDFObjectHandle::newString(date));
    pdf.getTrailer().replaceKey("/Info", pdf.makeIndirectObject(dict));
}

void addMetadata(QPDF& pdf, const std::string& xmp)
{
    QPDFObjectHandle stream = pdf.newStream(xmp);
    stream.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/Metadata"));
    stream.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/XML"));
    pdf.getRoot().replaceKey("/Metadata", stream);
}

void addOutputIntent(QPDF& pdf, const std::string& profile)
{
    QPDFObjectHandle icc = pdf.newStream(profile);
    icc.getDict().replaceKey("/N", QPDFObjectHandle::newInteger(3));
    QPDFObjectHandle intent = QPDFObjectHandle::newDictionary();
    intent.replaceKey("/Type", QPDFObjectHandle::newName("/OutputIntent"));
    intent.replaceKey("/S", QPDFObjectHandle::newName("/GTS_PDFA1"));
    intent.replaceKey("/OutputConditionIdentifier", QPDFObjectHandle::newString(kSrgbCondition));
    intent.replaceKey("/Info", QPDFObjectHandle::newString(kSrgbCondition));
    intent.replaceKey("/DestOutputProfile", icc);
    QPDFObjectHandle intents = QPDFObjectHandle::newArray();
    intents.appendItem(pdf.makeIndirectObject(intent));
    pdf.getRoot().replaceKey("/OutputIntents", intents);
}

QPDFObjectHandle numbers(std::initializer_list<double> values)
{
    QPDFObjectHandle array = QPDFObjectHandle::newArray();
    for (const double value : values)
        array.appendItem(QPDFObjectHandle::newReal(value, 3, true));
    return array;
}

double pageHeight(QPDFPageObjectHelper& page)
{
    QPDFObjectHandle box = page.getMediaBox();
    return box.getArrayItem(3).getNumericValue() - box.getArrayItem(1).getNumericValue();
}

// Link annotations without a visible border; positions turn from top-down page
// coordinates into PDF's bottom-up ones.
void addLinks(QPDF& pdf, const std::vector<PdfLink>& links)
{
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    for (const PdfLink& link : links) {
        QPDFPageObjectHelper& page = pages.at(static_cast<std::size_t>(link.page - 1));
        const double height = pageHeight(page);
        const PdfRect& r = link.area;
        QPDFObjectHandle annotation = QPDFObjectHandle::newDictionary();
        annotation.replaceKey("/Type", QPDFObjectHandle::newName("/Annot"));
        annotation.replaceKey("/Subtype", QPDFObjectHandle::newName("/Link"));
        annotation.replaceKey("/Rect",
                              numbers({r.x, height - r.y - r.height, r.x + r.width, height - r.y}));
        annotation.replaceKey("/BS", QPDFObjectHandle::parse("<< /Type /Border /W 0 /S /S >>"));
        if (!link.uri.empty()) {
            QPDFObjectHandle action = QPDFObjectHandle::newDictionary();
            action.replaceKey("/S", QPDFObjectHandle::newName("/URI"));
            action.replaceKey("/URI", QPDFObjectHandle::newString(link.uri));
            annotation.replaceKey("/A", action);
        } else {
            QPDFPageObjectHelper& target = pages.at(static_cast<std::size_t>(link.targetPage - 1));
            QPDFObjectHandle destination = QPDFObjectHandle::newArray();
            destination.appendItem(target.getObjectHandle());
            destination.appendItem(QPDFObjectHandle::newName("/XYZ"));
            destination.appendItem(QPDFObjectHandle::newInteger(0));
            destination.appendItem(
                QPDFObjectHandle::newReal(pageHeight(target) - link.targetY, 3, true));
            destination.appendItem(QPDFObjectHandle::newInteger(0));
            annotation.replaceKey("/Dest", destination);
        }
        QPDFObjectHandle dict = page.getObjectHandle();
        if (!dict.getKey("/Annots").isArray())
            dict.replaceKey("/Annots", QPDFObjectHandle::newArray());
        dict.getKey("/Annots").appendItem(pdf.makeIndirectObject(annotation));
    }
}

void setPrintFlags(QPDF& pdf)
{
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        for (QPDFAnnotationObjectHelper& annotation : page.getAnnotations()) {
            annotation.getObjectHandle().replaceKey(
                "/F", QPDFObjectHandle::newInteger(kAnnotationFlagPrint));
        }
    }
}

// PDF/A forbids interpolated images; cairo asks for interpolation with its smooth filters.
void disableInterpolation(QPDF& pdf)
{
    for (QPDFObjectHandle& object : pdf.getAllObjects()) {
        if (!object.isStream())
            continue;
        QPDFObjectHandle dict = object.getDict();
        if (dict.getKey("/Subtype").isNameAndEquals("/Image") && dict.hasKey("/Interpolate"))
            dict.replaceKey("/Interpolate", QPDFObjectHandle::newBool(false));
    }
}

const char* versionText(PdfVersion version)
{
    switch (version) {
    case PdfVersion::Pdf14:
        return "1.4";
    case PdfVersion::Pdf15:
        return "1.5";
    }
    return "1.5";
}

} // namespace

Status finishPdfA3b(std::string_view pdfBytes, const PdfAFinishing& finishing,
                          AtomicFile& out)
{
    auto info = cleanInfo(finishing.info);
    if (!info)
        return Error{info.error()};
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("cairo output", pdfBytes.data(), pdfBytes.size());
        addLinks(pdf, finishing.links);
        const std::string producer = producerOf(pdf);
        replaceInfo(pdf, *info, producer, pdfDate(finishing.date));
        addMetadata(pdf, makeXmpPacket(*info, producer, finishing.date));
        addOutputIntent(pdf, finishing.outputIntentProfile);
        setPrintFlags(pdf);
        disableInterpolation(pdf);
        if (Status s = repairCffSubsets(pdf); !s)
            return Error{"pdf/a pass: " + s.error()};
        if (Status s = addCidToGidMaps(pdf); !s)
            return Error{"pdf/a pass: " + s.error()};

        AtomicFilePipeline pipeline(out);
        QPDFWriter writer(pdf);
        writer.setOutputPipeline(&pipeline);
        writer.setDeterministicID(true);
        // cairo's streams are compressed already; passing them through as they are saves
        // inflating and deflating every page again. New streams are still compressed.
        writer.setDecodeLevel(qpdf_dl_none);
        // PDF/A wants an end-of-line marker before every endstream keyword.
        writer.setNewlineBeforeEndstream(true);
        writer.forcePDFVersion(versionText(finishing.version));
        writer.write();
    } catch (const std::exception& e) {
        return Error{std::string("pdf/a pass: ") + e.what()};
    }
    return {};
}

} // namespace platform
