/*
 * Chooses where a batch run's documents go and reads what the print service makes of them.
 * destinationOf turns a printer name, or an empty one for the default, into a printer from the
 * service's list; printerUnavailable and printerStopped then read that printer's queue state.
 * PdfFolderOutput writes each document as one PDF file into its folder. PrinterOutput sends each
 * document as a print job, keeps its id, and watches it through watchJob, whose state reportOf
 * turns into a report, or into nothing once printed. Each Ausgeben points m_job at its job only
 * while the call lasts, so Abbrechen can reach the job it is running.
 */
#include "batch/BatchOutput.h"

#include "platform/print/PrintJobState.h"
#include "platform/print/PrinterList.h"
#include "platform/print/PrinterQueue.h"

#include <chrono>
#include <functional>
#include <variant>

namespace batch {

namespace {

// Clears the pointer to the running job on every way out.
class RunningJob {
public:
    template <typename Job>
    RunningJob(Job*& target, Job& job) : m_clear([&target] { target = nullptr; })
    {
        target = &job;
    }
    // Runs on a normal return and when an exception leaves Ausgeben, so m_job never points at a
    // destroyed job.
    ~RunningJob() { m_clear(); }
    RunningJob(const RunningJob&) = delete;
    RunningJob& operator=(const RunningJob&) = delete;

private:
    std::function<void()> m_clear;
};

using Reason = OutputUnavailable::Reason;

// The destination `printer` names (empty: the default printer), or why there is none.
std::variant<platform::Printer, OutputUnavailable> destinationOf(const std::string& printer,
                                                                 const std::string& server)
{
    // The list is read once per call; a list that cannot be read is NoPrintService, whether or not
    // a printer was named.
    const auto list = platform::PrinterList::read(server);
    if (!list)
        return OutputUnavailable{Reason::NoPrintService, list.error(), printer};
    if (printer.empty()) {
        auto standard = list->select(platform::PrinterList::kDefaultPrinter);
        if (!standard)
            return OutputUnavailable{Reason::NoPrinter, standard.error(), printer};
        return std::move(*standard);
    }
    // A named printer that is not found is PrinterGone; it never falls back to the default
    // printer.
    if (auto found = platform::findPrinter(*list, printer))
        return std::move(*found);
    return OutputUnavailable{Reason::PrinterGone, "no printer " + printer + " is offered",
                             printer};
}

} // namespace

std::optional<JobReport> reportOf(const std::string& printer, int job,
                                  const core::Result<platform::PrintJobState>& state)
{
    using Outcome = JobReport::Outcome;
    // The fields in order are outcome, printer, job, state and expected; the report starts as not
    // yet printed.
    JobReport report{Outcome::NotYetPrinted, printer, job, {}, false};
    // A job whose state cannot be read was taken, but nothing says it printed.
    if (!state) {
        // The read error becomes the message, and the outcome stays NotYetPrinted.
        report.state.message = state.error();
        return report;
    }
    if (state->printed())
        return std::nullopt;
    report.state = *state;
    // An empty printer name takes the queue from the job's state.
    if (report.printer.empty())
        report.printer = state->queue;
    // Held is checked before failed, so a job that is both is reported as Held.
    if (state->held())
        report.outcome = Outcome::Held;
    else if (state->failed())
        report.outcome = Outcome::Failed;
    return report;
}

std::optional<JobReport> watchJob(const std::string& server, const std::string& printer, int job,
                                  std::chrono::milliseconds watch)
{
    return reportOf(printer, job, platform::settledJobState(server, job, watch));
}

std::optional<OutputUnavailable> printerUnavailable(const std::string& printer,
                                                    const std::string& server)
{
    auto destination = destinationOf(printer, server);
    if (auto* why = std::get_if<OutputUnavailable>(&destination))
        return std::move(*why);
    const auto& chosen = std::get<platform::Printer>(destination);
    // The queue is read by the resolved name. If the list read worked but this read fails, the
    // result is still NoPrintService.
    const auto state = platform::readQueueState(server, chosen.name);
    if (!state)
        return OutputUnavailable{Reason::NoPrintService, state.error(), chosen.displayName()};
    // The read succeeded but gave no queue, so the printer has gone since the list was read.
    if (!state->has_value())
        return OutputUnavailable{Reason::PrinterGone, "no printer " + chosen.name + " is offered",
                                 chosen.displayName()};
    if (!(*state)->accepting)
        return OutputUnavailable{Reason::NotAccepting, (*state)->message, chosen.displayName()};
    return std::nullopt;
}

std::optional<PrinterStopped> printerStopped(const std::string& printer,
                                             const std::string& server)
{
    const auto destination = destinationOf(printer, server);
    const auto* chosen = std::get_if<platform::Printer>(&destination);
    if (chosen == nullptr)
        return std::nullopt;
    const auto state = platform::readQueueState(server, chosen->name);
    // Every failure gives nothing here; printerUnavailable is the call that says why.
    if (!state || !state->has_value() || !(*state)->stopped)
        return std::nullopt;
    return PrinterStopped{chosen->displayName(), (*state)->message};
}

PdfFolderOutput::PdfFolderOutput(std::filesystem::path folder, core::IniSettings* settings,
                                   platform::PictureLibrary* pictures,
                                   layout::PdfJobOptions optionen)
    : m_folder(std::move(folder)),
      m_settings(settings),
      m_pictures(pictures),
      m_optionen(std::move(optionen))
{
}

core::Result<OutputResult> PdfFolderOutput::Ausgeben(layout::TOutputInstructions& dokument,
                                                         const std::string& name, int exemplare)
{
    layout::TDruckvorgangPdf job(m_settings, m_optionen);
    job.Ausgabe().SetPictureLibrary(m_pictures);
    const RunningJob inProgress(m_job, job);
    const std::filesystem::path file = m_folder / (name + Extension());
    auto outcome = job.InstruktionDrucken(dokument, file, exemplare, 1, 0);
    if (!outcome)
        return core::Error{outcome.error()};
    OutputResult result{*outcome, {}};
    // A cancelled document lists no file, even if part of it may have been written.
    if (*outcome == platform::PrintOutcome::Printed)
        result.files.push_back(file);
    return result;
}

void PdfFolderOutput::Abbrechen()
{
    if (m_job != nullptr)
        m_job->SetAbbruch(true);
}

PrinterOutput::PrinterOutput(std::string printer, core::IniSettings* settings, std::string server,
                               platform::PictureLibrary* pictures)
    : m_printer(std::move(printer)),
      m_settings(settings),
      m_server(std::move(server)),
      m_pictures(pictures)
{
    if (!m_printer.empty())
        return;
    // The default printer is resolved once. With no default, m_printer stays empty and
    // unavailable() later gives the reason.
    if (const auto destination = destinationOf(m_printer, m_server);
        const auto* standard = std::get_if<platform::Printer>(&destination))
        m_printer = standard->displayName();
}

std::optional<OutputUnavailable> PrinterOutput::unavailable() const
{
    return printerUnavailable(m_printer, m_server);
}

core::Result<OutputResult> PrinterOutput::Ausgeben(layout::TOutputInstructions& dokument,
                                                       const std::string&, int exemplare)
{
    layout::TDruckvorgangPrint job(m_settings, m_server);
    job.Ausgabe().SetPictureLibrary(m_pictures);
    const RunningJob inProgress(m_job, job);
    auto outcome = job.InstruktionDrucken(dokument, m_printer, {}, exemplare, 1, 0);
    if (!outcome)
        return core::Error{outcome.error()};
    OutputResult result{*outcome, {}};
    // A cancelled job gets no id recorded and is not watched.
    if (*outcome != platform::PrintOutcome::Printed)
        return result;
    const int jobId = job.JobId();
    // The id is kept whether or not the watch then gives a report.
    m_jobIds.push_back(jobId);
    result.job = watchJob(m_server, m_printer, jobId, m_watch);
    if (result.job)
        result.job->expected = m_holdExpected;
    return result;
}

std::optional<JobReport> PrinterOutput::readAgain(const JobReport& report) const
{
    // Reads the state once, without the watch, and carries over whether a hold was expected.
    auto again = reportOf(report.printer, report.job, platform::readJobState(m_server, report.job));
    if (again)
        again->expected = report.expected;
    return again;
}

void PrinterOutput::Abbrechen()
{
    if (m_job != nullptr)
        m_job->SetAbbruch(true);
}

} // namespace batch
