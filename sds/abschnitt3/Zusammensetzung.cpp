#include "sds/abschnitt3/Zusammensetzung.h"

#include "layout/IOutput.h"
#include "sds/PiecedTables.h"
#include "sds/SdbTyp.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt3/Abschnitt3Formate.h"

#include <string>
#include <string_view>

namespace sds {
namespace {

// Substances of these kinds (ProduktArt) list their constituents under their own label.
struct Stoffart {
    char produktArt;
    int phrase;
};

constexpr Stoffart kStoffarten[] = {
    {'U', 1277}, // UVCB substance
    {'M', 789},  // multi-constituent substance
};

// The USA and Mexican formats speak of relevant rather than hazardous ingredients.
constexpr std::string_view kRelevanteInhaltsstoffe = "AMa";

std::string bestandteileLabel(TSdbOutput& ASdb)
{
    const char art = ASdb.KundenDaten().ProduktArt;
    for (const Stoffart& stoffart : kStoffarten) {
        if (stoffart.produktArt == art)
            return ASdb.Phrase(stoffart.phrase) + " - " + ASdb.Phrase(384) + ":";
    }
    return ASdb.Phrase(ASdb.FormatIn(kRelevanteInhaltsstoffe) ? 1046 : 1045) + ":";
}

// Rows abZeile up to bisZeile of the table across the full width; answers the row the next
// piece starts with. A composition delivered as plain text rather than as a table is printed
// whole as a field line, so that it is not lost, and leaves nothing to the later pieces.
int stueckDrucken(TSdbOutput& ASdb, std::string_view AText, int abZeile, int bisZeile)
{
    if (!layout::IOutput::IstXmlTabellenText(AText)) {
        ASdb.FeldZeile(AText);
        return 0;
    }
    layout::IOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    return out.XmlTabelle(tabs.tabLinks, out.FontFeld(), tabs.tabLinks, out.FontInhaltFett(),
                          out.FontInhalt(), out.FontInhalt(), tabs.tabRechts, AText,
                          layout::IOutput::NoPen, layout::IOutput::TranspBrush, abZeile, bisZeile);
}

} // namespace

void komponentenDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    const std::string& text = ASdb.KundenDaten().ZusammensetzungGhs;
    if (tablePieceNumber(ASdb, AKind) == 1)
        ASdb.Label(bestandteileLabel(ASdb));
    const TablePiece stueck = printTablePiece(ASdb, AKind, [&](int abZeile, int bisZeile) {
        return stueckDrucken(ASdb, text, abZeile, bisZeile);
    });
    if (!stueck.last() || text.empty() || !ASdb.FormatIn(kEuLawFormats))
        return;
    layout::IOutput& out = *ASdb.Ausgabe();
    ASdb.FeldZeile(
        ASdb.Phrase(1285),
        {.labelFont = -1, .inhaltFont = out.FontFeld(), .inhaltAb = out.Tabs().tabLinks});
}

} // namespace sds
