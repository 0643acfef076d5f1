#include "sds/abschnitt7/Handhabung.h"

#include "layout/IOutput.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt6/KapitelNachTor.h"

namespace sds {
namespace {

// The EU-style formats: numbered sections and the German storage class.
constexpr std::string_view kHandhabungEuFormate = "0235Ugrtu";

constexpr KapitelNachTor kKapitel7{
    .ar = 1030, .au = 596, .za = 1326, .nz = 596, .ca = 596, .sonst = 1086};

} // namespace

std::string behaelterSection(TSdbOutput& ASdb)
{
    if (ASdb.FormatIn("0235Ugrt"))
        return "7.2 " + ASdb.Phrase(425);
    if (ASdb.FormatIn("u"))
        return ASdb.Phrase(659);
    if (ASdb.HauptlandIst("AU") || ASdb.FormatIn("CMSae"))
        return ASdb.Phrase(425);
    return ASdb.Phrase(1079);
}

void umgangDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    if (ASdb.FormatIn(kEuNummeriert)) {
        kapitelSetzen(ASdb, AKind, ASdb.Phrase(ASdb.FormatIn("U") ? 1254 : 1030));
        out.SetSection("7.1 " + ASdb.Phrase(1188));
    } else if (ASdb.FormatIn(kFormateNachTor)) {
        kapitelSetzen(ASdb, AKind, ASdb.Phrase(kapitelNachTor(ASdb, kKapitel7)));
        out.SetSection(ASdb.Phrase(1188));
    } else {
        kapitelSetzen(ASdb, AKind, ASdb.Phrase(1077));
        out.SetSection(ASdb.Phrase(1078));
    }
    ASdb.Label(ASdb.Phrase(1085) + ":");
    ASdb.FeldZeile(ASdb.KundenDaten().Arbeitshygiene);
    ASdb.AbstandMm(1);
}

void exschutzDrucken(TSdbOutput& ASdb, TSdbPar)
{
    ASdb.Label(ASdb.Phrase(1081));
    ASdb.FeldZeile(ASdb.KundenDaten().BrandExSchutz);
    ASdb.AbstandMm(1);
}

void staubexDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    ASdb.Label(ASdb.Phrase(1084));
    if (!daten.StaubexKlasse.empty())
        ASdb.FeldZeile(ASdb.Phrase(714) + " St " + daten.StaubexKlasse);
    ASdb.FeldZeile(daten.StaubexText);
    ASdb.AbstandFeld();
}

void behaelterDrucken(TSdbOutput& ASdb, TSdbPar)
{
    // The section handler marks the sheet as having a storage section when the heading is
    // "Storage"; the exposure controls of section 8 then refer to it.
    ASdb.Ausgabe()->SetSection(behaelterSection(ASdb));
    ASdb.Label(ASdb.Phrase(1080));
    ASdb.FeldZeile(ASdb.KundenDaten().LagerBehaelter);
    ASdb.AbstandMm(1);
}

void zusammenlagerungDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    ASdb.Label(ASdb.Phrase(1087));
    ASdb.FeldZeile(daten.LagerZusammen);
    ASdb.Label(ASdb.Phrase(913));
    ASdb.FeldZeile(daten.LagerSonst);
    ASdb.AbstandMm(1);
}

void sonstLagerDrucken(TSdbOutput& ASdb, TSdbPar)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    if (ASdb.FormatIn(kHandhabungEuFormate))
        out.SetSection("7.3 " + ASdb.Phrase(519));
    else if (ASdb.FormatIn("AM"))
        ASdb.Label(ASdb.Phrase(1082));
    else
        out.SetSection(ASdb.Phrase(1082));
    ASdb.FeldZeile(ASdb.KundenDaten().VerwendungBestimmte);
    ASdb.AbstandMm(1);
}

void lgkDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    if (ASdb.FormatIn(kHandhabungEuFormate) && ASdb.EinHauptlandIst("DE") && !ASdb.Magic('L')) {
        ASdb.Label(ASdb.Phrase(1083));
        ASdb.FeldZeile(daten.LagerklasseText.empty()
                           ? daten.LagerKlasse
                           : daten.LagerKlasse + " = " + daten.LagerklasseText);
    }
    ASdb.AbstandMm(1);
}

} // namespace sds
