#include "sds/abschnitt16/Abschnitt16.h"

#include "core/ILocaleRes.h"
#include "layout/TOutput.h"
#include "sds/TSdbOutput.h"

namespace sds::abschnitt16 {

void disclaimerDrucken(TSdbOutput& ASdb, TSdbPar)
{
    ASdb.Ausgabe()->SetSection({});
    breiteZeile(ASdb, ASdb.KundenDaten().Abschnitt16Hinweis, 0);
    const bool deutsch =
        ASdb.DruckLocale() != nullptr && ASdb.DruckLocale()->GetLocale().starts_with("de");
    ASdb.GeprueftStempelZeichnen(deutsch);
}

} // namespace sds::abschnitt16
