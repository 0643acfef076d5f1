#include "sds/abschnitt15/UsaRegulations.h"

#include "layout/IOutput.h"
#include "layout/Rundung.h"
#include "sds/SdbPhrases.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt15/FixedLegalTexts.h"
#include "sds/abschnitt15/RegulationTables.h"

#include <chrono>
#include <cmath>
#include <string>

namespace sds {
namespace {

using enum TSdbPar;
using K = productdata::TKundenStammdaten;

constexpr int kBewertungssysteme = 449; // "Hazard rating systems"

struct UsGroup {
    RegulationTable table;
    TSdbPar first;
    TSdbPar second;
    std::string_view headingSuffix;
    std::string K::*text;
};

constexpr UsGroup kGroups[] = {
    {RegulationTable::usShort, spVorschrUs, spVorschrUs2, kUsFederalHeadingSuffix,
     &K::UsVorschriften},
    {RegulationTable::usFederal, spVorschrUsFederal, spVorschrUsFederal2, kUsFederalHeadingSuffix,
     &K::UsVorschriften},
    {RegulationTable::usState, spVorschrUsState, spVorschrUsState2, kUsStateHeadingSuffix,
     &K::UsaStateVorschriften},
};

const UsGroup& groupOf(TSdbPar AKind)
{
    switch (AKind) {
    case spVorschrUsFederal:
    case spVorschrUsFederal2:
    case spVorschrUsFederal3:
        return kGroups[1];
    case spVorschrUsState:
    case spVorschrUsState2:
    case spVorschrUsState3:
        return kGroups[2];
    default:
        return kGroups[0];
    }
}

// Articles keep their regulation tables off the sheet when Magic holds "U".
bool articleRule(const TSdbOutput& ASdb)
{
    return ASdb.Magic('U') && ASdb.KundenDaten().ProduktArt == 'e';
}

int mmX(const layout::IOutput& AOut, double AMm)
{
    return layout::rundeGerade(AMm * AOut.RealPixelsPerMmX());
}

int mmY(const layout::IOutput& AOut, double AMm)
{
    return layout::rundeGerade(AMm * AOut.RealPixelsPerMmY());
}

void printUsRegulations(TSdbOutput& ASdb, TSdbPar AKind)
{
    const UsGroup& g = groupOf(AKind);
    const bool table = isRegulationTable(g.table, ASdb.KundenDaten());
    const bool article = articleRule(ASdb);
    if (AKind == g.first) {
        ASdb.Ausgabe()->SetSubSection(ASdb.Phrase(kNationaleVorschriften) +
                                      std::string(g.headingSuffix));
        if (!table)
            return;
        if (!article)
            printRegulationTablePiece(ASdb, g.table, AKind);
        ASdb.AbstandMm(2);
        return;
    }
    if (AKind == g.second) {
        if (!table || article)
            return;
        printRegulationTablePiece(ASdb, g.table, AKind);
        ASdb.AbstandMm(2);
        return;
    }
    if (table) {
        if (!article)
            printRegulationTablePiece(ASdb, g.table, AKind);
    } else {
        ASdb.FeldZeile(ASdb.KundenDaten().*g.text, {.abstand = mmY(*ASdb.Ausgabe(), 1)});
    }
    ASdb.AbstandMm(2);
}

// A text of the rating block: a field line from the left margin to ARechts.
void ratingLine(TSdbOutput& ASdb, std::string_view AText, int ARechts, int AAbstand)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    out.MultilineLeft(tabs.tabLinks, out.FontFeld(), tabs.tab50, out.FontInhalt(), ARechts, AText,
                      AAbstand);
}

// The NFPA 704 diamond under the label at the left, the HMIS bars flush right, the rating texts
// between them; texts longer than the pictures go on below them at full width.
void printRatingBlock(TSdbOutput& ASdb)
{
    using namespace std::chrono;
    const K& d = ASdb.KundenDaten();
    layout::IOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    const int mm1 = mmY(out, 1);

    out.SetTitle({});
    const std::string label = ASdb.Phrase(kBewertungssysteme) + ":";
    out.TextLeft(tabs.tabLinks, label, out.FontFeld());
    int d0 = mm1;
    if (out.Breite(label, out.FontFeld()) > tabs.tab50 - tabs.tabLinks)
        out.VerticalSpace(out.FeldHeight());
    else
        d0 = mm1 + out.FeldHeight();

    const int y0 = out.Vertical();
    int bottom = y0;
    platform::DevRect hmis{0, y0, 0, y0};
    out.HmisMasse(hmis, out.FontFeldFett());
    const int hmisBreite = hmis.right - hmis.left;
    hmis.left = tabs.tabRechts - hmisBreite;
    hmis.right = tabs.tabRechts;

    out.VerticalSpace(d0);
    // The diamond's edge shrinks with the pages on a sheet: 20 mm on a sheet of one page.
    const int kante =
        layout::rundeGerade(20.0 / std::sqrt(static_cast<double>(out.SeitenProBlatt())));
    const platform::DevRect raute{tabs.tabLinks, 0,
                                  tabs.tabLinks + layout::rundeGerade(kante * out.PixelsPerMmX()),
                                  layout::rundeGerade(kante * out.PixelsPerMmY())};
    if (out.GefahrenDiamant(raute, d.DiamantRot, d.DiamantBlau, d.DiamantGelb, d.DiamantWeiss) &&
        out.Vertical() > bottom)
        bottom = out.Vertical();

    out.SetVertical(y0);
    int rechts = hmis.left - mmX(out, 1);
    ratingLine(ASdb, d.UsaNfpa, rechts, mm1);
    hmis.top = out.Vertical();
    hmis.bottom = hmis.top;
    if (out.Hmis(hmis, d.HmisHealthChronic, d.HmisHealth, d.HmisFlammability, d.HmisPhysical,
                 d.HmisProtection, out.FontFeldFett()) &&
        hmis.bottom > bottom)
        bottom = hmis.bottom;
    ratingLine(ASdb, d.UsaHmis, rechts, mm1);
    if (out.Vertical() > bottom)
        rechts = tabs.tabRechts;
    if (!d.UsaStorageColor.empty()) {
        ratingLine(ASdb, d.UsaStorageColor, rechts, mm1);
        if (out.Vertical() > bottom)
            rechts = tabs.tabRechts;
    }
    ratingLine(ASdb, d.UsaRatingSonstige, rechts, 0);
    if (out.Vertical() < bottom)
        out.SetVertical(bottom);
}

void printHazardRatings(TSdbOutput& ASdb, TSdbPar)
{
    using namespace std::chrono;
    const K& d = ASdb.KundenDaten();
    // Brazilian sheets dropped the block after 16 January 2020.
    const bool brasilien = ASdb.ErstesHauptlandIst("BR") && ASdb.BearbeitetAb(2020y / January / 17d);
    const bool ohneTexte = d.UsaNfpa.empty() && d.UsaHmis.empty() && d.UsaStorageColor.empty() &&
                           d.UsaRatingSonstige.empty();
    if (!brasilien && !ohneTexte)
        printRatingBlock(ASdb);
    ASdb.AbstandMm(1);
}

constexpr SdbDruckerEintrag kUsaPrinters[] = {
    {spVorschrUs, printUsRegulations},        {spVorschrUs2, printUsRegulations},
    {spVorschrUs3, printUsRegulations},       {spVorschrUsFederal, printUsRegulations},
    {spVorschrUsFederal2, printUsRegulations}, {spVorschrUsFederal3, printUsRegulations},
    {spVorschrUsState, printUsRegulations},   {spVorschrUsState2, printUsRegulations},
    {spVorschrUsState3, printUsRegulations},  {spVorschrUsNfpa, printHazardRatings},
};

} // namespace

std::span<const SdbDruckerEintrag> usaRegulationPrinters()
{
    return kUsaPrinters;
}

} // namespace sds
