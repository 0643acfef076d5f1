/*
 * Prints section 5, fire fighting. The chapter and section phrases are chosen by format code, main
 * country and country gates. flamminfoDrucken prints the flash point and the auto-ignition text.
 * loeschGDrucken opens the chapter with the head from loeschKopf. Both hand their kind to
 * kapitelSetzen, so either kind can open the chapter when the order puts it first. The printers
 * for unsuitable media, hazards, equipment and other advice add labels or section headings that
 * depend on the format. The Hazchem code is printed for a few countries.
 */
#include "sds/abschnitt5/Brandbekaempfung.h"

#include "layout/IOutput.h"
#include "layout/Rundung.h"
#include "sds/Laendertore.h"
#include "sds/SdbTyp.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt6/KapitelNachTor.h"
#include "sds/abschnitt9/Abschnitt9.h"

#include <string>

namespace sds {
namespace {

// The chapter "5. ..." of the formats that number their chapters so; a sheet for Argentina
// words it "SECCIÓN 5: ..." as it words its other chapters.
int nummeriertesKapitel(TSdbOutput& ASdb)
{
    return ASdb.HauptlandIst("AR") ? 1028 : 1070;
}

// The checks run in order, so a format in two lists takes the chapter of the first one.
int flamminfoKapitel(TSdbOutput& ASdb)
{
    if (ASdb.FormatIn("0235Mgrtu"))
        return 1028;
    if (ASdb.FormatIn("U"))
        return 1252;
    if (ASdb.FormatIn("BGKSTVel"))
        return nummeriertesKapitel(ASdb);
    return 1063;
}

// The kinds whose texts the format shows without a label, under a section heading instead.
bool ausruestungOhneLabel(TSdbOutput& ASdb)
{
    // For these formats and for Indonesia, the equipment text stands under a section heading made
    // from phrase 1068 instead of a label.
    return ASdb.FormatIn("CTa") || ASdb.HauptlandIst("ID");
}

std::string ausruestungSection(TSdbOutput& ASdb)
{
    // The order matters: an Indonesian main country returns no section before the general list is
    // checked. A 'G' sheet for ID therefore gets no equipment section.
    if (ASdb.FormatIn(kEuLayoutFormatsWithUkraine))
        return "5.3 " + ASdb.Phrase(673);
    if (ASdb.HauptlandIst("ID") || ASdb.FormatIn("Ca"))
        return {};
    if (ASdb.FormatIn("BCGSVael"))
        return ASdb.Phrase(673);
    if (ASdb.FormatIn("K"))
        return ASdb.Phrase(734) + ASdb.Phrase(673);
    // A format in none of the lists still gets phrase 673 when Brazil is the main country.
    if (ASdb.HauptlandIst("BR"))
        return ASdb.Phrase(673);
    return {};
}

// The countries whose sheets give the Hazchem code.
bool hazchemLand(TSdbOutput& ASdb)
{
    // A match with any one of the main countries is enough.
    for (const char* land : {"GB", "AU", "NZ", "MY"}) {
        if (ASdb.EinHauptlandIst(land))
            return true;
    }
    return false;
}

} // namespace

LoeschKopf loeschKopf(TSdbOutput& ASdb)
{
    if (ASdb.FormatIn(kEuLayoutFormats))
        return {1028, "5.1 " + ASdb.Phrase(765)};
    if (ASdb.FormatIn("U"))
        return {1252, "5.1 " + ASdb.Phrase(765)};
    // For an Australian main country the chapter depends on the AU gate: 594 once it is open, 1070
    // before. The section is phrase 1066 in either case.
    if (ASdb.HauptlandIst("AU"))
        return {torOffen(ASdb, Laendertor::AU) ? 594 : 1070, ASdb.Phrase(1066)};
    if (torOffen(ASdb, Laendertor::ZA))
        return {1324, ASdb.Phrase(765)};
    if (torOffen(ASdb, Laendertor::NZ))
        return {594, ASdb.Phrase(765)};
    if (ASdb.FormatIn("S"))
        return {1070, ASdb.Phrase(766)};
    if (ASdb.FormatIn("Ca"))
        return {594, ASdb.Phrase(766)};
    // Chapter 0 makes loeschGDrucken open no chapter. Only Brazil gets a section here.
    if (ASdb.FormatIn("AM"))
        return {0, ASdb.HauptlandIst("BR") ? ASdb.Phrase(765) : std::string()};
    if (ASdb.FormatIn("K"))
        return {1070, ASdb.Phrase(732) + ASdb.Phrase(766)};
    return {nummeriertesKapitel(ASdb), ASdb.Phrase(765)};
}

void flamminfoDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    kapitelSetzen(ASdb, AKind, ASdb.Phrase(flamminfoKapitel(ASdb)));
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    ASdb.Label(ASdb.Phrase(1124));
    ASdb.FeldZeile(daten.Flammpunkt);
    ASdb.Label(ASdb.Phrase(1142));
    // Auto-ignition uses the same text as section 9, through abschnitt9::autoIgnitionText.
    ASdb.FeldZeile(abschnitt9::autoIgnitionText(daten));
    ASdb.AbstandMm(1);
}

void loeschGDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const LoeschKopf kopf = loeschKopf(ASdb);
    // The chapter is opened only for a non-zero phrase, and the section only when it is non-empty.
    if (kopf.kapitel != 0)
        kapitelSetzen(ASdb, AKind, ASdb.Phrase(kopf.kapitel));
    if (!kopf.section.empty())
        out.SetSection(kopf.section);
    // Under the Taiwanese and Australian headings the media stand without a label.
    if (!ASdb.FormatIn("T") && !ASdb.HauptlandIst("AU"))
        ASdb.Label(ASdb.Phrase(1066) + ":");
    ASdb.FeldZeile(ASdb.KundenDaten().BrandGeeignet);
    ASdb.AbstandMm(1);
}

void loeschUDrucken(TSdbOutput& ASdb, TSdbPar)
{
    ASdb.Label(ASdb.Phrase(1069));
    ASdb.FeldZeile(ASdb.KundenDaten().BrandUngeeignet);
    ASdb.AbstandMm(1);
}

void gefaehrdungDrucken(TSdbOutput& ASdb, TSdbPar)
{
    ASdb.Ausgabe()->SetSection((ASdb.FormatIn(kEuLayoutFormatsWithUkraine) ? "5.2 " : "") +
                               ASdb.Phrase(442));
    // The hazard text stands under the section heading with an empty label.
    ASdb.Label({});
    ASdb.FeldZeile(ASdb.KundenDaten().BrandGefaehrdung);
    ASdb.AbstandMm(1);
}

void ausruestungDrucken(TSdbOutput& ASdb, TSdbPar)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    if (const std::string section = ausruestungSection(ASdb); !section.empty())
        out.SetSection(section);
    if (ausruestungOhneLabel(ASdb))
        out.SetSection(ASdb.Phrase(1068));
    else
        ASdb.Label(ASdb.Phrase(1068) + ":");
    ASdb.FeldZeile(ASdb.KundenDaten().BrandSchutzausruestung);
    ASdb.AbstandMm(1);
}

void sonstBrandDrucken(TSdbOutput& ASdb, TSdbPar)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    // Indonesia merges phrases 1201 and 1067 into one section heading and uses no label. It then
    // returns before the Hazchem line.
    if (ASdb.HauptlandIst("ID")) {
        out.SetSection(ASdb.Phrase(1201) + " / " + ASdb.Phrase(1067));
        ASdb.FeldZeile(daten.BrandSonst);
        ASdb.AbstandFeld();
        return;
    }
    ASdb.Label(ASdb.Phrase(1067));
    // The Hazchem line is printed only for GB, AU, NZ or MY with a non-empty code. Its gap below
    // comes from the output's pixels per millimetre, passed through rundeGerade.
    if (hazchemLand(ASdb) && !daten.Hazchem.empty()) {
        // The label goes with the Hazchem line; the further text follows without one.
        ASdb.FeldZeile(ASdb.Phrase(1039) + " " + daten.Hazchem,
                       {.abstand = layout::rundeGerade(out.RealPixelsPerMmY())});
    }
    ASdb.FeldZeile(daten.BrandSonst);
    ASdb.AbstandFeld();
}

} // namespace sds
