#pragma once

#include <filesystem>
#include <string>

namespace core {
class IniSettings;
}
namespace layout {
class TOutputInstructions;
}
namespace platform {
class PictureLibrary;
}

namespace testsupport {

// Writes the document through the PDF job to `target` (all pages, one copy, the fixed date, a
// fixed author) and checks that the file is PDF/A-3b. Answers whether both went well; a failed
// job or a conformance issue fails the test. With `textAreaRightPt` it also answers the right
// edge of the text area the document was laid out with, in points from the sheet's left edge,
// with `footerTopPt` the line the body of its last page ends above (the top of the page's
// foot) and with `headerBottomPt` the line the body begins below (the end of the page's header),
// both in points from the sheet's top edge. Without `pictures` the program's own are drawn.
bool writeSheetPdf(layout::TOutputInstructions& document, core::IniSettings* settings,
                   const std::filesystem::path& target,
                   platform::PictureLibrary* pictures = nullptr, double* textAreaRightPt = nullptr,
                   double* footerTopPt = nullptr, double* headerBottomPt = nullptr);

// Writes the document as writeSheetPdf does and answers the text a reader extracts from the
// file, each page followed by a line break; empty when the file could not be written.
std::string sheetPdfText(layout::TOutputInstructions& document, core::IniSettings* settings,
                         const std::filesystem::path& target,
                         platform::PictureLibrary* pictures = nullptr);

} // namespace testsupport
