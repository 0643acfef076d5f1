#include "batch/LabelSheetOutput.h"

#include "batch/SheetFormat.h"
#include "layout/TOutput.h"
#include "layout/TOutputInstructions.h"

namespace batch {

namespace {

// Lends the document an engine while it lives, and takes it back.
class EngineLoan {
public:
    EngineLoan(layout::TOutputInstructions& document, layout::TOutput& engine)
        : m_document(document), m_before(document.Ausgabe())
    {
        m_document.SetAusgabe(&engine);
    }
    ~EngineLoan() { m_document.SetAusgabe(m_before); }
    EngineLoan(const EngineLoan&) = delete;
    EngineLoan& operator=(const EngineLoan&) = delete;

private:
    layout::TOutputInstructions& m_document;
    layout::IOutput* m_before;
};

} // namespace

LabelSheetOutput::LabelSheetOutput(IBatchOutput& output, int keptFormat,
                                   core::IniSettings* settings,
                                   platform::PictureLibrary* pictures, NoteSink notes)
    : m_output(output),
      m_keptFormat(keptFormat),
      m_settings(settings),
      m_pictures(pictures),
      m_notes(std::move(notes))
{
}

std::optional<OutputUnavailable> LabelSheetOutput::unavailable() const
{
    return m_output.unavailable();
}

core::Result<OutputResult> LabelSheetOutput::Ausgeben(layout::TOutputInstructions& dokument,
                                                      const std::string& name, int exemplare)
{
    if (!dokument.Mehrseitig())
        return m_output.Ausgeben(dokument, name, exemplare);
    layout::TOutput engine;
    engine.SetEinstellungen(m_settings);
    engine.SetPictureLibrary(m_pictures);
    const EngineLoan loan(dokument, engine);
    engine.SetOrientierung(dokument.Orientierung());
    auto fit = fitLabelSheet(dokument, engine, m_keptFormat, true);
    if (!fit)
        return core::Error{fit.error()};
    if (m_notes && !fit->notes.empty())
        m_notes(fit->notes);
    return m_output.Ausgeben(dokument, name, exemplare);
}

} // namespace batch
