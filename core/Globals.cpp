/*
 * Provides the per-output-kind table, looked up by enumeration value, and the program-wide values
 * held in one function-local instance.
 */
#include "core/Globals.h"

#include <cassert>

namespace core {

namespace {

// Rows are indexed by the enumeration value, so they must keep TAusgabeArt's order; ausgabeArtInfo
// asserts this in debug builds.
constexpr OutputKindInfo kOutputKinds[] = {
    {TAusgabeArt::aaSdb, "FreiSDB", 276},
    {TAusgabeArt::aaBa, "FreiBA", 36},
    {TAusgabeArt::aaSichInfo, "", 119},
    {TAusgabeArt::aaEtikett, "FreiEtikett", 535},
    {TAusgabeArt::aaEinst, "", 73},
    {TAusgabeArt::aaDetVoKennz, "FreiDetVO", -1},
    {TAusgabeArt::aaDetVoMed, "FreiDetVO", 696},
    {TAusgabeArt::aaDetVoVerz, "FreiDetVO", 699},
    {TAusgabeArt::aaSonstige, "", -1},
};

} // namespace

const OutputKindInfo& ausgabeArtInfo(TAusgabeArt art)
{
    const auto index = static_cast<std::size_t>(art);
    assert(index < std::size(kOutputKinds) && kOutputKinds[index].art == art &&
           "table follows the enumeration order");
    return kOutputKinds[index];
}

ProgrammWerte& programmWerte()
{
    // Created on the first call; the language makes that initialisation thread-safe.
    static ProgrammWerte values;
    return values;
}

// Only the strings are cleared; StartSchritt and the version numbers keep their values.
void programmWerteLeeren()
{
    ProgrammWerte& values = programmWerte();
    values.AktuellerKunde.clear();
    values.AktuelleLieferung.clear();
    values.AktuellerLieferungspfad.clear();
    values.AktuellerAnschriftKurzname.clear();
    values.AktuellerAnschriftName.clear();
    values.FehlerZusatztext.clear();
}

} // namespace core
