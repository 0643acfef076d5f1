#include "sds/SdbDrucker.h"

#include "layout/tests/BlattTestSupport.h"
#include "sds/TSdbOutput.h"
#include "sds/tests/SdbParPrinting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>

namespace sds {
namespace {

TEST(Abschnitt3Drucker, FirstRendererAnswersNoParagraphForInhaltsstoffeProzOnly)
{
    // The Taiwanese order is the one that holds spInhaltsstoffeProz; its own format prints it.
    layout::test::BlattUmgebung u;
    TSdbOutput blatt(&u.e.settings, SdbClass::TSdbTwOutput);
    auto daten = std::make_shared<productdata::TKundenDatensatz>(*u.laden("NC-1001", "en-GB"));
    daten->KundenDaten().SdbTyp = 'T';
    blatt.SetDatenAnschrift(daten, nullptr);
    ASSERT_TRUE(blatt.ParagraphFolgeLaden());

    const TSdbPars& pars = blatt.SdbPars();
    const auto stelle = std::find(pars.begin(), pars.end(), TSdbPar::spInhaltsstoffeProz);
    ASSERT_NE(stelle, pars.end());
    core::TParagraph paragraph = static_cast<core::TParagraph>(stelle - pars.begin());
    blatt.DatenblattTeil1(u.e.out, paragraph);
    EXPECT_EQ(paragraph, core::kKeinParagraph);

    for (auto kind = TSdbPar::spChemChar; kind <= TSdbPar::spSonstProdukt;
         kind = static_cast<TSdbPar>(static_cast<int>(kind) + 1)) {
        SCOPED_TRACE(sdbParName(kind));
        EXPECT_EQ(gemeinsamerDrucker(kind) == nullptr, kind == TSdbPar::spInhaltsstoffeProz);
    }
}

} // namespace
} // namespace sds
