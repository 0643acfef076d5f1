#include "sds/abschnitt12/Abschnitt12.h"

#include "core/Logging.h"
#include "core/StringHelpers.h"
#include "core/XmlTabellenText.h"
#include "layout/TOutput.h"
#include "sds/TSdbOutput.h"

#include <cassert>
#include <string>

namespace sds::abschnitt12 {
namespace {

// A plain text of more lines than this prints as a table, so it can break across pages.
constexpr int kZeilenAlsText = 25;

// Rows abZeile to bisZeile of the table in the content column, without rules.
int stueckDrucken(TSdbOutput& ASdb, std::string_view ATabelle, int abZeile, int bisZeile)
{
    layout::TOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    const int inhalt = out.FontInhalt();
    return out.XmlTabelle(tabs.tab50, inhalt, tabs.tab50, inhalt, inhalt, inhalt, tabs.tabRechts,
                          ATabelle, layout::TOutput::NoPen, layout::TOutput::TranspBrush, abZeile,
                          bisZeile);
}

// The label on its own beside the table's first row, a quarter line above it.
void labelUeberTabelle(TSdbOutput& ASdb)
{
    layout::TOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    out.Ueberschrift();
    out.TitleLeft(tabs.tabLinks, out.FontFeld(), tabs.tab50, out.FontInhalt());
    out.VerticalSpace(out.FeldHeight() / 4);
}

} // namespace

std::string aquatischeToxizitaet(const TSdbOutput& ASdb)
{
    const std::string& text = ASdb.KundenDaten().AquatischeToxizitaet;
    if (layout::TOutput::IstXmlTabellenText(text) || !core::MehrZeilenAls(text, kZeilenAlsText))
        return text;
    return core::TextAlsXmlTabelle(text, false, true);
}

void aquatoxDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    const int stueck = static_cast<int>(AKind) - static_cast<int>(TSdbPar::spAquatox) + 1;
    assert(stueck >= 1 && stueck <= ASdb.Tabellen().TabAquaTox.stuecke() && "a piece of aquatic toxicity");
    // Converted for this sheet only: the cached record keeps the text as it was read.
    const std::string text = aquatischeToxizitaet(ASdb);
    const bool tabelle = layout::TOutput::IstXmlTabellenText(text);
    if (stueck == 1) {
        abschnitt12Oeffnen(ASdb);
        ASdb.Label(ASdb.Phrase(903));
        if (!tabelle) {
            ASdb.FeldZeile(text);
            ASdb.AbstandMm(1);
            return;
        }
        labelUeberTabelle(ASdb);
    } else if (!tabelle) {
        return;
    }
    const bool letztes = stueck == ASdb.Tabellen().TabAquaTox.stuecke();
    ASdb.Tabellen().TabAquaTox.stueckDrucken(stueck, ASdb.LayoutDurchlauf(), [&](int abZeile, int bisZeile) {
        const int naechste = stueckDrucken(ASdb, text, abZeile, bisZeile);
        // The last piece ends the table: rows it cannot fit on its page have no piece left.
        if (letztes && ASdb.LayoutDurchlauf() && ASdb.Ausgabe()->NeueSeite())
            core::logEntry(core::TMessageId::msgError,
                           "safety data sheet of product " + ASdb.KundenDaten().Kennung +
                               ": the aquatic toxicity table needs more than " +
                               std::to_string(ASdb.Tabellen().TabAquaTox.stuecke()) +
                               " pieces; its rows from " + std::to_string(naechste) +
                               " on are left out");
        return naechste;
    });
    if (letztes)
        ASdb.AbstandMm(1);
}

} // namespace sds::abschnitt12
