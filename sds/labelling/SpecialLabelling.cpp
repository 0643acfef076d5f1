#include "sds/labelling/LabellingParagraphs.h"

#include "sds/TSdbOutput.h"
#include "sds/labelling/internal/BoldCaption.h"

#include <algorithm>
#include <string>

namespace sds::labelling {
namespace {

// The formats whose special labelling prints the record's texts for labelling.
constexpr std::string_view kFormatsWithLabelTexts = "0235Ugrtu";

bool hasLabelText(const productdata::TKundenStammdaten& ADaten)
{
    return !ADaten.EtikettGefahrbestimmend.empty() || !ADaten.EtikettBiozid.empty() ||
           !ADaten.EtikettDetergenz.empty() || !ADaten.EtikettText.empty();
}

// "Text for labelling:" with the first of the four texts that is filled; the others follow
// without a title. When all are empty the title stays pending for whatever comes next.
void printLabelTexts(TSdbOutput& ASdb)
{
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    ASdb.Label(ASdb.Phrase(997) + ":");
    for (const std::string* text : {&daten.EtikettGefahrbestimmend, &daten.EtikettBiozid,
                                    &daten.EtikettDetergenz, &daten.EtikettText})
        ASdb.FeldZeile(*text);
}

// A hazard statement of the product itself (not only of a raw material) that asks for
// special labelling.
bool hasOwnSpecialStatement(const productdata::TKundenStammdaten& ADaten)
{
    return std::any_of(ADaten.GhsHSaetze.begin(), ADaten.GhsHSaetze.end(),
                       [](const productdata::TKundenKennzeichnung& satz) {
                           return !satz.AusRohstoff && satz.EuBesKennzeichnung;
                       });
}

// Cosmetic products are labelled under their own regulation: a flagged hazard statement alone
// does not make a special labelling block for them.
bool specialLabellingDue(const TSdbOutput& ASdb)
{
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    if (!daten.KennzZubereitung.empty())
        return true;
    if (ASdb.FormatIn(kFormatsWithLabelTexts) && hasLabelText(daten))
        return true;
    return daten.ProduktArt != 'k' && hasOwnSpecialStatement(daten);
}

constexpr std::string_view kSpecialStatements = "KennzEuBesKennz";

// Whether the block lists the hazard statements flagged for special labelling.
bool listsSpecialStatements(const TSdbOutput& ASdb)
{
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    return specialLabellingDue(ASdb) && daten.GhsMoeglich && ASdb.Switches().KennzEtikettzusatz &&
           daten.ProduktArt != 'k';
}

} // namespace

bool printedAsSpecialLabelling(const TSdbOutput& ASdb,
                               const productdata::TKundenKennzeichnung& AStatement)
{
    return !AStatement.AusRohstoff &&
           TSdbOutput::EinschraenkungOk(AStatement, kSpecialStatements) &&
           listsSpecialStatements(ASdb);
}

void printSpecialLabelling(TSdbOutput& ASdb, TSdbPar)
{
    if (!specialLabellingDue(ASdb))
        return;
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    printBoldCaption(ASdb, 443);
    if (listsSpecialStatements(ASdb))
        ASdb.KennzeichnungenDrucken({}, "%s", 0, false, 100000, true, kSpecialStatements,
                                    daten.GhsHSaetze);
    if (ASdb.FormatIn(kFormatsWithLabelTexts))
        printLabelTexts(ASdb);
    ASdb.Label(ASdb.Phrase(977) + ":");
    ASdb.FeldZeile(daten.KennzZubereitung);
    // A title without its text ends with the block, as the texts it names are the block's.
    ASdb.Label({});
    ASdb.AbstandFeld();
}

void printGhsSpecialLabelling(TSdbOutput& ASdb, TSdbPar)
{
    if (!ASdb.HauptlandIst("JP") || !hasLabelText(ASdb.KundenDaten()))
        return;
    printBoldCaption(ASdb, 443);
    printLabelTexts(ASdb);
    ASdb.AbstandFeld();
}

} // namespace sds::labelling
