#include "sds/abschnitt11/Abschnitt11.h"

#include "sds/PiecedTables.h"
#include "sds/TSdbOutput.h"

#include <string>

namespace sds::abschnitt11 {

void rohstoffeDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    const std::string& text = ASdb.KundenDaten().ToxizitaetSonstRohstoffe;
    printTablePiece(ASdb, AKind, [&](int abZeile, int bisZeile) {
        return tabelleDrucken(ASdb, text, abZeile, bisZeile);
    });
    ASdb.AbstandFeld();
}

} // namespace sds::abschnitt11
