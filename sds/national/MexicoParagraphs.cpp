#include "sds/national/AmericasParagraphs.h"

#include "sds/TSdbOutput.h"
#include "sds/abschnitt9/Abschnitt9.h"
#include "sds/national/ParagraphSteps.h"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace sds::national {
namespace {

using K = productdata::TKundenStammdaten;

// clang-format off
constexpr ParagraphSpec kMexiko[] = {
    {.kind = TSdbPar::spChemChar, .chapter = 1026,
     .fields = {{{&K::ChemCharakterisierung, 1036, true}}}, .gapAfter = Gap::mm1},
    {.kind = TSdbPar::spPersonenmass, .chapter = 1029,
     .fields = {{{&K::FreisetzungPerson, 1073}}}, .gapAfter = Gap::mm1},
    {.kind = TSdbPar::spUmgang, .chapter = 1030, .section = 1188,
     .fields = {{{&K::Arbeitshygiene, 1085, true}}}, .gapAfter = Gap::mm1},
    {.kind = TSdbPar::spDatenBrand,
     .fields = {{{&K::Entzuendlichkeit, 1144, true, Column::tab70}}}},
    {.kind = TSdbPar::spReaktivitaet, .chapter = 1018,
     .fields = {{{&K::Reaktivitaet, 852, true}}}, .gapAfter = Gap::line},
    {.kind = TSdbPar::spAbfallSnP, .chapter = 1021, .sub = 919},
};
// clang-format on

} // namespace

void mexicoDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    if (AKind == TSdbPar::spDatenEx) {
        abschnitt9::explosionLimitLines(ASdb, withColon(ASdb, 1153));
        gap(ASdb, Gap::mm1);
        return;
    }
    const auto spec = std::find_if(std::begin(kMexiko), std::end(kMexiko),
                                   [&](const ParagraphSpec& s) { return s.kind == AKind; });
    assert(spec != std::end(kMexiko) && "a kind the Mexican sheet words its own way");
    if (spec != std::end(kMexiko))
        printParagraph(ASdb, *spec);
}

void mexicoIdentifikationDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const K& daten = ASdb.KundenDaten();
    field(ASdb, daten.CasNummer, ASdb.Phrase(1034));
    if (daten.IstZubereitung)
        return;
    // The land number is the one a substance travels under in Mexico; the air number stands
    // in only when the record has no land number.
    downLine(ASdb);
    field(ASdb, daten.LandUnNummer.empty() ? daten.LuftUnNummer : daten.LandUnNummer,
          withColon(ASdb, 968));
    gap(ASdb, Gap::mm1);
}

} // namespace sds::national
