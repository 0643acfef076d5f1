#include "layout/TAusgabeDruckvorgang.h"

#include "layout/TOutputInstructions.h"
#include "layout/TOutputText.h"

#include <algorithm>
#include <cassert>

namespace layout {

SheetRange Blattbereich(const TOutput& ausgabe, int vonSeite, int bisSeite)
{
    const int von = std::max(vonSeite, 1);
    const int bis = bisSeite <= 0 ? ausgabe.MaxPage() : std::min(bisSeite, ausgabe.MaxPage());
    if (bis < von)
        return {};
    const int proBlatt = ausgabe.DruckseitenProBlatt();
    return {(von + proBlatt - 1) / proBlatt, ausgabe.PageToSheet(bis), bis - von + 1};
}

TAusgabeDruckvorgang::TAusgabeDruckvorgang(core::IniSettings* settings)
    : m_ausgabe(std::make_unique<TOutput>()), m_settings(settings)
{
    m_ausgabe->SetEinstellungen(settings);
    m_ausgabe->SetDruckformatIndex(0);
    m_ausgabe->SetOrientierung(TPrinterOrientation::poPortrait);
    m_ausgabe->SetSpace(0);
}

TAusgabeDruckvorgang::~TAusgabeDruckvorgang() = default;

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

core::Result<PrintOutcome> TAusgabeDruckvorgang::textDrucken(TOutputInstructions& inst,
                                                               int vonSeite, int bisSeite)
{
    assert(m_textAusgabe && "a text run needs the text export engine");
    TOutputText& text = *m_textAusgabe;
    GeneratorLeihe leihe(inst, text);
    text.SetOrientierung(inst.Orientierung());
    text.SetCanvas(&text.Messflaeche());
    struct Abmelden {
        TOutput& a;
        ~Abmelden() { a.SetCanvas(nullptr); }
    } abmelden{text};
    if (auto status = text.DoCalcLayoutNow(); !status)
        return core::Error{text.Zieldatei().string() + ": " + status.error()};
    const SheetRange bereich = Blattbereich(text, vonSeite, bisSeite);
    for (int s = bereich.erstesBlatt; s <= bereich.letztesBlatt && !Abbruch(); ++s) {
        if (auto status = text.SetActiveSheet(s); !status)
            return core::Error{text.Zieldatei().string() + ": sheet " + std::to_string(s) + ": " +
                               status.error()};
    }
    if (Abbruch())
        return PrintOutcome::Cancelled;
    if (auto status = text.Speichern(); !status)
        return core::Error{status.error()};
    return PrintOutcome::Printed;
}

GeneratorLeihe::GeneratorLeihe(TOutputInstructions& inst, TOutput& ausgabe)
    : m_inst(inst), m_vorher(inst.Ausgabe())
{
    if (m_vorher != nullptr)
        m_vorher->AssignTo(ausgabe);
    m_inst.SetAusgabe(&ausgabe);
}

GeneratorLeihe::~GeneratorLeihe()
{
    m_inst.SetAusgabe(m_vorher);
}

} // namespace layout
