#include "sds/abschnitt1/Notfall.h"

#include "layout/IOutput.h"
#include "sds/SdbTyp.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt1/FormatUeberschrift.h"

namespace sds {
namespace {

constexpr FormatUeberschrift kNotfallUeberschrift[] = {
    {kNumberedSection1Formats, "1.4 ", 0, 807},
    {"CTa", "", 0, 415},
    {"", "", 0, 807},
};

} // namespace

void notfallDrucken(TSdbOutput& ASdb, TSdbPar)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    // Format 'u' has no heading here: the wording stands in the label.
    if (ASdb.FormatIn("u"))
        ASdb.Label(ASdb.Phrase(807));
    else
        out.SetSection(formatUeberschrift(ASdb, kNotfallUeberschrift));
    ASdb.FeldZeile(ASdb.KundenDaten().Notfallauskunft,
                   {.labelFont = out.FontFeldFett(), .inhaltFont = out.FontInhaltFett()});
    ASdb.AbstandFeld();
}

} // namespace sds
