#include "documents/labels/TEtikettEuOutput.h"
#include "documents/labels/TEtikettGhsOutput.h"
#include "documents/labels/TOutputSchulteretikett.h"

#include "core/SettingsSections.h"
#include "documents/labels/EtikettTexte.h"
#include "documents/labels/tests/EtikettTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace documents {
namespace {

using test::anzahl;
using test::enthaelt;
using test::EtikettUmgebung;

int piktogramme(const std::vector<std::string>& zeilen)
{
    int n = 0;
    for (const std::string& z : zeilen)
        n += z.starts_with("picture ") && z.find("-red.svg") != std::string::npos ? 1 : 0;
    return n;
}

TEST(TOutputInstructionsEtikett, OrderDataReplaceTheLabelTextOnceThenTheSettingsTextIsBack)
{
    EtikettUmgebung u;
    u.settings.set(core::kTaviroLabelText, "1", "A");
    u.settings.set(core::kTaviroLabelText, "2", "B");
    auto auftrag = u.kopie("NC-1001", "de-DE");
    productdata::TKundenStammdaten& d = auftrag->KundenDaten();
    d.EtikFelderAuswerten = true;
    d.EtikZusatztext = "Charge 7";
    d.EtikAuftragsnr = "A-100";
    d.EtikKundenreferenz = "Ref 9";
    d.EtikGebindegroesse = "10 L";

    TEtikettEuOutput erstes(&u.settings);
    EXPECT_EQ(erstes.Zusatztext, "1=A\r\n2=B\r\n");
    erstes.SetDatenAnschrift(auftrag, nullptr);
    const auto zeilen = u.drucke(erstes);
    EXPECT_EQ(erstes.Zusatztext, "Charge 7\r\nA-100 / Ref 9");
    EXPECT_TRUE(enthaelt(zeilen, "A-100 / Ref 9"));
    EXPECT_EQ(erstes.Gebindegroesse(), "10 L");
    EXPECT_EQ(u.settings.ReadString(core::kTaviroLabelPackageSize, "NC-1001", ""), "10 L");
    ASSERT_NE(erstes.Daten(), nullptr);
    EXPECT_FALSE(erstes.Daten()->EtikFelderAuswerten);

    // The next label of the same record shows the settings' text and keeps the package size.
    TEtikettEuOutput naechstes(&u.settings);
    naechstes.SetDatenAnschrift(erstes.KundenDatensatz(), nullptr);
    const auto wieder = u.drucke(naechstes);
    EXPECT_EQ(naechstes.Zusatztext, "1=A\r\n2=B\r\n");
    EXPECT_FALSE(enthaelt(wieder, "A-100"));
    EXPECT_TRUE(enthaelt(wieder, "10 L"));
}

TEST(TOutputInstructionsEtikett, LabelPhoneDashSuppressesThePhoneAndEmptyFallsBack)
{
    struct Case {
        std::string etikettTelefon;
        bool zentrale;
        bool eigene;
    };
    const Case kCases[] = {
        {"-", false, false},
        {"", true, false},
        {"+49 69 777", false, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.etikettTelefon);
        EtikettUmgebung u;
        u.anschrift.AnschriftDaten().EtikettTelefon = c.etikettTelefon;
        TEtikettEuOutput etikett(&u.settings);
        etikett.SetDatenAnschrift(u.laden("NC-1002", "de-DE"), &u.anschrift);
        const auto zeilen = u.drucke(etikett);
        EXPECT_TRUE(enthaelt(zeilen, "Nordhalde Chemie GmbH"));
        EXPECT_TRUE(enthaelt(zeilen, "Haldenweg 12"));
        EXPECT_TRUE(enthaelt(zeilen, "DE-60311 Frankfurt am Main"));
        EXPECT_EQ(enthaelt(zeilen, "+49 69 90009-0"), c.zentrale);
        EXPECT_EQ(enthaelt(zeilen, "+49 69 777"), c.eigene);
    }
}

TEST(TEtikettEuOutput, CosmeticProductShowsLabelTextsWithoutSignalWordPictogramsOrStatements)
{
    EtikettUmgebung u;
    auto kosmetik = u.kopie("NC-1001", "de-DE");
    kosmetik->KundenDaten().ProduktArt = 'k';
    kosmetik->KundenDaten().EtikettText = "Nur zur äußerlichen Anwendung.";
    TEtikettEuOutput etikett(&u.settings);
    etikett.SetDatenAnschrift(kosmetik, nullptr);
    const auto zeilen = u.drucke(etikett);
    EXPECT_TRUE(enthaelt(zeilen, "Nur zur äußerlichen Anwendung."));
    EXPECT_FALSE(enthaelt(zeilen, "\"Gefahr\""));
    EXPECT_FALSE(enthaelt(zeilen, "H225"));
    EXPECT_EQ(piktogramme(zeilen), 0);

    TEtikettEuOutput normal(&u.settings);
    normal.SetDatenAnschrift(u.laden("NC-1001", "de-DE"), nullptr);
    const auto ohne = u.drucke(normal);
    EXPECT_TRUE(enthaelt(ohne, "\"Gefahr\""));
    EXPECT_TRUE(enthaelt(ohne, "H225"));
    EXPECT_EQ(piktogramme(ohne), 2);
    // EUH066 is flagged for section 2 and as supplemental statement; it prints once.
    EXPECT_EQ(anzahl(ohne, "EUH066"), 1);
}

TEST(TEtikettEuOutput, SmallPackagesUseTheReducedLabelling)
{
    struct Case {
        double liter;
        bool p377;
    };
    // P377 is not part of the small-package labelling of the propane cylinder's record.
    constexpr Case kCases[] = {{0.125, false}, {0.126, true}, {0.0, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.liter);
        EtikettUmgebung u;
        TEtikettEuOutput etikett(&u.settings);
        etikett.SetDatenAnschrift(u.laden("NC-1005", "de-DE"), nullptr);
        etikett.SetGebindevolumenMax(c.liter);
        const auto zeilen = u.drucke(etikett);
        EXPECT_EQ(enthaelt(zeilen, "P377"), c.p377);
        EXPECT_TRUE(enthaelt(zeilen, "H220"));
    }
}

TEST(TEtikettEuOutput, UnNumberFollowsTheTransportSettingAndSkips0000)
{
    struct Case {
        std::string unNummer;
        std::string transport;
        bool zeile;
    };
    const Case kCases[] = {{"1090", "1", true}, {"1090", "0", false}, {"0000", "1", false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.unNummer + "/" + c.transport);
        EtikettUmgebung u;
        u.settings.set(core::kTaviroOptions, "PrintTransportLabel", c.transport);
        auto daten = u.kopie("NC-1001", "de-DE");
        daten->KundenDaten().UnNummer = c.unNummer;
        TEtikettEuOutput etikett(&u.settings);
        etikett.SetDatenAnschrift(daten, nullptr);
        EXPECT_EQ(enthaelt(u.drucke(etikett), "\"UN " + c.unNummer + "\""), c.zeile);
    }
}

TEST(TEtikettEuOutput, UnNumberFontIsSizedInPointsFromTheSmallLine)
{
    EtikettUmgebung u;
    TEtikettEuOutput etikett(&u.settings);
    etikett.SetDatenAnschrift(u.laden("NC-1001", "de-DE"), nullptr);
    u.drucke(etikett);
    const layout::TFonts& fonts = u.out.Fonts();
    const int klein = fonts.GetFont(etikett.FontKlein()).Size;
    const int un = fonts.GetFont(etikett.FontUn()).Size;
    // A line is a little taller than the em height: the UN number is a little larger than the
    // small text, never a pixel count read as points.
    EXPECT_GE(un, klein);
    EXPECT_LE(un, klein * 3 / 2 + 1);
}

TEST(TEtikettEuOutput, HeadingScaleComesFromTheSettings)
{
    struct Case {
        std::string groesse;
        std::string gross;
        double faktor;
    };
    const Case kCases[] = {{"0", "0", 1.0}, {"0", "1", 1.3}, {"", "", 1.3}, {"2.5", "0", 2.5}};
    for (const Case& c : kCases) {
        EtikettUmgebung u;
        if (!c.groesse.empty())
            u.settings.set(core::kTaviroOptions, "LabelHeaderSize", c.groesse);
        if (!c.gross.empty())
            u.settings.set(core::kTaviroOptions, "LabelHeader", c.gross);
        TEtikettEuOutput etikett(&u.settings);
        EXPECT_DOUBLE_EQ(etikett.GetUeberschriftFaktor(), c.faktor);
    }
}

TEST(TEtikettEuOutput, ThreeLanguagesGetABlockEachUnderTheirLanguage)
{
    EtikettUmgebung u;
    TEtikettEuOutput etikett(&u.settings);
    etikett.SetDatenAnschrift(u.laden("NC-1001", "de-DE"), nullptr);
    etikett.LocaleWechseln({"de-DE", "en-GB", "fr-FR"}, u.lader);
    const auto zeilen = u.drucke(etikett);
    EXPECT_TRUE(enthaelt(zeilen, "\"[de] \""));
    EXPECT_TRUE(enthaelt(zeilen, "\"[en] \""));
    EXPECT_TRUE(enthaelt(zeilen, "\"[fr] \""));
    EXPECT_TRUE(enthaelt(zeilen, "\"Gefahr\""));
    EXPECT_TRUE(enthaelt(zeilen, "\"Danger\""));
    EXPECT_EQ(anzahl(zeilen, "H225"), 3);
}

TEST(TEtikettGhsOutput, PictogramEdgeFollowsSheetAndLabelsPerSheet)
{
    EXPECT_NEAR(TEtikettGhsOutput::piktogrammKanteMm(297, 210, 1), 55.84, 0.01);
    EXPECT_NEAR(TEtikettGhsOutput::piktogrammKanteMm(297, 210, 4), 27.92, 0.01);
    EXPECT_NEAR(TEtikettGhsOutput::piktogrammKanteMm(210, 297, 8), 19.74, 0.01);
}

TEST(TEtikettGhsOutput, PrintsOnlyItsOwnLanguageWithHeadedStatements)
{
    EtikettUmgebung u;
    TEtikettGhsOutput etikett(&u.settings);
    etikett.SetDatenAnschrift(u.laden("NC-1001", "en-US"), &u.anschrift);
    const auto zeilen = u.drucke(etikett);
    EXPECT_TRUE(enthaelt(zeilen, "\"Danger\""));
    EXPECT_TRUE(enthaelt(zeilen, "1090"));
    EXPECT_TRUE(enthaelt(zeilen, "H225"));
    EXPECT_EQ(piktogramme(zeilen), 2);
    EXPECT_TRUE(enthaelt(zeilen, "Nordhalde Chemie GmbH"));
}

TEST(TEtikettGhsOutput, SupplementalStatementsAloneStillGetTheirHeading)
{
    EtikettUmgebung u;
    auto daten = u.kopie("NC-1001", "en-US");
    for (productdata::TKundenKennzeichnung& satz : daten->KundenDaten().GhsHSaetze) {
        satz.SdbAbschnitt2 = false;
        satz.EuBesKennzeichnung = satz.Name == "H225";
    }
    TEtikettGhsOutput etikett(&u.settings);
    etikett.SetDatenAnschrift(daten, nullptr);
    const auto zeilen = u.drucke(etikett);
    EXPECT_TRUE(enthaelt(zeilen, "\"Hazard statements\""));
    EXPECT_TRUE(enthaelt(zeilen, "\"H225\""));
    EXPECT_FALSE(enthaelt(zeilen, "\"H319\""));

    for (productdata::TKundenKennzeichnung& satz : daten->KundenDaten().GhsHSaetze)
        satz.EuBesKennzeichnung = false;
    TEtikettGhsOutput ohne(&u.settings);
    ohne.SetDatenAnschrift(daten, nullptr);
    EXPECT_FALSE(enthaelt(u.drucke(ohne), "\"Hazard statements\""));
}

TEST(TOutputSchulteretikett, BandOfTheSmallestClassSitsCentred50MmBelowTheTop)
{
    EtikettUmgebung u;
    auto ohneZettel = u.kopie("NC-1005", "de-DE");
    ohneZettel->KundenDaten().TransportGhsSymbole.clear();
    TOutputSchulteretikett etikett(&u.settings);
    etikett.SchulteretikettGroesse = TSchulteretikettGroesse::schMinDurchmesser0;
    etikett.SetDatenAnschrift(ohneZettel, &u.anschrift);
    u.drucke(etikett);
    EXPECT_EQ(u.out.SheetSizeMm(), (layout::TPunkt{297, 210}));
    EXPECT_EQ(u.out.BorderLeftMm(), 118u);
    EXPECT_EQ(u.out.BorderRightMm(), 118u);
    EXPECT_EQ(u.out.BorderTopMm(), 50u);
    EXPECT_EQ(u.out.BorderBottomMm(), 137u);
}

TEST(TOutputSchulteretikett, WideTransportLabelsWidenTheBand)
{
    EtikettUmgebung u;
    auto daten = u.kopie("NC-1005", "de-DE");
    daten->KundenDaten().TransportGhsSymbole = "efgh";
    TOutputSchulteretikett etikett(&u.settings);
    etikett.SchulteretikettGroesse = TSchulteretikettGroesse::schMinDurchmesser0;
    etikett.SetDatenAnschrift(daten, nullptr);
    u.drucke(etikett);
    // Four diamonds of a 10 mm label are 4 x 14.1 mm wide, plus a pictogram on each side.
    EXPECT_EQ(etikett.Symbole().breite, 564);
    EXPECT_EQ(u.out.BorderLeftMm(), (297u - 76u) / 2);
}

TEST(TOutputSchulteretikett, EqualRoadLabelsOverlapByAFifth)
{
    struct Case {
        std::string land;
        int breite;
    };
    const Case kCases[] = {{"lqs", 423 - 56}, {"lq", 423}};
    for (const Case& c : kCases) {
        EtikettUmgebung u;
        TOutputSchulteretikett etikett(&u.settings);
        etikett.SetAusgabe(&u.out);
        u.out.SetGrafikgroesseMm(10);
        etikett.TransportSymboleZeichnen("lqs", c.land);
        EXPECT_EQ(etikett.Symbole().breite, c.breite) << c.land;
        EXPECT_EQ(etikett.Symbole().plaetze.size(), 3u);
    }
}

TEST(TOutputSchulteretikett, PropaneCylinderShowsStatementsAndItsTransportLabel)
{
    EtikettUmgebung u;
    TOutputSchulteretikett etikett(&u.settings);
    etikett.SetDatenAnschrift(u.laden("NC-1005", "de-DE"), &u.anschrift);
    const auto zeilen = u.drucke(etikett);
    EXPECT_TRUE(enthaelt(zeilen, "\"Gefahr\""));
    EXPECT_TRUE(enthaelt(zeilen, "\"UN 1978\""));
    EXPECT_TRUE(enthaelt(zeilen, "H220"));
    EXPECT_TRUE(enthaelt(zeilen, "P377"));
    EXPECT_TRUE(enthaelt(zeilen, "adr-2-1-flammable-gas"));
    EXPECT_TRUE(enthaelt(zeilen, "Telefon: +49 69 90009-0"));
}

} // namespace
} // namespace documents
