/*
 * Tests TKennzeichnungen::Einlesen, which reads a delivery folder's Namen, Stamm and
 * Kennzeichnungen tables into an index of products by Kennung and, within each product, entries by
 * locale. EintragFinden on the index gives a TKurzdatenProdukt or nullptr, and on a product a
 * TKurzdatenLand or nullptr. The tests check the joined statement strings, sorted name lists,
 * flags, products linked to another's data, search links added only on request, the protection
 * level text, and errors naming a missing table or column. SmallDelivery writes small hand-made
 * tables to a temporary folder for the cases the sample delivery lacks.
 */
#include "productdata/TKennzeichnungen.h"

#include "BuiltDeliveries.h"

#include "core/tests/TempFolder.h"
#include "platform/dataset/TableFile.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace productdata {
namespace {

namespace ds = platform::dataset;
using test::builtBrokenDelivery;
using test::builtDelivery;

// Looks up product, then locale, recording a failure for each missing step. It returns a static
// empty entry then, so callers can read fields without a null check and the test goes on.
const TKurzdatenLand& land(const TKennzeichnungen& index, std::string_view kennung,
                           std::string_view locale)
{
    const TKurzdatenProdukt* produkt = index.EintragFinden(kennung);
    EXPECT_NE(produkt, nullptr) << kennung;
    static const TKurzdatenLand kLeer;
    if (!produkt)
        return kLeer;
    const TKurzdatenLand* entry = produkt->EintragFinden(locale);
    EXPECT_NE(entry, nullptr) << kennung << " " << locale;
    return entry ? *entry : kLeer;
}

TEST(TKennzeichnungen, IndexesTheSampleDeliveryByProductAndLocale)
{
    const core::Result<TKennzeichnungen> index =
        TKennzeichnungen::Einlesen(testsupport::sampleDeliveryDir());
    ASSERT_TRUE(index) << index.error();

    const TKurzdatenLand& aceton = land(*index, "NC-1001", "de-DE");
    EXPECT_EQ(aceton.Einstufungen, "Flam. Liq. 2; Eye Irrit. 2; STOT SE 3");
    EXPECT_EQ(aceton.Signalwort, "Gefahr");
    EXPECT_EQ(aceton.Symbole, "GHS02 GHS07");
    EXPECT_EQ(aceton.HSaetze, "H225, H319, H336, EUH066");
    EXPECT_EQ(aceton.PSaetze, "P210, P233, P240, P241, P305+P351+P338, P403+P235");
    EXPECT_EQ(aceton.Namen, (std::vector<std::string>{"de-DE=Aceton", "de-DE=Dimethylketon",
                                                      "de-DE=Propan-2-on"}));
    // The locale is matched without regard to case, and the first name listed for it is given
    // without its "de-DE=" prefix.
    EXPECT_EQ(aceton.Name("DE-de"), "Aceton");
    EXPECT_EQ(land(*index, "NC-1001", "zh-CN").Signalwort, "危险");
    // One entry for each locale the delivery holds for this product, here 32.
    EXPECT_EQ(index->EintragFinden("NC-1001")->LandDict.size(), 32u);

    // a raw-material statement and the old R, S and G classes are never listed
    EXPECT_EQ(land(*index, "NC-3001", "de-DE").HSaetze, "H226, H315, H319, H373");
    EXPECT_EQ(land(*index, "NC-2001", "de-DE").Symbole, "GHS05");

    EXPECT_TRUE(index->EintragFinden("NC-1004")->TastbGefahrenhinweis);
    EXPECT_FALSE(index->EintragFinden("NC-1004")->KindergesVerschluss);
    EXPECT_EQ(index->EintragFinden("NC-9999"), nullptr);
    EXPECT_EQ(index->EintragFinden("NC-1001")->EintragFinden("xx-XX"), nullptr);
}

TEST(TKennzeichnungen, LinkedProductsUseTheOthersDataUnderTheirOwnNames)
{
    const core::Result<TKennzeichnungen> index =
        TKennzeichnungen::Einlesen(testsupport::sampleDeliveryDir());
    ASSERT_TRUE(index) << index.error();
    // NC-1001-K takes its statements and signal word from NC-1001, named in KennungDaten, but
    // keeps its own name list.
    const TKurzdatenProdukt* kanister = index->EintragFinden("NC-1001-K");
    ASSERT_NE(kanister, nullptr);
    EXPECT_EQ(kanister->KennungDaten, "NC-1001");
    const TKurzdatenLand& de = land(*index, "NC-1001-K", "de-DE");
    EXPECT_EQ(de.HSaetze, "H225, H319, H336, EUH066");
    EXPECT_EQ(de.Signalwort, "Gefahr");
    EXPECT_EQ(de.Namen, std::vector<std::string>{"de-DE=Aceton technisch, Kanister 25 l"});

    // a search link adds nothing unless search links are asked for
    EXPECT_EQ(index->EintragFinden("NC-1004-S"), nullptr);
    // The second argument asks for search links; then NC-1004-S is indexed with NC-1004's data.
    const core::Result<TKennzeichnungen> withLinks =
        TKennzeichnungen::Einlesen(testsupport::sampleDeliveryDir(), true);
    ASSERT_TRUE(withLinks);
    ASSERT_NE(withLinks->EintragFinden("NC-1004-S"), nullptr);
    EXPECT_EQ(withLinks->EintragFinden("NC-1004-S")->KennungDaten, "NC-1004");
    EXPECT_EQ(land(*withLinks, "NC-1004-S", "de-DE").Symbole, "GHS02 GHS07");
}

TEST(TKennzeichnungen, AQuoteInTheProductIdFindsItsRows)
{
    // A delivery whose product id contains an apostrophe; its rows must still be found for that
    // id.
    const core::Result<TKennzeichnungen> index =
        TKennzeichnungen::Einlesen(builtBrokenDelivery("apostroph-in-kennung"));
    ASSERT_TRUE(index) << index.error();
    const TKurzdatenLand& de = land(*index, "NC-1001'A", "de-DE");
    EXPECT_EQ(de.Signalwort, "Gefahr");
    EXPECT_EQ(de.Symbole, "GHS02 GHS07");
}

// A delivery of three small tables with the columns the index reads.
class SmallDelivery {
public:
    SmallDelivery()
    {
        using T = ds::FieldType;
        // name() writes the Link column as null, so none of these rows links to another product.
        m_namen = ds::Table({ds::makeField("Kennung", T::WideString, 40),
                             ds::makeField("IsoLocale", T::WideString, 10),
                             ds::makeField("Name", T::WideString, 80),
                             ds::makeField("Link", T::WideString, 40)});
        m_master = ds::Table({ds::makeField("Kennung", T::WideString, 40),
                             ds::makeField("IsoLocale", T::WideString, 10),
                             ds::makeField("DeSchutzstufe", T::WideString, 40),
                             ds::makeField("DeGefgruppen", T::WideString, 40),
                             ds::makeField("KindersicherungJaNein", T::Boolean),
                             ds::makeField("TastbarJaNein", T::Boolean),
                             ds::makeField("EinstufungGhsKurz", T::WideMemo),
                             ds::makeField("GhsSignalwort", T::WideString, 40)});
        m_kennz = ds::Table(
            {ds::makeField("Kennung", T::WideString, 40), ds::makeField("Land", T::WideString, 10),
             ds::makeField("LfdNummer", T::Int32), ds::makeField("KennzKlasse", T::WideString, 1),
             ds::makeField("KennzSatz", T::WideString, 40), ds::makeField("KennzText", T::WideMemo),
             ds::makeField("KennzAusRohstoff", T::Boolean),
             ds::makeField("KennzAbschnitt2", T::Boolean),
             ds::makeField("KennzEuBesKennz", T::Boolean)});
    }

    void name(const char* kennung, const char* locale, const char* name)
    {
        EXPECT_TRUE(m_namen.appendRow({kennung, locale, name, ds::Value{}}).ok());
    }
    void master(const char* kennung, const char* locale, const char* stufe, const char* groups,
               bool kindersicherung)
    {
        // Each master row has the same classification and signal word and TastbarJaNein false;
        // only level, groups and the child-safety flag vary.
        EXPECT_TRUE(m_master
                        .appendRow({kennung, locale, stufe, groups, kindersicherung, false,
                                    "Acute Tox. 4", "Achtung"})
                        .ok());
    }
    void kennz(const char* kennung, const char* locale, int lfd, const char* klasse,
               const char* satz, const char* text)
    {
        // Each statement row has KennzAusRohstoff false, KennzAbschnitt2 true and KennzEuBesKennz
        // false.
        EXPECT_TRUE(m_kennz
                        .appendRow({kennung, locale, std::int64_t{lfd}, klasse, satz, text, false,
                                    true, false})
                        .ok());
    }

    core::Result<TKennzeichnungen> einlesen()
    {
        // The tables are written under the file names the index reads, then the folder is read as
        // a delivery.
        EXPECT_TRUE(ds::writeTable(m_namen, m_folder / "Namen.cds"));
        EXPECT_TRUE(ds::writeTable(m_master, m_folder / "Stamm.cds"));
        EXPECT_TRUE(ds::writeTable(m_kennz, m_folder / "Kennzeichnungen.cds"));
        return TKennzeichnungen::Einlesen(m_folder.path());
    }

private:
    coretest::TempFolder m_folder;
    ds::Table m_namen, m_master, m_kennz;
};

TEST(TKennzeichnungen, ProtectionLevelStatementsAndMissingMasterRows)
{
    SmallDelivery delivery;
    delivery.name("A", "de-DE", "Zeta");
    delivery.name("A", "de-DE", "alpha");
    delivery.name("A", "de-DE", "Alpha");
    delivery.name("A", "de-DE", "ameise");
    delivery.name("A", "en-GB", "Alpha");
    delivery.name("B", "de-DE", "Beta");
    delivery.master("A", "de-DE", "2", "A", true);
    delivery.master("B", "de-DE", "2", "", false);
    delivery.kennz("A", "de-DE", 2, "H", "H302", "Gesundheitsschädlich beim Verschlucken.");
    // A statement without text: it is left out of HSaetze, which holds only H302 below.
    delivery.kennz("A", "de-DE", 1, "H", "H999", "");
    delivery.kennz("A", "de-DE", 3, "P", "P264", "Nach Gebrauch waschen.");
    // An R class statement, which is not listed in any of the statement strings.
    delivery.kennz("A", "de-DE", 4, "R", "R22", "Gesundheitsschädlich");

    const core::Result<TKennzeichnungen> index = delivery.einlesen();
    ASSERT_TRUE(index) << index.error();
    const TKurzdatenProdukt* a = index->EintragFinden("A");
    ASSERT_NE(a, nullptr);
    // The level is followed by the hazard groups in parentheses; with no groups, as for B, only
    // the level stays.
    EXPECT_EQ(a->Schutzstufe, "2 (A)");
    EXPECT_EQ(index->EintragFinden("B")->Schutzstufe, "2");

    const TKurzdatenLand& de = land(*index, "A", "de-DE");
    EXPECT_EQ(de.HSaetze, "H302");
    EXPECT_EQ(de.PSaetze, "P264");
    // sorted without regard to case; of two names equal but for case the first read stays
    EXPECT_EQ(de.Namen, (std::vector<std::string>{"de-DE=Alpha", "de-DE=ameise", "de-DE=Zeta"}));
    EXPECT_EQ(de.Name("de-DE"), "Alpha");

    // en-GB has no master row: no classification, and as the last locale read it clears the flag
    const TKurzdatenLand& en = land(*index, "A", "en-GB");
    EXPECT_EQ(en.Einstufungen, "");
    EXPECT_EQ(en.Signalwort, "");
    EXPECT_EQ(de.Signalwort, "Achtung");
    EXPECT_FALSE(a->KindergesVerschluss);
}

TEST(TKennzeichnungen, MissingTablesAndColumnsAreNamed)
{
    // The first table found missing is Namen.cds, and the error names it.
    const core::Result<TKennzeichnungen> without =
        TKennzeichnungen::Einlesen(builtDelivery("Lieferung-fehlt"));
    ASSERT_FALSE(without);
    EXPECT_NE(without.error().find("Namen.cds"), std::string::npos) << without.error();

    coretest::TempFolder folder;
    ds::Table namen({ds::makeField("Kennung", ds::FieldType::WideString, 40),
                     ds::makeField("IsoLocale", ds::FieldType::WideString, 10),
                     ds::makeField("Name", ds::FieldType::WideString, 80)});
    ASSERT_TRUE(ds::writeTable(namen, folder / "Namen.cds"));
    const core::Result<TKennzeichnungen> withoutLink = TKennzeichnungen::Einlesen(folder.path());
    ASSERT_FALSE(withoutLink);
    EXPECT_EQ(withoutLink.error(), "Namen.cds: column Link is missing");
}

} // namespace
} // namespace productdata
