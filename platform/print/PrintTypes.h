#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Sizes in points (1/72 inch), as the printer's PDF stream is drawn.
struct PrintPageSize {
    double width = 0;
    double height = 0;
};

enum class PrintOrientation { Portrait, Landscape };

// A paper: the name a job gives it in its media option (a PWG name such as
// "na_letter_8.5x11in", or the value the user chose for the printer, such as "A5") and its
// size, portrait.
struct PrintPaper {
    std::string name;
    PrintPageSize size;
};

// Whether a document's pages went out or its job was cancelled.
enum class PrintOutcome { Printed, Cancelled };

// One option of a print destination as CUPS names it ("media" = "A4",
// "sides" = "two-sided-long-edge", "print-quality" = "5").
struct PrintOption {
    std::string name;
    std::string value;
};

// Page numbers, ascending, each once, as the print service's page-ranges option writes them
// and print dialogs take them: runs of pages as ranges, "2,5-6,8".
std::string pageRangesText(const std::vector<int>& pages);

// A print destination: a CUPS queue, or an instance of one the user saved with options of
// its own (name "laser", instance "draft"). `options` are the job options the user and the
// administrator configured for it, the queue's defaults merged with the user's lpoptions;
// every job on it is sent with them.
struct Printer {
    std::string name;
    std::string instance;
    bool isDefault = false;
    std::vector<PrintOption> options;

    // "name" or "name/instance", as CUPS shows a destination.
    std::string displayName() const;
    std::optional<std::string> option(std::string_view optionName) const;
};

} // namespace platform
