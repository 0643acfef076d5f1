#include "sds/abschnitt1/Produktidentifikator.h"

#include "layout/IOutput.h"
#include "sds/SdbTyp.h"
#include "sds/TSdbOutput.h"
#include "sds/TradeNameCapitals.h"
#include "sds/abschnitt1/Abschnitt1Kapitel.h"

#include <string>

namespace sds {
void produktidentifikatorDrucken(TSdbOutput& ASdb, TSdbPar)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    const Abschnitt1Kapitel kopf = abschnitt1Kapitel(ASdb);
    out.SetChapter(kopf.kapitel);
    out.SetSection(kopf.section);

    ASdb.Label(ASdb.Phrase(1007) + ":");
    ASdb.FeldZeile(ASdb.Optionen().TradeNameUppercase
                       ? grossbuchstaben(ASdb.KopfName, daten.IsoLocale)
                       : ASdb.KopfName);
    if (ASdb.KopfSynonym) {
        for (const productdata::TKundenName& name : daten.Stoffnamen) {
            if (name.Stoffname != ASdb.KopfName)
                ASdb.FeldZeile(name.Stoffname);
        }
    }
    if (ASdb.FormatIn(kEuLayoutFormatsWithUkraine)) {
        // The Turkish sheet gives the registration under KKDİK, the Turkish counterpart of REACH.
        ASdb.Label(ASdb.Phrase(ASdb.FormatIn("t") ? 300 : 851) + ":");
        TSdbOutput::FeldStil stil;
        if (ASdb.Optionen().ReachLarge) {
            stil.labelFont = out.FontFeldFett();
            stil.inhaltFont = out.FontKapitel();
        }
        ASdb.FeldZeile(daten.ReachNummer, stil);
    }
    ASdb.AbstandFeld();
}

} // namespace sds
