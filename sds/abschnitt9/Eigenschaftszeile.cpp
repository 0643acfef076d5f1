#include "sds/abschnitt9/Abschnitt9.h"

#include "layout/TOutput.h"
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

std::string mitDoppelpunkt(TSdbOutput& ASdb, int i)
{
    return ASdb.Phrase(i) + ":";
}

} // namespace sds::abschnitt9
