#include "sds/abschnitt11/Abschnitt11.h"

#include "layout/IOutput.h"
#include "sds/SdbKapitel.h"
#include "sds/TSdbOutput.h"

#include <iterator>
#include <string>

namespace sds::abschnitt11 {
namespace {

// How one group of formats heads chapter 11; the first matching row wins, the last row takes
// every other format.
struct Kapitel11Stil {
    std::string_view formate;
    int kapitel;             // chapter phrase; 0 words it by the main country
    std::string_view nummer; // prefix of the section heading
    int abschnitt;           // section phrase
};

// clang-format off
constexpr Kapitel11Stil kStile[] = {
    {"05grtu",    1019, "11.1 ", 387},
    {"23",        1019, "11.1 ", 879},
    {"U",         1243, "11.1 ", 879},
    {"M",         1019, "",      896},
    {"BCGSTVael", 0,    "",      387},
    {{},          878,  "",      896}, // "##. Toxicological information"
};
// clang-format on

constexpr TSdbOutput::LandKapitel kNachLand{
    .ar = 1019, .jp = 0, .neu = 585, .za = 1315, .sonst = 897};

const Kapitel11Stil& stilFuer(const TSdbOutput& ASdb)
{
    for (const Kapitel11Stil& stil : kStile) {
        if (stil.formate.empty() || ASdb.FormatIn(stil.formate))
            return stil;
    }
    return kStile[std::size(kStile) - 1];
}

} // namespace

void toxKinetikDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    const Kapitel11Stil& stil = stilFuer(ASdb);
    layout::IOutput& out = *ASdb.Ausgabe();
    if (kapitelBeiKind(ASdb.SdbPars(), AKind))
        out.SetChapter(stil.kapitel == 0 ? ASdb.KapitelNachHauptland(kNachLand)
                                         : ASdb.Phrase(stil.kapitel));
    out.SetSection(std::string(stil.nummer) + ASdb.Phrase(stil.abschnitt));
    ASdb.AbstandMm(1);
}

} // namespace sds::abschnitt11
