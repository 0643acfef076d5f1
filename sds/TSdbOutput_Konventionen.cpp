#include "sds/TSdbOutput.h"

#include "layout/IOutput.h"

#include <algorithm>
#include <chrono>

namespace sds {

bool TSdbOutput::Magic(char ABuchstabe) const
{
    return m_optionen.Magic.find(ABuchstabe) != std::string::npos;
}

bool TSdbOutput::BearbeitetAb(std::chrono::year_month_day ATag)
{
    const auto mitternacht = std::chrono::local_days{ATag};
    return Bearbeitet() >= core::DateTime{mitternacht};
}

bool TSdbOutput::FormatIn(std::string_view ACodes) const
{
    const char typ = SdbTyp();
    return typ != '\0' && ACodes.find(typ) != std::string_view::npos;
}

bool TSdbOutput::HauptlandIst(std::string_view ALand) const
{
    const auto& laender = KundenDaten().IsoLaender;
    return !laender.empty() && laender.front() == ALand;
}

bool TSdbOutput::ErstesHauptlandIst(std::string_view ALand) const
{
    const auto& laender = KundenDaten().IsoLaenderKurz;
    return !laender.empty() && laender.front() == ALand;
}

bool TSdbOutput::EinHauptlandIst(std::string_view ALand) const
{
    const auto& laender = KundenDaten().IsoLaenderKurz;
    return std::find(laender.begin(), laender.end(), ALand) != laender.end();
}

std::string TSdbOutput::KapitelNachHauptland(const LandKapitel& APhrasen)
{
    using namespace std::chrono;
    int nummer = APhrasen.sonst;
    if (HauptlandIst("AR"))
        nummer = APhrasen.ar;
    else if (HauptlandIst("JP") && APhrasen.jp != 0)
        nummer = APhrasen.jp;
    else if (HauptlandIst("AU") && (BearbeitetAb(2023y / July / 15d) || Magic('a')))
        nummer = APhrasen.neu;
    else if (HauptlandIst("ZA") && (BearbeitetAb(2023y / December / 1d) || Magic('z')))
        nummer = APhrasen.za;
    else if (HauptlandIst("NZ") && (BearbeitetAb(2024y / June / 1d) || Magic('N')))
        nummer = APhrasen.neu;
    else if (FormatIn("Ca"))
        nummer = APhrasen.neu;
    return Phrase(nummer);
}

void TSdbOutput::Label(const std::string& AText)
{
    Ausgabe()->SetTitle(AText);
}

void TSdbOutput::FeldZeile(std::string_view AText, const FeldStil& AStil)
{
    layout::IOutput& out = *Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    out.MultilineLeft(tabs.tabLinks, AStil.labelFont >= 0 ? AStil.labelFont : out.FontFeld(),
                      AStil.inhaltAb >= 0 ? AStil.inhaltAb : tabs.tab50,
                      AStil.inhaltFont >= 0 ? AStil.inhaltFont : out.FontInhalt(), tabs.tabRechts,
                      AText, AStil.abstand);
}

void TSdbOutput::AbstandFeld()
{
    Ausgabe()->SetSpace(Ausgabe()->FeldHeight());
}

void TSdbOutput::AbstandMm(double AMm)
{
    Ausgabe()->SetSpace(mm(AMm));
}

void TSdbOutput::RunterMm(double AMm)
{
    Ausgabe()->VerticalSpaceMm(AMm);
}

bool TSdbOutput::LayoutDurchlauf() const
{
    return Ausgabe()->Layout() == layout::TLayout::lyTesting;
}

} // namespace sds
