#include "sds/abschnitt15/NationalerAbsatz.h"

#include "sds/TSdbOutput.h"
#include "sds/abschnitt15/tests/Abschnitt15Texte.h"
#include "sds/tests/SdbBlatt.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace sds {
namespace {

using test::SdbBlatt;
using ::testing::Contains;
using ::testing::Not;

constexpr int kOesterreich = 815; // "Austria"

// A format whose Austrian paragraph has the plain national shape.
class OesterreichBlatt : public TSdbOutput {
public:
    using TSdbOutput::TSdbOutput;
    void LandParagraphDrucken(layout::IOutput&, core::TParagraph& p) override
    {
        if (SdbPars().at(static_cast<std::size_t>(p)) != TSdbPar::spVorschrAt) {
            p = core::kKeinParagraph;
            return;
        }
        nationalerAbsatzDrucken(*this, kOesterreich, text, faellig);
        ++p;
    }
    std::string text;
    bool faellig = true;
};

struct AbsatzFall {
    const char* name;
    std::string text;
    bool faellig;
    bool sichtbar;
};

TEST_F(SdbBlatt, NationalParagraphShowsItsHeadingOnlyAboveAText)
{
    const std::string kopf = "National regulations - Austria";
    const std::string regelung = "Ordinance on hazardous substances at work";
    for (const AbsatzFall& fall :
         {AbsatzFall{"text", regelung, true, true}, AbsatzFall{"empty text", "", true, false},
          AbsatzFall{"cut-off date not reached", regelung, false, false}}) {
        SCOPED_TRACE(fall.name);
        kapitel.clear();
        auto daten = std::make_shared<productdata::TKundenDatensatz>(*u.laden("NC-1001", "en-GB"));
        daten->KundenDaten().SdbTyp = '2';
        daten->KundenDaten().IsoLaender = {"AT"};
        daten->KundenDaten().IsoLaenderKurz = {"AT"};
        daten->KundenDaten().UnVorschriften = "Montreal Protocol: not listed";
        OesterreichBlatt blatt(&u.e.settings, SdbClass::TSdbEu2020Output);
        blatt.text = fall.text;
        blatt.faellig = fall.faellig;
        const auto zeilen = drucke(blatt, daten);
        ASSERT_EQ(kapitel.size(), 16u);
        const auto texte = test::texteZwischen(zeilen, kapitel[14], kapitel[15]);

        if (fall.sichtbar) {
            const auto oben = std::find(texte.begin(), texte.end(), kopf);
            ASSERT_NE(oben, texte.end());
            ASSERT_NE(oben + 1, texte.end());
            EXPECT_EQ(*(oben + 1), regelung);
        } else {
            EXPECT_THAT(texte, Not(Contains(kopf)));
            EXPECT_THAT(texte, Not(Contains(regelung)));
        }
        // The next paragraph's heading takes the place of a heading with nothing under it.
        EXPECT_THAT(texte, Contains("International Conventions"));
    }
}

} // namespace
} // namespace sds
