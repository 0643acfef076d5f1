#include "sds/TSdbOutput.h"

#include "sds/tests/SdbBlatt.h"

#include "core/SettingsSections.h"
#include "layout/IOutput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace sds {
namespace {

using test::SdbBlatt;

std::shared_ptr<productdata::TKundenDatensatz> kopie(layout::test::BlattUmgebung& u)
{
    return std::make_shared<productdata::TKundenDatensatz>(*u.laden("NC-1001", "en-GB"));
}

TEST_F(SdbBlatt, TransportParamsCarryTheSeparatorAndTheClassAndCodeWords)
{
    TSdbOutput blatt(&u.e.settings);
    drucke(blatt, u.laden("NC-1001", "en-GB"));
    const std::array<std::string, 10> erwartet{
        ", ", "Class ", "", "", "Code: ", "", "", "", "", ""};
    EXPECT_EQ(blatt.Switches().TransportParams, erwartet);
}

TEST_F(SdbBlatt, CustomerLayoutsSetBordersAndFontsOnExactNamesOnly)
{
    // "varmoxe" first: the engine keeps borders a layout set, and the default ones are known
    // only before any customer layout ran.
    u.e.settings.set(core::kTaviroOptions, "LayoutSDS", "varmoxe");
    {
        TSdbOutput blatt(&u.e.settings);
        const std::uint32_t oben = u.e.out.BorderTopMm();
        const std::uint32_t links = u.e.out.BorderLeftMm();
        drucke(blatt, u.laden("NC-1001", "en-GB"));
        EXPECT_EQ(u.e.out.BorderTopMm(), oben);
        EXPECT_EQ(u.e.out.BorderLeftMm(), links);
        EXPECT_EQ(blatt.Switches().FontHeader, u.e.out.FontKapitel());
        EXPECT_EQ(blatt.Switches().FontTitel, u.e.out.FontKapitel());
    }
    struct Fall {
        const char* name;
        std::uint32_t oben, links, unten, rechts;
        bool kopfGross, titelGross;
    };
    for (const Fall& f : {Fall{"Varmoxe", 17, 11, 15, 10, true, false},
                          Fall{"Pladunir", 32, 20, 39, 19, false, true}}) {
        SCOPED_TRACE(f.name);
        u.e.settings.set(core::kTaviroOptions, "LayoutSDS", f.name);
        TSdbOutput blatt(&u.e.settings);
        drucke(blatt, u.laden("NC-1001", "en-GB"));
        EXPECT_EQ(u.e.out.BorderTopMm(), f.oben);
        EXPECT_EQ(u.e.out.BorderLeftMm(), f.links);
        EXPECT_EQ(u.e.out.BorderBottomMm(), f.unten);
        EXPECT_EQ(u.e.out.BorderRightMm(), f.rechts);
        const layout::TFontInfo& kapitelFont = u.e.out.Fonts().GetFont(u.e.out.FontKapitel());
        const layout::TFontInfo& kopf = u.e.out.Fonts().GetFont(blatt.Switches().FontHeader);
        const layout::TFontInfo& titelFont = u.e.out.Fonts().GetFont(blatt.Switches().FontTitel);
        EXPECT_EQ(kopf.Size, f.kopfGross ? std::lround(kapitelFont.Size * 1.3) : kapitelFont.Size);
        EXPECT_EQ(titelFont.Size,
                  f.titelGross ? std::lround(kapitelFont.Size * 1.6) : kapitelFont.Size);
        EXPECT_EQ(titelFont.Bold, f.titelGross ? 400 : kapitelFont.Bold);
        EXPECT_EQ(kopf.FaceName, kapitelFont.FaceName);
    }
}

TEST_F(SdbBlatt, UsGhsPrintsForAmericanAndMexicanFormatsWithGhs)
{
    struct Fall {
        char sdbTyp;
        bool ghsMoeglich;
        bool usGhs;
    };
    for (const Fall& f : {Fall{'A', true, true}, Fall{'a', true, true}, Fall{'M', true, true},
                          Fall{'A', false, false}, Fall{'C', true, false}}) {
        SCOPED_TRACE(f.sdbTyp);
        auto daten = kopie(u);
        daten->KundenDaten().SdbTyp = f.sdbTyp;
        daten->KundenDaten().GhsMoeglich = f.ghsMoeglich;
        TSdbOutput blatt(&u.e.settings);
        drucke(blatt, daten);
        EXPECT_EQ(blatt.Switches().UsGhsDrucken, f.usGhs);
    }
}

TEST_F(SdbBlatt, AdnPrintsWhereItAppliesWithAnInlandName)
{
    struct Fall {
        const char* fall;
        char sdbTyp;
        core::StringArray hauptlaender;
        const char* binnenBezeichnung;
        const char* transportAdn;
        bool adn;
    };
    const Fall faelle[] = {
        {"EU main country", '2', {"DE", "EU"}, "ACETONE", "", true},
        {"Ukraine", 'U', {"UA"}, "ACETONE", "", true},
        {"TransportAdn off", '2', {"EU"}, "ACETONE", "0", false},
        {"no inland name", '2', {"EU"}, "", "", false},
        {"no ADN country", '2', {"DE"}, "ACETONE", "", false},
        {"Argentina", 'e', {"AR"}, "ACETONE", "", true},
        {"Turkey", 't', {"TR"}, "ACETONE", "", true},
        {"Russia 2025 always", 'u', {"RU"}, "", "0", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        u.e.settings.set(core::kTaviroOptions, "TransportAdn", f.transportAdn);
        auto daten = kopie(u);
        daten->KundenDaten().SdbTyp = f.sdbTyp;
        daten->KundenDaten().IsoLaender = f.hauptlaender;
        daten->KundenDaten().IsoLaenderKurz = f.hauptlaender;
        daten->KundenDaten().BinnenBezeichnung = f.binnenBezeichnung;
        TSdbOutput blatt(&u.e.settings);
        drucke(blatt, daten);
        EXPECT_EQ(blatt.Switches().AdnDrucken, f.adn);
    }
}

TEST_F(SdbBlatt, LabellingFlagsTellWhereSmallPackageLabelsDeviate)
{
    struct Fall {
        const char* fall;
        productdata::TKundenKennzeichnung symbol;
        productdata::TKundenKennzeichnung satz;
        bool gew, verbr, zusatz;
    };
    productdata::TKundenKennzeichnung gleich;
    gleich.SdbAbschnitt2 = true;
    gleich.EuEtikettKleinGew = true;
    gleich.EuEtikettKleinVerbr = true;
    productdata::TKundenKennzeichnung ohneGew = gleich;
    ohneGew.EuEtikettKleinGew = false;
    productdata::TKundenKennzeichnung ohneVerbr = gleich;
    ohneVerbr.EuEtikettKleinVerbr = false;
    productdata::TKundenKennzeichnung zusatz = gleich;
    zusatz.EuBesKennzeichnung = true;
    const Fall faelle[] = {
        {"all as section 2", gleich, gleich, false, false, false},
        {"pictogram left off commercial", ohneGew, gleich, true, false, false},
        {"statement left off consumer", gleich, ohneVerbr, false, true, false},
        // The supplemental flag counts for hazard statements only.
        {"supplemental pictogram", zusatz, gleich, false, false, false},
        {"supplemental statement", gleich, zusatz, false, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        auto daten = kopie(u);
        daten->KundenDaten().GhsSymbole = {f.symbol};
        daten->KundenDaten().GhsSymbole.front().Name = "GHS02";
        daten->KundenDaten().GhsHSaetze = {f.satz};
        TSdbOutput blatt(&u.e.settings);
        drucke(blatt, daten);
        EXPECT_EQ(blatt.Switches().KennzEntfallGew, f.gew);
        EXPECT_EQ(blatt.Switches().KennzEntfallGewVerbr, f.verbr);
        EXPECT_EQ(blatt.Switches().KennzEtikettzusatz, f.zusatz);
    }
}

std::string tabellenText(const std::string& erste, const std::string& zweite)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><table cols=\"2\">"
           "<row><text><![CDATA[" +
           erste + "]]></text><text><![CDATA[" + zweite + "]]></text></row></table>";
}

TEST_F(SdbBlatt, LayoutPassMeasuresTheXmlTablesOfTheRecord)
{
    auto daten = kopie(u);
    productdata::TKundenStammdaten& d = daten->KundenDaten();
    d.CaVorschriften = tabellenText("DSL", "listed");
    d.JpVorschriften = "a plain text is no table";
    d.TransportUnNummern = tabellenText("ADR/RID", "UN 1090");
    d.TransportKlassen = tabellenText("ADR/RID", "3 (a rather longer class description here)");
    TSdbOutput blatt(&u.e.settings);
    drucke(blatt, daten);

    EXPECT_TRUE(blatt.Tabellen().CaVorschriftenTabelle.IstTabelle());
    EXPECT_GT(blatt.Tabellen().CaVorschriftenTabelle.Layout().Summe, 0);
    EXPECT_FALSE(blatt.Tabellen().JpVorschriftenTabelle.IstTabelle());
    // The transport tables share the widths measured over all their texts.
    EXPECT_TRUE(blatt.Tabellen().TranspKlassenTabelle.IstTabelle());
    EXPECT_GT(blatt.Tabellen().TranspUnNummernTabelle.Layout().Summe, 0);
    EXPECT_EQ(blatt.Tabellen().TranspKlassenTabelle.Layout().br,
              blatt.Tabellen().TranspUnNummernTabelle.Layout().br);
    EXPECT_EQ(*blatt.Tabellen().TranspKlassenTabelle.GetCells(1, 0),
              "3 (a rather longer class description here)");
}

TEST_F(SdbBlatt, RecordWithoutPrintLocaleGetsTheDefaultCatalogueAndALogEntry)
{
    auto daten = kopie(u);
    daten->KundenDaten().IsoLocale.clear();
    TSdbOutput blatt(&u.e.settings);
    blatt.SetDatenAnschrift(daten, nullptr);
    ASSERT_EQ(blatt.DruckLocale(), nullptr);
    drucke(blatt);
    ASSERT_NE(blatt.DruckLocale(), nullptr);
    EXPECT_EQ(blatt.Phrase(714), "Klasse");
    EXPECT_NE(log().find("DruckLocale in TSdbOutput.DoInit nicht gesetzt!"), std::string::npos)
        << log();
}

} // namespace
} // namespace sds
