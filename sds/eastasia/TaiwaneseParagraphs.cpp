#include "sds/eastasia/TaiwaneseParagraphs.h"

#include "layout/IOutput.h"
#include "sds/SdbPhrases.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt6/KapitelNachTor.h"

#include <string>
#include <vector>

namespace sds::eastasia {
namespace {

using enum TSdbPar;


// The product's further names: every name of the record but the one in the header.
std::vector<std::string> synonyme(const TSdbOutput& ASdb)
{
    std::vector<std::string> namen;
    for (const productdata::TKundenName& name : ASdb.KundenDaten().Stoffnamen) {
        if (!name.Stoffname.empty() && name.Stoffname != ASdb.KopfName)
            namen.push_back(name.Stoffname);
    }
    return namen;
}

void untenZeile(TSdbOutput& ASdb)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    out.VerticalSpace(out.FeldHeight());
}

void chemCharDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const auto& daten = ASdb.KundenDaten();
    kapitelSetzen(ASdb, AKind, ASdb.Phrase(1054));
    out.SetSection(ASdb.Phrase(daten.IstZubereitung ? 579 : 1208));
    ASdb.Label(ASdb.Phrase(daten.IstZubereitung ? 461 : 520) + ":");
    ASdb.FeldZeile(daten.ChemCharakterisierung);
    untenZeile(ASdb);
    ASdb.Label(ASdb.Phrase(1219) + ":");
    const std::vector<std::string> namen = synonyme(ASdb);
    if (namen.empty())
        ASdb.FeldZeile(ASdb.Phrase(kKeineDaten));
    for (const std::string& name : namen)
        ASdb.FeldZeile(name);
    ASdb.AbstandMm(1);
}

void inhaltsstoffeDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const auto& daten = ASdb.KundenDaten();
    // A mixture lists its ingredients in the composition that follows. So does a substance
    // whose record holds a composition; one without says that no data are available.
    if (daten.IstZubereitung || !daten.ZusammensetzungGhs.empty())
        return;
    untenZeile(ASdb);
    ASdb.Label(ASdb.Phrase(1045) + ":");
    ASdb.FeldZeile(ASdb.Phrase(kKeineDaten));
    ASdb.AbstandMm(1);
}

void selbstschutzDrucken(TSdbOutput& ASdb, TSdbPar)
{
    ASdb.Ausgabe()->SetSection(ASdb.Phrase(505));
    ASdb.Label({});
    ASdb.FeldZeile(ASdb.Phrase(1168));
    ASdb.AbstandMm(1);
}

void loeschUDrucken(TSdbOutput& ASdb, TSdbPar)
{
    ASdb.Ausgabe()->SetSection(ASdb.Phrase(1069));
    ASdb.Label({});
    ASdb.FeldZeile(ASdb.KundenDaten().BrandUngeeignet);
    ASdb.AbstandMm(1);
}

void loeschMethodenDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const std::string& methoden = ASdb.KundenDaten().BrandSonst;
    ASdb.Ausgabe()->SetSection(ASdb.Phrase(1201));
    ASdb.Label({});
    ASdb.FeldZeile(methoden.empty() ? ASdb.Phrase(kKeineDaten) : methoden);
    ASdb.AbstandMm(1);
}

// The further fire-fighting text went under the specific methods already.
void sonstBrandDrucken(TSdbOutput&, TSdbPar) {}

void schutzAllgDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const auto& daten = ASdb.KundenDaten();
    ASdb.Ausgabe()->SetSection(ASdb.Phrase(1089));
    ASdb.Label({});
    ASdb.FeldZeile(daten.SchutzAllgemein);
    ASdb.FeldZeile(daten.SchutzAllgHinweis);
    ASdb.AbstandMm(1);
}

constexpr SdbDruckerEintrag kTaiwanesePrinters[] = {
    {spChemChar, chemCharDrucken},
    {spInhaltsstoffeProz, inhaltsstoffeDrucken},
    {spEHSelbstschutz, selbstschutzDrucken},
    {spLoeschU, loeschUDrucken},
    {spLoeschMethoden, loeschMethodenDrucken},
    {spSonstBrand, sonstBrandDrucken},
    {spSchutzAllg, schutzAllgDrucken},
};

} // namespace

std::span<const SdbDruckerEintrag> taiwaneseDrucker()
{
    return kTaiwanesePrinters;
}

} // namespace sds::eastasia
