#include "sds/abschnitt15/OverseasRegulations.h"

#include "core/CaseInsensitive.h"
#include "layout/IOutput.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt15/FixedLegalTexts.h"
#include "sds/abschnitt15/NationalerAbsatz.h"
#include "sds/abschnitt15/RegulationTables.h"

#include <string>

namespace sds {
namespace {

using enum TSdbPar;
using K = productdata::TKundenStammdaten;

constexpr PlainCountry kOverseasPlainCountries[] = {
    {spVorschrBr, 456, &K::BrVorschriften, false},
    {spVorschrEg, 368, &K::EgVorschriften, true},
    {spVorschrIl, 702, &K::IlVorschriften, true},
    {spVorschrIn, 694, &K::InVorschriften, false},
    {spVorschrMx, 781, &K::MxVorschriften, false},
    {spVorschrMy, 769, &K::MyVorschriften, false},
    {spVorschrPh, 824, &K::PhVorschriften, false},
    {spVorschrSg, 1194, &K::SgVorschriften, true},
    {spVorschrTh, 1228, &K::ThVorschriften, false},
    {spVorschrTw, 1221, &K::TwVorschriften, false},
    {spVorschrVn, 1296, &K::VnVorschriften, true},
    {spVorschrZa, 1214, &K::ZaVorschriften, false},
    // Indonesia's heading is a phrase of its own; Kazakhstan's names no country.
    {spVorschrId, 794, &K::IdVorschriften, true, true},
    {spVorschrKz, 793, &K::KzVorschriften, true, true},
};

constexpr int kArgentinien = 394;
constexpr int kAustralien = 401;
constexpr int kKanada = 458;
constexpr int kNeuseeland = 796;
constexpr int kPhraseChina = 463;
constexpr int kJapan = 705;
constexpr int kKorea = 728;
constexpr int kInternationaleVorschriften = 700; // "International regulations"
constexpr int kChinaEinleitung = 467;
// The Chinese laws, regulations and standards, in the order the list prints them.
constexpr int kChinaVorschriften[] = {475, 474, 473, 477, 470, 466, 464,
                                      465, 476, 468, 471, 478, 472, 469};
constexpr int kPdscl = 819;

void printPlainOverseas(TSdbOutput& ASdb, TSdbPar AKind)
{
    printPlainCountry(ASdb, kOverseasPlainCountries, AKind);
}

void printArgentina(TSdbOutput& ASdb, TSdbPar)
{
    ASdb.Ausgabe()->SetSubSection(vorschriftenUeberschrift(ASdb, kArgentinien));
    printFixedTextBlock(ASdb, fixedLegalText(FixedLegalText::ArgentinaLegalBasis));
    ASdb.Label(ASdb.Phrase(kInternationaleVorschriften));
    printFixedTextBlock(ASdb, fixedLegalText(FixedLegalText::ArgentinaConventions));
    if (fromAugust2020(ASdb))
        printFurtherRegulations(ASdb, ASdb.KundenDaten().ArVorschriften);
    ASdb.AbstandMm(2);
}

void printAustralia(TSdbOutput& ASdb, TSdbPar)
{
    const K& daten = ASdb.KundenDaten();
    layout::IOutput& out = *ASdb.Ausgabe();
    out.SetSubSection(vorschriftenUeberschrift(ASdb, kAustralien));
    ASdb.Label(std::string(kPoisonsStandardLabel));
    ASdb.FeldZeile(daten.AusPoisonS);
    ASdb.Label({});
    ASdb.FeldZeile(daten.AuVorschriften, {.inhaltAb = out.Tabs().tabLinks});
    ASdb.AbstandMm(2);
}

// Canada, Japan and New Zealand: a table in three pieces, or a plain text in the first kind.
void printTableOrText(TSdbOutput& ASdb, RegulationTable ATable, TSdbPar AKind, bool AFirst,
                      const std::string& AText)
{
    if (isRegulationTable(ATable, ASdb.KundenDaten())) {
        printRegulationTablePiece(ASdb, ATable, AKind);
        ASdb.AbstandMm(2);
        return;
    }
    if (!AFirst)
        return;
    ASdb.FeldZeile(AText);
    ASdb.AbstandMm(2);
}

void printCanada(TSdbOutput& ASdb, TSdbPar AKind)
{
    if (AKind == spVorschrCa)
        ASdb.Ausgabe()->SetSubSection(vorschriftenUeberschrift(ASdb, kKanada));
    printTableOrText(ASdb, RegulationTable::ca, AKind, AKind == spVorschrCa,
                     ASdb.KundenDaten().CaVorschriften);
}

void printNewZealand(TSdbOutput& ASdb, TSdbPar AKind)
{
    if (AKind == spVorschrNz)
        ASdb.Ausgabe()->SetSubSection(vorschriftenUeberschrift(ASdb, kNeuseeland));
    printTableOrText(ASdb, RegulationTable::nz, AKind, AKind == spVorschrNz,
                     ASdb.KundenDaten().NzVorschriften);
}

void printChile(TSdbOutput& ASdb, TSdbPar)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    out.SetSubSection(std::string(kChileInternationalHeading));
    printFixedTextBlock(ASdb, fixedLegalText(FixedLegalText::ChileInternational));
    ASdb.RunterMm(2);
    out.SetSubSection(std::string(kChileNationalHeading));
    printFixedTextBlock(ASdb, fixedLegalText(FixedLegalText::ChileNational));
    if (fromAugust2020(ASdb))
        printFurtherRegulations(ASdb, ASdb.KundenDaten().ClVorschriften);
    ASdb.AbstandMm(2);
}

// Whether the product's Chinese text already names one of the regulations of the list.
bool namesChineseRegulation(const TSdbOutput& ASdb, const std::string& AText)
{
    const std::string text = core::foldCase(AText);
    for (const int phrase : kChinaVorschriften) {
        const std::string name = core::foldCase(ASdb.Phrase(phrase));
        if (!name.empty() && text.find(name) != std::string::npos)
            return true;
    }
    return false;
}

void printChina(TSdbOutput& ASdb, TSdbPar)
{
    ASdb.Ausgabe()->SetSubSection(vorschriftenUeberschrift(ASdb, kPhraseChina));
    if (!ASdb.HauptlandIst("CN"))
        return;
    const std::string& text = ASdb.KundenDaten().CnVorschriften;
    if (namesChineseRegulation(ASdb, text)) {
        ASdb.FeldZeile(text);
        ASdb.AbstandMm(2);
        return;
    }
    std::string liste = ASdb.Phrase(kChinaEinleitung);
    for (const int phrase : kChinaVorschriften)
        liste += "\r\n" + ASdb.Phrase(phrase);
    ASdb.Label({});
    printFixedTextBlock(ASdb, liste);
    printFurtherRegulations(ASdb, text);
    ASdb.AbstandMm(2);
}

// The class under the Japanese Poisonous and Deleterious Substances Control Law: large and red
// on a sheet for Japan, in the content font elsewhere.
void printJapanPdscl(TSdbOutput& ASdb, TSdbPar)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    out.SetSubSection(vorschriftenUeberschrift(ASdb, kJapan));
    const std::string klasse = ASdb.JpPdsclText();
    if (klasse.empty())
        return;
    out.TextLeft(tabs.tabLinks, ASdb.Phrase(kPdscl), out.FontFeld());
    if (!ASdb.HauptlandIst("JP")) {
        out.TextLeft(tabs.tab50, klasse, out.FontInhalt());
        out.VerticalSpace(out.InhaltHeight());
        return;
    }
    constexpr platform::Colorref kRot = 0x0000FF;
    constexpr platform::Colorref kSchwarz = 0x000000;
    out.TextFgColor(kRot);
    out.TextLeft(tabs.tab50, klasse, out.FontKapitel());
    out.TextFgColor(kSchwarz);
    out.VerticalSpace(out.KapitelHeight());
}

void printJapan(TSdbOutput& ASdb, TSdbPar AKind)
{
    if (AKind == spVorschrJp)
        ASdb.Label({});
    printTableOrText(ASdb, RegulationTable::jp, AKind, AKind == spVorschrJp,
                     ASdb.KundenDaten().JpVorschriften);
}

// Korea's acts. The Korean format prints these kinds itself; every other format prints them
// here.
void printKorea(TSdbOutput& ASdb, TSdbPar AKind)
{
    struct Act {
        TSdbPar kind;
        int label;
        std::string K::*text;
        double gapMm;
    };
    static constexpr Act kActs[] = {
        {spVorschrKoISHL, 731, &K::KoISHL, 1},  {spVorschrKoTCCA, 751, &K::KoTCCA, 2},
        {spVorschrKoDGSCL, 729, &K::KoDGSCL, 2}, {spVorschrKoWCA, 752, &K::KoWCA, 2},
        {spVorschrKo, 730, &K::KrVorschriften, 2},
    };
    if (AKind == spVorschrKoISHL)
        ASdb.Ausgabe()->SetSubSection(vorschriftenUeberschrift(ASdb, kKorea));
    for (const Act& act : kActs) {
        if (act.kind != AKind)
            continue;
        ASdb.Label(ASdb.Phrase(act.label));
        ASdb.FeldZeile(ASdb.KundenDaten().*act.text);
        ASdb.AbstandMm(act.gapMm);
    }
}

constexpr SdbDruckerEintrag kOverseasPrinters[] = {
    {spVorschrAr, printArgentina},        {spVorschrAu, printAustralia},
    {spVorschrBr, printPlainOverseas},    {spVorschrCa, printCanada},
    {spVorschrCa2, printCanada},          {spVorschrCa3, printCanada},
    {spVorschrCl, printChile},            {spVorschrCn, printChina},
    {spVorschrEg, printPlainOverseas},    {spVorschrId, printPlainOverseas},
    {spVorschrIl, printPlainOverseas},    {spVorschrIn, printPlainOverseas},
    {spVorschrJpPdscl, printJapanPdscl},  {spVorschrJp, printJapan},
    {spVorschrJp2, printJapan},           {spVorschrJp3, printJapan},
    {spVorschrKoISHL, printKorea},        {spVorschrKoTCCA, printKorea},
    {spVorschrKoDGSCL, printKorea},       {spVorschrKoWCA, printKorea},
    {spVorschrKo, printKorea},            {spVorschrKz, printPlainOverseas},
    {spVorschrMx, printPlainOverseas},    {spVorschrMy, printPlainOverseas},
    {spVorschrNz, printNewZealand},       {spVorschrNz2, printNewZealand},
    {spVorschrNz3, printNewZealand},      {spVorschrPh, printPlainOverseas},
    {spVorschrSg, printPlainOverseas},    {spVorschrTh, printPlainOverseas},
    {spVorschrTw, printPlainOverseas},    {spVorschrVn, printPlainOverseas},
    {spVorschrZa, printPlainOverseas},
};

} // namespace

std::span<const SdbDruckerEintrag> overseasRegulationPrinters()
{
    return kOverseasPrinters;
}

} // namespace sds
