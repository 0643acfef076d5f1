/*
 * Tests checkPdfA3b, the PDF/A-3b conformance checker. One file is built with PdfDocument and must
 * pass unchanged. Copies of it are then edited through qpdf so that each copy breaks exactly one
 * rule, and the test asserts that the checker reports exactly that one violation. The fixture's
 * edited() loads the good file, sets writer options that keep the streams as they are, and runs
 * the case's Edit on both the QPDF and the QPDFWriter before writing. The free helpers find fonts,
 * descriptors, annotations and metadata inside the loaded QPDF so that each edit can change one
 * object in place.
 */
#include "platform/pdf/check/PdfACheck.h"

#include "platform/file/AtomicFile.h"
#include "platform/pdf/tests/PdfTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/Pl_String.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <functional>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using Edit = std::function<void(QPDF&, QPDFWriter&)>;

QPDFObjectHandle parse(const char* text)
{
    return QPDFObjectHandle::parse(text);
}

QPDFObjectHandle firstPage(QPDF& pdf)
{
    // Throws std::out_of_range from at(0) if the document has no pages. Every helper below relies
    // on the good file having at least one page.
    return QPDFPageDocumentHelper(pdf).getAllPages().at(0).getObjectHandle();
}

QPDFObjectHandle firstAnnotation(QPDF& pdf)
{
    // Assumes the first page already has an /Annots array. The good file always has one, because
    // each page carries a URI link.
    return firstPage(pdf).getKey("/Annots").getArrayItem(0);
}

void addAnnotation(QPDF& pdf, const char* dictionary)
{
    // The annotation is made indirect and appended, so the first annotation is still the good
    // file's link.
    firstPage(pdf).getKey("/Annots").appendItem(pdf.makeIndirectObject(parse(dictionary)));
}

// Adds a stream to the first page's resources, as an image or form would be.
void addXObject(QPDF& pdf, const char* dictionary)
{
    // The stream data is four fixed bytes. Only its dictionary comes from the text, so each case
    // decides the stream's filters, subtype and image keys.
    QPDFObjectHandle stream = pdf.newStream("0123");
    for (const auto& [key, value] : parse(dictionary).getDictAsMap())
        stream.getDict().replaceKey(key, value);
    QPDFObjectHandle resources = firstPage(pdf).getKey("/Resources");
    // Replaces any /XObject dictionary the page had, so /X1 becomes the page's only XObject.
    resources.replaceKey("/XObject", QPDFObjectHandle::newDictionary());
    resources.getKey("/XObject").replaceKey("/X1", stream);
}

// The first font dictionary of that subtype.
QPDFObjectHandle fontOfSubtype(QPDF& pdf, const char* subtype)
{
    // Scans every object in qpdf's object order, so "first" means first in that order, not first
    // on the page.
    for (QPDFObjectHandle& object : pdf.getAllObjects()) {
        if (object.isDictionary() && object.getKey("/Type").isNameAndEquals("/Font") &&
            object.getKey("/Subtype").isNameAndEquals(subtype))
            return object;
    }
    // ADD_FAILURE marks the test failed but lets it continue. The empty dictionary it returns
    // makes the caller's removeKey or replaceKey a harmless no-op.
    ADD_FAILURE() << "no font of subtype " << subtype;
    return QPDFObjectHandle::newDictionary();
}

QPDFObjectHandle descriptorOf(QPDF& pdf, const char* subtype)
{
    return fontOfSubtype(pdf, subtype).getKey("/FontDescriptor");
}

// A font dictionary parsed from text with a ToUnicode map, so that only the rule a case
// is about is broken.
QPDFObjectHandle fontWithToUnicode(QPDF& pdf, const char* dictionary)
{
    QPDFObjectHandle font = parse(dictionary);
    // The stream holds a minimal cmap text, so a case about a different font rule does not also
    // trip the missing-ToUnicode rule.
    font.replaceKey("/ToUnicode", pdf.newStream("/CIDInit begincmap endcmap"));
    return font;
}

// The embedded TrueType program with its glyph count (maxp) set to one.
std::string withOneGlyph(QPDFObjectHandle fontFile)
{
    // Decoded fully, because the program bytes are parsed as a raw TrueType file below.
    std::shared_ptr<Buffer> data = fontFile.getStreamData(qpdf_dl_generalized);
    std::string bytes(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    // Reads a big-endian 16-bit value as TrueType stores it. at() throws if the program is shorter
    // than expected.
    const auto u16 = [&](std::size_t at) {
        return (static_cast<unsigned char>(bytes.at(at)) << 8) |
               static_cast<unsigned char>(bytes.at(at + 1));
    };
    // Offset 4 of a TrueType file holds the table count. The table directory starts at byte 12
    // with 16-byte records, each beginning with a four-byte tag.
    for (int i = 0; i < u16(4); ++i) {
        const std::size_t record = 12 + 16 * static_cast<std::size_t>(i);
        if (bytes.compare(record, 4, "maxp") != 0)
            continue;
        // The table's 32-bit offset sits at bytes 8 to 11 of its record and is built from two
        // 16-bit halves. For example, halves 0x0001 and 0x0200 give offset 0x10200.
        const std::size_t offset = (std::size_t(u16(record + 8)) << 16) | u16(record + 10);
        // numGlyphs is the 16-bit value at offset 4 of maxp. Writing 0 then 1 sets it to 1, so
        // every glyph index above 0 falls outside the program.
        bytes.at(offset + 4) = 0;
        bytes.at(offset + 5) = 1;
    }
    return bytes;
}

std::string metadataText(QPDF& pdf)
{
    // The catalog's /Metadata stream, decoded, so it can be searched as XMP text.
    std::shared_ptr<Buffer> data = pdf.getRoot().getKey("/Metadata").getStreamData();
    return std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
}

void replaceInMetadata(QPDF& pdf, const std::string& from, const std::string& to)
{
    std::string xmp = metadataText(pdf);
    const std::size_t at = xmp.find(from);
    // ASSERT in a void helper only returns from here, leaving the metadata untouched. The failure
    // is still recorded on the test.
    ASSERT_NE(at, std::string::npos) << from;
    xmp.replace(at, from.size(), to);
    // Null filter and parameters store the new text unfiltered and drop any previous /Filter.
    pdf.getRoot()
        .getKey("/Metadata")
        .replaceStreamData(xmp, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
}

void setInfo(QPDF& pdf, const char* key, const std::string& value)
{
    // Expects the trailer to have an /Info dictionary, which the good file carries.
    pdf.getTrailer().getKey("/Info").replaceKey(key, QPDFObjectHandle::newString(value));
}

std::string deflate(const std::string& text)
{
    std::string out;
    Pl_String sink("sink", nullptr, out);
    // Data written to the deflate pipeline flows compressed into the string sink. finish() flushes
    // the last block, so out is complete only after it.
    Pl_Flate flate("deflate", &sink, Pl_Flate::a_deflate);
    flate.write(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    flate.finish();
    return out;
}

class PdfACheckTest : public pdftest::PdfTest {
protected:
    // A conforming file with text, an outline and a link on each page. The Latin text
    // becomes a simple TrueType font, the arrow and the sign a TrueType CID font.
    std::filesystem::path writeGoodFile()
    {
        const auto file = m_dir / "good.pdf";
        // Options come from fixedOptions(), so repeated builds within the fixture start from the
        // same settings.
        auto document = platform::PdfDocument::create(file, pdftest::fixedOptions());
        EXPECT_TRUE(document) << document.error();
        platform::PdfDocument& pdf = **document;
        // Two pages, each with text, an outline entry and a link, so page-level and annotation
        // rules have objects to edit on the first page.
        for (int page = 1; page <= 2; ++page) {
            pdf.beginPage(platform::kA4Portrait);
            pdftest::drawText(pdf, 72, 72, "Abschnitt " + std::to_string(page));
            pdftest::drawText(pdf, 72, 100, "→ ≤ 5 %");
            pdf.addOutline("Abschnitt " + std::to_string(page), 1, page, 72);
            // The link is what firstAnnotation() returns in the annotation-flag cases.
            EXPECT_TRUE(pdf.addUriLink({585, 0, 10, 10}, "https://www.example.com"));
            pdf.endPage();
        }
        EXPECT_TRUE(pdf.finish());
        return file;
    }

    // The good file edited through qpdf, its streams passed through as they are.
    std::filesystem::path edited(const std::filesystem::path& good, const Edit& edit)
    {
        const auto file = m_dir / "edited.pdf";
        QPDF pdf;
        pdf.processFile(good.c_str());
        QPDFWriter writer(pdf, file.c_str());
        // qpdf_dl_none writes streams in their stored form. Together with no compression, an edit
        // sees and changes exactly what the good file has.
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setCompressStreams(false);
        // Keeps the /ID stable for each input. Cases that need otherwise can undo these settings
        // in their Edit.
        writer.setDeterministicID(true);
        // Gives every stream an end-of-line marker before endstream. The "no line end" case
        // switches this off to break that rule.
        writer.setNewlineBeforeEndstream(true);
        // The edit runs after the writer options are set and before write(), so it can change both
        // the objects and the writer settings.
        edit(pdf, writer);
        writer.write();
        return file;
    }
};

TEST_F(PdfACheckTest, ConformingFileAndHarmlessEditsPass)
{
    const auto good = writeGoodFile();
    // The unedited good file must pass before any edit is judged.
    EXPECT_THAT(platform::checkPdfA3b(good), IsEmpty());
    struct Case {
        const char* name;
        Edit edit;
    };
    const Case kCases[] = {
        {"unchanged rewrite", [](QPDF&, QPDFWriter&) {}},
        {"same instant in another zone",
         [](QPDF& pdf, QPDFWriter&) { setInfo(pdf, "/CreationDate", "D:20261213083152+01'00'"); }},
        {"xmp date with a zone offset",
         [](QPDF& pdf, QPDFWriter&) {
             // The XMP date is rewritten with a negative offset that names the same instant, which
             // must still match the info date.
             replaceInMetadata(pdf, "<xmp:ModifyDate>2026-12-13T07:31:52Z",
                               "<xmp:ModifyDate>2026-12-13T02:31:52-05:00");
         }},
    };
    // Every case overwrites the same edited.pdf, starting again from the good file.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(platform::checkPdfA3b(edited(good, c.edit)), IsEmpty());
    }
}

TEST_F(PdfACheckTest, EachBrokenRuleIsReported)
{
    const auto good = writeGoodFile();
    struct Case {
        const char* name;
        Edit edit;
        const char* violation;
    };
    const Case kCases[] = {
        {"no metadata", [](QPDF& pdf, QPDFWriter&) { pdf.getRoot().removeKey("/Metadata"); },
         "catalog has no xmp metadata stream"},
        // Without its /Type, qpdf does not recognise the stream as metadata and keeps it
        // compressed.
        {"compressed metadata",
         [](QPDF& pdf, QPDFWriter&) {
             pdf.getRoot().getKey("/Metadata").getDict().removeKey("/Type");
             // The deflated XMP text is stored with /FlateDecode, so the stream is filtered as the
             // case requires.
             pdf.getRoot()
                 .getKey("/Metadata")
                 .replaceStreamData(deflate(metadataText(pdf)),
                                    QPDFObjectHandle::newName("/FlateDecode"),
                                    QPDFObjectHandle::newNull());
         },
         "xmp metadata stream is filtered"},
        {"pdfaid:part 2",
         [](QPDF& pdf, QPDFWriter&) { replaceInMetadata(pdf, "part>3<", "part>2<"); },
         "xmp pdfaid:part is not 3"},
        {"conformance U",
         [](QPDF& pdf, QPDFWriter&) { replaceInMetadata(pdf, "conformance>B<", "conformance>U<"); },
         "xmp pdfaid:conformance is not B"},
        {"broken xml",
         [](QPDF& pdf, QPDFWriter&) { replaceInMetadata(pdf, "</x:xmpmeta>", "</x:xmp>"); },
         "xmp metadata is not well-formed xml"},
        {"title differs", [](QPDF& pdf, QPDFWriter&) { setInfo(pdf, "/Title", "Anderer Titel"); },
         "info /Title and xmp dc:title differ"},
        {"producer differs", [](QPDF& pdf, QPDFWriter&) { setInfo(pdf, "/Producer", "x"); },
         "info /Producer and xmp pdf:Producer differ"},
        {"creation date differs",
         [](QPDF& pdf, QPDFWriter&) { setInfo(pdf, "/CreationDate", "D:20261213073153Z"); },
         "info /CreationDate and xmp xmp:CreateDate differ"},
        {"keywords missing in xmp",
         [](QPDF& pdf, QPDFWriter&) {
             // The keyword element is removed from the XMP only, while /Info keeps /Keywords.
             replaceInMetadata(pdf, "<pdf:Keywords>de-DE</pdf:Keywords>", "");
         },
         "info /Keywords and xmp pdf:Keywords: missing in the xmp metadata"},
        {"no output intent",
         [](QPDF& pdf, QPDFWriter&) { pdf.getRoot().removeKey("/OutputIntents"); },
         "catalog has no PDF/A output intent with an ICC profile"},
        {"output intent without profile",
         [](QPDF& pdf, QPDFWriter&) {
             // An intent without /DestOutputProfile gives the same message as having no intent at
             // all.
             pdf.getRoot().getKey("/OutputIntents").getArrayItem(0).removeKey("/DestOutputProfile");
         },
         "catalog has no PDF/A output intent with an ICC profile"},
        {"standard font not embedded",
         [](QPDF& pdf, QPDFWriter&) {
             // Adds an unembedded standard font under a new resource name /FX. Its ToUnicode map
             // keeps only the embedding rule broken.
             firstPage(pdf)
                 .getKey("/Resources")
                 .getKey("/Font")
                 .replaceKey("/FX",
                             fontWithToUnicode(
                                 pdf, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"));
         },
         "font Helvetica is not embedded"},
        {"descendant font program removed",
         [](QPDF& pdf, QPDFWriter&) { descriptorOf(pdf, "/CIDFontType2").removeKey("/FontFile2"); },
         "is not embedded"},
        {"font in a type 3 font's resources",
         [](QPDF& pdf, QPDFWriter&) {
             // A Type 3 font carries its own /Resources. The unembedded TrueType font inside them
             // must still be found, so the check has to look into Type 3 resources.
             QPDFObjectHandle type3 = fontWithToUnicode(
                 pdf, "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 1 1] /FontMatrix [1 0 0 1 0 0]"
                      " /CharProcs << >> /Encoding << /Differences [] >> /FirstChar 0 /LastChar 0"
                      " /Widths [0] >>");
             QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
             fonts.replaceKey("/F", fontWithToUnicode(pdf, "<< /Type /Font /Subtype /TrueType"
                                                           " /BaseFont /Arial >>"));
             type3.replaceKey("/Resources", QPDFObjectHandle::newDictionary());
             type3.getKey("/Resources").replaceKey("/Font", fonts);
             firstPage(pdf).getKey("/Resources").getKey("/Font").replaceKey("/T3", type3);
         },
         "font Arial is not embedded"},
        {"no CIDToGIDMap",
         [](QPDF& pdf, QPDFWriter&) {
             fontOfSubtype(pdf, "/CIDFontType2").removeKey("/CIDToGIDMap");
         },
         "is a TrueType CID font without /CIDToGIDMap"},
        {"no ToUnicode on the CID font's Type0 font",
         [](QPDF& pdf, QPDFWriter&) { fontOfSubtype(pdf, "/Type0").removeKey("/ToUnicode"); },
         "has no /ToUnicode map"},
        {"no ToUnicode on a simple TrueType font",
         [](QPDF& pdf, QPDFWriter&) { fontOfSubtype(pdf, "/TrueType").removeKey("/ToUnicode"); },
         "has no /ToUnicode map"},
        {"CIDs shown beyond the program's glyphs",
         [](QPDF& pdf, QPDFWriter&) {
             // The CID font's program is cut to one glyph while the page text still shows higher
             // CIDs.
             QPDFObjectHandle file = descriptorOf(pdf, "/CIDFontType2").getKey("/FontFile2");
             file.replaceStreamData(withOneGlyph(file), QPDFObjectHandle::newNull(),
                                    QPDFObjectHandle::newNull());
         },
         "have no glyph in the embedded program"},
        {"codes of a simple font missing from its cmap",
         [](QPDF& pdf, QPDFWriter&) {
             // The same cut applied to the simple TrueType font: its codes then map to glyphs the
             // program no longer has.
             QPDFObjectHandle file = descriptorOf(pdf, "/TrueType").getKey("/FontFile2");
             file.replaceStreamData(withOneGlyph(file), QPDFObjectHandle::newNull(),
                                    QPDFObjectHandle::newNull());
         },
         "have no glyph in the embedded program"},
        {"CID widths that are not the program's",
         [](QPDF& pdf, QPDFWriter&) {
             QPDFObjectHandle font = fontOfSubtype(pdf, "/CIDFontType2");
             // Without /W, every CID takes /DW, here 1000, which differs from the program's own
             // advances.
             font.removeKey("/W");
             font.replaceKey("/DW", parse("1000"));
         },
         "differ from the embedded program"},
        {"simple widths that are not the program's",
         [](QPDF& pdf, QPDFWriter&) {
             QPDFObjectHandle widths = fontOfSubtype(pdf, "/TrueType").getKey("/Widths");
             // Every entry of /Widths becomes 700, so no width matches the embedded glyphs.
             for (int i = 0; i < widths.getArrayNItems(); ++i)
                 widths.setArrayItem(i, parse("700"));
         },
         "differ from the embedded program"},
        {"symbolic TrueType font with an encoding",
         [](QPDF& pdf, QPDFWriter&) {
             // Flags 4 sets only the symbolic bit, while the font keeps its /Encoding.
             descriptorOf(pdf, "/TrueType").replaceKey("/Flags", parse("4"));
         },
         "symbolic TrueType font"},
        {"non-symbolic TrueType font without a standard encoding",
         [](QPDF& pdf, QPDFWriter&) { fontOfSubtype(pdf, "/TrueType").removeKey("/Encoding"); },
         "has neither WinAnsiEncoding nor MacRomanEncoding"},
        {"javascript open action",
         [](QPDF& pdf, QPDFWriter&) {
             // The parentheses in the JavaScript are escaped because they sit inside a PDF literal
             // string.
             pdf.getRoot().replaceKey("/OpenAction",
                                      parse("<< /S /JavaScript /JS (app.alert\\(1\\)) >>"));
         },
         "forbidden action /JavaScript"},
        {"launch link",
         [](QPDF& pdf, QPDFWriter&) {
             addAnnotation(pdf, "<< /Type /Annot /Subtype /Link /Rect [0 0 1 1] /F 4"
                                " /A << /S /Launch /F (calc.exe) >> >>");
         },
         "forbidden action /Launch"},
        {"link into another file",
         [](QPDF& pdf, QPDFWriter&) {
             addAnnotation(pdf, "<< /Type /Annot /Subtype /Link /Rect [0 0 1 1] /F 4"
                                " /A << /S /GoToR /F (other.pdf) /D [0 /Fit] >> >>");
         },
         "forbidden action /GoToR"},
        {"page with additional actions",
         [](QPDF& pdf, QPDFWriter&) {
             // Even a URI action is refused when it sits in a page's /AA dictionary.
             firstPage(pdf).replaceKey("/AA", parse("<< /O << /S /URI /URI (http://x) >> >>"));
         },
         "additional actions /AA"},
        {"lzw stream",
         [](QPDF& pdf, QPDFWriter&) {
             addXObject(pdf,
                        "<< /Type /XObject /Subtype /Form /BBox [0 0 1 1] /Filter /LZWDecode >>");
         },
         "stream uses the LZW filter"},
        {"lzw in a filter chain",
         [](QPDF& pdf, QPDFWriter&) {
             // The LZW filter must be found even as the second filter of an array.
             addXObject(pdf, "<< /Type /XObject /Subtype /Form /BBox [0 0 1 1]"
                             " /Filter [/ASCIIHexDecode /LZWDecode] >>");
         },
         "stream uses the LZW filter"},
        {"external stream",
         [](QPDF& pdf, QPDFWriter&) {
             addXObject(pdf, "<< /Type /XObject /Subtype /Form /BBox [0 0 1 1] /F (data.bin) >>");
         },
         "stream refers to an external file"},
        {"interpolated image",
         [](QPDF& pdf, QPDFWriter&) {
             addXObject(
                 pdf, "<< /Type /XObject /Subtype /Image /Width 1 /Height 1 /ColorSpace /DeviceGray"
                      " /BitsPerComponent 8 /Interpolate true >>");
         },
         "image asks for interpolation"},
        {"hidden annotation",
         [](QPDF& pdf, QPDFWriter&) { firstAnnotation(pdf).replaceKey("/F", parse("6")); },
         "annotation flags 6 are not print-only"},
        {"annotation without flags",
         [](QPDF& pdf, QPDFWriter&) { firstAnnotation(pdf).removeKey("/F"); },
         "annotation flags 0 are not print-only"},
        {"encrypted",
         [](QPDF&, QPDFWriter& writer) {
             // qpdf does not allow deterministic IDs on encrypted output, so this case turns them
             // off.
             writer.setDeterministicID(false);
             // R6 encryption with an empty user password, so the file still opens without a
             // password.
             writer.setR6EncryptionParameters("", "owner", true, true, true, true, true, true,
                                              qpdf_r3p_full, false);
         },
         "file is encrypted"},
        {"no line end before endstream",
         [](QPDF&, QPDFWriter& writer) { writer.setNewlineBeforeEndstream(false); },
         "streams have no end-of-line marker before endstream"},
        {"header version 2.0", [](QPDF&, QPDFWriter& writer) { writer.forcePDFVersion("2.0"); },
         "header version 2.0 is not between 1.0 and 1.7"},
    };
    // ElementsAre with one matcher requires exactly one violation, proving each edit breaks only
    // its own rule.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(platform::checkPdfA3b(edited(good, c.edit)),
                    ElementsAre(HasSubstr(c.violation)));
    }
}

TEST_F(PdfACheckTest, MissingFileIdAndUnreadableFilesAreReported)
{
    // qpdf always writes an /ID; the key is renamed in place, keeping every offset.
    auto bytes = platform::readWholeFile(writeGoodFile());
    ASSERT_TRUE(bytes);
    // rfind picks the last trailer in the file, and the /ID is searched only after it.
    const std::size_t trailer = bytes->rfind("trailer");
    ASSERT_NE(trailer, std::string::npos);
    const std::size_t id = bytes->find("/ID", trailer);
    ASSERT_NE(id, std::string::npos);
    bytes->replace(id, 3, "/XD");
    // Written directly, not through qpdf, because qpdf would add an /ID again.
    ASSERT_TRUE(platform::writeFileAtomically(m_dir / "noid.pdf", *bytes));
    EXPECT_THAT(platform::checkPdfA3b(m_dir / "noid.pdf"),
                ElementsAre("trailer has no file identifier /ID"));

    // A text file and a path that was never written must each yield one "cannot read" message
    // naming the file, not an exception.
    ASSERT_TRUE(platform::writeFileAtomically(m_dir / "text.pdf", "not a pdf"));
    EXPECT_THAT(platform::checkPdfA3b(m_dir / "text.pdf"),
                ElementsAre(HasSubstr("text.pdf: cannot read")));
    EXPECT_THAT(platform::checkPdfA3b(m_dir / "none.pdf"),
                ElementsAre(HasSubstr("none.pdf: cannot read")));
}

} // namespace
