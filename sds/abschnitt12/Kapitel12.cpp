#include "sds/abschnitt12/Abschnitt12.h"

#include "layout/IOutput.h"
#include "sds/SdbKapitel.h"
#include "sds/TSdbOutput.h"

#include <iterator>

namespace sds::abschnitt12 {
namespace {

// How one group of formats heads chapter 12; the first matching row wins, the last row takes
// every other format.
struct Kapitel12Stil {
    std::string_view formate;
    int kapitel;             // chapter phrase; 0 words it by the main country
    std::string_view nummer; // prefix of the section heading
    int abschnitt;           // section phrase; 0 words it by the main country
};

// clang-format off
constexpr Kapitel12Stil kStile[] = {
    {"0235grtu",  1020, "12.1 ", 1230},
    {"U",         1244, "12.1 ", 1230},
    {"M",         1020, "",      1230},
    {"BCGSTVael", 0,    "",      0},
    {{},          899,  "",      814}, // "##. Ecological information", "Ecotoxicity"
};
// clang-format on

constexpr TSdbOutput::LandKapitel kNachLand{
    .ar = 1020, .jp = 0, .neu = 586, .za = 1316, .sonst = 915};

const Kapitel12Stil& stilFuer(const TSdbOutput& ASdb)
{
    for (const Kapitel12Stil& stil : kStile) {
        if (stil.formate.empty() || ASdb.FormatIn(stil.formate))
            return stil;
    }
    return kStile[std::size(kStile) - 1];
}

// Australia, Indonesia and three formats speak of ecotoxicity, the others of toxicity.
int abschnittNachLand(const TSdbOutput& ASdb)
{
    const bool oekotoxizitaet =
        ASdb.HauptlandIst("AU") || ASdb.HauptlandIst("ID") || ASdb.FormatIn("Cae");
    return oekotoxizitaet ? 814 : 1230;
}

} // namespace

void abschnitt12Oeffnen(TSdbOutput& ASdb)
{
    const Kapitel12Stil& stil = stilFuer(ASdb);
    layout::IOutput& out = *ASdb.Ausgabe();
    if (kapitelBeiKind(ASdb.SdbPars(), TSdbPar::spAquatox))
        out.SetChapter(stil.kapitel == 0 ? ASdb.KapitelNachHauptland(kNachLand)
                                         : ASdb.Phrase(stil.kapitel));
    const int abschnitt = stil.abschnitt == 0 ? abschnittNachLand(ASdb) : stil.abschnitt;
    out.SetSection(std::string(stil.nummer) + ASdb.Phrase(abschnitt));
}

} // namespace sds::abschnitt12
