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
// fixed author), checks that the file is PDF/A-3b and answers the text a reader extracts from
// it, each page followed by a line break. A failed job or a conformance issue fails the test;
// the text is then empty.
std::string sheetPdfText(layout::TOutputInstructions& document, core::IniSettings* settings,
                         const std::filesystem::path& target,
                         platform::PictureLibrary* pictures = nullptr);

} // namespace testsupport
