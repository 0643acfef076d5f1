#pragma once

namespace layout {
struct PaperMismatch;
}

namespace desktop {

// Asks the user, in the screen language, whether a label sheet goes to a printer whose paper is
// another: the printer, both papers and what to do are named. True prints it anyway on the
// sheet's own paper, which the job names; false prints nothing. True while no logging is
// installed to ask through.
bool printOnOtherPaper(const layout::PaperMismatch& mismatch);

} // namespace desktop
