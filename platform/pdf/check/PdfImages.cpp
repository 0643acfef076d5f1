#include "platform/pdf/check/PdfImages.h"

#include <qpdf/QPDF.hh>

#include <exception>
#include <set>

namespace platform {

Result<std::vector<PdfImage>> pdfImages(const std::filesystem::path& pdf)
{
    try {
        QPDF file;
        file.setSuppressWarnings(true);
        file.processFile(pdf.c_str());
        std::vector<QPDFObjectHandle> images;
        std::set<QPDFObjGen> masks;
        for (QPDFObjectHandle& object : file.getAllObjects()) {
            if (!object.isStream() ||
                !object.getDict().getKey("/Subtype").isNameAndEquals("/Image"))
                continue;
            images.push_back(object);
            if (QPDFObjectHandle mask = object.getDict().getKey("/SMask"); mask.isStream())
                masks.insert(mask.getObjGen());
        }
        std::vector<PdfImage> found;
        for (QPDFObjectHandle& image : images) {
            QPDFObjectHandle dict = image.getDict();
            found.push_back({dict.getKey("/Width").getIntValueAsInt(),
                             dict.getKey("/Height").getIntValueAsInt(),
                             masks.contains(image.getObjGen())});
        }
        return found;
    } catch (const std::exception& e) {
        return Error{pdf.string() + ": cannot read: " + e.what()};
    }
}

} // namespace platform
