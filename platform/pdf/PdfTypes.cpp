#include "platform/pdf/PdfTypes.h"

namespace platform {

PdfVersion pdfVersionFromReferenz(std::string_view setting)
{
    return setting.find('4') == std::string_view::npos ? PdfVersion::Pdf15 : PdfVersion::Pdf14;
}

} // namespace platform
