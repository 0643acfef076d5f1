#pragma once

#include "platform/print/PrintTypes.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The paper of `widthMm` x `heightMm`, portrait, named as the print service names that size
// ("iso_a4_210x297mm"; a size without a standard name gets a custom one).
PrintPaper paperOfSize(double widthMm, double heightMm);

// The paper a media option names: a PWG name ("iso_a4_210x297mm"), a legacy name ("A4") or a
// PPD name, possibly followed by a source or type ("A4,Tray1"), which the name keeps. Nothing
// for a name the print service's tables do not know.
std::optional<PrintPaper> paperNamed(std::string_view media);

// Whether two sizes are the same paper: within a millimetre each way, so that A4 and Letter
// differ but a size rounded to whole points does not.
bool sameSize(const PrintPageSize& a, const PrintPageSize& b);

// The paper for a person: its common name where it has one and its size in millimetres,
// "Letter (216 x 279 mm)", "A4 (210 x 297 mm)".
std::string paperText(const PrintPaper& paper);

} // namespace platform
