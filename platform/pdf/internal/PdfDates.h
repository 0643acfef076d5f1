#pragma once

#include <chrono>
#include <string>

namespace platform {

// A moment in UTC as a PDF date ("D:20261213073152Z") and as an XMP date
// ("2026-12-13T07:31:52Z"); both forms name the same second.
std::string pdfDate(std::chrono::sys_seconds moment);
std::string xmpDate(std::chrono::sys_seconds moment);

} // namespace platform
