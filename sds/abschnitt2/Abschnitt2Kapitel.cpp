/*
 * Picks the section 2 chapter heading phrase: a fixed phrase for formats V and M, otherwise one
 * chosen by main country.
 */
#include "sds/abschnitt2/Abschnitt2Kapitel.h"

#include "core/Logging.h"
#include "sds/TSdbOutput.h"

namespace sds {

std::string abschnitt2Kapitel(TSdbOutput& ASdb)
{
    if (ASdb.FormatIn("V"))
        return ASdb.Phrase(1050);
    if (ASdb.FormatIn("M"))
        return ASdb.Phrase(1025);
    // Checked after V and M, so those two formats need no countries.
    if (ASdb.KundenDaten().IsoLaender.empty()) {
        core::logEntry(core::TMessageId::msgSoftware,
                       "IsoLaender sind leer! Abschnitts-Überschrift in Abschnitt 2 falsch.");
        return "??9??";
    }
    return ASdb.KapitelNachHauptland({.ar = 1025, .jp = 0, .neu = 591, .za = 1321, .sonst = 1048});
}

} // namespace sds
