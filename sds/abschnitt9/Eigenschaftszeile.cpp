#include "sds/abschnitt9/Abschnitt9.h"

#include "layout/IOutput.h"
#include "sds/TSdbOutput.h"

namespace sds::abschnitt9 {

void eigenschaftWert(TSdbOutput& ASdb, std::string_view AWert)
{
    ASdb.FeldZeile(AWert, {.inhaltAb = ASdb.Ausgabe()->Tabs().tab70});
}

void eigenschaftZeile(TSdbOutput& ASdb, const std::string& ALabel, std::string_view AWert)
{
    ASdb.Label(ALabel);
    eigenschaftWert(ASdb, AWert);
}

void explosionLimitLines(TSdbOutput& ASdb, const std::string& ALabel)
{
    const auto& daten = ASdb.KundenDaten();
    const bool beide = !daten.UegText.empty() && !daten.OegText.empty();
    const auto benannt = [&](int AName, const std::string& AWert) {
        return beide ? ASdb.Phrase(AName) + ": " + AWert : AWert;
    };
    eigenschaftZeile(ASdb, ALabel, benannt(172, daten.UegText));
    eigenschaftWert(ASdb, benannt(175, daten.OegText));
}

void exDrucken(TSdbOutput& ASdb, TSdbPar)
{
    explosionLimitLines(ASdb, ASdb.Phrase(1120));
    ASdb.AbstandMm(1);
}

std::string mitDoppelpunkt(TSdbOutput& ASdb, int i)
{
    return ASdb.Phrase(i) + ":";
}

} // namespace sds::abschnitt9
