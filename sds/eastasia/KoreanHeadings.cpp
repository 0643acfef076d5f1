#include "sds/eastasia/KoreanHeadings.h"

#include "layout/IOutput.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt6/KapitelNachTor.h"

namespace sds::eastasia {

void koreanSection(TSdbOutput& ASdb, int ABuchstabe, int AUeberschrift)
{
    ASdb.Ausgabe()->SetSection(ASdb.Phrase(ABuchstabe) + ASdb.Phrase(AUeberschrift));
    ASdb.Label({});
}

void koreanChapter(TSdbOutput& ASdb, TSdbPar AKind, int AKapitel)
{
    kapitelSetzen(ASdb, AKind, ASdb.Phrase(AKapitel));
}

void koreanWert(TSdbOutput& ASdb, const std::string& AWert)
{
    ASdb.FeldZeile(AWert, {.inhaltAb = ASdb.Ausgabe()->Tabs().tab70});
}

} // namespace sds::eastasia
