#include "layout/TAusgabeDruckvorgang.h"

#include "layout/SheetLoop.h"
#include "layout/TOutputInstructions.h"
#include "layout/TOutputText.h"

#include <algorithm>
#include <cassert>

namespace layout {

TAusgabeDruckvorgang::TAusgabeDruckvorgang(core::IniSettings* settings)
    : m_ausgabe(std::make_unique<TOutput>()), m_settings(settings)
{
    m_ausgabe->SetEinstellungen(settings);
    m_ausgabe->SetDruckformatIndex(0);
    m_ausgabe->SetOrientierung(TPrinterOrientation::poPortrait);
    m_ausgabe->SetSpace(0);
}

TAusgabeDruckvorgang::~TAusgabeDruckvorgang() = default;

OutputEngine& TAusgabeDruckvorgang::Ausgabe()
{
    return *m_ausgabe;
}

bool TAusgabeDruckvorgang::Abbruch() const
{
    return m_ausgabe->abgebrochen;
}

void TAusgabeDruckvorgang::SetAbbruch(bool value)
{
    m_ausgabe->abgebrochen = value;
}

void TAusgabeDruckvorgang::fortschritt(const std::string& title, int aktSeite, int maxSeite,
                                       int aktEx, int maxEx)
{
    if (OnDruckfortschritt)
        OnDruckfortschritt(title, aktSeite, maxSeite, aktEx, maxEx);
}

void TAusgabeDruckvorgang::SetTextAusgabe(const std::string& ATextOutSubDirectoryName,
                                          const std::string& AIsoCountryLanguage,
                                          const std::string& AKennung,
                                          const std::filesystem::path& debugVerzeichnis)
{
    auto text = std::make_unique<TOutputText>(debugVerzeichnis);
    text->SetEinstellungen(m_settings);
    text->SetSubDirectory(ATextOutSubDirectoryName);
    text->SetIsoCountryLanguage(AIsoCountryLanguage);
    text->SetKennung(AKennung);
    m_textAusgabe = text.get();
    m_ausgabe = std::move(text);
}

namespace {

// The text export's pages: every sheet is measured on the engine's own surface, which stays
// the same from page to page; nothing is drawn.
class TextPages : public PageSurface {
public:
    explicit TextPages(TOutputText& text) : m_text(text) {}
    core::Result<platform::Canvas*> firstPage() override { return &m_text.Messflaeche(); }
    core::Result<platform::Canvas*> nextPage() override { return &m_text.Messflaeche(); }

private:
    TOutputText& m_text;
};

} // namespace

core::Result<PrintOutcome> TAusgabeDruckvorgang::textDrucken(TOutputInstructions& inst,
                                                               int vonSeite, int bisSeite)
{
    assert(m_textAusgabe && "a text run needs the text export engine");
    TOutputText& text = *m_textAusgabe;
    GeneratorLeihe leihe(inst, text);
    text.SetOrientierung(inst.Orientierung());
    TextPages seiten(text);
    const auto gelaufen = drawSheets(text, seiten, {1, vonSeite, bisSeite}, {});
    if (!gelaufen)
        return core::Error{text.Zieldatei().string() + ": " + gelaufen.error()};
    if (*gelaufen == PrintOutcome::Cancelled)
        return PrintOutcome::Cancelled;
    if (auto status = text.Speichern(); !status)
        return core::Error{status.error()};
    return PrintOutcome::Printed;
}

GeneratorLeihe::GeneratorLeihe(TOutputInstructions& inst, TOutput& ausgabe)
    : m_inst(inst), m_vorher(inst.Ausgabe())
{
    if (const auto* vorher = dynamic_cast<const TGenericOutput*>(m_vorher))
        vorher->AssignTo(ausgabe);
    m_inst.SetAusgabe(&ausgabe);
}

GeneratorLeihe::~GeneratorLeihe()
{
    m_inst.SetAusgabe(m_vorher);
}

} // namespace layout
