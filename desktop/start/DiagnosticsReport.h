#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace desktop {

// What the diagnostics report shows besides the program-wide settings and data
// areas, which it reads itself.
struct DiagnosticsInput {
    std::string moment;                            // date and time of the report
    std::vector<std::string> parameter;               // the command line, program first
    const std::vector<std::string>* error = nullptr; // the desktop's error lines
    std::string logHtml; // what the run logged, as HTML lines (ILogging::GetHtmlMessages)
    std::string supportEmail = "support@taviro.example";
    std::string supportFax = "+49 40 0000000";
};

// The HTML diagnostics report. `selection` selects "windows", "printers",
// "application", "ini" or "all"; any other text gives the frame alone. Every
// value that comes from the system, the settings, the files or the user is
// HTML-escaped. The end marker "=== END ===" closes a complete report.
std::string diagnosticsHtml(std::string_view selection, const DiagnosticsInput& input);

// The report and, when a section failed and ended it early, why; empty for a full report.
struct DiagnosticsReport {
    std::string html;
    std::string abbruchGrund;
};
DiagnosticsReport diagnosticsReport(std::string_view selection, const DiagnosticsInput& input);

// The data root's files as report lines ("<path>, <size> Bytes, <date>"),
// recursively; folders whose name begins with "." or "!" are left out.
std::string folderList(const std::string& folder);

} // namespace desktop
