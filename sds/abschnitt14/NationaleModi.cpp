#include "sds/abschnitt14/NationaleModi.h"

#include "layout/IOutput.h"
#include "sds/SdbPhrases.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt14/ModusZeilen.h"
#include "sds/abschnitt14/TransportRegeln.h"

#include <string>

namespace sds {
namespace {

using transport::ModusZeile;
using transport::Wortlaut;
using Daten = productdata::TKundenStammdaten;


std::string mitNebengefahr(const std::string& AKlasse, const std::string& ANebengefahr)
{
    return ANebengefahr.empty() ? AKlasse : AKlasse + ", " + ANebengefahr;
}

bool auGateOpen(TSdbOutput& ASdb)
{
    return transport::auGate(ASdb);
}

bool auGateClosed(TSdbOutput& ASdb)
{
    return !transport::auGate(ASdb);
}

bool auIdentification(TSdbOutput& ASdb)
{
    return transport::outsideEu(ASdb) && !transport::auGate(ASdb);
}

std::string auKlasse(TSdbOutput& ASdb)
{
    const Daten& d = ASdb.KundenDaten();
    return mitNebengefahr(d.TransAuDivision, d.TransAuSubrisk);
}

// clang-format off
constexpr ModusZeile kAdg[] = {
    {.label = {.a = 968, .nach = ": "}, .feld = &Daten::TransAuUnNummer, .bedingung = auIdentification},
    {.label = {.a = 943}, .feld = &Daten::TransAuBezeichnung, .bedingung = auIdentification},
    {.label = {.a = 715, .nach = ":"}, .wert = auKlasse, .bedingung = auIdentification, .parameter = true},
    {.label = {.a = 1282, .nach = ":"}, .feld = &Daten::TransAuPg, .bedingung = auIdentification},
    {.label = {.a = 1197, .nach = ":"}, .feld = &Daten::TransAuSpecialProv, .lang = true},
    {.label = {.a = 433, .nach = ":"}, .feld = &Daten::TransAuLq, .lang = true},
    {.label = {.a = 691, .nach = ":"}, .feld = &Daten::TransAuEq, .lang = true},
    {.label = {.a = 348, .mitte = " - ", .b = 349, .nach = ":"}, .feld = &Daten::TransAuVerpAnweisung, .bedingung = auGateOpen, .lang = true},
    {.label = {.a = 348, .mitte = " - ", .b = 351, .nach = ":"}, .feld = &Daten::TransAuVerpVorschr, .bedingung = auGateOpen, .lang = true},
    {.label = {.a = 347, .mitte = " - ", .b = 349, .nach = ":"}, .feld = &Daten::TransAuGrossAnweisung, .bedingung = auGateOpen, .lang = true},
    {.label = {.a = 347, .mitte = " - ", .b = 351, .nach = ":"}, .feld = &Daten::TransAuGrossVorschr, .bedingung = auGateOpen, .lang = true},
    {.label = {.a = 346, .mitte = " - ", .b = 349, .nach = ":"}, .feld = &Daten::TransAuIbcAnweisung, .bedingung = auGateOpen, .lang = true},
    {.label = {.a = 346, .mitte = " - ", .b = 351, .nach = ":"}, .feld = &Daten::TransAuIbcVorschr, .bedingung = auGateOpen, .lang = true},
    {.label = {.a = 350, .mitte = " - ", .b = 388, .nach = ":"}, .feld = &Daten::TransAuTankAnweisung, .bedingung = auGateOpen, .lang = true},
    {.label = {.a = 350, .mitte = " - ", .b = 1197, .nach = ":"}, .feld = &Daten::TransAuTankVorschr, .bedingung = auGateOpen, .lang = true},
    {.label = {.a = 345, .mitte = " - ", .b = 388, .nach = ":"}, .feld = &Daten::TransAuBulkAnweisung, .bedingung = auGateOpen, .lang = true},
    {.label = {.a = 922, .mitte = " - ", .b = 388, .nach = ":"}, .feld = &Daten::TransAuVerpAnweisung, .bedingung = auGateClosed, .lang = true},
    {.label = {.a = 922, .mitte = " - ", .b = 1197, .nach = ":"}, .feld = &Daten::TransAuVerpVorschr, .bedingung = auGateClosed, .lang = true},
    {.label = {.a = 448, .mitte = " - ", .b = 388, .nach = ":"}, .feld = &Daten::TransAuTankAnweisung, .bedingung = auGateClosed, .lang = true},
    {.label = {.a = 448, .mitte = " - ", .b = 1197, .nach = ":"}, .feld = &Daten::TransAuTankVorschr, .bedingung = auGateClosed, .lang = true},
    {.label = {.a = 942}, .feld = &Daten::TransAuSonst, .lang = true},
};

constexpr ModusZeile kAntt[] = {
    {.label = {.a = 948, .nach = ":"}, .feld = &Daten::LandWarntafel},
    {.label = {.a = 1197, .nach = ":"}, .feld = &Daten::LandVorschr},
    {.label = {.a = 957, .nach = ":"}, .feld = &Daten::LandKategorieMenge},
    {.label = {.a = 958, .nach = ":"}, .feld = &Daten::LandBegrenzteMengen},
    {.label = {.a = 971, .mitte = " - ", .b = 349, .nach = ":"}, .feld = &Daten::LandVerpAnweisung},
    {.label = {.a = 971, .mitte = " - ", .b = 1197, .nach = ":"}, .feld = &Daten::LandVerpVorschr},
    {.label = {.a = 350, .mitte = " - ", .b = 388, .nach = ":"}, .feld = &Daten::LandBulkAnweisung},
    {.label = {.a = 350, .mitte = " - ", .b = 1197, .nach = ":"}, .feld = &Daten::LandBulkVorschr},
    {.label = {.a = 942}, .feld = &Daten::LandSonst},
};
// clang-format on

std::string chileUnNummer(TSdbOutput& ASdb)
{
    return ASdb.UnNummerAnpassen(ASdb.KundenDaten().TransClUnNummer, "CL");
}

// Chile writes a missing subsidiary risk as "-"; without a class there is no class line.
std::string chileKlasse(TSdbOutput& ASdb)
{
    const Daten& d = ASdb.KundenDaten();
    if (d.TransClKlasse.empty() && d.TransClSubrisk.empty())
        return {};
    return d.TransClKlasse + " / " + (d.TransClSubrisk.empty() ? "-" : d.TransClSubrisk);
}

// clang-format off
constexpr ModusZeile kChile[] = {
    {.label = {.a = 968, .nach = ": "}, .wert = chileUnNummer},
    {.label = {.a = 962}, .feld = &Daten::TransClBezeichnung},
    {.label = {.a = 715, .nach = ":"}, .wert = chileKlasse, .parameter = true},
    {.label = {.a = 963}, .feld = &Daten::TransClPg},
    {.label = {.a = 1197, .nach = ":"}, .feld = &Daten::TransClSpecialProv},
    {.label = {.vor = "N° de guia GRE:"}, .feld = &Daten::TransClGreNummer},
    {.label = {.a = 444, .nach = ":"}, .feld = &Daten::TransClSonst},
};
// clang-format on

bool notAmerican2024(TSdbOutput& ASdb)
{
    return !ASdb.FormatIn("a");
}

bool american2024WithoutId(TSdbOutput& ASdb)
{
    return ASdb.FormatIn("a") && ASdb.KundenDaten().DotId.empty();
}

// clang-format off
constexpr ModusZeile kDotKopf[] = {
    {.label = {.a = 492, .nach = ":"}, .feld = &Daten::DotId, .bedingung = notAmerican2024},
};
constexpr ModusZeile kDotRest[] = {
    {.label = {.a = 493, .nach = ":"}, .wert = transport::dotDivision, .bedingung = notAmerican2024},
    {.label = {.a = 963}, .feld = &Daten::DotPg, .bedingung = notAmerican2024},
    {.label = {.a = 962}, .feld = &Daten::DotBezeichnung, .bedingung = american2024WithoutId},
    {.label = {.a = 536, .nach = ":"}, .feld = &Daten::DotLabel, .lang = true},
    {.label = {.a = 1216, .nach = ":"}, .feld = &Daten::DotSymbols, .lang = true},
    {.label = {.a = 1197, .nach = ":"}, .feld = &Daten::DotSpecialProv, .lang = true},
    {.label = {.a = 495, .nach = ":"}, .feld = &Daten::DotPackageExceptions, .lang = true},
    {.label = {.a = 496, .nach = ":"}, .feld = &Daten::DotPackageNonbulk, .lang = true},
    {.label = {.a = 494, .nach = ":"}, .feld = &Daten::DotPackageBulk, .lang = true},
    {.label = {.a = 498, .nach = ":"}, .feld = &Daten::DotLqPassengerRail, .lang = true},
    {.label = {.a = 497, .nach = ":"}, .feld = &Daten::DotLqCargo, .lang = true},
    {.label = {.a = 499, .nach = ":"}, .feld = &Daten::DotVesselLoc, .lang = true},
    {.label = {.a = 500, .nach = ":"}, .feld = &Daten::DotVesselOther, .lang = true},
};

constexpr ModusZeile kChina[] = {
    {.label = {.a = 968, .nach = ": "}, .feld = &Daten::TransCn2UnNummer},
    {.label = {.a = 943}, .feld = &Daten::TransCn2Bezeichnung},
    {.label = {.a = 937, .nach = ":"}, .feld = &Daten::TransCn2Klasse, .parameter = true},
    {.label = {.a = 938, .nach = ":"}, .feld = &Daten::TransCn2Gefahrzettel},
    {.label = {.a = 963}, .feld = &Daten::TransCn2Pg},
    {.label = {.a = 954}, .feld = &Daten::TransCn2Code, .lang = true},
    {.label = {.a = 1197, .nach = ":"}, .feld = &Daten::TransCn2Vorschr, .lang = true},
    {.label = {.a = 433, .nach = ":"}, .feld = &Daten::TransCn2Lq, .lang = true},
    {.label = {.a = 691, .nach = ":"}, .feld = &Daten::TransCn2Eq, .lang = true},
    {.label = {.a = 939, .nach = ":"}, .feld = &Daten::TransCn2VerpAnweisung, .lang = true},
    {.label = {.a = 940, .nach = ":"}, .feld = &Daten::TransCn2VerpVorschr, .lang = true},
    {.label = {.a = 941, .nach = ":"}, .feld = &Daten::TransCn2ZusammenpVorschr, .lang = true},
    {.label = {.a = 928, .nach = ":"}, .feld = &Daten::TransCn2BulkAnweisung, .lang = true},
    {.label = {.a = 929, .nach = ":"}, .feld = &Daten::TransCn2BulkVorschr, .lang = true},
    {.label = {.a = 1223, .nach = ":"}, .feld = &Daten::TransCn2TankCodierung, .lang = true},
    {.label = {.a = 930, .nach = ":"}, .feld = &Daten::TransCn2TankVorschr, .lang = true},
    {.label = {.a = 931, .nach = ":"}, .feld = &Daten::TransCn2TankFahrzeug, .lang = true},
    {.label = {.a = 932, .nach = ":"}, .feld = &Daten::TransCn2Kategorie, .lang = true},
    {.label = {.a = 1239}, .feld = &Daten::TransCn2Tunnelbeschr, .lang = true},
    {.label = {.a = 933, .nach = ":"}, .feld = &Daten::TransCn2VorschrVersand, .lang = true},
    {.label = {.a = 934, .nach = ":"}, .feld = &Daten::TransCn2VorschrSchuettung, .lang = true},
    {.label = {.a = 935, .nach = ":"}, .feld = &Daten::TransCn2VorschrLaden, .lang = true},
    {.label = {.a = 936, .nach = ":"}, .feld = &Daten::TransCn2VorschrBetrieb, .lang = true},
    {.label = {.a = 948, .nach = ":"}, .feld = &Daten::TransCn2Gefahrnummer, .lang = true},
    {.label = {.a = 973}, .feld = &Daten::TransCn2Warntafel, .lang = true},
    {.label = {.a = 942}, .feld = &Daten::TransCn2Sonst},
};

bool tdgWithoutId(TSdbOutput& ASdb)
{
    return ASdb.KundenDaten().TdgId.empty();
}

constexpr ModusZeile kTdgC[] = {
    {.label = {.vor = "Shipping name:"}, .feld = &Daten::TdgBezeichnung, .bedingung = tdgWithoutId},
    {.label = {.a = 1197, .nach = ":"}, .feld = &Daten::TdgSpecialProv},
    {.label = {.a = 539, .nach = ":"}, .feld = &Daten::TdgExplosiveLQ},
    {.label = {.a = 691, .nach = ":"}, .feld = &Daten::TdgEq},
    {.label = {.a = 523, .nach = ":"}, .feld = &Daten::TdgErap},
    {.label = {.a = 818, .nach = ":"}, .feld = &Daten::TdgPassengerShip},
    {.label = {.a = 817, .nach = ":"}, .feld = &Daten::TdgPassengerRoad},
    {.label = {.a = 960, .nach = ":"}, .feld = &Daten::TdgMarpol},
};

constexpr ModusZeile kTdgL[] = {
    {.label = {.vor = "UN Number:"}, .feld = &Daten::TdgId},
    {.label = {.vor = "Shipping name:"}, .feld = &Daten::TdgBezeichnung},
    {.label = {.a = 967, .nach = ":"}, .feld = &Daten::TdgClassSubrisk, .parameter = true},
    {.label = {.vor = "Packing group:"}, .feld = &Daten::TdgPg},
    {.label = {.vor = "Special provisions:"}, .feld = &Daten::TdgSpecialProv, .lang = true},
    {.label = {.vor = "Explosive limit and limited quantity index:"}, .feld = &Daten::TdgExplosiveLQ, .lang = true},
    {.label = {.vor = "ERAP index:"}, .feld = &Daten::TdgErap, .lang = true},
    {.label = {.vor = "Passenger carrying ship index:"}, .feld = &Daten::TdgPassengerShip, .lang = true},
    {.label = {.vor = "Passenger carrying road or rail index:"}, .feld = &Daten::TdgPassengerRoad, .lang = true},
    {.label = {.vor = "Marine pollutant:"}, .feld = &Daten::TdgMarpol, .lang = true},
};
// clang-format on

std::string mexikoUnNummer(TSdbOutput& ASdb)
{
    return ASdb.UnNummerAnpassen(ASdb.KundenDaten().TransMxUnNummer, "MX");
}

std::string mexikoKlasse(TSdbOutput& ASdb)
{
    const Daten& d = ASdb.KundenDaten();
    return mitNebengefahr(d.TransMxKlasse, d.TransMxSubrisk);
}

// The Mexican list gives limited quantities in its column 7a and excepted quantities in 7b.
// clang-format off
constexpr ModusZeile kMexiko[] = {
    {.label = {.a = 968, .nach = ": "}, .wert = mexikoUnNummer, .bedingung = transport::outsideEu},
    {.label = {.a = 943}, .feld = &Daten::TransMxBezeichnung, .bedingung = transport::outsideEu},
    {.label = {.a = 715, .nach = ":"}, .wert = mexikoKlasse, .bedingung = transport::outsideEu, .parameter = true},
    {.label = {.a = 1282, .nach = ":"}, .feld = &Daten::TransMxPg, .bedingung = transport::outsideEu},
    {.label = {.a = 1197, .nach = ":"}, .feld = &Daten::TransMxSpecialProv, .lang = true},
    {.label = {.a = 433, .nach = " (7a):"}, .feld = &Daten::TransMxLq, .lang = true},
    {.label = {.a = 691, .nach = " (7b):"}, .feld = &Daten::TransMxEq, .lang = true},
    {.label = {.vor = "IBC - ", .a = 388, .nach = ":"}, .feld = &Daten::TransMxBulkAnweisung, .lang = true},
    {.label = {.vor = "IBC - ", .a = 1197, .nach = ":"}, .feld = &Daten::TransMxBulkVorschr, .lang = true},
    {.label = {.a = 1222, .mitte = " - ", .b = 388, .nach = ":"}, .feld = &Daten::TransMxTankAnweisung, .lang = true},
    {.label = {.a = 1222, .mitte = " - ", .b = 1197, .nach = ":"}, .feld = &Daten::TransMxTankVorschr, .lang = true},
    {.label = {.a = 942}, .feld = &Daten::TransMxSonst},
};
// clang-format on

void subSection(TSdbOutput& ASdb, const Wortlaut& AWortlaut)
{
    ASdb.Ausgabe()->SetSubSection(transport::text(ASdb, AWortlaut));
}

int tabRechts(TSdbOutput& ASdb)
{
    return ASdb.Ausgabe()->Tabs().tabRechts;
}

bool symbolsInModes(const TSdbOutput& ASdb)
{
    return transport::symbolMode(ASdb) == 2;
}

void remarks(TSdbOutput& ASdb, const std::string& AText, int ARechts)
{
    ASdb.Label(ASdb.Phrase(942));
    transport::fieldLine(ASdb, AText, ASdb.Ausgabe()->Tabs().tab70, ARechts);
}

bool dotGate(TSdbOutput& ASdb)
{
    if (transport::listed(ASdb, "US"))
        return true;
    if (transport::firstShort(ASdb, "CN") && !transport::cnGate(ASdb))
        return true;
    for (const char* land : {"AR", "JP", "BR", "KR"}) {
        if (transport::firstShort(ASdb, land))
            return true;
    }
    return false;
}

} // namespace

void adgDrucken(TSdbOutput& ASdb, TSdbPar)
{
    if (!transport::listed(ASdb, "AU"))
        return;
    layout::IOutput& out = *ASdb.Ausgabe();
    const Daten& d = ASdb.KundenDaten();
    const bool gateOffen = transport::auGate(ASdb);
    if (gateOffen) {
        subSection(ASdb, {.a = 441});
        out.Ueberschrift();
    }
    subSection(ASdb, {.a = 956, .nach = " (ADG)"});
    int x = tabRechts(ASdb);
    const int unten = transport::labelColumn(ASdb, d.TransAuSymbole, symbolsInModes(ASdb), x);
    if (gateOffen && transport::outsideEu(ASdb) && d.TransAuUnNummer.empty() &&
        d.TransportSonst.empty()) {
        ASdb.Label({});
        transport::fieldLine(ASdb, ASdb.Phrase(kNichtAnwendbar), out.Tabs().tab70, x);
    }
    transport::zeilenDrucken(ASdb, kAdg, x, transport::longBlock(ASdb));
    transport::belowColumn(ASdb, unten);
    ASdb.AbstandFeld();
}

void anttDrucken(TSdbOutput& ASdb, TSdbPar)
{
    if (!ASdb.FormatIn("B"))
        return;
    const Daten& d = ASdb.KundenDaten();
    int x = tabRechts(ASdb);
    const int unten = transport::labelColumn(ASdb, d.LandSymbole, symbolsInModes(ASdb), x);
    subSection(ASdb, {.a = 956, .nach = " (ANTT)"});
    transport::zeilenDrucken(ASdb, kAntt, x, true);
    transport::belowColumn(ASdb, unten);
    ASdb.AbstandFeld();
}

void chileDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const Daten& d = ASdb.KundenDaten();
    transport::openChapter(ASdb, 969);
    subSection(ASdb, {.a = 956, .nach = " (NCh2190)"});
    int x = tabRechts(ASdb);
    const int unten = transport::labelColumn(ASdb, d.TransClSymbole, symbolsInModes(ASdb), x);
    transport::zeilenDrucken(ASdb, kChile, x, true);
    transport::belowColumn(ASdb, unten);
    ASdb.AbstandFeld();
}

void dotDrucken(TSdbOutput& ASdb, TSdbPar)
{
    if (!dotGate(ASdb)) {
        ASdb.AbstandFeld();
        return;
    }
    const Daten& d = ASdb.KundenDaten();
    const layout::TabPositionen& tabs = ASdb.Ausgabe()->Tabs();
    int x = tabs.tabRechts;
    int unten = 0;
    if (!d.TransportMassnahmenDot.empty()) {
        subSection(ASdb, {.a = 946});
        transport::printTable(ASdb, d.TransportMassnahmenDot,
                              ASdb.Tabellen().TranspMassnahmenDotTabelle);
    } else if (!d.DotBezeichnung.empty()) {
        const bool zeichnen = ASdb.FormatIn("AMe") || symbolsInModes(ASdb);
        unten = transport::labelColumn(ASdb, d.DotSymbole, zeichnen, x);
        subSection(ASdb, {.a = 946});
        transport::zeilenDrucken(ASdb, kDotKopf, x, true);
        if (notAmerican2024(ASdb)) {
            // A sheet for Japan ends the shipping name short of the paragraph's right edge.
            const int rechts = transport::firstShort(ASdb, "JP") ? x - tabs.tab30 : x;
            ASdb.Label(ASdb.Phrase(962));
            transport::fieldLine(ASdb, d.DotBezeichnung, tabs.tab70,
                                 rechts > tabs.tab70 ? rechts : x);
        }
        transport::zeilenDrucken(ASdb, kDotRest, x,
                                 transport::longBlock(ASdb) || ASdb.FormatIn("a"));
    }
    remarks(ASdb, d.DotSonst, x);
    transport::belowColumn(ASdb, unten);
    ASdb.AbstandFeld();
}

void chinaDrucken(TSdbOutput& ASdb, TSdbPar)
{
    if (!transport::cnGate(ASdb)) {
        ASdb.AbstandFeld();
        return;
    }
    const Daten& d = ASdb.KundenDaten();
    subSection(ASdb, {.a = 956, .nach = " (JT/T 617)"});
    int x = tabRechts(ASdb);
    const int unten = transport::labelColumn(ASdb, d.TransCn2Symbole, symbolsInModes(ASdb), x);
    transport::zeilenDrucken(ASdb, kChina, x, transport::longBlock(ASdb));
    transport::belowColumn(ASdb, unten);
    ASdb.AbstandFeld();
}

void tdgDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const bool varianteC = ASdb.FormatIn("C");
    if (!varianteC && !transport::listed(ASdb, "CA")) {
        ASdb.AbstandFeld();
        return;
    }
    const Daten& d = ASdb.KundenDaten();
    int x = tabRechts(ASdb);
    int unten = 0;
    if (!d.TransportMassnahmenTdg.empty()) {
        subSection(ASdb, {.a = 966});
        transport::printTable(ASdb, d.TransportMassnahmenTdg,
                              ASdb.Tabellen().TranspMassnahmenTdgTabelle);
    } else if (!d.TdgBezeichnung.empty()) {
        unten = transport::labelColumn(ASdb, d.TdgSymbole, symbolsInModes(ASdb), x);
        subSection(ASdb, {.a = 966});
        if (varianteC)
            transport::zeilenDrucken(ASdb, kTdgC, x, true);
        else
            transport::zeilenDrucken(ASdb, kTdgL, x, transport::longBlock(ASdb));
    }
    remarks(ASdb, d.TdgSonst, x);
    transport::belowColumn(ASdb, unten);
    ASdb.AbstandFeld();
}

void mexikoDrucken(TSdbOutput& ASdb, TSdbPar)
{
    if (!transport::listed(ASdb, "MX"))
        return;
    layout::IOutput& out = *ASdb.Ausgabe();
    const Daten& d = ASdb.KundenDaten();
    subSection(ASdb, {.a = 956, .nach = " (NOM-002-SCT)"});
    if (!d.TransportMassnahmenAdr.empty()) {
        out.Ueberschrift();
        ASdb.AbstandFeld();
        return;
    }
    int x = tabRechts(ASdb);
    const int unten = transport::labelColumn(ASdb, d.TransMxSymbole, symbolsInModes(ASdb), x);
    transport::zeilenDrucken(ASdb, kMexiko, x, transport::longBlock(ASdb));
    transport::belowColumn(ASdb, unten);
    ASdb.AbstandFeld();
}

} // namespace sds
