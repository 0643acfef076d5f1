// The sample sheets, one of each format, with an item longer than a page in every section that
// takes free text, written as PDF/A and read back: every sentence of every long item the format
// prints is in the file's text, and none of its words lies below the line the page's foot
// begins at. A long item goes on on the next page as any long text of the sheet does.

#include "sds/TSdbOutput.h"
#include "sds/tests/SampleSheetPdf.h"

#include "layout/tests/BlattTestSupport.h"
#include "testsupport/PdfText.h"
#include "testsupport/SheetPdfText.h"
#include "testsupport/TempFolder.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace sds {
namespace {

using K = productdata::TKundenStammdaten;

// One free-text item of each section, the sentences it is given and the word that marks them.
struct LongItem {
    int section;
    std::string K::*field;
    int sentences;
};

// The toxicology item is the one a safety officer met: 160 sentences on inhalation.
const LongItem kLongItems[] = {
    {1, &K::VerwendungIdentifiziert, 70},
    {2, &K::ToxizitaetMenschGhs, 70},
    {3, &K::ZubereitungSonst, 70},
    {4, &K::ErsteHilfeHautkontakt, 70},
    {5, &K::BrandSonst, 70},
    {6, &K::FreisetzungReinigung, 70},
    {7, &K::LagerSonst, 70},
    {8, &K::SchutzHand, 70},
    {9, &K::PhysikChemEigenschaften, 70},
    {10, &K::Stabilitaet, 70},
    {11, &K::ToxizitaetEinatmen, 160},
    {12, &K::OekologieSonst, 70},
    {13, &K::EntsorgungProdukt, 70},
    {14, &K::TransportSonst, 70},
    {15, &K::Stoerfallverordnung, 70},
    {16, &K::Sonstiges, 70},
};

// The word that opens sentence n of the item of a section ("L11n042"); no other text holds it.
std::string marke(int section, int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "L%02dn%03d", section, n);
    return text;
}

std::string langerText(const LongItem& item)
{
    std::string text;
    for (int n = 1; n <= item.sentences; ++n)
        text += marke(item.section, n) + " is one of the sentences of a long item, each with a "
                                         "word of its own so that none can hide. ";
    return text;
}

bool istMarke(const std::string& wort)
{
    static const std::regex muster("L[0-9]{2}n[0-9]{3}");
    return std::regex_search(wort, muster);
}

TEST(LongItemsReadBack, EverySentenceOfALongItemIsInTheSheetAndNoneBelowTheFoot)
{
    layout::test::BlattUmgebung u;
    testsupport::TempFolder folder("taviro-long-items");
    std::set<char> formate;
    std::set<int> gepruefteAbschnitte;
    // One sheet of each format: the formats differ in what they print and where.
    for (const auto& datensatz : test::oneRecordPerFormat(u)) {
        K& k = datensatz->KundenDaten();
        formate.insert(k.SdbTyp);
        SCOPED_TRACE(k.Kennung + " " + k.IsoLocale + " format " + k.SdbTyp);
        for (const LongItem& item : kLongItems)
            k.*item.field = langerText(item);
        double fuss = 0;
        const auto pdf = test::writeRecordPdf(u, datensatz, folder.path(), &fuss);
        ASSERT_TRUE(pdf);
        const std::string text = testsupport::pdfText(*pdf);
        for (const LongItem& item : kLongItems) {
            // A format that does not print the item has none of its sentences.
            if (text.find(marke(item.section, 1)) == std::string::npos)
                continue;
            gepruefteAbschnitte.insert(item.section);
            for (int n = 2; n <= item.sentences; ++n)
                EXPECT_NE(text.find(marke(item.section, n)), std::string::npos)
                    << marke(item.section, n) << " is lost";
        }
        const std::vector<std::string> darunter = testsupport::pdfWordsBelow(*pdf, fuss, istMarke);
        EXPECT_TRUE(darunter.empty()) << darunter.size() << " words, first " << darunter.front();
    }
    EXPECT_GT(formate.size(), 10u);
    EXPECT_EQ(gepruefteAbschnitte.size(), std::size(kLongItems))
        << "each section's long item is printed by some format";
    EXPECT_TRUE(gepruefteAbschnitte.contains(11));
}

} // namespace
} // namespace sds
