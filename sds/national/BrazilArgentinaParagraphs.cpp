#include "sds/national/AmericasParagraphs.h"

#include "sds/national/ParagraphSteps.h"

namespace sds::national {
namespace {

using K = productdata::TKundenStammdaten;

constexpr ParagraphSpec kBrasilienBulk{.kind = TSdbPar::spTransUNBulk,
                                       .section = 772,
                                       .fields = {{{&K::TransportSeeBulk}}},
                                       .gapAfter = Gap::line};

// No heading: the Argentine order puts the kind after the stability, inside its section.
constexpr ParagraphSpec kArgentinienReaktivitaet{.kind = TSdbPar::spReaktivitaet,
                                                 .fields = {{{&K::Reaktivitaet, 852, true}}},
                                                 .gapAfter = Gap::line};

} // namespace

void brazilBulkDrucken(TSdbOutput& ASdb, TSdbPar)
{
    printParagraph(ASdb, kBrasilienBulk);
}

void argentinaReaktivitaetDrucken(TSdbOutput& ASdb, TSdbPar)
{
    printParagraph(ASdb, kArgentinienReaktivitaet);
}

} // namespace sds::national
