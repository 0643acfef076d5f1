#include "layout/TOutputInstructions.h"

#include "layout/IOutput.h"
#include "layout/Rundung.h"

#include "core/AusgabeLocales.h"
#include "core/Globals.h"
#include "core/IniSettings.h"
#include "core/SettingsSections.h"
#include "layout/DocumentSettings.h"

#include <charconv>

namespace layout {

namespace {

// "Font" holds a face and a character set separated by a comma: "Arial,0".
void fontLesen(const std::string& value, std::string& face, int& charset)
{
    const auto comma = value.find(',');
    face = value.substr(0, comma);
    if (comma == std::string::npos)
        return;
    const std::string_view rest = std::string_view(value).substr(comma + 1);
    int number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error == std::errc())
        charset = number;
}

} // namespace

// A document without an address of its own (a list) names the company of the current
// address; its short name is a key, shown only when the address has no display name.
TOutputInstructions::TOutputInstructions(core::IniSettings* settings)
    : m_settings(settings),
      m_gedrucktVon(!core::programmWerte().AktuellerAnschriftName.empty()
                        ? core::programmWerte().AktuellerAnschriftName
                        : core::programmWerte().AktuellerAnschriftKurzname)
{
    if (m_settings != nullptr)
        fontLesen(core::readText(m_settings, setting::Font), DefaultFont, DefaultCharset);
}

TOutputInstructions::~TOutputInstructions()
{
    core::DruckLocaleFreigeben(m_druckLocale);
}

void TOutputInstructions::SetAusgabe(IOutput* AAusgabe)
{
    m_ausgabe = AAusgabe;
    if (m_ausgabe == nullptr)
        return;
    // A document that prints something under empty headings sets its own hook after this.
    m_ausgabe->SetOnEmptyHeading(nullptr);
    m_ausgabe->SetFitOnNPages(0);
    // Limits a label set on an engine do not carry over to the next document.
    m_ausgabe->SetMinimumXHeight(0.0);
    m_ausgabe->SetMindestZeilenabstand(0.0);
    m_ausgabe->SetRefusedFormat({}, {});
    m_ausgabe->SetOnBilderVerkleinern(nullptr);
    m_ausgabe->SetOnTextBesidePictures(nullptr);
    m_ausgabe->SetOnTextInColumns(nullptr);
    m_ausgabe->SetOnSeiteVergroessern(nullptr);
    // The one way the print locale reaches an engine: a document gets its locale before it is
    // attached, and the engine needs it too, or it would print dates and numbers with another
    // language's conventions. Jobs and previews attach the document and never set it apart.
    m_ausgabe->SetDruckLand(m_druckLand, m_druckLocale.get());
    m_ausgabe->CalcLayout();
}

void TOutputInstructions::CalcLayout()
{
    if (m_ausgabe != nullptr)
        m_ausgabe->CalcLayout();
}

void TOutputInstructions::SetOrientierung(TPrinterOrientation value)
{
    m_orientierung = value;
    CalcLayout();
}

void TOutputInstructions::SetDruckLand(const std::string& value)
{
    if (value == m_druckLand)
        return;
    core::DruckLocaleSetzen(m_druckLocale, value);
    m_druckLand = value;
    if (m_ausgabe != nullptr)
        m_ausgabe->SetDruckLand(m_druckLand, m_druckLocale.get());
}

const std::string& TOutputInstructions::Titel()
{
    TitelAktualisieren();
    return m_titel;
}

std::string TOutputInstructions::LeseFussOption(const std::string& AMessage,
                                                std::string_view AKey)
{
    std::string result = AMessage;
    if (m_settings != nullptr) {
        const std::string value = m_settings->ReadString(core::kTaviroOptions, AKey, "*");
        if (value == "ISO")
            result.clear();
        else if (value != "*")
            result = value;
    }
    core::DatumsplatzhalterEinsetzen(result, m_today());
    return result;
}

// Numbers need no process-wide format here: every engine formats with its own
// converter, so one document's set-up never changes how another reads numbers.
void TOutputInstructions::DoInit(IOutput&)
{
    if (m_ausgabe == nullptr)
        return;
    m_ausgabe->SetTitle({});
    LocalInhaltFont = m_ausgabe->FontInhalt();
    LocalFeldFont = m_ausgabe->FontFeld();
    if (m_ausgabe->Orientierung() != m_orientierung)
        m_ausgabe->SetOrientierung(m_orientierung);
}

void TOutputInstructions::TrennlinieZeichnen(int pen)
{
    if (m_ausgabe == nullptr)
        return;
    const int mm = rundeGerade(m_ausgabe->RealPixelsPerMmY());
    m_ausgabe->VerticalSpace(mm);
    platform::DevRect linie{m_ausgabe->Tabs().tabLinks, m_ausgabe->Vertical(),
                            m_ausgabe->Tabs().tabRechts, m_ausgabe->Vertical()};
    m_ausgabe->Linie(linie, pen);
    m_ausgabe->VerticalSpace(mm);
}

bool TOutputInstructions::IstHelleFarbe(std::uint32_t colour)
{
    const unsigned rot = colour & 0xFF;
    const unsigned gruen = (colour >> 8) & 0xFF;
    const unsigned blau = (colour >> 16) & 0xFF;
    return rot + gruen + blau > 383;
}

} // namespace layout
