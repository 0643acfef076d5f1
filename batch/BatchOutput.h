#pragma once

#include "core/Result.h"
#include "layout/TDruckvorgangPdf.h"
#include "layout/TDruckvorgangPrint.h"
#include "platform/print/PrintJobState.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class IniSettings;
}
namespace platform {
class PictureLibrary;
}

namespace batch {

// How long a job just sent is watched until the print service has printed it, holds it or has
// ended it unprinted. A stopped queue holds the job at once and a device that fails at once stops
// or aborts it within moments; a job still waiting or printing after this long is reported as
// sent and not yet printed, so that a run on a busy printer is not held up.
inline constexpr std::chrono::milliseconds kJobWatch{3000};

// What the print service says of a job sent to it that it has not printed (yet): it holds the job
// (a stopped queue, a failing device; nothing comes out until someone acts), it ended the job
// unprinted (aborted, cancelled), or the job still waits or prints (a printer that does not
// answer). Only a job the service completed counts as printed, and has no report.
struct JobReport {
    enum class Outcome : std::uint8_t { Held, Failed, NotYetPrinted };
    Outcome outcome = Outcome::NotYetPrinted;
    std::string printer; // as the service names it
    int job = 0;
    // The job's state as read last; its message is the service's reason (the queue's state
    // message, else the one it gave while the job printed), empty when it gives none. A state
    // that could not be read gives the reason why.
    platform::PrintJobState state;
    // Held: the queue was stopped before the run and the user sent to it all the same.
    bool expected = false;
    // The service's account in its own words, for the log: its message, else its keywords.
    std::string account() const { return state.account(); }
};

// The report on `job`, sent to `printer` (empty: the queue that holds it), from its state (or why
// the state cannot be read); nothing when the service printed it.
std::optional<JobReport> reportOf(const std::string& printer, int job,
                                  const core::Result<platform::PrintJobState>& state);
// Watches `job` of the print service `server` (empty: the user's) for `watch` at most, until it
// is printed, held or ended; then its report, nothing when it printed.
std::optional<JobReport> watchJob(const std::string& server, const std::string& printer, int job,
                                  std::chrono::milliseconds watch);

// What one document of a run gave: printed (or written) or cancelled, and the files written.
// A document sent to a printer that the print service has not printed (yet) says so in `job`.
struct OutputResult {
    platform::PrintOutcome outcome = platform::PrintOutcome::Printed;
    std::vector<std::filesystem::path> files;
    std::optional<JobReport> job = std::nullopt;
};

// Why an output takes no document at all, so that every further document of a run would fail
// alike: the print service cannot be reached, it offers no default printer, it no longer offers
// the printer chosen, or the printer's queue refuses jobs.
struct OutputUnavailable {
    enum class Reason : std::uint8_t { NoPrintService, NoPrinter, PrinterGone, NotAccepting };
    Reason reason = Reason::NoPrintService;
    std::string detail;  // the print service's own account; for NotAccepting the reason it gives
    std::string printer; // the printer chosen, as the service names it; empty: the default
};

// A printer whose queue is stopped (paused): it takes jobs and holds them until it is resumed.
struct PrinterStopped {
    std::string printer; // as the service names it
    std::string reason;  // as the service gives it (printer-state-message); may be empty
};

// Why `printer` ("name" or "name/instance"; empty: the default printer) of the print service
// `server` (empty: the user's) takes no job now; nothing when it takes jobs. A printer chosen
// by name is looked up by that name alone: one the service no longer offers is PrinterGone,
// never the default printer.
std::optional<OutputUnavailable> printerUnavailable(const std::string& printer,
                                                    const std::string& server);
// Whether the queue of `printer` is stopped, with the service's reason; nothing when it is not
// or its state cannot be read (printerUnavailable says why).
std::optional<PrinterStopped> printerStopped(const std::string& printer,
                                             const std::string& server);

// Where a run puts its documents: a printer, or one file per product into a folder.
class IBatchOutput {
public:
    virtual ~IBatchOutput() = default;
    // Nothing while the output can take documents; why it can take none. Asked before a run and
    // after a document the output failed.
    virtual std::optional<OutputUnavailable> unavailable() const { return std::nullopt; }
    // The folder of the files and the ending of the file name a run makes unique; an empty
    // ending: the output writes no files and needs no names.
    virtual std::filesystem::path Folder() const { return {}; }
    virtual std::string Extension() const { return {}; }
    // Prints or writes `exemplare` copies of the document under the file name `name` (no
    // ending; empty for an output without files).
    virtual core::Result<OutputResult> Ausgeben(layout::TOutputInstructions& dokument,
                                                   const std::string& name, int exemplare) = 0;
    // Asks the document being printed to stop at its next sheet.
    virtual void Abbrechen() = 0;
    // Reads once more the state of a job the output sent that was not printed yet; its new
    // report, nothing when it is printed now. An output without jobs keeps the report.
    virtual std::optional<JobReport> readAgain(const JobReport& report) const { return report; }
};

// One PDF/A-3b file per product, "<name>.pdf" in the folder; each product gets a PDF job of its
// own. An existing file of the same name is replaced.
class PdfFolderOutput : public IBatchOutput {
public:
    PdfFolderOutput(std::filesystem::path folder, core::IniSettings* settings,
                     platform::PictureLibrary* pictures = nullptr,
                     layout::PdfJobOptions optionen = {});
    std::filesystem::path Folder() const override { return m_folder; }
    std::string Extension() const override { return ".pdf"; }
    core::Result<OutputResult> Ausgeben(layout::TOutputInstructions& dokument,
                                           const std::string& name, int exemplare) override;
    void Abbrechen() override;

private:
    std::filesystem::path m_folder;
    core::IniSettings* m_settings;
    platform::PictureLibrary* m_pictures;
    layout::PdfJobOptions m_optionen;
    layout::TDruckvorgangPdf* m_job = nullptr; // the job of the document being written
};

// A printer of the print service: each product is one print job with all its copies. Once a
// job is sent, its state is watched until the service has printed it, holds it or ended it, or
// the watch (kJobWatch) has passed: only a job the service completed counts as printed; any other
// is reported (JobReport).
class PrinterOutput : public IBatchOutput {
public:
    // printer: the printer as the print service `server` (empty: the user's) names it, "name"
    // or "name/instance"; empty for the default printer, which is looked up now, so that every
    // job of the output goes to the printer that was the default when it was made, by its name,
    // whatever the default later becomes. Each job looks the printer up by that name.
    PrinterOutput(std::string printer, core::IniSettings* settings, std::string server = {},
                   platform::PictureLibrary* pictures = nullptr);
    // The printer every job goes to, "name" or "name/instance"; empty when no printer was
    // chosen and the service offered no default (unavailable() then says why).
    const std::string& printer() const { return m_printer; }
    // The user sends to a queue known to be stopped: the jobs it holds are expected.
    void SetHoldExpected(bool expected) { m_holdExpected = expected; }
    // How long each job is watched once sent (kJobWatch unless set).
    void SetJobWatch(std::chrono::milliseconds watch) { m_watch = watch; }
    // printerUnavailable for the printer: the service cannot be reached, no longer offers the
    // printer (or no default printer), or its queue refuses jobs.
    std::optional<OutputUnavailable> unavailable() const override;
    core::Result<OutputResult> Ausgeben(layout::TOutputInstructions& dokument,
                                           const std::string& name, int exemplare) override;
    void Abbrechen() override;
    std::optional<JobReport> readAgain(const JobReport& report) const override;
    // The print service's ids of the jobs sent, in order.
    const std::vector<int>& JobIds() const { return m_jobIds; }

private:
    std::string m_printer;
    core::IniSettings* m_settings;
    std::string m_server;
    platform::PictureLibrary* m_pictures;
    layout::TDruckvorgangPrint* m_job = nullptr;
    std::vector<int> m_jobIds;
    bool m_holdExpected = false;
    std::chrono::milliseconds m_watch = kJobWatch;
};

} // namespace batch
