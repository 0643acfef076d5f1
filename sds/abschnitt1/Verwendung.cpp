#include "sds/abschnitt1/Verwendung.h"

#include "layout/IOutput.h"
#include "sds/SdbTyp.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt1/FormatUeberschrift.h"

namespace sds {
namespace {

constexpr FormatUeberschrift kVerwendungUeberschrift[] = {
    {kNumberedSection1Formats, "1.2 ", 0, 689},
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
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    ASdb.FeldZeile(daten.VerwendungIdentifiziert);
    // The GHS-based formats name the restrictions on use in section 1 with the recommended use
    // (GHS annex 4, OSHA HCS appendix D, HPR schedule 1, NOM-018, ABNT NBR 14725, GB/T 16483,
    // SS 586, the Korean, Taiwanese and Vietnamese rules), not in section 16.
    ASdb.Label(ASdb.Phrase(1292));
    ASdb.FeldZeile(daten.VerwendungEinschraenkung);
    ASdb.AbstandFeld();
}

} // namespace sds
