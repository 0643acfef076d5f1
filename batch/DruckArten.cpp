#include "batch/DruckArten.h"

#include "batch/InstructionDocuments.h"
#include "batch/LabelDocument.h"
#include "batch/SdbDocument.h"
#include "batch/TableDocuments.h"

namespace batch {

namespace {

using core::TAusgabeArt;

// The worker protection category and the two detergent sheets are table documents, filled as
// the desktop fills them.
constexpr DruckArt kDruckArten[] = {
    {276, TAusgabeArt::aaSdb, {"FreiSDB", ""}, &makeSdbDocument},
    {36, TAusgabeArt::aaBa, {"FreiBA", ""}, &makeBaDocument},
    {119, TAusgabeArt::aaSichInfo, {"FreiBA", ""}, &makeSiDocument},
    {535, TAusgabeArt::aaEtikett, {"FreiEtikett", ""}, &makeEtikettDocument},
    {73, TAusgabeArt::aaEinst, {"FreiSDB", ""}, &makeEinstufungsmatrixDocument},
    {696, TAusgabeArt::aaDetVoMed, {"FreiSDB", "FreiDetVO"}, &makeDetVoMedDocument},
    {699, TAusgabeArt::aaDetVoVerz, {"FreiSDB", "FreiDetVO"}, &makeDetVoVerzDocument},
};

} // namespace

std::span<const DruckArt> DruckArten()
{
    return kDruckArten;
}

int ArtWaehlen(core::TAusgabeArt AAusgabeArt)
{
    for (std::size_t i = 0; i < std::size(kDruckArten); ++i) {
        if (kDruckArten[i].art == AAusgabeArt)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace batch
