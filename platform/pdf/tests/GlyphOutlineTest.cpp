// Every character a PDF's text layer holds is drawn: the CFF subsets of the CJK fonts keep the
// subroutines their glyphs call, and the PDF/A check finds a glyph that draws nothing.
#include "platform/pdf/check/PdfACheck.h"
#include "platform/pdf/internal/CffProgram.h"
#include "platform/pdf/internal/Type2Charstring.h"
#include "platform/pdf/tests/PdfLesen.h"
#include "platform/pdf/tests/PdfTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <functional>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The precautionary statement whose 如 lost its strokes, in the faces a document may use.
constexpr std::string_view kStatement = "如进入眼睛：用水小心冲洗几分钟。如戴隐形眼镜并可方便地取出";
constexpr const char* kCjkFaces[] = {
    "Noto Sans CJK SC 12",      "Noto Sans CJK SC Bold 12", "Noto Serif CJK SC 12",
    "Noto Sans CJK TC 12",      "Noto Sans CJK JP 12",      "Noto Sans CJK KR 12",
    "Noto Serif CJK JP Bold 12",
};

std::string bytesOf(QPDFObjectHandle stream)
{
    const std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
    return std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
}

QPDFObjectHandle firstFontFile(QPDF& pdf, const char* key)
{
    for (QPDFObjectHandle& object : pdf.getAllObjects()) {
        if (object.isDictionary() && object.getKey("/Type").isNameAndEquals("/FontDescriptor") &&
            object.getKey(key).isStream())
            return object.getKey(key);
    }
    ADD_FAILURE() << "no font program " << key;
    return pdf.newStream();
}

// Empties every subroutine the subset's glyphs reach, as cairo does with those it misses.
void stubReachedSubrs(QPDF& pdf)
{
    QPDFObjectHandle file = firstFontFile(pdf, "/FontFile3");
    const std::optional<platform::CffProgram> program = platform::CffProgram::parse(bytesOf(file));
    ASSERT_TRUE(program);
    std::vector<std::string> globals(program->globalSubrs().begin(), program->globalSubrs().end());
    std::vector<std::vector<std::string>> locals;
    for (std::size_t fd = 0; fd < program->fontDictCount(); ++fd)
        locals.emplace_back(program->localSubrs(fd).begin(), program->localSubrs(fd).end());
    for (std::size_t g = 0; g < program->glyphCount(); ++g) {
        const std::size_t fd = program->fontDictOf(g);
        const platform::CharstringRun run = platform::runCharstring(
            program->charstring(g), program->globalSubrs(), program->localSubrs(fd));
        for (std::size_t i : run.globalSubrs)
            globals[i] = "\x0b";
        for (std::size_t i : run.localSubrs)
            locals[fd][i] = "\x0b";
    }
    file.replaceStreamData(program->withSubrs(globals, locals), QPDFObjectHandle::newNull(),
                           QPDFObjectHandle::newNull());
}

// Gives every glyph of the embedded TrueType program an empty outline (all loca entries 0).
void emptyTrueTypeOutlines(QPDF& pdf)
{
    QPDFObjectHandle file = firstFontFile(pdf, "/FontFile2");
    std::string bytes = bytesOf(file);
    const auto u16 = [&](std::size_t at) {
        return (static_cast<unsigned char>(bytes.at(at)) << 8) |
               static_cast<unsigned char>(bytes.at(at + 1));
    };
    const auto u32 = [&](std::size_t at) { return (std::size_t(u16(at)) << 16) | u16(at + 2); };
    for (int i = 0; i < u16(4); ++i) {
        const std::size_t record = 12 + 16 * static_cast<std::size_t>(i);
        if (bytes.compare(record, 4, "loca") == 0)
            std::fill_n(bytes.begin() + static_cast<long>(u32(record + 8)), u32(record + 12), 0);
    }
    file.replaceStreamData(bytes, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
}

class GlyphOutlineTest : public pdftest::PdfTest {
protected:
    std::filesystem::path write(const std::string& name, const std::vector<const char*>& faces)
    {
        const auto file = m_dir / name;
        auto document = platform::PdfDocument::create(file, pdftest::fixedOptions());
        EXPECT_TRUE(document) << document.error();
        (*document)->beginPage(platform::kA4Portrait);
        double y = 72;
        pdftest::drawText(**document, 72, y, "Abschnitt 1");
        for (const char* face : faces)
            pdftest::drawText(**document, 72, y += 30, kStatement, face);
        (*document)->endPage();
        EXPECT_TRUE((*document)->finish());
        return file;
    }

    std::filesystem::path edited(const std::filesystem::path& good,
                                 const std::function<void(QPDF&)>& edit)
    {
        const auto file = m_dir / "edited.pdf";
        QPDF pdf;
        pdf.processFile(good.c_str());
        edit(pdf);
        QPDFWriter writer(pdf, file.c_str());
        writer.setDeterministicID(true);
        writer.setNewlineBeforeEndstream(true);
        writer.write();
        return file;
    }
};

TEST_F(GlyphOutlineTest, CjkStatementKeepsEveryGlyphInEveryFace)
{
    for (const char* face : kCjkFaces) {
        SCOPED_TRACE(face);
        const auto file = write("cjk.pdf", {face});
        EXPECT_THAT(platform::checkPdfA3b(file), IsEmpty());
        EXPECT_THAT(platform::test::pdfText(file), HasSubstr(std::string(kStatement)));
    }
}

TEST_F(GlyphOutlineTest, CheckNamesCharactersWhoseGlyphDrawsNothing)
{
    const auto good = write("good.pdf", {"Noto Sans CJK SC 12"});
    struct Case {
        const char* name;
        std::function<void(QPDF&)> edit;
        const char* expected;
    };
    const Case cases[] = {
        {"subroutines of a CFF subset emptied", &stubReachedSubrs,
         "\"\u5982\" (U+5982 code"},
        {"TrueType outlines emptied", &emptyTrueTypeOutlines, "its glyph has no outline"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(platform::checkPdfA3b(edited(good, c.edit)),
                    ElementsAre(HasSubstr(c.expected)));
    }
}

} // namespace
