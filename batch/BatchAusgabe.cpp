#include "batch/BatchAusgabe.h"

#include <functional>

namespace batch {

namespace {

// Clears the pointer to the running job on every way out.
class LaufenderJob {
public:
    template <typename Job>
    LaufenderJob(Job*& ziel, Job& job) : m_clear([&ziel] { ziel = nullptr; })
    {
        ziel = &job;
    }
    ~LaufenderJob() { m_clear(); }
    LaufenderJob(const LaufenderJob&) = delete;
    LaufenderJob& operator=(const LaufenderJob&) = delete;

private:
    std::function<void()> m_clear;
};

} // namespace

PdfOrdnerAusgabe::PdfOrdnerAusgabe(std::filesystem::path ordner, core::IniSettings* settings,
                                   platform::PictureLibrary* bilder,
                                   layout::PdfJobOptions optionen)
    : m_ordner(std::move(ordner)),
      m_settings(settings),
      m_bilder(bilder),
      m_optionen(std::move(optionen))
{
}

core::Result<Ausgabeergebnis> PdfOrdnerAusgabe::Ausgeben(layout::TOutputInstructions& dokument,
                                                         const std::string& name, int exemplare)
{
    layout::TDruckvorgangPdf job(m_settings, m_optionen);
    job.Ausgabe().SetPictureLibrary(m_bilder);
    const LaufenderJob laufend(m_job, job);
    const std::filesystem::path datei = m_ordner / (name + Endung());
    auto outcome = job.InstruktionDrucken(dokument, datei, exemplare, 1, 0);
    if (!outcome)
        return core::Error{outcome.error()};
    Ausgabeergebnis ergebnis{*outcome, {}};
    if (*outcome == platform::PrintOutcome::Printed)
        ergebnis.dateien.push_back(datei);
    return ergebnis;
}

void PdfOrdnerAusgabe::Abbrechen()
{
    if (m_job != nullptr)
        m_job->SetAbbruch(true);
}

DruckerAusgabe::DruckerAusgabe(int druckerIndex, core::IniSettings* settings, std::string server,
                               platform::PictureLibrary* bilder)
    : m_druckerIndex(druckerIndex),
      m_settings(settings),
      m_server(std::move(server)),
      m_bilder(bilder)
{
}

core::Result<Ausgabeergebnis> DruckerAusgabe::Ausgeben(layout::TOutputInstructions& dokument,
                                                       const std::string&, int exemplare)
{
    layout::TDruckvorgangPrint job(m_settings, m_server);
    job.Ausgabe().SetPictureLibrary(m_bilder);
    const LaufenderJob laufend(m_job, job);
    auto outcome = job.InstruktionDrucken(dokument, m_druckerIndex, {}, exemplare, 1, 0);
    if (!outcome)
        return core::Error{outcome.error()};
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
