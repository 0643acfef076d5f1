#include "sds/abschnitt15/EuropeRegulations.h"

#include "layout/IOutput.h"
#include "sds/SdbPhrases.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt15/FixedLegalTexts.h"
#include "sds/abschnitt15/NationalerAbsatz.h"

#include <chrono>
#include <string>

namespace sds {
namespace {

using enum TSdbPar;
using K = productdata::TKundenStammdaten;

constexpr PlainCountry kEuropePlainCountries[] = {
    {spVorschrBa, 455, &K::BaVorschriften, true},   {spVorschrBe, 437, &K::BeVorschriften, false},
    {spVorschrBg, 457, &K::BgVorschriften, false},  {spVorschrBy, 436, &K::ByVorschriften, true},
    {spVorschrCz, 1237, &K::CzVorschriften, false}, {spVorschrDk, 481, &K::DkVorschriften, false},
    {spVorschrEe, 534, &K::EeVorschriften, false},  {spVorschrEs, 1200, &K::EsVorschriften, false},
    {spVorschrFi, 555, &K::FiVorschriften, false},  {spVorschrFr, 556, &K::FrVorschriften, false},
    {spVorschrGr, 668, &K::GrVorschriften, false},  {spVorschrHr, 753, &K::HrVorschriften, false},
    {spVorschrIs, 701, &K::IsVorschriften, false},  {spVorschrIt, 703, &K::ItVorschriften, false},
    {spVorschrLv, 762, &K::LvVorschriften, false},  {spVorschrMk, 776, &K::MkVorschriften, true},
    {spVorschrNl, 805, &K::NlVorschriften, false},  {spVorschrNo, 806, &K::NoVorschriften, false},
    {spVorschrPt, 827, &K::PtVorschriften, false},  {spVorschrRo, 859, &K::RoVorschriften, true},
    {spVorschrRs, 1171, &K::RsVorschriften, false}, {spVorschrRu, 860, &K::RuVorschriften, false},
    {spVorschrSe, 865, &K::SeVorschriften, false},  {spVorschrSi, 1196, &K::SiVorschriften, false},
    {spVorschrSk, 1195, &K::SkVorschriften, false}, {spVorschrTr, 1238, &K::TrVorschriften, false},
    {spVorschrUa, 1259, &K::UaVorschriften, true},
};

constexpr int kOesterreich = 815;
constexpr int kSchweiz = 866;
constexpr int kDeutschland = 489;
constexpr int kGrossbritannien = 669;
constexpr int kUngarn = 1271;
constexpr int kLitauen = 764;
constexpr int kPolen = 826;

constexpr int kLagerklasse = 1083;            // "Storage class:"
constexpr int kVbfEinstufung = 990;           // "VbF classification:"
constexpr int kVocVerordnung = 1300;          // the Swiss VOC incentive tax ordinance
constexpr int kAbgabeVorschriften = 342;      // "Rules on dispensing chemicals"
constexpr int kNurGewerblich = 582;           // "For commercial user only."
constexpr int kStoerfallverordnung = 987;     // "Major Accident Ordinance (12. BImSchV):"
constexpr int kTaLuft = 988;                  // "Technical guidance air:"
constexpr int kBeschaeftigung = 976;          // "Information on working limitations:"
constexpr int kHazchem = 1039;                // "Hazchem-Code:"

void printPlainEurope(TSdbOutput& ASdb, TSdbPar AKind)
{
    printPlainCountry(ASdb, kEuropePlainCountries, AKind);
}

// "3 = Flammable liquids", or the class alone when it has no text.
std::string storageClassText(const K& ADaten)
{
    if (ADaten.LagerklasseText.empty())
        return ADaten.LagerKlasse;
    return ADaten.LagerKlasse + " = " + ADaten.LagerklasseText;
}

void printAustria(TSdbOutput& ASdb, TSdbPar)
{
    using namespace std::chrono;
    const K& daten = ASdb.KundenDaten();
    ASdb.Ausgabe()->SetSubSection(vorschriftenUeberschrift(ASdb, kOesterreich));
    if (!ASdb.BearbeitetAb(2020y / September / 1d)) {
        ASdb.FeldZeile(daten.AtVorschriften);
        ASdb.AbstandMm(2);
        return;
    }
    ASdb.Label(ASdb.Phrase(kLagerklasse));
    ASdb.FeldZeile(storageClassText(daten));
    ASdb.RunterMm(1);
    ASdb.Label(ASdb.Phrase(kVbfEinstufung));
    ASdb.FeldZeile(daten.VbfKlasse);
    ASdb.RunterMm(1);
    printFurtherRegulations(ASdb, daten.AtVorschriften);
    ASdb.AbstandMm(2);
}

void printSwitzerland(TSdbOutput& ASdb, TSdbPar)
{
    const K& daten = ASdb.KundenDaten();
    // Chemicals for commercial users only may be dispensed under the Swiss rules on dispensing.
    const bool abgabe = daten.ProduktGewerblich == 'J' && ASdb.Magic('g');
    ASdb.Ausgabe()->SetSubSection(vorschriftenUeberschrift(ASdb, kSchweiz));
    if (daten.ChVoc.empty() && daten.ChVorschriften.empty() && !abgabe) {
        ASdb.FeldZeile(ASdb.Phrase(kKeineDaten));
        ASdb.AbstandMm(2);
        return;
    }
    ASdb.Label(ASdb.Phrase(kVocVerordnung));
    ASdb.FeldZeile(daten.ChVoc);
    printFurtherRegulations(ASdb, daten.ChVorschriften);
    if (abgabe)
        ASdb.FeldZeile(ASdb.Phrase(kAbgabeVorschriften) + ": " + ASdb.Phrase(kNurGewerblich));
    ASdb.AbstandMm(2);
}

// Germany's kinds: only the first opens the heading, the others continue below it.
void printGermany(TSdbOutput& ASdb, TSdbPar AKind)
{
    const K& daten = ASdb.KundenDaten();
    const auto zeile = [&](int ALabel, const std::string& AText) {
        ASdb.Label(ASdb.Phrase(ALabel));
        ASdb.FeldZeile(AText);
        ASdb.AbstandMm(1);
    };
    switch (AKind) {
    case spVorschrDLgk:
        ASdb.Ausgabe()->SetSubSection(vorschriftenUeberschrift(ASdb, kDeutschland));
        zeile(kLagerklasse, storageClassText(daten));
        return;
    case spVorschrDWgk:
        ASdb.WgkZeileDrucken();
        ASdb.AbstandMm(1);
        return;
    case spVorschrDStoerfall:
        zeile(kStoerfallverordnung, daten.Stoerfallverordnung);
        return;
    case spVorschrDTaLuft:
        zeile(kTaLuft, daten.Taluft);
        return;
    case spVorschrDBeschaeftigung:
        zeile(kBeschaeftigung, daten.Beschaeftigungsverbote);
        return;
    case spVorschrDSonstiges:
        printFurtherRegulations(ASdb, daten.DeVorschriften);
        ASdb.AbstandMm(2);
        return;
    default:
        return;
    }
}

void printGreatBritain(TSdbOutput& ASdb, TSdbPar)
{
    const K& daten = ASdb.KundenDaten();
    ASdb.Ausgabe()->SetSubSection(vorschriftenUeberschrift(ASdb, kGrossbritannien));
    ASdb.Label(ASdb.Phrase(kHazchem));
    ASdb.FeldZeile(daten.Hazchem);
    ASdb.Label({});
    ASdb.FeldZeile(daten.GbVorschriften);
    ASdb.AbstandMm(2);
}

// Hungary and Lithuania: the country's legal acts when it is the sheet's first country, then
// the further regulations in any case.
void printWithLegalActs(TSdbOutput& ASdb, int ALandPhrase, std::string_view ALand,
                        FixedLegalText AActs, const std::string& AText)
{
    ASdb.Ausgabe()->SetSubSection(vorschriftenUeberschrift(ASdb, ALandPhrase));
    if (ASdb.HauptlandIst(ALand)) {
        ASdb.Label({});
        printFixedTextBlock(ASdb, fixedLegalText(AActs));
    }
    printFurtherRegulations(ASdb, AText);
    ASdb.AbstandMm(2);
}

void printHungary(TSdbOutput& ASdb, TSdbPar)
{
    printWithLegalActs(ASdb, kUngarn, "HU", FixedLegalText::HungaryActs,
                       ASdb.KundenDaten().HuVorschriften);
}

void printLithuania(TSdbOutput& ASdb, TSdbPar)
{
    printWithLegalActs(ASdb, kLitauen, "LT", FixedLegalText::LithuaniaActs,
                       ASdb.KundenDaten().LtVorschriften);
}

// Poland's legal list is long: its three kinds print it in three blocks, so that it can break
// between pages. Sheets edited before 1 September 2021 print the former list in one block.
// Poland as a further country prints its further regulations under its heading, as Hungary and
// Lithuania do.
void printPoland(TSdbOutput& ASdb, TSdbPar AKind)
{
    using namespace std::chrono;
    const bool erstesLand = ASdb.HauptlandIst("PL");
    const bool aktuell = ASdb.BearbeitetAb(2021y / September / 1d);
    if (AKind == spVorschrPl)
        ASdb.Ausgabe()->SetSubSection(vorschriftenUeberschrift(ASdb, kPolen));
    if (erstesLand) {
        ASdb.Label({});
        if (AKind == spVorschrPl)
            printFixedTextBlock(ASdb, fixedLegalText(aktuell ? FixedLegalText::PolandCurrentPart1
                                                             : FixedLegalText::PolandFormer));
        else if (aktuell)
            printFixedTextBlock(ASdb, fixedLegalText(AKind == spVorschrPl2
                                                         ? FixedLegalText::PolandCurrentPart2
                                                         : FixedLegalText::PolandCurrentPart3));
    }
    if (AKind != spVorschrPl3)
        return;
    printFurtherRegulations(ASdb, ASdb.KundenDaten().PlVorschriften);
    ASdb.AbstandMm(2);
}

constexpr SdbDruckerEintrag kEuropePrinters[] = {
    {spVorschrAt, printAustria},
    {spVorschrBa, printPlainEurope},
    {spVorschrBe, printPlainEurope},
    {spVorschrBg, printPlainEurope},
    {spVorschrBy, printPlainEurope},
    {spVorschrCh, printSwitzerland},
    {spVorschrCz, printPlainEurope},
    {spVorschrDLgk, printGermany},
    {spVorschrDWgk, printGermany},
    {spVorschrDTaLuft, printGermany},
    {spVorschrDStoerfall, printGermany},
    {spVorschrDBeschaeftigung, printGermany},
    {spVorschrDSonstiges, printGermany},
    {spVorschrDk, printPlainEurope},
    {spVorschrEe, printPlainEurope},
    {spVorschrEs, printPlainEurope},
    {spVorschrFi, printPlainEurope},
    {spVorschrFr, printPlainEurope},
    {spVorschrGb, printGreatBritain},
    {spVorschrGr, printPlainEurope},
    {spVorschrHr, printPlainEurope},
    {spVorschrHu, printHungary},
    {spVorschrIs, printPlainEurope},
    {spVorschrIt, printPlainEurope},
    {spVorschrLt, printLithuania},
    {spVorschrLv, printPlainEurope},
    {spVorschrMk, printPlainEurope},
    {spVorschrNl, printPlainEurope},
    {spVorschrNo, printPlainEurope},
    {spVorschrPl, printPoland},
    {spVorschrPl2, printPoland},
    {spVorschrPl3, printPoland},
    {spVorschrPt, printPlainEurope},
    {spVorschrRo, printPlainEurope},
    {spVorschrRs, printPlainEurope},
    {spVorschrRu, printPlainEurope},
    {spVorschrSe, printPlainEurope},
    {spVorschrSi, printPlainEurope},
    {spVorschrSk, printPlainEurope},
    {spVorschrTr, printPlainEurope},
    {spVorschrUa, printPlainEurope},
};

} // namespace

std::span<const SdbDruckerEintrag> europeRegulationPrinters()
{
    return kEuropePrinters;
}

} // namespace sds
