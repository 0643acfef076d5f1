#include "sds/abschnitt15/EuVorschriften.h"

#include "sds/TSdbOutput.h"
#include "sds/abschnitt15/tests/Abschnitt15Texte.h"
#include "sds/tests/SdbBlatt.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sds {
namespace {

using test::SdbBlatt;
using ::testing::Contains;
using ::testing::Not;

constexpr const char* kFolgezeile = "line of the next paragraph";

// A format that prints the kind after each EU paragraph as one unlabelled field line, as the
// small-package block and the customs tariff line begin.
class FolgezeilenBlatt : public TSdbOutput {
public:
    using TSdbOutput::TSdbOutput;
    void LandParagraphDrucken(layout::IOutput&, core::TParagraph& p) override
    {
        const TSdbPar kind = SdbPars().at(static_cast<std::size_t>(p));
        if (kind != TSdbPar::spVorschrEuKennzKleinmenge && kind != TSdbPar::spZoll) {
            p = core::kKeinParagraph;
            return;
        }
        FeldZeile(kFolgezeile);
        ++p;
    }
};

struct LabelFall {
    const char* name;
    std::vector<std::string> laender;
};

TEST_F(SdbBlatt, LabelsOfEmptyEuTextsDoNotCarryOverToTheNextParagraph)
{
    for (const LabelFall& fall :
         {LabelFall{"EU own country", {"EU"}}, LabelFall{"EU further country", {"DE", "EU"}}}) {
        SCOPED_TRACE(fall.name);
        kapitel.clear();
        auto daten = std::make_shared<productdata::TKundenDatensatz>(*u.laden("NC-1001", "en-GB"));
        productdata::TKundenStammdaten& d = daten->KundenDaten();
        d.SdbTyp = '2';
        d.IsoLaender = fall.laender;
        d.IsoLaenderKurz = {fall.laender.front()};
        d.Voc.clear();
        d.EuVerwendungsbeschr.clear();
        d.EuVorschriften.clear();
        FolgezeilenBlatt blatt(&u.e.settings, SdbClass::TSdbEu2020Output);
        const auto zeilen = drucke(blatt, daten);
        ASSERT_EQ(kapitel.size(), 16u);
        const auto texte = test::texteZwischen(zeilen, kapitel[14], kapitel[15]);

        EXPECT_THAT(texte, Contains(kFolgezeile));
        EXPECT_THAT(texte, Not(Contains("Restrictions on use:")));
        EXPECT_THAT(texte,
                    Not(Contains("Further regulations, limitations and legal requirements:")));
    }
}

} // namespace
} // namespace sds
