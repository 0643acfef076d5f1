#include "sds/abschnitt15/EuVorschriften.h"

#include "layout/IOutput.h"
#include "sds/SdbPhrases.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt15/NationalerAbsatz.h"

namespace sds {
namespace {

constexpr int kEgMitgliedstaaten = 502; // "EC member states", as the older formats word it
constexpr int kEuMitgliedstaaten = 176; // "EU Member States"
constexpr int kFluechtigeOrganischeVerbindungen = 573; // "Volatile organic compounds (VOC):"
constexpr int kVerwendungsbeschraenkungen = 1292;      // "Restrictions on use:"
constexpr int kEuIndexnummer = 693;                    // "EU index number:"

// The Community became the Union in 2009; only the EU 2010 and EU 2015 formats keep the
// wording they were printed with.
int mitgliedstaatenPhrase(const TSdbOutput& ASdb)
{
    return ASdb.FormatIn("05") ? kEgMitgliedstaaten : kEuMitgliedstaaten;
}

// A label whose text was empty stays pending in the engine; cleared here, it cannot end up on
// the next paragraph's first line ("Restrictions on use:" before the small-package block).
void labelVerwerfen(TSdbOutput& ASdb)
{
    ASdb.Label({});
}

void weitereEuVorschriftenDrucken(TSdbOutput& ASdb)
{
    ASdb.Label(ASdb.Phrase(kWeitereVorschriften) + ":");
    ASdb.FeldZeile(ASdb.KundenDaten().EuVorschriften);
    labelVerwerfen(ASdb);
    ASdb.AbstandMm(2);
}

} // namespace

void vorschrEuDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    ASdb.Ausgabe()->SetSubSection(vorschriftenUeberschrift(ASdb, mitgliedstaatenPhrase(ASdb)));
    ASdb.Label(ASdb.Phrase(kFluechtigeOrganischeVerbindungen));
    ASdb.FeldZeile(daten.Voc);
    ASdb.Label(ASdb.Phrase(kVerwendungsbeschraenkungen));
    ASdb.FeldZeile(daten.EuVerwendungsbeschr);
    labelVerwerfen(ASdb);
    ASdb.AbstandMm(1);
}

void vorschrEuSonstDrucken(TSdbOutput& ASdb, TSdbPar)
{
    weitereEuVorschriftenDrucken(ASdb);
}

void vorschrUsEuDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    ASdb.Ausgabe()->SetSubSection(vorschriftenUeberschrift(ASdb, mitgliedstaatenPhrase(ASdb)));
    ASdb.Label(ASdb.EgNummerTitel(daten.EgNummer));
    ASdb.FeldZeile(daten.EgNummer);
    ASdb.Label(ASdb.Phrase(kEuIndexnummer));
    ASdb.FeldZeile(daten.Indexnummer);
    weitereEuVorschriftenDrucken(ASdb);
}

} // namespace sds
