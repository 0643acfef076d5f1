#include "sds/abschnitt15/Abschnittskopf.h"

#include "sds/TSdbOutput.h"

namespace sds {

std::optional<std::string> abschnittskopf(TSdbOutput& ASdb, std::span<const Abschnittskopf> AZeilen)
{
    for (const Abschnittskopf& zeile : AZeilen) {
        if (!ASdb.FormatIn(zeile.formate))
            continue;
        if (zeile.ab && !ASdb.BearbeitetAb(*zeile.ab))
            continue;
        return std::string(zeile.nummer) + ASdb.Phrase(zeile.phrase);
    }
    return std::nullopt;
}

} // namespace sds
