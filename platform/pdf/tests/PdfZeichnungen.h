#pragma once

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <exception>
#include <filesystem>
#include <string>

namespace platform::test {

// How many XObjects the page contents of a PDF file draw, over all pages: one per raster image
// and one per vector picture. The SVG resources are drawn as forms, which pdfimages (it lists
// raster images only) does not see. -1 when the file cannot be read.
inline int pdfGezeichneteObjekte(const std::filesystem::path& file)
{
    struct Zaehler : QPDFObjectHandle::ParserCallbacks {
        int anzahl = 0;
        void handleObject(QPDFObjectHandle objekt) override
        {
            if (objekt.isOperator() && objekt.getOperatorValue() == "Do")
                ++anzahl;
        }
        void handleEOF() override {}
    };
    try {
        QPDF pdf;
        pdf.processFile(file.string().c_str());
        Zaehler zaehler;
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages())
            page.parseContents(&zaehler);
        return zaehler.anzahl;
    } catch (const std::exception&) {
        return -1;
    }
}

} // namespace platform::test
