#include "batch/BatchOutput.h"

#include "platform/print/PrinterList.h"

#include <functional>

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
    ~RunningJob() { m_clear(); }
    RunningJob(const RunningJob&) = delete;
    RunningJob& operator=(const RunningJob&) = delete;

private:
    std::function<void()> m_clear;
};

} // namespace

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
    if (*outcome == platform::PrintOutcome::Printed)
        result.files.push_back(file);
    return result;
}

void PdfFolderOutput::Abbrechen()
{
    if (m_job != nullptr)
        m_job->SetAbbruch(true);
}

PrinterOutput::PrinterOutput(int printerIndex, core::IniSettings* settings, std::string server,
                               platform::PictureLibrary* pictures)
    : m_printerIndex(printerIndex),
      m_settings(settings),
      m_server(std::move(server)),
      m_pictures(pictures)
{
}

std::optional<OutputUnavailable> PrinterOutput::unavailable() const
{
    const auto list = platform::PrinterList::read(m_server);
    if (!list)
        return OutputUnavailable{OutputUnavailable::Reason::NoPrintService, list.error()};
    if (const auto printer = list->select(m_printerIndex); !printer)
        return OutputUnavailable{OutputUnavailable::Reason::NoPrinter, printer.error()};
    return std::nullopt;
}

core::Result<OutputResult> PrinterOutput::Ausgeben(layout::TOutputInstructions& dokument,
                                                       const std::string&, int exemplare)
{
    layout::TDruckvorgangPrint job(m_settings, m_server);
    job.Ausgabe().SetPictureLibrary(m_pictures);
    const RunningJob inProgress(m_job, job);
    auto outcome = job.InstruktionDrucken(dokument, m_printerIndex, {}, exemplare, 1, 0);
    if (!outcome)
        return core::Error{outcome.error()};
    if (*outcome == platform::PrintOutcome::Printed)
        m_jobIds.push_back(job.JobId());
    return OutputResult{*outcome, {}};
}

void PrinterOutput::Abbrechen()
{
    if (m_job != nullptr)
        m_job->SetAbbruch(true);
}

} // namespace batch
