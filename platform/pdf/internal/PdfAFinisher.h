#pragma once

#include "platform/Result.h"
#include "platform/pdf/PdfTypes.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AtomicFile;

// A link area on a page (from 1): to a URI when `uri` is set, else to a position.
struct PdfLink {
    int page = 0;
    PdfRect area;
    std::string uri; // 7-bit ASCII
    int targetPage = 0;
    double targetY = 0;
};

struct PdfAFinishing {
    PdfVersion version = PdfVersion::Pdf15;
    PdfInfo info;
    std::chrono::sys_seconds date{};
    std::string outputIntentProfile; // the ICC profile's bytes, an RGB profile
    std::vector<PdfLink> links;      // pages and targets within the document
};

// The finishing pass: turns the PDF that cairo wrote into PDF/A-3b and writes it to `out`
// (uncommitted). Adds the link annotations, replaces the document information, adds the
// XMP metadata with the PDF/A-3b identification, the sRGB output intent and a file ID
// derived from the content (so equal input gives equal bytes), sets the print flag on
// every annotation, turns off image interpolation and gives each TrueType CID font its
// /CIDToGIDMap.
// Fails on texts that are not valid UTF-8 and on anything qpdf cannot read or write.
Status finishPdfA3b(std::string_view pdf, const PdfAFinishing& finishing, AtomicFile& out);

} // namespace platform
