#include "sds/abschnitt16/Abschnitt16.h"

#include "core/XmlTabellenText.h"
#include "layout/IOutput.h"
#include "sds/TSdbOutput.h"

#include <algorithm>
#include <string>

namespace sds::abschnitt16 {
namespace {

// A plain list of more line feeds than this prints as a table of one column, which can break
// across pages.
constexpr long kZeilenumbrueche = 25;

bool istTabellenText(std::string_view text)
{
    return text.starts_with("<?");
}

// The acronym list as it prints. The table form of a long list is made for this sheet only:
// the cached record keeps the text as it was read.
std::string akronymText(TSdbOutput& ASdb)
{
    const std::string& text = ASdb.KundenDaten().Akronyme;
    if (!istTabellenText(text) && std::count(text.begin(), text.end(), '\n') > kZeilenumbrueche)
        return core::TextAlsXmlTabelle(text, false, false);
    return text;
}

int stueckVon(TSdbPar AKind)
{
    return static_cast<int>(AKind) - static_cast<int>(TSdbPar::spAkronyme) + 1;
}

} // namespace

void akronymeDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    const std::string text = akronymText(ASdb);
    const int stueck = stueckVon(AKind);
    const bool tabelle = istTabellenText(text);
    if (stueck == 1) {
        ASdb.Label(ASdb.Phrase(344) + ":");
        if (!tabelle) {
            ASdb.FeldZeile(text, TSdbOutput::FeldStil{-1, out.FontFeld(), -1});
            ASdb.AbstandMm(1);
            return;
        }
        out.TitleLeft(tabs.tabLinks, out.FontFeld(), tabs.tab50, out.FontFeld());
    }
    if (!tabelle)
        return;
    ASdb.Tabellen().Tab16.stueckDrucken(stueck, ASdb.LayoutDurchlauf(), [&](int ab, int bis) {
        return out.XmlTabelle(tabs.tab50, out.FontFeld(), tabs.tab50, out.FontFeld(),
                              out.FontFeld(), -1, tabs.tabRechts, text, layout::IOutput::NoPen,
                              layout::IOutput::TranspBrush, ab, bis);
    });
    if (stueck == ASdb.Tabellen().Tab16.stuecke())
        ASdb.AbstandMm(1);
}

} // namespace sds::abschnitt16
