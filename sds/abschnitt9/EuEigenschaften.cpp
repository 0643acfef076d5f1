#include "sds/abschnitt9/Abschnitt9.h"

#include "sds/TSdbOutput.h"

namespace sds::abschnitt9 {
namespace {

// The second version names a single boiling point as such; a range, a limit ("<", ">") or
// no value keeps the wording of the initial boiling point and boiling range.
bool einzelnerSiedepunkt(const std::string& ASiedepunkt)
{
    return !ASiedepunkt.empty() && ASiedepunkt.front() != '<' && ASiedepunkt.front() != '>' &&
           ASiedepunkt.find('-', 1) == std::string::npos;
}

} // namespace

void euFlammpunktDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const auto& daten = ASdb.KundenDaten();
    eigenschaftZeile(ASdb, ASdb.Phrase(1124), daten.Flammpunkt);
    eigenschaftZeile(ASdb, mitDoppelpunkt(ASdb, 1279), daten.Verdampfungsgeschwind);
    ASdb.AbstandMm(1);
}

void eu2020GeruchDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const auto& daten = ASdb.KundenDaten();
    eigenschaftZeile(ASdb, ASdb.Phrase(1128), daten.Geruch);
    if (!daten.Geruchsschwelle.empty())
        eigenschaftZeile(ASdb, ASdb.Phrase(581), daten.Geruchsschwelle);
}

void eu2020SchmelzSiedeDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const auto& daten = ASdb.KundenDaten();
    eigenschaftZeile(ASdb, mitDoppelpunkt(ASdb, 1140), daten.Schmelzpunkt);
    eigenschaftZeile(ASdb,
                     mitDoppelpunkt(ASdb, einzelnerSiedepunkt(daten.Siedepunkt) ? 1149 : 1148),
                     daten.Siedepunkt);
}

void eu2020FlammpunktDrucken(TSdbOutput& ASdb, TSdbPar)
{
    eigenschaftZeile(ASdb, ASdb.Phrase(1126), ASdb.KundenDaten().Flammpunkt);
    ASdb.AbstandMm(1);
}

void eu2020ExDrucken(TSdbOutput& ASdb, TSdbPar)
{
    explosionLimitLines(ASdb, mitDoppelpunkt(ASdb, 1121));
    ASdb.AbstandMm(1);
}

void eu2020SchuettdDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const auto& daten = ASdb.KundenDaten();
    // 9.1 gives the auto-ignition temperature (Zuendtemperatur); 9.2 repeats it only as the
    // record's other value when that one is missing.
    if (daten.Zuendtemperatur.empty())
        eigenschaftZeile(ASdb, ASdb.Phrase(1142), daten.Selbstentzuendlichkeit);
    eigenschaftZeile(ASdb, ASdb.Phrase(1141), daten.Schuettdichte);
    ASdb.AbstandMm(1);
}

void eu2020v2FlammpunktDrucken(TSdbOutput& ASdb, TSdbPar)
{
    eigenschaftZeile(ASdb, mitDoppelpunkt(ASdb, 1125), ASdb.KundenDaten().Flammpunkt);
    ASdb.AbstandMm(1);
}

void eu2020v2DampfDichteDrucken(TSdbOutput& ASdb, TSdbPar)
{
    eigenschaftZeile(ASdb, mitDoppelpunkt(ASdb, 1138), ASdb.KundenDaten().Dampfdichte);
}

void eu2020v2DichteDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const auto& daten = ASdb.KundenDaten();
    eigenschaftZeile(ASdb, ASdb.Phrase(1115), daten.Dichte);
    eigenschaftZeile(ASdb, mitDoppelpunkt(ASdb, 1137), daten.RelDichte);
    ASdb.AbstandMm(1);
}

void eu2020v2VerteilDrucken(TSdbOutput& ASdb, TSdbPar)
{
    eigenschaftZeile(ASdb, mitDoppelpunkt(ASdb, 1157), ASdb.KundenDaten().Verteilkoeffizient);
    ASdb.AbstandMm(1);
}

void eu2020v2ViskositaetDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const auto& daten = ASdb.KundenDaten();
    eigenschaftZeile(ASdb, mitDoppelpunkt(ASdb, 1129), daten.ViskositaetKin);
    eigenschaftZeile(ASdb, ASdb.Phrase(1298), daten.ViskositaetDyn);
    ASdb.AbstandMm(1);
}

} // namespace sds::abschnitt9
