#include "platform/pdf/internal/XmpPacket.h"

#include "platform/pdf/internal/PdfDates.h"
#include "platform/text/MarkupEscape.h"

namespace platform {

namespace {

void addSimple(std::string& xmp, std::string_view property, std::string_view value)
{
    if (value.empty())
        return;
    xmp += "   <" + std::string(property) + ">" + escapeMarkup(value) + "</" + std::string(property) +
           ">\n";
}

// dc:title and dc:description are language alternatives, dc:creator an ordered list.
void addContainer(std::string& xmp, std::string_view property, std::string_view container,
                  std::string_view itemAttributes, std::string_view value)
{
    if (value.empty())
        return;
    const std::string name(property);
    const std::string kind(container);
    xmp += "   <" + name + "><rdf:" + kind + "><rdf:li" + std::string(itemAttributes) + ">" +
           escapeMarkup(value) + "</rdf:li></rdf:" + kind + "></" + name + ">\n";
}

} // namespace

std::string makeXmpPacket(const PdfInfo& info, std::string_view producer,
                          std::chrono::sys_seconds date)
{
    const std::string when = xmpDate(date);
    std::string xmp = "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
                      "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                      " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                      "  <rdf:Description rdf:about=\"\"\n"
                      "    xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\"\n"
                      "    xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
                      "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
                      "    xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
                      "   <pdfaid:part>3</pdfaid:part>\n"
                      "   <pdfaid:conformance>B</pdfaid:conformance>\n"
                      "   <dc:format>application/pdf</dc:format>\n";
    addContainer(xmp, "dc:title", "Alt", " xml:lang=\"x-default\"", info.title);
    addContainer(xmp, "dc:creator", "Seq", "", info.author);
    addContainer(xmp, "dc:description", "Alt", " xml:lang=\"x-default\"", info.subject);
    addSimple(xmp, "pdf:Keywords", info.keywords);
    addSimple(xmp, "pdf:Producer", producer);
    addSimple(xmp, "xmp:CreatorTool", info.creator);
    addSimple(xmp, "xmp:CreateDate", when);
    addSimple(xmp, "xmp:ModifyDate", when);
    addSimple(xmp, "xmp:MetadataDate", when);
    xmp += "  </rdf:Description>\n"
           " </rdf:RDF>\n"
           "</x:xmpmeta>\n"
           "<?xpacket end=\"w\"?>";
    return xmp;
}

} // namespace platform
