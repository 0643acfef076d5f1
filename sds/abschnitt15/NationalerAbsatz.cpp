#include "sds/abschnitt15/NationalerAbsatz.h"

#include "layout/IOutput.h"
#include "sds/SdbPhrases.h"
#include "sds/TSdbOutput.h"

#include <chrono>

namespace sds {

std::string vorschriftenUeberschrift(const TSdbOutput& ASdb, int ALandPhrase)
{
    return ASdb.Phrase(kNationaleVorschriften) + " - " + ASdb.Phrase(ALandPhrase);
}

void nationalerAbsatzDrucken(TSdbOutput& ASdb, int ALandPhrase, std::string_view AText,
                             bool ATextFaellig)
{
    ASdb.Ausgabe()->SetSubSection(vorschriftenUeberschrift(ASdb, ALandPhrase));
    if (ATextFaellig)
        ASdb.FeldZeile(AText);
    ASdb.AbstandMm(2);
}

bool fromAugust2020(TSdbOutput& ASdb)
{
    using namespace std::chrono;
    return ASdb.BearbeitetAb(2020y / August / 15d);
}

bool printPlainCountry(TSdbOutput& ASdb, std::span<const PlainCountry> ACountries, TSdbPar AKind)
{
    for (const PlainCountry& country : ACountries) {
        if (country.kind != AKind)
            continue;
        const bool due = !country.fromAugust2020 || fromAugust2020(ASdb);
        const std::string& text = ASdb.KundenDaten().*country.text;
        if (!country.headingAlone) {
            nationalerAbsatzDrucken(ASdb, country.phrase, text, due);
            return true;
        }
        ASdb.Ausgabe()->SetSubSection(ASdb.Phrase(country.phrase));
        if (due)
            ASdb.FeldZeile(text);
        ASdb.AbstandMm(2);
        return true;
    }
    return false;
}

void printFixedTextBlock(TSdbOutput& ASdb, std::string_view AText)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    out.SetInput(std::string(AText));
    out.MultilineLeft(tabs.tabLinks, out.FontFeld(), tabs.tab50, out.FontInhalt(), tabs.tabRechts,
                      false);
}

void printFurtherRegulations(TSdbOutput& ASdb, std::string_view AText)
{
    ASdb.Label(ASdb.Phrase(kWeitereVorschriften) + ":");
    ASdb.FeldZeile(AText);
}

} // namespace sds
