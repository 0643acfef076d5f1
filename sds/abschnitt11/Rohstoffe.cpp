#include "sds/abschnitt11/Abschnitt11.h"

#include "core/Logging.h"
#include "layout/TOutput.h"
#include "sds/TSdbOutput.h"

#include <cassert>
#include <string>

namespace sds::abschnitt11 {

void rohstoffeDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    const int stueck = static_cast<int>(AKind) - static_cast<int>(TSdbPar::spSonstTox1) + 1;
    assert(stueck >= 1 && stueck <= ASdb.Tabellen().TabTox.stuecke() && "a piece of the raw-material table");
    const std::string& text = ASdb.KundenDaten().ToxizitaetSonstRohstoffe;
    const bool letztes = stueck == ASdb.Tabellen().TabTox.stuecke();
    ASdb.Tabellen().TabTox.stueckDrucken(stueck, ASdb.LayoutDurchlauf(), [&](int abZeile, int bisZeile) {
        const int naechste = tabelleDrucken(ASdb, text, abZeile, bisZeile);
        // The last piece ends the table: rows it cannot fit on its page have no piece left.
        if (letztes && ASdb.LayoutDurchlauf() && ASdb.Ausgabe()->NeueSeite())
            core::logEntry(core::TMessageId::msgError,
                           "safety data sheet of product " + ASdb.KundenDaten().Kennung +
                               ": the table of the raw materials' toxicological data needs "
                               "more than " +
                               std::to_string(ASdb.Tabellen().TabTox.stuecke()) + " pieces; its rows from " +
                               std::to_string(naechste) + " on are left out");
        return naechste;
    });
    ASdb.AbstandFeld();
}

} // namespace sds::abschnitt11
