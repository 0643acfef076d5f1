#include "sds/abschnitt15/NationalerAbsatz.h"

#include "layout/TOutput.h"
#include "sds/TSdbOutput.h"

namespace sds {
namespace {

constexpr int kNationaleVorschriften = 793;

} // namespace

std::string vorschriftenUeberschrift(const TSdbOutput& ASdb, int ALandPhrase)
{
    return ASdb.Phrase(kNationaleVorschriften) + " - " + ASdb.Phrase(ALandPhrase);
}

void nationalerAbsatzDrucken(TSdbOutput& ASdb, int ALandPhrase, std::string_view AText,
                             bool ATextFaellig)
{
    ASdb.Ausgabe()->SetSubSection(vorschriftenUeberschrift(ASdb, ALandPhrase));
    if (ATextFaellig)
        ASdb.FeldZeile(AText);
    ASdb.AbstandMm(2);
}

} // namespace sds
