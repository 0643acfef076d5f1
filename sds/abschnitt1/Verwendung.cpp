#include "sds/abschnitt1/Verwendung.h"

#include "layout/TOutput.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt1/Abschnitt1Formate.h"
#include "sds/abschnitt1/FormatUeberschrift.h"

namespace sds {
namespace {

constexpr FormatUeberschrift kVerwendungUeberschrift[] = {
    {kNummeriert, "1.2 ", 0, 689},
    {"u", "", 0, 0},
    {"", "", 0, 689},
};

} // namespace

void verwendungDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const std::string section = formatUeberschrift(ASdb, kVerwendungUeberschrift);
    if (!section.empty())
        ASdb.Ausgabe()->SetSection(section);
    ASdb.Label(ASdb.Phrase(380) + ":");
    ASdb.FeldZeile(ASdb.KundenDaten().VerwendungWirkungsweise);
    ASdb.AbstandFeld();
}

void identVerwendungAllgDrucken(TSdbOutput& ASdb, TSdbPar)
{
    ASdb.Label(ASdb.Phrase(690) + ":");
    const auto& szenarien = ASdb.KundenDaten().ExpoSzenarien;
    for (const int key : ASdb.Switches().ExpoOrder) {
        const auto szenario = szenarien.find(key);
        if (szenario != szenarien.end() && !szenario->second.Drucken)
            ASdb.FeldZeile(szenario->second.Kurztitel);
    }
}

void abgeratVerwendungDrucken(TSdbOutput& ASdb, TSdbPar)
{
    ASdb.FeldZeile(ASdb.KundenDaten().VerwendungIdentifiziert);
    ASdb.AbstandFeld();
}

} // namespace sds
