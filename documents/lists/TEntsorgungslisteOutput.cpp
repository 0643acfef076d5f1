#include "documents/lists/TEntsorgungslisteOutput.h"

#include "documents/lists/ListPhrases.h"
#include "layout/IOutput.h"

#include <algorithm>

namespace documents {

namespace {

constexpr int kPhraseSchluessel = 341; // "Waste key number"
constexpr int kPhraseProdukt = 919;    // "Product"
constexpr int kPhraseVerpackung = 922; // "Package"
constexpr int kPhraseEmpfehlung = 918; // "Recommendation:"

} // namespace

TEntsorgungslisteOutput::TEntsorgungslisteOutput(core::IniSettings* settings,
                                                 const std::filesystem::path& lieferung)
    : NameList(settings, lieferung, kPhraseTitelEntsorgungsliste)
{
}

void TEntsorgungslisteOutput::spaltenkoepfe(layout::IOutput& out)
{
    const layout::TabPositionen& tabs = out.Tabs();
    const std::string schluessel = phrase(kPhraseSchluessel) + " - ";
    out.TextLeft(tabs.tab90, schluessel + phrase(kPhraseProdukt), out.FontFeldFett());
    out.TextLeft(tabs.tab140, schluessel + phrase(kPhraseVerpackung), out.FontFeldFett());
    out.VerticalSpace(mm() + out.FeldHeight());
    blockzaehler = 0;
}

std::vector<std::string> TEntsorgungslisteOutput::exportTitel() const
{
    const std::string schluessel = phrase(kPhraseSchluessel) + " - ";
    const std::string empfehlung = phrase(kPhraseEmpfehlung) + " - ";
    return {schluessel + phrase(kPhraseProdukt),    phrase(kPhraseProdukt),
            empfehlung + phrase(kPhraseProdukt),    schluessel + phrase(kPhraseVerpackung),
            phrase(kPhraseVerpackung),              empfehlung + phrase(kPhraseVerpackung)};
}

int TEntsorgungslisteOutput::block(layout::IOutput& out, int y0, int links, int rechts,
                                   const std::string& schluessel, const std::string& bezeichnung,
                                   const std::string& empfehlung)
{
    out.SetVertical(y0);
    std::string text = schluessel;
    if (!bezeichnung.empty())
        text += " (" + bezeichnung + ")";
    umbrochen(out, links, rechts, text, LocalInhaltFont);
    return umbrochen(out, links, rechts, empfehlung, LocalFeldFont);
}

std::vector<std::vector<std::string>> TEntsorgungslisteOutput::eintragDrucken(layout::IOutput& out,
                                                                              int y0)
{
    const layout::TabPositionen& tabs = out.Tabs();
    out.VerticalSpace(out.InhaltHeight());
    int unten = out.Vertical();
    out.SetVertical(y0);
    unten = std::max(unten, umbrochen(out, NameTab, tabs.tab90, Name, LocalInhaltFont));
    const std::vector<std::string> felder{
        stammFeld("AbfallSnProduktEU"),    stammFeld("AbfallBezProduktEU"),
        stammFeld("EntsorgungProdukt"),    stammFeld("AbfallSnVerpackungEU"),
        stammFeld("AbfallBezVerpackungEU"), stammFeld("EntsorgungVerpackung")};
    unten = std::max(unten, block(out, y0, tabs.tab90, tabs.tab140, felder[0], felder[1],
                                  felder[2]));
    unten = std::max(unten, block(out, y0, tabs.tab140, tabs.tabRechts, felder[3], felder[4],
                                  felder[5]));
    out.SetVertical(unten);
    out.SetSpace(mm());
    return {felder};
}

} // namespace documents
