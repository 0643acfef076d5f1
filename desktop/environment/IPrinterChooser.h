#pragma once

#include "platform/print/PrintTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace desktop {

// What the print dialog offers: the printer proposed by the settings (empty: the default
// printer), the document's pages and the pages of the sheet the preview shows (0: none).
struct PrinterChoiceRequest {
    std::string printer;
    int maxPage = 1;
    int sheetFrom = 0;
    int blattBis = 0;
};

// What the user chose: the printer as the print service names it, the copies and the logical
// pages vonSeite to bisSeite (bisSeite 0 or less: to the last page).
struct PrintChoice {
    std::string printer;
    int exemplare = 1;
    int vonSeite = 1;
    int bisSeite = 0;
    // The pages to print of vonSeite..bisSeite, ascending, where not all of them are: a page
    // list ("2,7") or the odd or even pages. Empty: every page of the run.
    std::vector<int> seiten = {};
    // What the print service does with the job: "sides", "outputorder" and the options of the
    // printer's properties ("number-up", a tray), over the printer's own.
    std::vector<platform::PrintOption> jobOptions = {};
};

// Lets the user choose printer, copies and pages before a print; tests answer in its place.
class IPrinterChooser {
public:
    virtual ~IPrinterChooser() = default;
    // No value when the user cancelled.
    virtual std::optional<PrintChoice> choose(const PrinterChoiceRequest& request) = 0;
};

} // namespace desktop
