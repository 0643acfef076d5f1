/*
 * Works out the section 15 chapter heading by format group. The spKennzGefbestimmend printer sets
 * it as the chapter only when it is not empty.
 */
#include "sds/abschnitt2/KennzGefbestimmend.h"

#include "layout/IOutput.h"
#include "sds/TSdbOutput.h"

namespace sds {

std::string abschnitt15Kapitel(TSdbOutput& ASdb)
{
    if (ASdb.FormatIn("0235Mgrtu"))
        return ASdb.Phrase(1023);
    if (ASdb.FormatIn("U"))
        return ASdb.Phrase(1247);
    if (ASdb.FormatIn("BCGKSTVael"))
        return ASdb.KapitelNachHauptland(
            {.ar = 1023, .jp = 0, .neu = 589, .za = 1319, .sonst = 989});
    return {};
}

void kennzGefbestimmendDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const std::string kapitel = abschnitt15Kapitel(ASdb);
    // An empty heading leaves the chapter that is already set unchanged.
    if (!kapitel.empty())
        ASdb.Ausgabe()->SetChapter(kapitel);
}

} // namespace sds
