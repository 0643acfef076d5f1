#include "documents/lists/TZolllisteOutput.h"

#include "documents/lists/ListColumns.h"
#include "documents/lists/ListPhrases.h"
#include "layout/IOutput.h"

#include <algorithm>

namespace documents {

namespace {

constexpr int kPhraseTarif = 1049; // "Customs tariff number"

} // namespace

TZolllisteOutput::TZolllisteOutput(core::IniSettings* settings,
                                   const std::filesystem::path& lieferung)
    : NameList(settings, lieferung, kPhraseTitelZollliste)
{
}

int TZolllisteOutput::beschriftungTab(const layout::TabPositionen& tabs) const
{
    return tabs.tab160;
}

void TZolllisteOutput::spaltenkoepfe(layout::IOutput& out)
{
    const layout::TabPositionen& tabs = out.Tabs();
    out.TextLeft(tabs.tab100, phrase(kPhraseTarif), out.FontFeldFett());
    out.TextLeft(tabs.tab130, "VOC (EU)", out.FontFeldFett());
    out.TextLeft(tabs.tab160, "VOC (CH)", out.FontFeldFett());
    out.VerticalSpace(2 * out.FeldHeight());
    blockzaehler = 0;
}

std::vector<std::string> TZolllisteOutput::exportTitel() const
{
    return {phrase(kPhraseTarif), "VOC (EU)", "VOC (CH)"};
}

std::vector<std::vector<std::string>> TZolllisteOutput::eintragDrucken(layout::IOutput& out, int y0)
{
    const layout::TabPositionen& tabs = out.Tabs();
    int unten = umbrochen(out, NameTab, tabs.tab100, Name, LocalInhaltFont);
    out.SetVertical(y0);
    const std::string tarif = stammFeld("Zolltarifnummer");
    // A VOC text counts where its content is given (0 % or more); the export holds what the
    // list prints.
    const std::string voc = stammZahl("VocGehalt", -1) >= 0 ? stammFeld("Voc") : std::string();
    const std::string chVoc =
        stammZahl("ChVocGehalt", -1) >= 0 ? stammFeld("ChVoc") : std::string();
    out.TextLeft(tabs.tab100, tarif, out.FontInhalt());
    out.SetVertical(y0);
    unten = std::max(unten, umbrochen(out, tabs.tab130, tabs.tab160, voc, LocalInhaltFont));
    out.SetVertical(y0);
    unten = std::max(unten, umbrochen(out, tabs.tab160, tabs.tabRechts, chVoc, LocalInhaltFont));
    out.SetVertical(std::max(unten, y0 + out.InhaltHeight()));
    if (++blockzaehler >= kEntriesPerBlock) {
        blockzaehler = 0;
        out.SetSpace(out.FeldHeight());
    }
    return {{tarif, voc, chVoc}};
}

} // namespace documents
