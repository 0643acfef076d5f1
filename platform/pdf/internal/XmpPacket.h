#pragma once

#include "platform/pdf/PdfTypes.h"

#include <chrono>
#include <string>

namespace platform {

// The XMP metadata packet of a PDF/A-3b file: the PDF/A identification (pdfaid:part 3,
// conformance B) and the document information, field for field as the information
// dictionary holds it. Empty fields are left out. Texts must be valid UTF-8.
std::string makeXmpPacket(const PdfInfo& info, std::string_view producer,
                          std::chrono::sys_seconds date);

} // namespace platform
