#include "sds/abschnitt9/Abschnitt9.h"

#include "layout/IOutput.h"
#include "sds/SdbKapitel.h"
#include "sds/TSdbOutput.h"

#include <string>

namespace sds::abschnitt9 {
namespace {

// How one group of formats heads chapter 9; the first matching row wins, the last row takes
// every other format.
struct Kapitel9Stil {
    std::string_view formate;
    int kapitel;             // chapter phrase; 0 words it by the main country
    std::string_view nummer; // prefix of the section heading
};

// clang-format off
constexpr Kapitel9Stil kStile[] = {
    {kEuNummeriert,  1032, "9.1 "},
    {"U",            1256, "9.1 "},
    {"M",            1032, ""},
    {kNachHauptland, 0,    ""},
    {{},             1111, ""},  // "##. Physical and chemical properties"
};
// clang-format on

constexpr TSdbOutput::LandKapitel kNachLand{
    .ar = 1032, .jp = 0, .neu = 598, .za = 1328, .sonst = 1154};

const Kapitel9Stil& stilFuer(const TSdbOutput& ASdb)
{
    for (const Kapitel9Stil& stil : kStile) {
        if (stil.formate.empty() || ASdb.FormatIn(stil.formate))
            return stil;
    }
    return kStile[std::size(kStile) - 1];
}

} // namespace

void abschnitt9Oeffnen(TSdbOutput& ASdb)
{
    const Kapitel9Stil& stil = stilFuer(ASdb);
    layout::IOutput& out = *ASdb.Ausgabe();
    if (kapitelBeiKind(ASdb.SdbPars(), TSdbPar::spDatenAussehen))
        out.SetChapter(stil.kapitel == 0 ? ASdb.KapitelNachHauptland(kNachLand)
                                         : ASdb.Phrase(stil.kapitel));
    out.SetSection(std::string(stil.nummer) + ASdb.Phrase(385));
}

} // namespace sds::abschnitt9
