#include "sds/abschnitt12/Abschnitt12.h"

#include "core/StringHelpers.h"
#include "core/XmlTabellenText.h"
#include "layout/IOutput.h"
#include "sds/PiecedTables.h"
#include "sds/TSdbOutput.h"

#include <string>

namespace sds::abschnitt12 {
namespace {

// A plain text of more lines than this prints as a table, so it can break across pages.
constexpr int kZeilenAlsText = 25;

// Rows abZeile to bisZeile of the table in the content column, without rules.
int stueckDrucken(TSdbOutput& ASdb, std::string_view ATabelle, int abZeile, int bisZeile)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    const int inhalt = out.FontInhalt();
    return out.XmlTabelle(tabs.tab50, inhalt, tabs.tab50, inhalt, inhalt, inhalt, tabs.tabRechts,
                          ATabelle, layout::IOutput::NoPen, layout::IOutput::TranspBrush, abZeile,
                          bisZeile);
}

// The label on its own beside the table's first row, a quarter line above it.
void labelUeberTabelle(TSdbOutput& ASdb)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    out.Ueberschrift();
    out.TitleLeft(tabs.tabLinks, out.FontFeld(), tabs.tab50, out.FontInhalt());
    out.VerticalSpace(out.FeldHeight() / 4);
}

} // namespace

std::string aquatischeToxizitaet(std::string_view AText)
{
    if (layout::IOutput::IstXmlTabellenText(AText) || !core::MehrZeilenAls(AText, kZeilenAlsText))
        return std::string(AText);
    return core::TextAlsXmlTabelle(AText, false, true);
}

void aquatoxDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    // Converted for this sheet only: the cached record keeps the text as it was read.
    const std::string text = aquatischeToxizitaet(ASdb.KundenDaten().AquatischeToxizitaet);
    const bool tabelle = layout::IOutput::IstXmlTabellenText(text);
    if (tablePieceNumber(ASdb, AKind) == 1) {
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
    const TablePiece stueck = printTablePiece(ASdb, AKind, [&](int abZeile, int bisZeile) {
        return stueckDrucken(ASdb, text, abZeile, bisZeile);
    });
    if (stueck.last())
        ASdb.AbstandMm(1);
}

} // namespace sds::abschnitt12
