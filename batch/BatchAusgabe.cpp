/*
 * Two outputs for a batch run: one writes each document as a PDF file into a folder, the other
 * sends it to a printer chosen by index. Each call to Ausgeben builds a fresh job, gives it the
 * picture library and registers it in m_job through a LaufenderJob guard for as long as the call
 * lasts. Abbrechen, called while a document prints, sets that job's cancel flag. Once the call
 * returns m_job is null again and Abbrechen does nothing. A job error becomes a core::Error, and
 * only a Printed outcome records the written file or the printer's job id.
 */
#include "batch/BatchAusgabe.h"

#include <functional>

namespace batch {

namespace {

// Clears the pointer to the running job on every way out.
class LaufenderJob {
public:
    // The target pointer is captured by reference, so it must outlive the guard. It is cleared in
    // the destructor even when printing throws.
    template <typename Job>
    LaufenderJob(Job*& target, Job& job) : m_clear([&target] { target = nullptr; })
    {
        target = &job;
    }
    ~LaufenderJob() { m_clear(); }
    LaufenderJob(const LaufenderJob&) = delete;
    LaufenderJob& operator=(const LaufenderJob&) = delete;

private:
    // A std::function lets this one class clear a pointer to any job type.
    std::function<void()> m_clear;
};

} // namespace

PdfOrdnerAusgabe::PdfOrdnerAusgabe(std::filesystem::path folder, core::IniSettings* settings,
                                   platform::PictureLibrary* pictures,
                                   layout::PdfJobOptions optionen)
    : m_ordner(std::move(folder)),
      m_settings(settings),
      m_pictures(pictures),
      m_optionen(std::move(optionen))
{
}

core::Result<Ausgabeergebnis> PdfOrdnerAusgabe::Ausgeben(layout::TOutputInstructions& dokument,
                                                         const std::string& name, int exemplare)
{
    layout::TDruckvorgangPdf job(m_settings, m_optionen);
    job.Ausgabe().SetPictureLibrary(m_pictures);
    // From here until the return, Abbrechen reaches this job. The guard is destroyed before the
    // local job, so m_job never points at a dead job.
    const LaufenderJob laufend(m_job, job);
    const std::filesystem::path file = m_ordner / (name + Endung());
    auto outcome = job.InstruktionDrucken(dokument, file, exemplare, 1, 0);
    if (!outcome)
        return core::Error{outcome.error()};
    Ausgabeergebnis result{*outcome, {}};
    // With a Cancelled outcome no file is listed, so the run reports no file for that product.
    if (*outcome == platform::PrintOutcome::Printed)
        result.files.push_back(file);
    return result;
}

void PdfOrdnerAusgabe::Abbrechen()
{
    if (m_job != nullptr)
        m_job->SetAbbruch(true);
}

DruckerAusgabe::DruckerAusgabe(int druckerIndex, core::IniSettings* settings, std::string server,
                               platform::PictureLibrary* pictures)
    : m_druckerIndex(druckerIndex),
      m_settings(settings),
      m_server(std::move(server)),
      m_pictures(pictures)
{
}

// The name goes unused here because a printer job writes no named file.
core::Result<Ausgabeergebnis> DruckerAusgabe::Ausgeben(layout::TOutputInstructions& dokument,
                                                       const std::string&, int exemplare)
{
    layout::TDruckvorgangPrint job(m_settings, m_server);
    job.Ausgabe().SetPictureLibrary(m_pictures);
    const LaufenderJob laufend(m_job, job);
    auto outcome = job.InstruktionDrucken(dokument, m_druckerIndex, {}, exemplare, 1, 0);
    if (!outcome)
        return core::Error{outcome.error()};
    // Job ids pile up over all calls of this output, one for each printed document.
    if (*outcome == platform::PrintOutcome::Printed)
        m_jobIds.push_back(job.JobId());
    return Ausgabeergebnis{*outcome, {}};
}

void DruckerAusgabe::Abbrechen()
{
    if (m_job != nullptr)
        m_job->SetAbbruch(true);
}

} // namespace batch
