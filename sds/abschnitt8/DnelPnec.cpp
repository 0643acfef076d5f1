#include "sds/abschnitt8/DnelPnec.h"

#include "core/StringHelpers.h"
#include "core/XmlTabellenText.h"
#include "layout/IOutput.h"
#include "sds/Laendertore.h"
#include "sds/PiecedTables.h"
#include "sds/SdbKapitel.h"
#include "sds/TSdbOutput.h"

#include <cassert>
#include <string>

namespace sds {
namespace {

// One of the two blocks: its kinds, label and fields.
struct Block {
    TSdbPar erstes;
    std::string_view label;
    std::string productdata::TKundenStammdaten::*haupt;
    std::string productdata::TKundenStammdaten::*weitere;
};

constexpr Block kBloecke[] = {
    {TSdbPar::spDNEL, "DNEL/DMEL:", &productdata::TKundenStammdaten::DNEL,
     &productdata::TKundenStammdaten::DNELSonst},
    {TSdbPar::spPNEC, "PNEC:", &productdata::TKundenStammdaten::PNEC,
     &productdata::TKundenStammdaten::PNECSonst},
};

// A plain text with more line feeds than this is printed as a table, so it can break pages.
constexpr int kMaxZeilenumbrueche = 25;

const Block* blockVon(TSdbPar AKind)
{
    for (const Block& block : kBloecke) {
        const int stueck = static_cast<int>(AKind) - static_cast<int>(block.erstes);
        if (stueck >= 0 && stueck < 3)
            return &block;
    }
    return nullptr;
}

// The main table whole, from the content column; a main text that is no table is printed as a
// field line. Answers whether it printed anything.
bool hauptDrucken(TSdbOutput& ASdb, std::string_view AText)
{
    if (AText.empty())
        return false;
    layout::IOutput& out = *ASdb.Ausgabe();
    if (!layout::IOutput::IstXmlTabellenText(AText)) {
        ASdb.FeldZeile(AText);
        return true;
    }
    const layout::TabPositionen& tabs = out.Tabs();
    out.XmlTabelle(tabs.tabLinks, out.FontFeld(), tabs.tab50, out.FontInhaltFett(),
                   out.FontInhalt(), out.FontInhalt(), tabs.tabRechts, AText,
                   layout::IOutput::NoPen, layout::IOutput::TranspBrush, -1, -1);
    return true;
}

// The piece AKind prints of the further information's table in the content column.
void weiteresStueck(TSdbOutput& ASdb, TSdbPar AKind, std::string_view ATabelle)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    printTablePiece(ASdb, AKind, [&](int abZeile, int bisZeile) {
        const layout::TabPositionen& tabs = out.Tabs();
        return out.XmlTabelle(tabs.tab50, out.FontInhalt(), tabs.tab50, out.FontInhalt(),
                              out.FontInhalt(), out.FontInhalt(), tabs.tabRechts, ATabelle,
                              layout::IOutput::NoPen, layout::IOutput::TranspBrush, abZeile,
                              bisZeile);
    });
}

void erstesStueckDrucken(TSdbOutput& ASdb, const Block& ABlock)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    const std::string weitere = weitereAngaben(daten.*ABlock.weitere);
    ASdb.Label(std::string(ABlock.label));
    const bool haupt = hauptDrucken(ASdb, daten.*ABlock.haupt);
    if (!haupt && weitere.empty()) {
        // An empty block keeps its label and says that no values are given, as every other
        // item the sheet must hold does.
        ASdb.FeldZeile(ASdb.Phrase(kPhraseKeineDatenVerfuegbar));
    } else if (layout::IOutput::IstXmlTabellenText(weitere)) {
        if (!haupt) {
            // The label stands on its own line above the table in the content column.
            out.Ueberschrift();
            out.TitleLeft(out.Tabs().tabLinks, out.FontFeld(), out.Tabs().tab50,
                          out.FontInhalt());
            out.VerticalSpace(out.FeldHeight() / 4);
        }
        weiteresStueck(ASdb, ABlock.erstes, weitere);
    } else {
        ASdb.FeldZeile(weitere);
    }
    ASdb.AbstandFeld();
}

} // namespace

std::string weitereAngaben(std::string_view AText)
{
    if (layout::IOutput::IstXmlTabellenText(AText) ||
        !core::MehrZeilenAls(AText, kMaxZeilenumbrueche))
        return std::string(AText);
    return core::TextAlsXmlTabelle(AText, false, true);
}

bool dnelGedruckt(TSdbOutput& ASdb)
{
    return !ASdb.FormatIn("BGS") || torOffen(ASdb, Laendertor::AU);
}

void dnelPnecDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    const Block* block = blockVon(AKind);
    assert(block != nullptr && "a kind of the DNEL or PNEC block");
    if (block->erstes == TSdbPar::spDNEL && !dnelGedruckt(ASdb))
        return;
    if (tablePieceNumber(ASdb, AKind) == 1) {
        erstesStueckDrucken(ASdb, *block);
        return;
    }
    const std::string weitere = weitereAngaben(ASdb.KundenDaten().*block->weitere);
    if (!layout::IOutput::IstXmlTabellenText(weitere))
        return;
    weiteresStueck(ASdb, AKind, weitere);
    ASdb.AbstandMm(2);
}

} // namespace sds
