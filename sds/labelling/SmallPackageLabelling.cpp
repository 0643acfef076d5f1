#include "sds/labelling/LabellingParagraphs.h"

#include "layout/IOutput.h"
#include "sds/TSdbOutput.h"
#include "sds/labelling/internal/BoldCaption.h"

#include <optional>
#include <string>
#include <string_view>

namespace sds::labelling {
namespace {

constexpr int kNotApplicable = 521;

// Which small-package labelling a sheet prints: the marking flag that selects its elements
// and the signal word that goes with it.
struct SmallPackageAudience {
    std::string_view mark;
    const std::string* signalWord;
};

// A product for commercial users ("J") prints the commercial labelling when it differs from
// section 2, and the consumer labelling when only that differs: the consumer elements are the
// ones that then deviate, and printing them under the commercial flags would show the
// section 2 elements as if they were the reduced ones. Any other product is sold to consumers
// and prints the consumer labelling only.
std::optional<SmallPackageAudience> smallPackageAudience(const TSdbOutput& ASdb)
{
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    const SmallPackageAudience commercial{"KennzEuEtikKleinGew", &daten.GhsSignalwortKleinmGew};
    const SmallPackageAudience consumer{"KennzEuEtikKleinVerbr", &daten.GhsSignalwortKleinmVerbr};
    if (daten.ProduktGewerblich == 'J' && ASdb.Switches().KennzEntfallGew)
        return commercial;
    if (ASdb.Switches().KennzEntfallGewVerbr)
        return consumer;
    return std::nullopt;
}

void printPictograms(TSdbOutput& ASdb, std::string_view AMark)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    if (ASdb.Optionen().AllTitles == 1)
        out.TextLeft(tabs.tabLinks, ASdb.Phrase(569), out.FontFeld());
    if (ASdb.GhsSymboleDrucken({}, tabs.tab50, ASdb.Optionen().SymbolScaleSDS, AMark) < 1)
        ASdb.FeldZeile(ASdb.Phrase(kNotApplicable));
}

void printSignalWord(TSdbOutput& ASdb, const std::string& ASignalWord)
{
    ASdb.Label(ASdb.Phrase(1193) + ":");
    if (ASignalWord.empty())
        return;
    ASdb.FeldZeile(ASignalWord, {.inhaltFont = ASdb.Ausgabe()->FontInhaltFett()});
    ASdb.RunterMm(1);
}

// The statements of the list that carry the mark, with their codes; "not applicable" under
// the caption when none does.
void printStatements(TSdbOutput& ASdb, int ACaption, int ADivisor, std::string_view AMark,
                     const std::vector<productdata::TKundenKennzeichnung>& AStatements)
{
    const std::string caption = ASdb.Phrase(ACaption) + ":";
    if (ASdb.KennzeichnungenDrucken(caption, "%s", 0, false, ADivisor, true, AMark, AStatements))
        return;
    ASdb.Label(caption);
    ASdb.FeldZeile(ASdb.Phrase(kNotApplicable));
}

} // namespace

void printSmallPackageLabelling(TSdbOutput& ASdb, TSdbPar)
{
    if (!ASdb.Optionen().LabelSmallPack || !ASdb.Switches().hatEK)
        return;
    const std::optional<SmallPackageAudience> audience = smallPackageAudience(ASdb);
    if (!audience)
        return;
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    printBoldCaption(ASdb, 713);
    printPictograms(ASdb, audience->mark);
    printSignalWord(ASdb, *audience->signalWord);
    // The same group divisors as the label elements of section 2, so the statements of one
    // group stand together here as there.
    printStatements(ASdb, 565, 100000, audience->mark, daten.GhsHSaetze);
    printStatements(ASdb, 1190, 1000, audience->mark, daten.GhsPSaetze);
}

} // namespace sds::labelling
