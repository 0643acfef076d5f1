#include "sds/eastasia/ChineseParagraphs.h"

#include "layout/TOutput.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt2/Abschnitt2Kapitel.h"
#include "sds/abschnitt2/KennzAbschnitt2.h"

namespace sds::eastasia {
namespace {

constexpr int kNotfallUebersicht = 808;
constexpr int kEinstufung = 507;

// The chapter, the emergency overview and the heading of the classification that follows: the
// record's overview text, or for a record without one the wording of its hazard statements, so
// the overview never stands empty.
void emergencyOverview(TSdbOutput& ASdb, TSdbPar)
{
    layout::TOutput& out = *ASdb.Ausgabe();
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

constexpr SdbDruckerEintrag kChinese[] = {
    {TSdbPar::spEinstufungGhs, emergencyOverview},
};

} // namespace

std::span<const SdbDruckerEintrag> chineseDrucker()
{
    return kChinese;
}

} // namespace sds::eastasia
