#include "sds/eastasia/ChineseParagraphs.h"

#include "layout/IOutput.h"
#include "sds/SdbPhrases.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt2/Abschnitt2Kapitel.h"
#include "sds/abschnitt2/KennzAbschnitt2.h"
#include "sds/abschnitt8/Expositionsbegrenzung.h"

namespace sds::eastasia {
namespace {

constexpr int kNotfallUebersicht = 808;
constexpr int kEinstufung = 507;
constexpr int kUeberwachung = 1333;
constexpr int kUeberwachungsNormen = 1334;

// The chapter, the emergency overview and the heading of the classification that follows: the
// record's overview text, or for a record without one the wording of its hazard statements, so
// the overview never stands empty.
void emergencyOverview(TSdbOutput& ASdb, TSdbPar)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    out.SetChapter(abschnitt2Kapitel(ASdb));
    out.SetSection(ASdb.Phrase(kNotfallUebersicht));
    ASdb.Label({});
    if (!daten.UsaKennzOverview.empty())
        ASdb.FeldZeile(daten.UsaKennzOverview);
    else
        ASdb.KennzeichnungenDrucken({}, "%s", 0, false, 100000, false, kKennzAbschnitt2,
                                    daten.GhsHSaetze);
    ASdb.AbstandFeld();
    out.SetSection(ASdb.Phrase(kEinstufung));
}

// GB/T 16483 asks for the monitoring methods after the limit values: for a product with
// occupational exposure limits the national standards by which workplace air is sampled and
// its toxic substances determined, otherwise that there are no data. The engineering controls
// follow.
void monitoringAndEngineeringControls(TSdbOutput& ASdb, TSdbPar AKind)
{
    const bool grenzwerte = !ASdb.KundenDaten().GrenzwerteAlle.empty();
    ASdb.Label(ASdb.Phrase(kUeberwachung));
    ASdb.FeldZeile(ASdb.Phrase(grenzwerte ? kUeberwachungsNormen : kKeineDaten));
    ASdb.AbstandFeld();
    expositionDrucken(ASdb, AKind);
}

constexpr SdbDruckerEintrag kChinese[] = {
    {TSdbPar::spEinstufungGhs, emergencyOverview},
    {TSdbPar::spExposition, monitoringAndEngineeringControls},
};

} // namespace

std::span<const SdbDruckerEintrag> chineseDrucker()
{
    return kChinese;
}

} // namespace sds::eastasia
