#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Sizes and positions in PDF units (1/72 inch), measured from the top left corner of the
// page, as a page is drawn.
struct PdfSize {
    double width = 0;
    double height = 0;
};

struct PdfRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

inline constexpr PdfSize kA4Portrait{595.276, 841.89};
inline constexpr PdfSize kA4Landscape{841.89, 595.276};

// The header version of the file. Both are valid for PDF/A-3b.
enum class PdfVersion { Pdf14, Pdf15 };

// The setting PDFReferenz: a value containing "4" asks for PDF 1.4, anything else
// (an absent key included) for PDF 1.5.
PdfVersion pdfVersionFromReferenz(std::string_view setting);

// The document information, mirrored into the XMP metadata. Empty fields are left out
// of both.
struct PdfInfo {
    std::string title;
    std::string author;
    std::string subject;
    std::string keywords;
    std::string creator;
};

struct PdfOptions {
    PdfVersion version = PdfVersion::Pdf15;
    PdfInfo info;
    // Creation and modification date. Unset: the system clock when finish() runs.
    // Tests and repeatable batch output pass a fixed date.
    std::optional<std::chrono::sys_seconds> date;
    // The ICC profile of the sRGB output intent that PDF/A requires.
    std::filesystem::path outputIntentProfile = "/usr/share/color/icc/sRGB.icc";
    // Device pixels per inch of the canvas each page hands out.
    double canvasDpi = 600.0;
};

} // namespace platform
