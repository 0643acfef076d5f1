#pragma once

#include "layout/TAusgabeDruckvorgang.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class PrintSession;
}

namespace layout {

class IPrintProgress;

// A label sheet whose paper is not the paper the printer prints on.
struct PaperMismatch {
    std::string printer;
    platform::PrintPaper printerPaper;
    platform::PrintPaper sheetPaper;
};

// Prints a document on a printer of the print service: the job's engine lays the document
// out for the printer's page and draws the chosen sheets, copy after copy, into one print
// document that is handed over as one job with the options the user set for the printer.
// A document of one page per sheet is laid out on the printer's paper, which must be at least
// A5 either way round; a label sheet keeps its format's size, and its job names that paper.
// Pages picked (a range, a list, odd or even pages) print as the document is shown: where the
// printer's paper is not the sheet's, the document keeps its sheet's layout and each page is
// scaled whole onto the paper and centred.
class TDruckvorgangPrint : public TAusgabeDruckvorgang {
public:
    // server: the print service (empty: the user's configured one).
    explicit TDruckvorgangPrint(core::IniSettings* settings, std::string server = {});
    ~TDruckvorgangPrint() override;

    // Also asks the open print document to stop, so a cancel from the progress event ends
    // the job at the next sheet and nothing reaches the printer.
    void SetAbbruch(bool value) override;

    // Prints `inst` on the printer the print service shows as `Drucker` ("name" or
    // "name/instance"; empty: the default printer), or into `filename` as PDF when it is not
    // empty: ex copies of the logical pages vonSeite to bisSeite (0 or less: to the last page).
    // The printer is looked up by its name when the job starts: a printer the service no
    // longer offers is an error naming it, never another printer. Paper too small for a
    // document is an error in the screen language naming the printer, its paper and the least
    // paper, before anything is laid out. Abgebrochen when the job was cancelled; an error
    // names the printer or the sheet.
    core::Result<PrintOutcome> InstruktionDrucken(TOutputInstructions& inst,
                                                    const std::string& Drucker,
                                                    const std::filesystem::path& filename, int ex,
                                                    int vonSeite, int bisSeite);

    // Asked before a label sheet goes to a printer whose paper is another: true prints it
    // anyway on the sheet's own paper, which the job names; false sends nothing and the print
    // ends as cancelled. Unset: the sheet is printed so and the difference noted as a hint.
    std::function<bool(const PaperMismatch&)> OnPaperMismatch;

    // For the next print only: the logical pages of the run vonSeite..bisSeite to print, ascending
    // (a page list, odd or even pages; empty: all of the run). The job still draws the run's
    // sheets, copy after copy, and asks the print service for those holding a chosen page
    // (its page-ranges). Options (sides, outputorder, number-up) go over the printer's.
    void SetSeitenauswahl(std::vector<int> seiten) { m_seitenauswahl = std::move(seiten); }
    void SetAuftragsoptionen(std::vector<platform::PrintOption> optionen)
    {
        m_auftragsoptionen = std::move(optionen);
    }

    // The print service's id of the last job sent; 0 before any and for file output.
    int JobId() const;

    // The creation date of the printed document; unset: the clock when it begins.
    void SetDatum(std::optional<std::chrono::sys_seconds> datum) { m_datum = datum; }

    // The progress window of an interactive print; borrowed, nullptr for none. The job's
    // own progress handler (OnDruckfortschritt from creation on) begins it with the title and
    // steps it before each sheet with the copy and the sheet; once its Cancel was pressed,
    // the job stops before the next sheet and sends nothing.
    void SetFortschrittsdialog(IPrintProgress* dialog) { m_dialog = dialog; }
    void Druckfortschritt(const std::string& Title, int aktSeite, int maxSeite, int aktEx,
                          int maxEx);

private:
    core::Status druckerWaehlen(const std::string& name);
    bool acceptSheetPaper(const platform::PrintPaper& sheet) const;
    core::Result<PrintOutcome> drucken(TOutputInstructions& inst, int ex, int vonSeite,
                                         int bisSeite);

    std::string m_server;
    std::unique_ptr<platform::PrintSession> m_session;
    IPrintProgress* m_dialog = nullptr;
    std::optional<std::chrono::sys_seconds> m_datum;
    std::vector<int> m_seitenauswahl;
    std::vector<platform::PrintOption> m_auftragsoptionen;
};

} // namespace layout
