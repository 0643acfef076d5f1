#include "sds/national/AmericasParagraphs.h"

#include "layout/IOutput.h"
#include "layout/Rundung.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt14/TransportModiGruppieren.h"
#include "sds/national/ParagraphSteps.h"

#include <cmath>

namespace sds::national {
namespace {

using K = productdata::TKundenStammdaten;

constexpr int kNichtAnwendbar = 797;

constexpr ParagraphSpec kGiftinformation{
    .kind = TSdbPar::spNotfall,
    .section = 600,
    .fields = {{{&K::Notfallauskunft, 0, false, Column::tab50, Weight::bold}}},
    .gapAfter = Gap::line};

// The transport labels of NCh 2190 in one row, the first ending at the content column; the text
// after them starts below the row. Without a label that has a picture: "not applicable".
void labelRow(TSdbOutput& ASdb, const std::string& ASymbole)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const int oben = out.Vertical();
    int x = out.Tabs().tab50;
    const int links = x;
    SymbolReiheZeichnen(ASdb, ASymbole, x, true);
    if (x != links)
        out.SetVertical(oben + gefahrzettelBox(ASdb).hoehe);
    else
        fieldUntitled(ASdb, ASdb.Phrase(kNichtAnwendbar));
}

// The NFPA 704 diamond at the content column, 20 mm on a sheet of one page and smaller with
// more pages on a sheet; nothing when the red, blue or yellow value is missing.
void diamond(TSdbOutput& ASdb)
{
    const K& d = ASdb.KundenDaten();
    layout::IOutput& out = *ASdb.Ausgabe();
    const int kante =
        layout::rundeGerade(20.0 / std::sqrt(static_cast<double>(out.SeitenProBlatt())));
    const int links = out.Tabs().tab50;
    const platform::DevRect raute{links, 0, links + layout::rundeGerade(kante * out.PixelsPerMmX()),
                                  layout::rundeGerade(kante * out.PixelsPerMmY())};
    out.GefahrenDiamant(raute, d.DiamantRot, d.DiamantBlau, d.DiamantGelb, d.DiamantWeiss);
}

// A sub-heading of the safety signal that this sheet answers with "not applicable".
void notApplicable(TSdbOutput& ASdb, int AUeberschrift)
{
    subHeading(ASdb, withColon(ASdb, AUeberschrift));
    headingsNow(ASdb);
    fieldUntitled(ASdb, ASdb.Phrase(kNichtAnwendbar));
}

} // namespace

void chileNotfallDrucken(TSdbOutput& ASdb, TSdbPar)
{
    printParagraph(ASdb, kGiftinformation);
}

void chileEinstufungDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const K& d = ASdb.KundenDaten();
    subHeading(ASdb, withColon(ASdb, 511));
    headingsNow(ASdb);
    fieldUntitled(ASdb, d.TransClKlasseLang);
    fieldUntitled(ASdb, d.TransClBezeichnung);
    if (!d.TransClPg.empty())
        fieldUntitled(ASdb, "PG " + d.TransClPg);
    subHeading(ASdb, withColon(ASdb, 538));
    headingsNow(ASdb);
    labelRow(ASdb, d.TransClSymbole);
    gap(ASdb, Gap::line);
}

void chileSicherheitssignalDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const K& d = ASdb.KundenDaten();
    if (!d.UsaNfpa.empty() || !d.UsaHmis.empty() || !d.UsaStorageColor.empty() ||
        !d.UsaRatingSonstige.empty()) {
        // The heading stands even when the diamond cannot be drawn.
        subHeading(ASdb, withColon(ASdb, 1329));
        headingsNow(ASdb);
        diamond(ASdb);
        if (!d.UsaRatingSonstige.empty()) {
            gap(ASdb, Gap::mm1);
            fieldUntitled(ASdb, d.UsaRatingSonstige);
        }
    }
    gap(ASdb, Gap::mm1);
    notApplicable(ASdb, 480);
    notApplicable(ASdb, 1218);
}

} // namespace sds::national
