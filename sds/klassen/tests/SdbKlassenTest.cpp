#include "sds/TSdbFactory.h"
#include "sds/TSdbOutput.h"
#include "sds/klassen/EuFormatWechsel.h"
#include "sds/klassen/TSdbCaOutput.h"
#include "sds/klassen/TSdbEu2015Output.h"
#include "sds/tests/SdbBlatt.h"

#include "core/SettingsSections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace sds {
namespace {

using test::SdbBlatt;

std::unique_ptr<TSdbOutput> blattDerKlasse(char sdbTyp, core::IniSettings* settings)
{
    const auto klasse = TSdbFactory::InstructionClass(sdbTyp);
    EXPECT_TRUE(klasse.ok()) << sdbTyp;
    return (*klasse)(settings);
}

// A copy of the sample product with the format code under test; the cached record stays.
std::shared_ptr<productdata::TKundenDatensatz>
kopieMitFormat(layout::test::BlattUmgebung& u, char sdbTyp, core::StringArray laender = {"DE"})
{
    auto kopie = std::make_shared<productdata::TKundenDatensatz>(*u.laden("NC-1001", "en-GB"));
    kopie->KundenDaten().SdbTyp = sdbTyp;
    kopie->KundenDaten().IsoLaender = laender;
    kopie->KundenDaten().IsoLaenderKurz = {laender.front()};
    return kopie;
}

// The sheet's order up to its national block is the named table's.
bool legtTabelleAus(const TSdbOutput& blatt, char tabellenTyp)
{
    const SdbOrderTable& tabelle = **orderTableFor(tabellenTyp);
    // Long tables of the record repeat their last kind; the table itself repeats none there.
    TSdbPars pars = blatt.SdbPars();
    pars.erase(std::unique(pars.begin(), pars.end()), pars.end());
    return pars.size() > tabelle.vorschrStart &&
           std::equal(tabelle.pars.begin(),
                      tabelle.pars.begin() + static_cast<std::ptrdiff_t>(tabelle.vorschrStart) + 1,
                      pars.begin());
}

TEST_F(SdbBlatt, ParagraphTitelOfSpEHArztFollowsTheFormat)
{
    const std::string arzt =
        "Indication of any immediate medical attention and special treatment needed";
    struct Case {
        const char* codes;
        std::string titel;
    };
    const Case kCases[] = {
        {"GrCBMelKZTSu", arzt},
        {"052 3gtU", "4.3 " + arzt},
        {"Aa", "Information to physician"},
        {"V", ""},
    };
    for (const Case& c : kCases) {
        for (const char* code = c.codes; *code != '\0'; ++code) {
            if (*code == ' ')
                continue;
            SCOPED_TRACE(*code);
            auto blatt = blattDerKlasse(*code, &u.e.settings);
            blatt->SetDatenAnschrift(u.laden("NC-1001", "en-GB"), nullptr);
            std::string arztTitel;
            blatt->ParagraphTitel(TSdbPar::spEHArzt, arztTitel);
            EXPECT_EQ(arztTitel, c.titel);
            // Every other kind keeps the caller's text.
            std::string andere = "unchanged";
            blatt->ParagraphTitel(TSdbPar::spEHAllgemein, andere);
            EXPECT_EQ(andere, "unchanged");
        }
    }
}

TEST_F(SdbBlatt, EveryClassLaysOutTheOrderOfItsOwnCode)
{
    for (const SdbClassInfo& info : sdbClasses()) {
        SCOPED_TRACE(info.name);
        auto blatt = blattDerKlasse(info.sdbTyp, &u.e.settings);
        drucke(*blatt, kopieMitFormat(u, info.sdbTyp));
        EXPECT_TRUE(blatt->LadeFehler().empty()) << blatt->LadeFehler();
        EXPECT_EQ(blatt->SdbTyp(), info.sdbTyp);
        EXPECT_TRUE(legtTabelleAus(*blatt, info.sdbTyp));
    }
}

TEST_F(SdbBlatt, OnlyGhsAndAmericanSheetsLeaveEmptySectionHeadingsOut)
{
    struct Case {
        char sdbTyp;
        bool forceSection;
    };
    for (const Case c : {Case{'A', false}, Case{'a', false}, Case{'G', false}, Case{'C', true},
                         Case{'2', true}, Case{'V', true}}) {
        SCOPED_TRACE(c.sdbTyp);
        // A sheet laid out before on the same engine must not decide it.
        u.e.out.SetForceSection(!c.forceSection);
        auto blatt = blattDerKlasse(c.sdbTyp, &u.e.settings);
        drucke(*blatt, kopieMitFormat(u, c.sdbTyp));
        EXPECT_EQ(u.e.out.GetForceSection(), c.forceSection);
    }
}

TEST_F(SdbBlatt, ClassGivenAnotherFormatPrintsItsOwnAndSaysSo)
{
    TSdbCaOutput blatt(&u.e.settings);
    const auto kopie = kopieMitFormat(u, 'A');
    drucke(blatt, kopie);
    EXPECT_EQ(blatt.SdbTyp(), 'C');
    EXPECT_TRUE(legtTabelleAus(blatt, 'C'));
    EXPECT_EQ(kopie->KundenDaten().SdbTyp, 'A');
    EXPECT_NE(log().find("TSdbCaOutput does not lay out format code 'A' and prints format 'C'"),
              std::string::npos)
        << log();
}

TEST(EuFormatWechsel, SwitchesEu2015AndEu2020Only)
{
    struct Case {
        char vorher;
        bool magic2, test3, gbZuerst;
        char nachher;
    };
    constexpr Case kCases[] = {
        {'5', true, false, false, '2'},  {'5', true, false, true, '5'},
        {'5', false, false, false, '5'}, {'5', true, true, false, '3'},
        {'5', false, true, false, '5'},  {'2', false, true, false, '3'},
        {'2', true, false, false, '2'},  {'0', true, true, false, '0'},
        {'3', true, true, false, '3'},   {'g', true, true, false, 'g'},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.vorher << c.magic2 << c.test3 << c.gbZuerst);
        EXPECT_EQ(euFormatWechsel(c.vorher, c.magic2, c.test3, c.gbZuerst), c.nachher);
    }
}

TEST_F(SdbBlatt, Eu2015SheetSwitchesToEu2020ForItselfOnly)
{
    struct Case {
        core::StringArray laender;
        const char* test;
        char sdbTyp;
    };
    const Case kCases[] = {
        {{"DE", "GB"}, "", '2'},
        {{"GB", "DE"}, "", '5'},
        {{"DE"}, "3", '3'},
    };
    u.e.settings.set(core::kTaviroOptions, "Magic", "2");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.laender.front() + c.test);
        u.e.settings.set(core::kTaviroOptions, "Test", c.test);
        const auto kopie = kopieMitFormat(u, '5', c.laender);
        TSdbEu2015Output blatt(&u.e.settings);
        drucke(blatt, kopie);
        EXPECT_EQ(blatt.SdbTyp(), c.sdbTyp);
        EXPECT_TRUE(legtTabelleAus(blatt, c.sdbTyp));
        // The record belongs to the cache: a label made from it later still sees '5'.
        EXPECT_EQ(kopie->KundenDaten().SdbTyp, '5');
        EXPECT_TRUE(blatt.FormatIn(std::string(1, c.sdbTyp)));
    }
}

} // namespace
} // namespace sds
