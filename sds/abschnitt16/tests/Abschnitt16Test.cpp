#include "sds/TSdbOutput.h"

#include "core/ILocaleRes.h"
#include "core/SettingsSections.h"
#include "core/XmlTabellenText.h"
#include "layout/IOutput.h"
#include "sds/tests/SdbBlatt.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace sds {
namespace {

using layout::test::anzahl;
using layout::test::enthaelt;
using ::testing::HasSubstr;
using namespace std::chrono;

using Kopie = std::shared_ptr<productdata::TKundenDatensatz>;

class Abschnitt16 : public test::SdbBlatt {
protected:
    Kopie kopie(const char* locale = "en-GB")
    {
        return std::make_shared<productdata::TKundenDatensatz>(*u.laden("NC-1001", locale));
    }

    static void bearbeitet(productdata::TKundenDatensatz& d, year_month_day tag)
    {
        d.KundenDaten().Stoffnamen.at(0).Bearbeitet = core::DateTime{local_days{tag}};
    }

    static void format(productdata::TKundenDatensatz& d, char typ, std::vector<std::string> laender)
    {
        auto& k = d.KundenDaten();
        k.SdbTyp = typ;
        k.IsoLaender = laender;
        k.IsoLaenderKurz = {laender.front()};
    }

    std::string kapitel16() const { return kapitel.size() >= 16 ? kapitel[15] : std::string(); }
};

struct KapitelFall {
    char typ;
    const char* land;
    year_month_day bearbeitet;
    const char* magic;
    const char* erwartet;
};

TEST_F(Abschnitt16, ChapterHeadingFollowsFormatCountryDateAndMagic)
{
    const KapitelFall faelle[] = {
        {'2', "DE", 2026y / January / 1d, "", "SECTION 16: Other information"},
        {'U', "UA", 2026y / January / 1d, "", "Section 16. Other information"},
        {'G', "AU", 2023y / July / 14d, "", "16. Other information"},
        {'G', "AU", 2023y / July / 15d, "", "16. Other information"},
        {'G', "ZA", 2023y / November / 30d, "", "16. Other information"},
        {'G', "ZA", 2023y / November / 30d, "z", "Section 16: Other information"},
        {'G', "ZA", 2023y / December / 1d, "", "Section 16: Other information"},
        {'G', "AR", 2020y / January / 1d, "", "SECTION 16: Other information"},
        {'C', "CA", 2020y / January / 1d, "", "16. Other information"},
        {'A', "US", 2020y / January / 1d, "", "16. Other information"},
    };
    for (const KapitelFall& f : faelle) {
        SCOPED_TRACE(std::string(1, f.typ) + " " + f.land + " " + f.magic);
        kapitel.clear();
        u.e.settings.set(core::kTaviroOptions, "Magic", f.magic);
        auto d = kopie();
        format(*d, f.typ, {f.land});
        bearbeitet(*d, f.bearbeitet);
        auto blatt = blattFuer(d);
        drucke(*blatt, d);
        EXPECT_EQ(kapitel16(), f.erwartet);
    }
}

TEST_F(Abschnitt16, PhrasesOfTheSameWordingAreTheRightOnes)
{
    // Phrases 590 and 1003 read alike in English; the German texts tell them apart.
    struct Fall {
        year_month_day bearbeitet;
        int phrase;
    };
    for (const Fall& f : {Fall{2023y / July / 14d, 1003}, Fall{2023y / July / 15d, 590}}) {
        kapitel.clear();
        auto d = kopie("de-DE");
        format(*d, 'G', {"AU"});
        bearbeitet(*d, f.bearbeitet);
        auto blatt = blattFuer(d);
        drucke(*blatt, d);
        EXPECT_EQ(kapitel16(), blatt->DruckLocale()->LoadString(f.phrase));
    }
}

TEST_F(Abschnitt16, OtherInformationOfTheAmericanFormatsWithLabelTextsAndProducts)
{
    struct Fall {
        char typ;
        const char* magic;
        bool etikett;
    };
    for (const Fall& f : {Fall{'M', "t", false}, Fall{'C', "t", true}, Fall{'M', "", true}}) {
        SCOPED_TRACE(std::string(1, f.typ) + f.magic);
        u.e.settings.set(core::kTaviroOptions, "Magic", f.magic);
        auto d = kopie();
        format(*d, f.typ, {f.typ == 'M' ? "MX" : "CA"});
        auto& k = d->KundenDaten();
        k.VerwendungEinschraenkung = "Not for spraying";
        k.EtikettText = "Contains acetone";
        k.GiltFuerProdukte = "Acetone 25 l drum";
        auto blatt = blattFuer(d);
        const auto zeilen = drucke(*blatt, d);
        // The restrictions on use stand in section 1 of these formats, not in section 16.
        EXPECT_FALSE(enthaelt(zeilen, "Uses advised against"));
        EXPECT_TRUE(enthaelt(zeilen, "Restrictions on use:"));
        EXPECT_TRUE(enthaelt(zeilen, "Not for spraying"));
        // Section 2 prints the Mexican special labelling too; section 16 has its own label.
        EXPECT_EQ(enthaelt(zeilen, "Text for labelling:"), f.etikett);
        EXPECT_TRUE(enthaelt(zeilen, "Acetone 25 l drum"));
    }
}

TEST_F(Abschnitt16, EuropeanFormatsLeaveOutUsesLabelTextsAndProductsButPrintFurtherInformation)
{
    auto d = kopie();
    format(*d, '5', {"DE"});
    auto& k = d->KundenDaten();
    k.Sonstiges = "Keep this sheet with the product.";
    k.VerwendungEinschraenkung = "Not for spraying";
    k.EtikettText = "Contains acetone";
    auto blatt = blattFuer(d);
    const auto alle = drucke(*blatt, d);
    // Sections 1.2 and 2.2 of the EU formats print the restriction and the label text; section
    // 16 repeats neither.
    const auto ab16 = std::find_if(alle.begin(), alle.end(), [](const std::string& z) {
        return z.find("SECTION 16") != std::string::npos;
    });
    ASSERT_NE(ab16, alle.end());
    const std::vector<std::string> zeilen(ab16, alle.end());
    EXPECT_TRUE(enthaelt(zeilen, "Further information"));
    EXPECT_TRUE(enthaelt(zeilen, "Keep this sheet with the product."));
    EXPECT_FALSE(enthaelt(zeilen, "Not for spraying"));
    EXPECT_FALSE(enthaelt(zeilen, "Contains acetone"));
}

TEST_F(Abschnitt16, HazardStatementWordingSkipsDashesAndStatementsNotForSection16)
{
    auto d = kopie();
    auto& saetze = d->KundenDaten().GhsHSaetze;
    ASSERT_FALSE(d->KundenDaten().ZusammensetzungGhs.empty());
    saetze.clear();
    productdata::TKundenKennzeichnung h225;
    h225.Name = "H225";
    h225.Text = "Highly flammable liquid and vapour.";
    h225.SdbAbschnitt16 = true;
    productdata::TKundenKennzeichnung strich = h225;
    strich.Name = "-";
    strich.Text = "Dash entry";
    productdata::TKundenKennzeichnung nurAbschnitt2 = h225;
    nurAbschnitt2.Name = "H319";
    nurAbschnitt2.Text = "Causes serious eye irritation.";
    nurAbschnitt2.SdbAbschnitt16 = false;
    saetze = {h225, strich, nurAbschnitt2};
    auto blatt = blattFuer(d);
    const auto zeilen = drucke(*blatt, d);
    EXPECT_TRUE(enthaelt(zeilen, "Wording of the H-phrases under paragraph 2 and 3:"));
    EXPECT_TRUE(enthaelt(zeilen, "H225 = Highly flammable liquid and vapour."));
    EXPECT_FALSE(enthaelt(zeilen, "Dash entry"));
    EXPECT_FALSE(enthaelt(zeilen, "H319 = "));
}

std::string abschnitt16Zeilen(int n)
{
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += "ACR" + std::to_string(i) + ": acronym number " + std::to_string(i) + "\r\n";
    return text;
}

TEST_F(Abschnitt16, LongAcronymListPrintsAsTableWithoutChangingTheCachedRecord)
{
    struct Fall {
        int zeilen;
        bool tabelle;
    };
    for (const Fall& f : {Fall{25, false}, Fall{27, true}}) {
        SCOPED_TRACE(f.zeilen);
        auto d = kopie();
        d->KundenDaten().Akronyme = abschnitt16Zeilen(f.zeilen);
        auto blatt = blattFuer(d);
        const auto zeilen = drucke(*blatt, d);
        EXPECT_TRUE(enthaelt(zeilen, "Abbreviations and acronyms:"));
        // A plain text prints as one wrapped block; a table puts every acronym on a row.
        EXPECT_TRUE(enthaelt(zeilen, "ACR27: acronym number 27") || !f.tabelle);
        EXPECT_EQ(enthaelt(zeilen, "ACR1: acronym number 1"), true);
        EXPECT_FALSE(d->KundenDaten().Akronyme.starts_with("<?"));
    }
}

TEST_F(Abschnitt16, LiteratureHeadingByFormat)
{
    struct Fall {
        char typ;
        const char* land;
        const char* literatur;
        const char* ueberschrift;
        const char* zeile;
    };
    const Fall faelle[] = {
        {'K', "KR", "", "a) Literature", "-"},
        {'T', "TW", "ECHA database", "Literature references", "ECHA database"},
        {'G', "ID", "ECHA database", "Literature", "ECHA database"},
        {'u', "RU", "ECHA database", "List of data sources used in compiling the safety data sheet",
         "ECHA database"},
        {'2', "DE", "ECHA database", "Literature:", "ECHA database"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(1, f.typ) + f.land);
        auto d = kopie();
        format(*d, f.typ, {f.land});
        d->KundenDaten().Literatur = f.literatur;
        auto blatt = blattFuer(d);
        const auto zeilen = drucke(*blatt, d);
        EXPECT_TRUE(enthaelt(zeilen, f.ueberschrift));
        EXPECT_TRUE(enthaelt(zeilen, f.zeile));
    }
}

TEST_F(Abschnitt16, RevisionDataByFormatCountryAndSetting)
{
    struct Fall {
        char typ;
        const char* land;
        const char* datumDerErstausgabe;
        const char* magic;
        bool revision;
        bool erstausgabe;
    };
    const Fall faelle[] = {
        {'C', "CA", "0", "", true, false},
        {'C', "CA", "1", "", true, true},
        {'G', "AU", "1", "", false, true},
        {'G', "AU", "1", "a", true, true},
        {'e', "AR", "1", "", true, true},
        {'2', "DE", "1", "", false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(1, f.typ) + f.land + f.datumDerErstausgabe + f.magic);
        u.e.settings.set(core::kTaviroOptions, "DateOfPrintSDS", f.datumDerErstausgabe);
        u.e.settings.set(core::kTaviroOptions, "Magic", f.magic);
        auto d = kopie();
        format(*d, f.typ, {f.land});
        bearbeitet(*d, 2023y / January / 1d);
        d->KundenDaten().Aenderungsgrund = "Section 8 revised";
        auto blatt = blattFuer(d);
        const auto zeilen = drucke(*blatt, d);
        EXPECT_TRUE(enthaelt(zeilen, "Section 8 revised"));
        // The header shows the dates too; section 16 prints them at the left margin.
        const std::string links = "text " + std::to_string(u.e.out.Tabs().tabLinks) + ",";
        const auto amRand = [&](const std::string& label) {
            return std::any_of(zeilen.begin(), zeilen.end(), [&](const std::string& z) {
                return z.starts_with(links) && z.find(label) != std::string::npos;
            });
        };
        EXPECT_EQ(amRand("Revision date:"), f.revision);
        EXPECT_EQ(amRand("Date of first version:"), f.erstausgabe);
    }
}

TEST_F(Abschnitt16, IssuerIsTheResponsibleDepartmentOrTheMakersContact)
{
    for (const char* hersteller : {"0", "1"}) {
        SCOPED_TRACE(hersteller);
        u.e.settings.set(core::kTaviroOptions, "Chapter16Brennick", hersteller);
        auto d = kopie();
        auto blatt = blattFuer(d);
        const auto zeilen = drucke(*blatt, d);
        EXPECT_TRUE(enthaelt(zeilen, "Department issuing data sheet"));
        EXPECT_EQ(enthaelt(zeilen, "see section 1: Department responsible for information"),
                  std::string(hersteller) == "0");
        EXPECT_EQ(enthaelt(zeilen, "Brennick Software GmbH"), std::string(hersteller) == "1");
    }
}

TEST_F(Abschnitt16, QrLinkOnlyForWebAddresses)
{
    struct Fall {
        const char* url;
        bool link;
    };
    const Fall faelle[] = {
        {"https://www.nordhalde-chemie.example/sdb", true},
        {"HTTP://www.nordhalde-chemie.example/sdb", true},
        {"mailto:sds@nordhalde-chemie.example", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https:no-host", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.url);
        auto d = kopie();
        d->KundenDaten().QRURL = f.url;
        std::vector<std::string> links;
        u.e.out.SetOnAddHyperlink([&](layout::IOutput&, const platform::DevRect&,
                                      const std::string& aktion,
                                      const std::string&) { links.push_back(aktion); });
        auto blatt = blattFuer(d);
        const auto zeilen = drucke(*blatt, d);
        EXPECT_TRUE(enthaelt(zeilen, "Most recent product information is available at:"));
        EXPECT_TRUE(enthaelt(zeilen, f.url));
        const bool hatLink = std::find(links.begin(), links.end(),
                                       std::string("online:") + f.url) != links.end();
        EXPECT_EQ(hatLink, f.link);
        EXPECT_EQ(log().find("QR code link of product NC-1001 left out") != std::string::npos,
                  !f.link);
    }
}

TEST_F(Abschnitt16, NoQrBlockWithoutAddress)
{
    auto d = kopie();
    d->KundenDaten().QRURL.clear();
    auto blatt = blattFuer(d);
    const auto zeilen = drucke(*blatt, d);
    EXPECT_FALSE(enthaelt(zeilen, "Most recent product information is available at:"));
}

// A sheet whose record names its products in a table: measured at the start of the layout
// pass as the sheet's set-up does.
struct BlattMitProdukttabelle : TSdbOutput {
    using TSdbOutput::TSdbOutput;
    void DoInit(layout::IOutput& Sender) override
    {
        TSdbOutput::DoInit(Sender);
        if (Sender.ActivePage() != 1 || !LayoutDurchlauf())
            return;
        layout::IOutput& out = *Ausgabe();
        Tabellen().GiltFuerProdukteTabelle.SetXML(KundenDaten().GiltFuerProdukte);
        Tabellen().GiltFuerProdukteTabelle.Berechnen(out, out.Tabs().tabLinks, out.FontFeld(),
                                                     out.Tabs().tabLinks, out.FontInhaltFett(),
                                                     out.FontInhalt(), out.Tabs().tabRechts);
    }
};

TEST_F(Abschnitt16, ProductAnnexOnlyForATableOfProducts)
{
    auto d = kopie();
    format(*d, 'G', {"DE"});
    d->KundenDaten().GiltFuerProdukte = "Acetone, 25 l drum";
    auto ohne = blattFuer(d);
    const auto text = drucke(*ohne, d);
    EXPECT_EQ(kapitel.size(), 16u);
    EXPECT_TRUE(enthaelt(text, "Acetone, 25 l drum"));

    kapitel.clear();
    std::string produkte;
    for (int i = 1; i <= 120; ++i)
        produkte += "Acetone drum " + std::to_string(i) + " end\r\n";
    d->KundenDaten().GiltFuerProdukte = core::TextAlsXmlTabelle(produkte, false, false);
    BlattMitProdukttabelle mit(&u.e.settings);
    const auto zeilen = drucke(mit, d);
    ASSERT_EQ(kapitel.size(), 17u);
    EXPECT_EQ(kapitel.back(), "Annex");
    // The annex continues over the next pages: every product once, none lost at a break.
    EXPECT_GT(mit.Tabellen().TabGiltFuerProdukte.zeile(2), 1);
    for (int i = 1; i <= 120; ++i)
        EXPECT_EQ(anzahl(zeilen, "Acetone drum " + std::to_string(i) + " end"), 1) << i;
}

} // namespace
} // namespace sds
