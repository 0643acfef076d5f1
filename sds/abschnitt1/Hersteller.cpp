#include "sds/abschnitt1/Hersteller.h"

#include "layout/IOutput.h"
#include "productdata/TAnschriftDatensatz.h"
#include "sds/SdbTyp.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt1/FormatUeberschrift.h"
#include "sds/abschnitt1/LocalSupplier.h"

#include <string>

namespace sds {
namespace {

constexpr FormatUeberschrift kHerstellerUeberschrift[] = {
    {kNumberedSection1Formats, "1.3 ", 0, 516}, {"u", "", 0, 616}, {"e", "", 0, 898},
    {"K", "", 734, 516},           {"T", "", 0, 791}, {"", "", 0, 516},
};

// Where the setting ZusatzAbschnitt1 puts the record's section 1 remark in the company block;
// any other value puts it at the end of the section.
enum ZusatzAbschnitt1 : int { zusatzNachAnschrift = 1, zusatzVolleBreite = 2 };

bool hinweisImFirmenblock(int AZusatz)
{
    return AZusatz == zusatzNachAnschrift || AZusatz == zusatzVolleBreite;
}

void anschriftDrucken(TSdbOutput& ASdb, const productdata::TAnschriftRecord& AAnschrift)
{
    const bool ohneTitel = ASdb.FormatIn("KS");
    ASdb.FeldZeile(AAnschrift.Name1);
    ASdb.FeldZeile(AAnschrift.Name2);

    ASdb.Label(ohneTitel ? ASdb.Phrase(1005) + ":" : ASdb.Phrase(1012));
    std::string plz;
    if (AAnschrift.Strasse1.empty()) {
        plz = AAnschrift.PlzPostfach;
        ASdb.FeldZeile(AAnschrift.Postfach);
    } else {
        plz = AAnschrift.PlzStrasse;
        ASdb.FeldZeile(AAnschrift.Strasse1);
        ASdb.FeldZeile(AAnschrift.Strasse2);
    }

    ASdb.Label(ohneTitel ? std::string() : ASdb.Phrase(1010));
    std::string ortZeile;
    std::string landName;
    ASdb.AnschriftZeile(AAnschrift.IsoLand, plz, ortZeile, false, landName, false, AAnschrift.Ort2,
                        AAnschrift.Ort1);
    ASdb.FeldZeile(ortZeile);
    // The town line leaves the country out when it has a name: the name stands below it.
    if (ASdb.Optionen().AllTitles == 1)
        ASdb.Label(ASdb.Phrase(759));
    ASdb.FeldZeile(landName);
}

void kontaktDrucken(TSdbOutput& ASdb, const productdata::TAnschriftRecord& AAnschrift)
{
    ASdb.Label(ASdb.Phrase(1307) + ":");
    ASdb.FeldZeile(AAnschrift.Url);
    ASdb.Label(ASdb.Phrase(518));
    ASdb.FeldZeile(AAnschrift.Email);
    ASdb.Label(ASdb.Phrase(1014));
    ASdb.FeldZeile(AAnschrift.Telefon);
    ASdb.Label(ASdb.Phrase(1013));
    ASdb.FeldZeile(AAnschrift.Telefax);
    ASdb.RunterMm(1);
}

void firmenblockDrucken(TSdbOutput& ASdb, const productdata::TAnschriftRecord& AAnschrift)
{
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    anschriftDrucken(ASdb, AAnschrift);
    kontaktDrucken(ASdb, AAnschrift);
    const int zusatz = ASdb.Optionen().ZusatzAbschnitt1;
    if (hinweisImFirmenblock(zusatz)) {
        // The remark has no label: one left pending by an empty fax number is not its own.
        ASdb.Label({});
        TSdbOutput::FeldStil stil;
        if (zusatz == zusatzVolleBreite)
            stil.inhaltAb = ASdb.Ausgabe()->Tabs().tabLinks;
        ASdb.FeldZeile(daten.Abschnitt1Hinweis, stil);
        ASdb.RunterMm(1);
    }
    ASdb.Label(ASdb.Phrase(1006));
    ASdb.FeldZeile(daten.Auskunft);
    ASdb.RunterMm(1);
    ASdb.Label(ASdb.Phrase(876));
}

} // namespace

void herstellerDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    ASdb.Ausgabe()->SetSection(formatUeberschrift(ASdb, kHerstellerUeberschrift));
    ASdb.Label(ASdb.Phrase(1008));
    const productdata::TAnschriftDatensatz* anschrift = ASdb.KundenAnschrift();
    const bool mitFirmenblock = anschrift != nullptr && !ASdb.Magic('I');
    if (mitFirmenblock)
        firmenblockDrucken(ASdb, anschrift->AnschriftDaten());
    ASdb.FeldZeile(daten.SonstigesHersteller);
    localSupplierDrucken(ASdb);
    // Without the block the remark has no place but the end; it is never left out.
    if (!mitFirmenblock || !hinweisImFirmenblock(ASdb.Optionen().ZusatzAbschnitt1))
        ASdb.FeldZeile(daten.Abschnitt1Hinweis);
    ASdb.AbstandFeld();
}

} // namespace sds
