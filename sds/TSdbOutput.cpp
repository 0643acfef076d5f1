#include "sds/TSdbOutput.h"

#include "core/IniSettings.h"
#include "core/Logging.h"
#include "core/SettingsSections.h"
#include "layout/TOutput.h"
#include "sds/ParagraphOrder.h"
#include "sds/SdbDrucker.h"
#include "sds/SdbKapitel.h"

#include <charconv>
#include <cmath>
#include <string>

namespace sds {
namespace {

bool istKundenlayoutOhneFuss(const std::string& layout)
{
    return layout == "Varmoxe" || layout == "Pladunir";
}

// The record's countries of the sheet: the main ones lead IsoLaender.
std::size_t hauptlaenderAnzahl(const productdata::TKundenStammdaten& daten)
{
    return std::min(daten.IsoLaenderKurz.size(), daten.IsoLaender.size());
}

} // namespace

TSdbOutput::TSdbOutput(core::IniSettings* settings, SdbClass sheetClass)
    : TOutputInstructionsBlatt(settings), m_sheetClass(sheetClass)
{
}

TSdbOutput::~TSdbOutput() = default;

void TSdbOutput::SetAusgabe(layout::TOutput* AAusgabe)
{
    TOutputInstructionsBlatt::SetAusgabe(AAusgabe);
    if (AAusgabe == nullptr)
        return;
    AAusgabe->SetOnInit([this](layout::TGenericOutput& s) { DoInit(s); });
    AAusgabe->SetOnHeader([this](layout::TGenericOutput& s) { DatenblattHeader(s); });
    AAusgabe->SetOnChapter([this](layout::TGenericOutput& s) { DatenblattChapter(s); });
    AAusgabe->SetOnSection([this](layout::TGenericOutput& s) { DatenblattSection(s); });
    AAusgabe->SetOnBody(
        [this](layout::TGenericOutput& s, core::TParagraph& p) { DatenblattBody(s, p); });
    AAusgabe->SetOnFooter([this](layout::TGenericOutput& s) { DatenblattFooter(s); });
    AAusgabe->SetOrientierung(Orientierung());
    AAusgabe->SetShowChapterNums(true);
}

std::string TSdbOutput::option(std::string_view key, std::string_view defaultValue) const
{
    if (settings() == nullptr)
        return std::string(defaultValue);
    return settings()->ReadString(core::kTaviroOptions, key, defaultValue);
}

int TSdbOutput::intOption(std::string_view key, int defaultValue) const
{
    const std::string text = option(key, "");
    int value = defaultValue;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size())
        return defaultValue;
    return value;
}

int TSdbOutput::mm(double millimetres) const
{
    return static_cast<int>(std::lround(millimetres * Ausgabe()->RealPixelsPerMmY()));
}

void TSdbOutput::DoInit(layout::TGenericOutput& Sender)
{
    TOutputInstructionsBlatt::DoInit(Sender);
    layout::TOutput* out = Ausgabe();
    if (out == nullptr)
        return;
    if (settings() != nullptr)
        m_optionen = readSdbSettings(*settings());
    KopfVgFarbe = static_cast<platform::Colorref>(m_optionen.headerColor);
    TitelVgFarbe = static_cast<platform::Colorref>(m_optionen.titelColor);
    KapitelHgFarbe = static_cast<platform::Colorref>(m_optionen.sectionColor);
    KapitelRahmenFarbe = static_cast<platform::Colorref>(m_optionen.sectionFrameColor);
    AbschnittVgFarbe = static_cast<platform::Colorref>(m_optionen.subsectionColor);
    if (KapitelHgFarbe == 0xFFFFFF)
        KapitelVgFarbe = AbschnittVgFarbe;
    else
        KapitelVgFarbe = IstHelleFarbe(KapitelHgFarbe) ? 0x000000 : 0xFFFFFF;
    if (Sender.ActivePage() > 1)
        return;
    FontHeader = out->FontKapitel();
    FontTitel = out->FontKapitel();
    if (const core::Status geladen = ParagraphFolgeLaden(); !geladen) {
        m_ladeFehler = geladen.error();
        core::logEntry(core::TMessageId::msgError, m_ladeFehler);
    }
}

core::Status TSdbOutput::ParagraphFolgeLaden()
{
    m_sdbPars.clear();
    m_kapitelAnfaenge.clear();
    m_ladeFehler.clear();
    const productdata::TKundenStammdaten* daten = Daten();
    if (daten == nullptr)
        return core::Error{"safety data sheet: no product record to lay out"};
    const auto tabelle = orderTableForSheet(m_sheetClass, daten->SdbTyp);
    if (!tabelle)
        return core::Error{"safety data sheet of product " + daten->Kennung + ": " +
                           tabelle.error()};
    m_sdbPars = buildParagraphOrder(**tabelle, daten->IsoLaender, hauptlaenderAnzahl(*daten),
                                    daten->SdbTyp);
    m_kapitelAnfaenge = kapitelAnfaenge(m_sdbPars);
    return {};
}

void TSdbOutput::ParagraphTitel(TSdbPar AKind, std::string& ATitel) const
{
    if (AKind == TSdbPar::spEHArzt)
        ATitel = phrase(370);
}

std::string TSdbOutput::KapitelText(int AAbschnitt) const
{
    return phrase(kapitelPhrase(AAbschnitt));
}

void TSdbOutput::LandParagraphDrucken(layout::TGenericOutput&, core::TParagraph& Paragraph)
{
    Paragraph = core::kKeinParagraph;
}

void TSdbOutput::kapitelOeffnen(core::TParagraph Paragraph)
{
    const int abschnitt = m_kapitelAnfaenge.at(static_cast<std::size_t>(Paragraph));
    // A kind with a common printer sets its chapter in the format's own wording.
    if (abschnitt == 0 || gemeinsamerDrucker(m_sdbPars[static_cast<std::size_t>(Paragraph)]))
        return;
    // The band prints at once, so a chapter stands on the sheet even while no paragraph of it
    // prints anything.
    Ausgabe()->SetChapter(KapitelText(abschnitt));
    Ausgabe()->Ueberschrift();
}

void TSdbOutput::DatenblattBody(layout::TGenericOutput& Sender, core::TParagraph& Paragraph)
{
    const productdata::TKundenStammdaten* daten = Daten();
    if (daten == nullptr || !daten->Drucken || Paragraph < 0 ||
        static_cast<std::size_t>(Paragraph) >= m_sdbPars.size()) {
        Paragraph = core::kKeinParagraph;
        return;
    }
    const TSdbPar kind = m_sdbPars[static_cast<std::size_t>(Paragraph)];
    if (kind == TSdbPar::spEnde) {
        Paragraph = core::kKeinParagraph;
        return;
    }
    kapitelOeffnen(Paragraph);
    core::TParagraph antwort = Paragraph;
    LandParagraphDrucken(Sender, antwort);
    if (antwort != core::kKeinParagraph) {
        Paragraph = antwort;
        return;
    }
    for (auto teil : {&TSdbOutput::DatenblattTeil1, &TSdbOutput::DatenblattTeil2,
                      &TSdbOutput::DatenblattTeil3}) {
        antwort = Paragraph;
        (this->*teil)(Sender, antwort);
        if (antwort != core::kKeinParagraph) {
            Paragraph = antwort;
            return;
        }
    }
    // No printer knows this kind: the sheet goes on without it.
    core::logEntry(core::TMessageId::msgVerbose,
                   "safety data sheet of product " + daten->Kennung + ": paragraph " +
                       std::to_string(Paragraph) + " (" + std::string(sdbParName(kind)) +
                       ") has no printer and is skipped");
    ++Paragraph;
}

void TSdbOutput::DatenblattFooter(layout::TGenericOutput& Sender)
{
    ++Sender.UeberschriftSperre;
    if (!istKundenlayoutOhneFuss(option("LayoutSDS", "")))
        DoFooter(Sender);
    --Sender.UeberschriftSperre;
}

} // namespace sds
