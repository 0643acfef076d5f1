#include "sds/abschnitt6/KapitelNachTor.h"

#include "layout/IOutput.h"
#include "sds/Laendertore.h"
#include "sds/SdbKapitel.h"
#include "sds/TSdbOutput.h"

#include <algorithm>

namespace sds {

bool oeffnetAbschnitt(const TSdbOutput& ASdb, TSdbPar AKind)
{
    const TSdbPars& pars = ASdb.SdbPars();
    const int abschnitt = sdbAbschnitt(AKind);
    const auto erstes = std::find_if(pars.begin(), pars.end(),
                                     [&](TSdbPar k) { return sdbAbschnitt(k) == abschnitt; });
    return erstes == pars.end() || *erstes == AKind;
}

void kapitelSetzen(TSdbOutput& ASdb, TSdbPar AKind, const std::string& AText)
{
    if (oeffnetAbschnitt(ASdb, AKind))
        ASdb.Ausgabe()->SetChapter(AText);
}

int kapitelNachTor(TSdbOutput& ASdb, const KapitelNachTor& APhrasen)
{
    if (ASdb.HauptlandIst("AR"))
        return APhrasen.ar;
    if (const int tor = torPhrase(ASdb, {.au = APhrasen.au, .za = APhrasen.za, .nz = APhrasen.nz});
        tor != 0)
        return tor;
    if (ASdb.FormatIn("Ca"))
        return APhrasen.ca;
    return APhrasen.sonst;
}

} // namespace sds
