#include "sds/abschnitt2/UsaGefahrenuebersicht.h"

#include "layout/IOutput.h"
#include "sds/SdbTyp.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt2/Einstufung.h"
#include "sds/abschnitt2/KennzAbschnitt2.h"

#include <chrono>
#include <string>
#include <vector>

namespace sds {
namespace {

using namespace std::chrono;

// Articles edited from July 2025 print no label elements in the overview.
bool artikelOhneKennzeichnung(TSdbOutput& ASdb)
{
    return ASdb.KundenDaten().ProduktArt == 'e' && ASdb.BearbeitetAb(2025y / July / 1d);
}

// Statements with their codes for Mexico, and for the USA on request (Magic "C").
bool saetzeMitCodes(const TSdbOutput& ASdb)
{
    return ASdb.EinHauptlandIst("MX") || (ASdb.EinHauptlandIst("US") && ASdb.Magic('C'));
}

bool saetzeDrucken(TSdbOutput& ASdb, int ACaptionPhrase,
                   const std::vector<productdata::TKundenKennzeichnung>& ASaetze)
{
    return ASdb.KennzeichnungenDrucken(ASdb.Phrase(ACaptionPhrase) + ":", "%s", 0, false, 100000,
                                       saetzeMitCodes(ASdb), kKennzAbschnitt2, ASaetze);
}

// The classification as the format writes it: class and category in words where it names
// them (the full classification), else the short CLP codes.
const std::string& klassifizierung(const productdata::TKundenStammdaten& daten)
{
    if (namesHazardClasses(daten.SdbTyp) && !daten.EinstufungGhs.empty())
        return daten.EinstufungGhs;
    return daten.EinstufungGhsKurz;
}

// A text at tab50 in the label font on a line of its own (the "see section" references).
void verweisDrucken(TSdbOutput& ASdb, int APhrase)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    out.TextLeft(out.Tabs().tab50, ASdb.Phrase(APhrase), out.FontFeld());
    out.VerticalSpace(out.FeldHeight());
}

} // namespace

void hazardsAppearanceDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    ASdb.Ausgabe()->SetChapter(ASdb.Phrase(1048));
    ASdb.Ausgabe()->SetSection(ASdb.Phrase(808));
    ASdb.Label(ASdb.Phrase(400) + ":");
    if (!daten.Aggregatzustand.empty())
        ASdb.FeldZeile(ASdb.Phrase(371) + ": " + daten.Aggregatzustand);
    ASdb.FeldZeile(daten.Form);
    ASdb.FeldZeile(daten.Farbe);
    ASdb.Label(ASdb.Phrase(1128));
    ASdb.FeldZeile(daten.Geruch);
    ASdb.AbstandMm(1);
}

void hazardsPhysDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    if (!ASdb.Switches().UsGhsDrucken) {
        ASdb.FeldZeile(daten.UsaKennzOverview);
    } else {
        ASdb.Label(ASdb.Phrase(508) + ":");
        if (daten.ProduktArt == 'e')
            ASdb.FeldZeile(ASdb.Phrase(832));
        else if (!klassifizierung(daten).empty())
            ASdb.FeldZeile(klassifizierung(daten));
        else
            ASdb.FeldZeile(ASdb.Phrase(nichtEingestuftPhrase(ASdb)));
    }
    ASdb.AbstandFeld();
}

void hazardsPhys2Drucken(TSdbOutput& ASdb, TSdbPar)
{
    if (!ASdb.Switches().UsGhsDrucken)
        return;
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    layout::IOutput& out = *ASdb.Ausgabe();
    if (!artikelOhneKennzeichnung(ASdb) && !daten.GhsSymbole.empty())
        ASdb.GhsSymboleDrucken(ASdb.Phrase(569), out.Tabs().tab50, ASdb.Optionen().SymbolScaleSDS,
                               kKennzAbschnitt2);
    if (daten.ProduktArt == 'e')
        return;
    ASdb.Label(ASdb.Phrase(1193) + ":");
    ASdb.FeldZeile(daten.GhsSignalwort, {.inhaltFont = out.FontInhaltFett()});
}

void hazardsPhys3Drucken(TSdbOutput& ASdb, TSdbPar)
{
    if (!ASdb.Switches().UsGhsDrucken || artikelOhneKennzeichnung(ASdb))
        return;
    if (saetzeDrucken(ASdb, 565, ASdb.KundenDaten().GhsHSaetze))
        ASdb.RunterMm(1);
}

void hazardsPhys4Drucken(TSdbOutput& ASdb, TSdbPar)
{
    if (!ASdb.Switches().UsGhsDrucken)
        return;
    if (!artikelOhneKennzeichnung(ASdb))
        saetzeDrucken(ASdb, 1190, ASdb.KundenDaten().GhsPSaetze);
    ASdb.Label(ASdb.Phrase(1331));
    ASdb.FeldZeile(ASdb.KundenDaten().ToxizitaetMenschGhs);
}

void hazardsOshaDrucken(TSdbOutput& ASdb, TSdbPar)
{
    if (artikelOhneKennzeichnung(ASdb))
        return;
    ASdb.Ausgabe()->SetSection(ASdb.Phrase(853));
    ASdb.FeldZeile(ASdb.KundenDaten().UsaOshaStatus);
    ASdb.AbstandFeld();
}

void hazardsHealthDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    if (ASdb.Switches().UsGhsDrucken) {
        ASdb.Ausgabe()->SetSection(ASdb.Phrase(798));
    } else {
        ASdb.Ausgabe()->SetSection(ASdb.Phrase(786));
        ASdb.FeldZeile(daten.UsaKennzHealth);
        ASdb.Label(ASdb.Phrase(1053));
    }
    ASdb.FeldZeile(daten.ToxizitaetMensch);
    verweisDrucken(ASdb, 1191);
    ASdb.AbstandFeld();
}

void hazardsEnvironmentDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const std::string& umwelt = ASdb.KundenDaten().UsaKennzEnvironment;
    if (!ASdb.Switches().UsGhsDrucken) {
        ASdb.Ausgabe()->SetSection(ASdb.Phrase(787));
        ASdb.FeldZeile(umwelt);
        if (!umwelt.empty())
            verweisDrucken(ASdb, 1192);
    }
    ASdb.AbstandFeld();
}

} // namespace sds
