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

// The paper the user chose for `printer`: the value of the first of its paper options that is
// set, media, then PageSize and PageRegion (the names a driver's sizes have in lpoptions -l).
// Nothing when none is set.
std::optional<std::string> chosenPaper(const Printer& printer);

// Whether `option` names a job's paper (media, PageSize, PageRegion). A job names its paper in
// media alone and carries none of the others, so that it never holds two papers that disagree.
bool isPaperOption(std::string_view option);

// The paper for a person: its common name where it has one and its size in millimetres,
// "Letter (216 x 279 mm)", "A4 (210 x 297 mm)".
std::string paperText(const PrintPaper& paper);

} // namespace platform
