#include "sds/abschnitt1/FormatUeberschrift.h"

#include "sds/TSdbOutput.h"

namespace sds {

std::string formatUeberschrift(const TSdbOutput& ASdb, std::span<const FormatUeberschrift> ATabelle)
{
    for (const FormatUeberschrift& zeile : ATabelle) {
        if (!zeile.formate.empty() && !ASdb.FormatIn(zeile.formate))
            continue;
        if (zeile.phrase == 0)
            return {};
        std::string text(zeile.nummer);
        if (zeile.vorPhrase != 0)
            text += ASdb.Phrase(zeile.vorPhrase);
        return text + ASdb.Phrase(zeile.phrase);
    }
    return {};
}

} // namespace sds
