#include "sds/SdbKapitel.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace sds {
namespace {

struct KindGruppe {
    TSdbPar first; // the first kind of the group in enumeration order
    int abschnitt;
};

// The groups of the enumeration in ascending order of their first kind.
constexpr std::array kGruppen{
    KindGruppe{TSdbPar::spAngabenProdukt, 1}, KindGruppe{TSdbPar::spChemChar, 3},
    KindGruppe{TSdbPar::spEinstufungGhs, 2},  KindGruppe{TSdbPar::spEHAllgemein, 4},
    KindGruppe{TSdbPar::spFlamminfo, 5},      KindGruppe{TSdbPar::spPersonenmass, 6},
    KindGruppe{TSdbPar::spUmgang, 7},         KindGruppe{TSdbPar::spGrenztab0, 8},
    KindGruppe{TSdbPar::spDatenAussehen, 9},  KindGruppe{TSdbPar::spReaktivitaet, 10},
    KindGruppe{TSdbPar::spToxKinetik, 11},    KindGruppe{TSdbPar::spAquatox, 12},
    KindGruppe{TSdbPar::spAbfallSnP, 13},     KindGruppe{TSdbPar::spTransUNNummer, 14},
    KindGruppe{TSdbPar::spKennzeichnung, 2},  KindGruppe{TSdbPar::spVorschrStart, 15},
    KindGruppe{TSdbPar::spInfo, 16},          KindGruppe{TSdbPar::spEnde, 0},
};

// Headings of sections 1 to 16 in each pattern, in the order of KapitelStil.
constexpr std::array<std::array<int, 16>, 3> kKapitelPhrasen{{
    {1017, 1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032, 1018, 1019, 1020, 1021, 1022, 1023,
     1024},
    {1241, 1249, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1242, 1243, 1244, 1245, 1246, 1247,
     1248},
    {1015, 1048, 1054, 1062, 1070, 1076, 1086, 1110, 1154, 875, 897, 915, 921, 969, 989, 1003},
}};

} // namespace

int sdbAbschnitt(TSdbPar kind)
{
    const auto nach = std::upper_bound(kGruppen.begin(), kGruppen.end(), kind,
                                       [](TSdbPar k, const KindGruppe& g) { return k < g.first; });
    return std::prev(nach)->abschnitt;
}

std::vector<int> kapitelAnfaenge(const TSdbPars& pars)
{
    std::vector<int> anfaenge(pars.size(), 0);
    std::array<bool, 18> gesehen{};
    int offen = 0;
    for (std::size_t i = 0; i < pars.size(); ++i) {
        const int abschnitt = sdbAbschnitt(pars[i]);
        // A section placed before the one it follows in number (Vietnam puts the composition
        // before the hazards) has had its place: the next section opens after it as well.
        const bool dazwischenGesehen =
            abschnitt > offen + 1 &&
            std::all_of(gesehen.begin() + offen + 1, gesehen.begin() + abschnitt,
                        [](bool g) { return g; });
        if (abschnitt == offen + 1 || dazwischenGesehen)
            anfaenge[i] = offen = abschnitt;
        gesehen.at(static_cast<std::size_t>(abschnitt)) = true;
    }
    return anfaenge;
}

bool oeffnetKapitel(const TSdbPars& pars, TSdbPar kind)
{
    const auto it = std::find(pars.begin(), pars.end(), kind);
    if (it == pars.end())
        return false;
    return kapitelAnfaenge(pars)[static_cast<std::size_t>(it - pars.begin())] != 0;
}

bool kapitelBeiKind(const TSdbPars& pars, TSdbPar kind)
{
    return std::find(pars.begin(), pars.end(), kind) == pars.end() || oeffnetKapitel(pars, kind);
}

int kapitelPhrase(int abschnitt, KapitelStil stil)
{
    const auto& phrasen = kKapitelPhrasen[static_cast<std::size_t>(stil)];
    if (abschnitt < 1 || abschnitt > static_cast<int>(phrasen.size()))
        return 0;
    return phrasen[static_cast<std::size_t>(abschnitt - 1)];
}

} // namespace sds
