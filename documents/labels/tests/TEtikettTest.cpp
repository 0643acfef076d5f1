#include "documents/labels/Gebindevolumen.h"
#include "documents/labels/TEtikettEuOutput.h"
#include "documents/labels/TEtikettFactory.h"
#include "documents/labels/TEtikettGhsOutput.h"
#include "documents/labels/TOutputSchulteretikett.h"

#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/SettingsSections.h"
#include "core/StreamLogging.h"
#include "core/TLocaleRes.h"
#include "documents/labels/EtikettTexte.h"
#include "documents/instructions/tests/InstructionsTestSupport.h"
#include "documents/labels/tests/EtikettTestSupport.h"
#include "layout/DocumentSettings.h"
#include "layout/PrintRecord.h"
#include "layout/RDruckformat.h"
#include "testsupport/SweepSheetFormats.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>

namespace documents {
namespace {

using test::anzahl;
using test::enthaelt;
using test::EtikettUmgebung;
using test::sampleProdukte;
using test::vorkommen;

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
    EXPECT_EQ(u.settings.ReadString(core::kTaviroLabelPackageSize, "NC-1001", ""), "")
        << "a size is kept only once its label is written";
    ASSERT_TRUE(erstes.keepAfterWriting());
    EXPECT_EQ(u.settings.ReadString(core::kTaviroLabelPackageSize, "NC-1001", ""), "10 L");
    ASSERT_NE(erstes.Daten(), nullptr);
    EXPECT_FALSE(erstes.Daten()->EtikFelderAuswerten);

    // The next label of the same record shows the settings' text and keeps the package size.
    TEtikettEuOutput naechstes(&u.settings);
    naechstes.SetDatenAnschrift(erstes.KundenDatensatz(), nullptr);
    const auto wieder = u.drucke(naechstes);
    EXPECT_EQ(naechstes.Zusatztext, "1=A\r\n2=B\r\n");
    EXPECT_FALSE(enthaelt(wieder, "A-100"));
    EXPECT_TRUE(enthaelt(wieder, "10 l")); // as German labels spell the litre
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

// The volume class limits the labels per sheet and sizes the pictograms under the whole CLP
// family, on its EU labels and on the GHS label of Türkiye alike; outside it neither.
TEST(TOutputInstructionsEtikett, KeptPackageSizeChoosesTheClassAndNoSizeIsUnknown)
{
    struct Case {
        const char* kennung;
        const char* locale;
        const char* groesse;
        double liter;
        int maxSeiten;
        int symbolMm;
    };
    // Sulphuric acid weighs 1.84 kg per litre: 25 kg are 13.6 l.
    const Case kCases[] = {
        {"NC-1002", "de-DE", "", 0.0, 999, 0},
        {"NC-1002", "de-DE", "25 kg", 50.0, 8, 23},
        {"NC-1002", "de-DE", "4 kg", 2.9, 16, 10},
        {"NC-1001", "de-DE", "2,5 l", 2.9, 16, 10},
        {"NC-1001", "de-DE", "1000 l", 99999.9, 2, 46},
        {"NC-1004", "tr-TR", "1000 l", 99999.9, 2, 46},
        {"NC-1004", "uk-UA", "1000 l", 99999.9, 2, 46},
        {"NC-1001", "en-US", "1000 l", 99999.9, 999, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.kennung) + " " + c.locale + " " + c.groesse);
        EtikettUmgebung u;
        u.settings.set(core::kTaviroLabelPackageSize, c.kennung, c.groesse);
        const auto daten = u.laden(c.kennung, c.locale);
        const auto klasse = TEtikettFactory::InstructionClass(daten->KundenDaten());
        ASSERT_TRUE(klasse) << klasse.error();
        auto etikett = (*klasse)(&u.settings);
        etikett->SetDatenAnschrift(daten, nullptr);
        EXPECT_TRUE(gebindevolumenAusEinstellungen(*etikett, u.settings));
        EXPECT_DOUBLE_EQ(etikett->GebindevolumenMax(), c.liter);
        EXPECT_EQ(etikett->MaxSeitenProBlatt, c.maxSeiten);
        EXPECT_EQ(etikett->GhsSymbolgroesseMm(), c.symbolMm);
    }
}

// A label of the smallest packages keeps an x-height of 1.2 mm: on every sheet format the label
// of every sample product either fits with every font at that x-height or more, or its layout
// is refused naming the format and the minimum; and so does a label of three languages.
TEST(TEtikettEuOutput, EverySheetFormatPrintsTextOfTheSmallestXHeightOrIsRefused)
{
    struct Probe {
        std::string kennung;
        core::StringArray locales;
    };
    std::vector<Probe> proben = {{"NC-1006", {"de-DE", "en-GB", "fr-FR"}}};
    {
        EtikettUmgebung u;
        for (const auto& [kennung, locales] : sampleProdukte(u.module)) {
            const bool deutsch =
                std::find(locales.begin(), locales.end(), "de-DE") != locales.end();
            proben.push_back({kennung, {deutsch ? std::string("de-DE") : locales.front()}});
        }
    }
    ASSERT_GT(proben.size(), 10u);
    int abgelehnt = 0;
    int gedruckt = 0;
    // The label of three languages and a product of each family of first locales.
    const std::vector<Probe> gewaehlt = testsupport::sweepCases(proben, [](const Probe& p) {
        return std::make_pair(testsupport::localeFamily(p.locales.front()), p.locales.size());
    });
    for (const Probe& p : gewaehlt) {
        EtikettUmgebung u;
        auto daten = u.laden(p.kennung, p.locales.front());
        const auto klasse = TEtikettFactory::InstructionClass(daten->KundenDaten());
        ASSERT_TRUE(klasse) << klasse.error();
        for (const int format : testsupport::sweepSheetFormats()) {
            SCOPED_TRACE(std::to_string(format) + " " + p.kennung + " " + p.locales.front());
            auto etikett = (*klasse)(&u.settings);
            etikett->SetDatenAnschrift(daten, &u.anschrift);
            if (p.locales.size() > 1)
                etikett->LocaleWechseln(p.locales, u.lader);
            // A 0.4 l bottle (labels for the general public name their quantity) of a class
            // left unknown: no limit on labels per sheet.
            EXPECT_TRUE(etikett->SetGebindegroesse("0,4 l"));
            etikett->SetGebindevolumenMax(0.0);
            etikett->SetAusgabe(&u.out);
            u.out.SetOrientierung(etikett->Orientierung());
            u.out.SetDruckformatIndex(format);
            const core::Status layout = u.out.DoCalcLayoutNow();
            etikett->SetAusgabe(nullptr);
            if (!layout) {
                ++abgelehnt;
                EXPECT_THAT(layout.error(), ::testing::HasSubstr("label sheet format " +
                                                                 std::to_string(format) + " ("));
                EXPECT_THAT(layout.error(),
                            ::testing::HasSubstr("x-height of at least 1.2 mm"));
                continue;
            }
            ++gedruckt;
            for (int i = 0; i < u.out.Fonts().FontCount(); ++i)
                EXPECT_GE(u.out.XHeightMm(i), 1.2) << "font " << i;
        }
    }
    // One A4 label holds three languages; 33 labels of 70 x 25 mm cannot hold one.
    EXPECT_GT(abgelehnt, 0);
    EXPECT_GT(gedruckt, static_cast<int>(gewaehlt.size()));
}

TEST(TOutputInstructionsEtikett, QuantityFollowsThePrintLocale)
{
    struct Case {
        const char* kennung;
        const char* locale;
        const char* groesse;
        const char* gedruckt;
    };
    const Case kCases[] = {
        {"NC-1001", "de-DE", "2,5 l", "2,5 l"},
        {"NC-1001", "en-US", "2,5 l", "2.5 L (0.66 gal)"},
        {"NC-1005", "en-US", "11 kg", "11 kg (24.25 lb)"},
        {"NC-1001", "de-DE", "250 ml", "250 ml"},
        {"NC-1001", "de-DE", "ein Kanister", "ein Kanister"},
        // The nominal quantity is the amount given, not rounded up to hundredths.
        {"NC-1001", "de-DE", "2125 ml", "2,125 l"},
        {"NC-1005", "en-US", "2125 g", "2.125 kg (4.68 lb)"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.groesse);
        EtikettUmgebung u;
        u.settings.set(core::kTaviroLabelPackageSize, c.kennung, c.groesse);
        auto daten = u.laden(c.kennung, c.locale);
        const auto klasse = TEtikettFactory::InstructionClass(daten->KundenDaten());
        ASSERT_TRUE(klasse);
        auto etikett = (*klasse)(&u.settings);
        etikett->SetDatenAnschrift(daten, nullptr);
        EXPECT_TRUE(enthaelt(u.drucke(*etikett), c.gedruckt));
    }
}

// An order's package size chooses the volume class as a kept size does: the 10 l of an order
// line sizes the pictograms and the text for packages up to 50 l, where the label of unknown
// size took pictograms from its area and could not hold two languages at that text.
TEST(TOutputInstructionsEtikett, OrderPackageSizeChoosesTheVolumeClass)
{
    EtikettUmgebung u;
    auto auftrag = u.kopie("NC-1001", "de-DE");
    productdata::TKundenStammdaten& d = auftrag->KundenDaten();
    d.EtikFelderAuswerten = true;
    d.EtikZusatztext = "Aceton rein";
    d.EtikAuftragsnr = "4711";
    d.EtikGebindegroesse = "10 l";
    d.EtikLocales = {"de-DE", "en-GB"};
    TEtikettEuOutput etikett(&u.settings);
    etikett.SetProduktLader(&u.lader);
    etikett.SetDatenAnschrift(auftrag, nullptr);
    etikett.SetGebindevolumenMax(0.0);
    const auto zeilen = u.drucke(etikett);
    EXPECT_EQ(etikett.GebindevolumenMax(), 50.0);
    EXPECT_EQ(etikett.GhsSymbolgroesseMm(), 23);
    EXPECT_NEAR(u.out.MinimumXHeightMm(), 1.8, 1e-9);
    EXPECT_TRUE(enthaelt(zeilen, "Aceton rein"));
    EXPECT_TRUE(enthaelt(zeilen, "\"Danger\""));
}

// CLP Art. 17(1)(b): a label for the general public names the nominal quantity. Without a
// package size its layout is refused naming where the size is given; a label
// for professional users prints without one.
TEST(TOutputInstructionsEtikett, LabelForTheGeneralPublicWithoutQuantityIsRefused)
{
    struct Case {
        const char* kennung;
        const char* groesse;
        bool verweigert;
    };
    const Case kCases[] = {
        {"NC-4001", "", true}, {"NC-4001", "500 ml", false}, {"NC-1001", "", false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.kennung) + " " + c.groesse);
        EtikettUmgebung u;
        u.settings.set(core::kTaviroLabelPackageSize, c.kennung, c.groesse);
        TEtikettEuOutput etikett(&u.settings);
        etikett.SetDatenAnschrift(u.laden(c.kennung, "de-DE"), nullptr);
        ASSERT_TRUE(gebindevolumenAusEinstellungen(etikett, u.settings));
        etikett.SetAusgabe(&u.out);
        const core::Status layout = u.out.DoCalcLayoutNow();
        etikett.SetAusgabe(nullptr);
        EXPECT_EQ(!layout, c.verweigert);
        if (!layout) {
            EXPECT_THAT(layout.error(), ::testing::HasSubstr("nominal quantity"));
            EXPECT_THAT(layout.error(), ::testing::HasSubstr("--package-size"));
        }
    }
}

TEST(TEtikettEuOutput, SmallPackagesUseTheReducedLabelling)
{
    struct Case {
        double liter;
        bool p377;
    };
    // P377 is not part of the small-package labelling of the propane cylinder's record; a
    // package of unknown size (0) carries the full labelling.
    constexpr Case kCases[] = {{0.125, false}, {0.126, true}, {0.0, true}};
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
    // The 2.5 l can of the sample.
    etikett.SetGebindevolumenMax(2.9);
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
    // The 2.5 l can of the sample: its whole set of US precautionary statements fits the label
    // at the x-height of that class.
    etikett.SetGebindevolumenMax(2.9);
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
    test::schulterInhaltKuerzen(ohneZettel->KundenDaten());
    TOutputSchulteretikett etikett(&u.settings);
    etikett.SchulteretikettGroesse = TSchulteretikettGroesse::schMinDurchmesser0;
    etikett.SetDatenAnschrift(ohneZettel, nullptr);
    u.drucke(etikett);
    EXPECT_EQ(u.out.SheetSizeMm(), (layout::Point{297, 210}));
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
    test::schulterInhaltKuerzen(daten->KundenDaten());
    TOutputSchulteretikett etikett(&u.settings);
    etikett.SchulteretikettGroesse = TSchulteretikettGroesse::schMinDurchmesser0;
    etikett.SetDatenAnschrift(daten, nullptr);
    etikett.SetAusgabe(&u.out);
    // Beside four diamonds in a band of 23 mm the text fits at 6 pt once its headings have
    // shrunk to the content's size; the band is measured first.
    EXPECT_TRUE(u.out.DoCalcLayoutNow());
    etikett.SetAusgabe(nullptr);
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

// The shoulder label of every sample product, in every diameter class the options offer, either
// prints every font at the x-height of the cylinder's class within its band, grown as far as the
// sheet allows, or its layout is refused naming the class and the x-height. Without a capacity
// a cylinder below 75 mm is held to the class up to 3 l, a larger one to the class up to 50 l.
TEST(TOutputSchulteretikett, EveryDiameterClassKeepsTheXHeightOfTheCylindersClassOrIsRefused)
{
    std::vector<std::pair<std::string, std::string>> proben;
    {
        EtikettUmgebung u;
        for (const auto& [kennung, locales] : sampleProdukte(u.module)) {
            const bool deutsch =
                std::find(locales.begin(), locales.end(), "de-DE") != locales.end();
            proben.emplace_back(kennung, deutsch ? std::string("de-DE") : locales.front());
        }
    }
    ASSERT_GT(proben.size(), 10u);
    struct Klasse {
        TSchulteretikettGroesse groesse;
        const char* name;
        double xHeightMm;
    };
    const Klasse kKlassen[] = {
        {TSchulteretikettGroesse::schMinDurchmesser0, "D < 75mm", 1.4},
        {TSchulteretikettGroesse::schMinDurchmesser75, "75mm <= D < 180mm", 1.8},
        {TSchulteretikettGroesse::schMinDurchmesser180, "180mm <= D", 1.8},
    };
    std::map<std::string, int> gedruckt;
    for (const auto& [kennung, locale] : proben) {
        EtikettUmgebung u;
        auto daten = u.laden(kennung, locale);
        for (const Klasse& k : kKlassen) {
            SCOPED_TRACE(kennung + " " + locale + " " + k.name);
            TOutputSchulteretikett etikett(&u.settings);
            etikett.SchulteretikettGroesse = k.groesse;
            etikett.SetDatenAnschrift(daten, &u.anschrift);
            etikett.SetAusgabe(&u.out);
            u.out.SetOrientierung(etikett.Orientierung());
            const core::Status layout = u.out.DoCalcLayoutNow();
            etikett.SetAusgabe(nullptr);
            if (!layout) {
                EXPECT_THAT(layout.error(),
                            ::testing::HasSubstr(std::string("shoulder label for ") + k.name));
                char mindestens[48];
                std::snprintf(mindestens, sizeof mindestens, "x-height of at least %.1f mm",
                              k.xHeightMm);
                EXPECT_THAT(layout.error(), ::testing::HasSubstr(mindestens));
                continue;
            }
            ++gedruckt[kennung];
            EXPECT_EQ(u.out.MaxPage(), 1);
            for (int i = 0; i < u.out.StandardFontAnzahl(); ++i)
                EXPECT_GE(u.out.XHeightMm(i), k.xHeightMm) << "font " << i;
        }
    }
    // The propane cylinder of the sample, 11 kg, holds its whole label in the class of 180 mm;
    // the narrower bands leave its name, supplier and statements no room beside its numbers.
    EXPECT_EQ(gedruckt["NC-1005"], 1);
}

// The shoulder label's text takes the x-height of the cylinder's capacity, as the label of the
// same package does: the water capacity, or the filling mass through the product's density
// (propane, 0.5 kg/l: 11 kg fill 22 l). A cylinder of unknown size says so once.
TEST(TOutputSchulteretikett, TextFollowsTheCylindersCapacityOrItsDiameterClassWithAWord)
{
    struct Case {
        const char* groesse;
        TSchulteretikettGroesse klasse;
        double xHeightMm;
        bool gemeldet;
    };
    const Case kCases[] = {
        {"11 kg", TSchulteretikettGroesse::schMinDurchmesser180, 1.8, false},
        {"0,4 l", TSchulteretikettGroesse::schMinDurchmesser0, 1.2, false},
        {"60 l", TSchulteretikettGroesse::schMinDurchmesser180, 2.0, false},
        {"", TSchulteretikettGroesse::schMinDurchmesser0, 1.4, true},
        {"", TSchulteretikettGroesse::schMinDurchmesser180, 1.8, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.groesse) + " " + schulterMasse(c.klasse).name);
        std::ostringstream log;
        core::Logging().set(std::make_shared<core::StreamLogging>(log));
        EtikettUmgebung u;
        u.settings.set(core::kTaviroLabelPackageSize, "NC-1005", c.groesse);
        TOutputSchulteretikett etikett(&u.settings);
        etikett.SchulteretikettGroesse = c.klasse;
        auto daten = u.kopie("NC-1005", "de-DE");
        test::schulterInhaltKuerzen(daten->KundenDaten());
        etikett.SetDatenAnschrift(daten, &u.anschrift);
        u.drucke(etikett);
        core::Logging().reset();
        EXPECT_DOUBLE_EQ(u.out.MinimumXHeightMm(), c.xHeightMm);
        for (int i = 0; i < u.out.StandardFontAnzahl(); ++i)
            EXPECT_GE(u.out.XHeightMm(i), c.xHeightMm) << "font " << i;
        const std::string meldung = "no water capacity or filling mass of the cylinder";
        EXPECT_EQ(vorkommen(log.str(), meldung), c.gemeldet ? 1 : 0) << log.str();
        if (c.gemeldet) {
            EXPECT_THAT(log.str(), ::testing::HasSubstr("product NC-1005 (de-DE)"));
            EXPECT_THAT(log.str(), ::testing::HasSubstr("--package-size"));
        }
    }

    // A kept size the reader refuses is named as such, once, not as a size not given.
    std::ostringstream log;
    core::Logging().set(std::make_shared<core::StreamLogging>(log));
    EtikettUmgebung u;
    u.settings.set(core::kTaviroLabelPackageSize, "NC-1005", "1.000 l");
    TOutputSchulteretikett etikett(&u.settings);
    auto daten = u.kopie("NC-1005", "de-DE");
    test::schulterInhaltKuerzen(daten->KundenDaten());
    etikett.SetDatenAnschrift(daten, &u.anschrift);
    u.drucke(etikett);
    core::Logging().reset();
    EXPECT_EQ(vorkommen(log.str(), "product NC-1005: the package size kept in the settings is not "
                                   "used: the package size \"1.000 l\" is ambiguous"),
              1)
        << log.str();
    EXPECT_EQ(vorkommen(log.str(), "no water capacity or filling mass of the cylinder"), 0);
}

// The shoulder label keeps its lines 120 % of their size apart, as every label does, in every
// diameter class and at every capacity: each line of a text follows the one above it by at
// least that much, and so does each line printed below another in the same column. Every text
// stands inside the band, the product's name among them. A band that cannot hold its content
// so is refused naming its class: the propane cylinder's whole label needs the class of
// 180 mm (the narrower bands once printed it with its numbers wider than the band, the name,
// supplier and statement texts left out and the codes outside the frame); its name, supplier
// and transport labels alone fit every band.
TEST(TOutputSchulteretikett, LinesStandAtLeast120PercentOfTheirSizeApartInsideTheBand)
{
    const TSchulteretikettGroesse kKlassen[] = {TSchulteretikettGroesse::schMinDurchmesser0,
                                                TSchulteretikettGroesse::schMinDurchmesser75,
                                                TSchulteretikettGroesse::schMinDurchmesser180,
                                                TSchulteretikettGroesse::schMinDurchmesser180plus};
    std::map<std::string, int> gedruckt;
    for (const char* groesse : {"2 l", "10 l", "50 l"}) {
        for (const TSchulteretikettGroesse klasse : kKlassen) {
            for (const bool kurz : {false, true}) {
                const std::string fall = std::string(groesse) + " " + schulterMasse(klasse).name +
                                         (kurz ? " short" : " whole");
                SCOPED_TRACE(fall);
                EtikettUmgebung u;
                TOutputSchulteretikett etikett(&u.settings);
                etikett.SchulteretikettGroesse = klasse;
                ASSERT_TRUE(etikett.SetGebindegroesse(groesse));
                auto daten = u.kopie("NC-1005", "de-DE");
                if (kurz)
                    test::schulterInhaltKuerzen(daten->KundenDaten());
                etikett.SetDatenAnschrift(daten, &u.anschrift);
                etikett.SetAusgabe(&u.out);
                u.out.SetOrientierung(etikett.Orientierung());
                const core::Status layout = u.out.DoCalcLayoutNow();
                if (!layout) {
                    EXPECT_THAT(layout.error(), ::testing::HasSubstr(schulterMasse(klasse).name));
                    etikett.SetAusgabe(nullptr);
                    continue;
                }
                layout::PrintRecord record;
                u.out.SetPrintRecord(&record);
                ASSERT_TRUE(u.out.SetActiveSheet(1));
                u.out.SetPrintRecord(nullptr);
                etikett.SetAusgabe(nullptr);
                ++gedruckt[fall];

                const layout::TFonts& fonts = u.out.Fonts();
                const auto abstand = [&](int font) {
                    const double em = fonts.GetFont(font).Size * fonts.PixelsPerInch() / 72.0;
                    return static_cast<int>(std::floor(kMindestZeilenabstand * em));
                };
                const layout::TabPositionen& band = u.out.Tabs();
                int folgend = 0;
                bool name = false;
                const layout::RecordedText* vorige = nullptr;
                for (const layout::RecordedText& t : record.texts) {
                    if (t.picture || t.role == layout::TextRole::graphic)
                        continue;
                    EXPECT_GE(t.box.height(), abstand(t.font)) << t.text;
                    EXPECT_GE(t.box.left, band.tabLinks) << t.text;
                    EXPECT_LE(t.box.right, band.tabRechts) << t.text;
                    name = name || t.text.starts_with("Propan");
                    // The next line of the same column in the same font, below the one before.
                    if (vorige != nullptr && vorige->box.left == t.box.left &&
                        vorige->font == t.font && t.box.top > vorige->box.top) {
                        ++folgend;
                        EXPECT_GE(t.box.top - vorige->box.top, abstand(t.font))
                            << "\"" << vorige->text << "\" to \"" << t.text << "\"";
                    }
                    vorige = &t;
                }
                EXPECT_GT(folgend, 0);
                EXPECT_TRUE(name);
            }
        }
    }
    for (const char* groesse : {"2 l", "10 l", "50 l"}) {
        EXPECT_EQ(gedruckt[std::string(groesse) + " 180mm <= D whole"], 1) << groesse;
        for (const TSchulteretikettGroesse klasse : kKlassen)
            EXPECT_EQ(gedruckt[std::string(groesse) + " " + schulterMasse(klasse).name + " short"],
                      1)
                << groesse << " " << schulterMasse(klasse).name;
    }
}

// A band that cannot hold its content at the x-height of its class even grown to the sheet's
// room is refused, naming the class, the band and the x-height.
TEST(TOutputSchulteretikett, ABandThatCannotHoldItsTextLegiblyIsRefusedNamingIt)
{
    EtikettUmgebung u;
    auto daten = u.kopie("NC-1005", "de-DE");
    std::string lang;
    for (int i = 0; i < 200; ++i)
        lang += "Flasche nur mit geschlossenem Ventil und Schutzkappe befördern. ";
    daten->KundenDaten().SchulteretikettText = lang;
    TOutputSchulteretikett etikett(&u.settings);
    ASSERT_TRUE(etikett.SetGebindegroesse("11 kg"));
    etikett.SetDatenAnschrift(daten, &u.anschrift);
    etikett.SetAusgabe(&u.out);
    const core::Status layout = u.out.DoCalcLayoutNow();
    etikett.SetAusgabe(nullptr);
    ASSERT_FALSE(layout);
    EXPECT_THAT(layout.error(), ::testing::HasSubstr("shoulder label for 180mm <= D (band 150 x "
                                                     "140 mm)"));
    EXPECT_THAT(layout.error(), ::testing::HasSubstr("x-height of at least 1.8 mm"));
    EXPECT_THAT(layout.error(), ::testing::HasSubstr("packages above 3 l up to 50 l"));
}

// A label without a package size is laid out for the class its own size is made for, at most
// the class up to 50 l, its text and its pictograms alike, and notes it: an A4 label takes
// 1.8 mm and pictograms of 23 mm, a label of 52 x 74 mm 1.4 mm and 16 mm.
TEST(TOutputInstructionsEtikett, WithoutAPackageSizeTheLabelsSizeChoosesOneClassAndNotesIt)
{
    struct Case {
        int format;
        double xHeightMm;
        int kanteMm;
    };
    const Case kCases[] = {{0, 1.8, 23}, {1, 1.8, 23}, {12, 1.4, 16}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.format);
        EtikettUmgebung u;
        TEtikettEuOutput etikett(&u.settings);
        etikett.SetDatenAnschrift(u.laden("NC-1001", "de-DE"), &u.anschrift);
        ASSERT_TRUE(gebindevolumenAusEinstellungen(etikett, u.settings));
        etikett.SetAusgabe(&u.out);
        u.out.SetOrientierung(etikett.Orientierung());
        u.out.SetDruckformatIndex(c.format);
        const core::Status layout = u.out.DoCalcLayoutNow();
        const bool gedruckt = layout && u.out.SetActiveSheet(1);
        // Printing the sheet leaves the layout standing: the notes are those of the layout.
        const std::vector<LabelNote> notes = etikett.notes();
        etikett.SetAusgabe(nullptr);
        EXPECT_DOUBLE_EQ(u.out.MinimumXHeightMm(), c.xHeightMm);
        if (!gedruckt) {
            EXPECT_THAT(layout.error(), ::testing::HasSubstr("(the package size is not given)"));
        } else {
            for (int i = 0; i < u.out.StandardFontAnzahl(); ++i)
                EXPECT_GE(u.out.XHeightMm(i), c.xHeightMm) << "font " << i;
            // The pictogram's square holds the class's red frame with its margin.
            EXPECT_GE(u.out.GrafikgroessePixelX() / u.out.PixelsPerMmX(),
                      c.kanteMm * std::sqrt(2.0) / kRahmenAnteil);
        }
        if (!gedruckt) {
            EXPECT_TRUE(notes.empty());
            continue;
        }
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].kind, LabelNote::Kind::SizeNotGiven);
        EXPECT_EQ(notes[0].kennung, "NC-1001");
        EXPECT_EQ(notes[0].locale, "de-DE");
        EXPECT_DOUBLE_EQ(notes[0].classXHeightMm, c.xHeightMm);
    }
}

// A pictogram code of the record that names none (a delivery's "GHS99") refuses the label
// naming the code, the product and the document: the label would show one pictogram of two.
TEST(TEtikettEuOutput, APictogramCodeThatNamesNoneRefusesTheLabelNamingIt)
{
    EtikettUmgebung u;
    auto daten = u.kopie("NC-1001", "de-DE");
    ASSERT_EQ(daten->KundenDaten().GhsSymbole.size(), 2u);
    daten->KundenDaten().GhsSymbole.back().Name = "GHS99";
    TEtikettEuOutput etikett(&u.settings);
    etikett.SetDatenAnschrift(daten, &u.anschrift);
    etikett.SetAusgabe(&u.out);
    const core::Status layout = u.out.DoCalcLayoutNow();
    etikett.SetAusgabe(nullptr);
    ASSERT_FALSE(layout);
    EXPECT_THAT(layout.error(), ::testing::HasSubstr("\"GHS99\" names no GHS pictogram"));
    EXPECT_THAT(layout.error(), ::testing::HasSubstr("product NC-1001 (de-DE)"));
    EXPECT_THAT(layout.error(), ::testing::HasSubstr(etikett.Titel()));
}

// A statement without a code of its own (the simple asphyxiant statement of US propane) stands
// apart from the statement above it, on the EU and the GHS label and on the shoulder label:
// further below it than one statement with a code stands below the one before.
TEST(TOutputInstructionsEtikett, AStatementWithoutACodeStandsApartFromTheOneAbove)
{
    enum class Art { Eu, Ghs, Schulter };
    struct Case {
        Art art;
        const char* locale;
        const char* ohneCode; // the beginning of the statement without a code
    };
    const Case kCases[] = {
        {Art::Ghs, "en-US", "May displace oxygen"},
        {Art::Schulter, "en-US", "May displace oxygen"},
        {Art::Eu, "de-DE", "Kann Sauerstoff verdr"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.ohneCode);
        EtikettUmgebung u;
        auto daten = u.kopie("NC-1005", c.locale);
        std::vector<productdata::TKundenKennzeichnung>& h = daten->KundenDaten().GhsHSaetze;
        if (c.art == Art::Eu) {
            // A statement the delivery keys by a code no regime numbers, after H280.
            productdata::TKundenKennzeichnung satz = h.back();
            satz.Name = "NH001";
            satz.Text = "Kann Sauerstoff verdrängen und schnelle Erstickung verursachen.";
            h.push_back(satz);
        }
        std::unique_ptr<layout::TOutputInstructions> etikett;
        if (c.art == Art::Schulter)
            etikett = std::make_unique<TOutputSchulteretikett>(&u.settings);
        else if (c.art == Art::Ghs)
            etikett = std::make_unique<TEtikettGhsOutput>(&u.settings);
        else
            etikett = std::make_unique<TEtikettEuOutput>(&u.settings);
        auto* blatt = dynamic_cast<layout::TOutputInstructionsBlatt*>(etikett.get());
        ASSERT_NE(blatt, nullptr);
        blatt->SetDatenAnschrift(daten, &u.anschrift);
        etikett->SetAusgabe(&u.out);
        u.out.SetOrientierung(blatt->Orientierung());
        ASSERT_TRUE(u.out.DoCalcLayoutNow());
        layout::PrintRecord record;
        u.out.SetPrintRecord(&record);
        ASSERT_TRUE(u.out.SetActiveSheet(1));
        u.out.SetPrintRecord(nullptr);
        etikett->SetAusgabe(nullptr);

        // The first and the last line of each statement's text, by the start of its wording.
        const auto zeilen = [&](std::string_view anfang) {
            std::pair<const layout::RecordedText*, const layout::RecordedText*> erste{};
            for (const layout::RecordedText& t : record.texts) {
                if (erste.first == nullptr && t.block >= 0 &&
                    record.blocks[static_cast<std::size_t>(t.block)].text.starts_with(anfang))
                    erste.first = &t;
                if (erste.first != nullptr && t.block == erste.first->block)
                    erste.second = &t;
            }
            return erste;
        };
        const auto h220 = zeilen(h[0].Text);
        const auto h280 = zeilen(h[1].Text);
        const auto ohne = zeilen(c.ohneCode);
        ASSERT_TRUE(h220.first && h280.first && ohne.first);
        const int mitCode = h280.first->box.top - h220.second->box.top;
        const int vorOhne = ohne.first->box.top - h280.second->box.top;
        EXPECT_GE(vorOhne - mitCode, h280.first->box.height() / 4)
            << mitCode << " between H220 and H280, " << vorOhne << " before " << c.ohneCode;
    }
}

// The shoulder label's short hazard block is the delivery's own text: it names every hazard
// statement the record holds, coded or not (the US simple asphyxiant's "May displace oxygen …"
// too), so the block and the statement list beside it never tell the hazards apart.
TEST(TOutputSchulteretikett, ItsShortHazardBlockNamesEveryHazardStatementOfTheRecord)
{
    EtikettUmgebung u;
    for (const char* locale : {"de-DE", "en-GB", "en-US", "fr-FR"}) {
        SCOPED_TRACE(locale);
        const auto daten = u.laden("NC-1005", locale);
        ASSERT_NE(daten, nullptr);
        const std::string& block = daten->KundenDaten().SchulteretikettText;
        ASSERT_FALSE(block.empty());
        for (const productdata::TKundenKennzeichnung& satz : daten->KundenDaten().GhsHSaetze)
            EXPECT_NE(block.find(satz.Text), std::string::npos) << satz.Name << " " << satz.Text;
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

TEST(TOutputInstructionsEtikett, FooterPrintsPostOfficeBoxAndWebLineAsAsked)
{
    struct Case {
        std::string magic;
        bool postfach;
        std::vector<std::string> mit;
        std::vector<std::string> ohne;
    };
    const Case kCases[] = {
        {"", false, {"Haldenweg 12", "DE-60311 Frankfurt am Main"}, {"nordhalde.example/"}},
        {"", true, {"Postfach 1234", "DE-60001 Frankfurt am Main"}, {"Haldenweg"}},
        {"W", false, {"https://nordhalde.example/", "E-Mail: info@nordhalde.example"}, {}},
        {"w", false, {"https://nordhalde.example/", "info@nordhalde.example"}, {"E-Mail:"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.magic + (c.postfach ? " post-office box" : ""));
        EtikettUmgebung u;
        u.settings.set(core::kTaviroOptions, layout::setting::Magic.key, c.magic);
        productdata::TAnschriftRecord& a = u.anschrift.AnschriftDaten();
        a.Url = "https://nordhalde.example/";
        a.Postfach = "Postfach 1234";
        a.PlzPostfach = "60001";
        if (c.postfach)
            a.Strasse1.clear();
        TEtikettEuOutput etikett(&u.settings);
        etikett.SetDatenAnschrift(u.laden("NC-1002", "de-DE"), &u.anschrift);
        const auto zeilen = u.drucke(etikett);
        for (const std::string& text : c.mit)
            EXPECT_TRUE(enthaelt(zeilen, text)) << text;
        for (const std::string& text : c.ohne)
            EXPECT_FALSE(enthaelt(zeilen, text)) << text;
    }
}

TEST(TEtikettEuOutput, IdentifierLineTakesIndexEcElincsOrCasNumber)
{
    struct Case {
        std::string index, eg, cas, zeile;
    };
    const Case kCases[] = {
        {"606-001-00-8", "200-662-2", "67-64-1", "EU-Indexnummer: 606-001-00-8"},
        {"", "200-662-2", "67-64-1", "EG-Nummer 200-662-2"},
        {"", "412-345-6", "67-64-1", "ELINCS-Nummer 412-345-6"},
        {"", "", "67-64-1", "CAS: 67-64-1"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.zeile);
        EtikettUmgebung u;
        auto daten = u.kopie("NC-1001", "de-DE");
        daten->KundenDaten().Indexnummer = c.index;
        daten->KundenDaten().EgNummer = c.eg;
        daten->KundenDaten().CasNummer = c.cas;
        TEtikettEuOutput etikett(&u.settings);
        etikett.SetDatenAnschrift(daten, nullptr);
        EXPECT_TRUE(enthaelt(u.drucke(etikett), "\"" + c.zeile + "\""));
    }
}

TEST(TEtikettEuOutput, NoticeAboutTheSheetOnlyOnAustrianLabelsWhenAsked)
{
    struct Case {
        std::string locale;
        std::string hinweis;
        bool zeile;
    };
    const Case kCases[] = {{"de-AT", "1", true}, {"de-AT", "0", false}, {"de-DE", "1", false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.locale + " " + c.hinweis);
        EtikettUmgebung u;
        u.settings.set(core::kTaviroOptions, "LabelMsdsHint", c.hinweis);
        auto daten = u.kopie("NC-1002", "de-DE");
        daten->KundenDaten().IsoLocale = c.locale;
        TEtikettEuOutput etikett(&u.settings);
        etikett.SetDatenAnschrift(daten, nullptr);
        EXPECT_EQ(enthaelt(u.drucke(etikett), "Sicherheitsdatenblatt auf Anfrage"), c.zeile);
    }
}

TEST(TEtikettEuOutput, WasteBinIsDrawnOnlyWithASize)
{
    for (const double faktor : {0.0, 1.0}) {
        EtikettUmgebung u;
        TEtikettEuOutput etikett(&u.settings);
        etikett.SetDatenAnschrift(u.laden("NC-1002", "de-DE"), nullptr);
        etikett.MuelltonneFaktor = faktor;
        EXPECT_EQ(enthaelt(u.drucke(etikett), "sign-disposal-crossed-out-bin"), faktor > 0.0);
    }
}

TEST(TEtikettEuOutput, TooSmallALabelFormatIsRefusedNamingIt)
{
    EtikettUmgebung u;
    TEtikettEuOutput etikett(&u.settings);
    etikett.SetDatenAnschrift(u.laden("NC-1002", "de-DE"), nullptr);
    etikett.SetAusgabe(&u.out);
    u.out.SetDruckformatIndex(15); // 33 labels of 70 x 25 mm
    const core::Status layout = u.out.DoCalcLayoutNow();
    ASSERT_FALSE(layout);
    EXPECT_THAT(layout.error(), ::testing::HasSubstr("label sheet format 15 (A4 11x3"));

    EtikettUmgebung gross;
    TEtikettEuOutput normal(&gross.settings);
    normal.SetDatenAnschrift(gross.laden("NC-1002", "de-DE"), nullptr);
    gross.drucke(normal);
    EXPECT_EQ(normal.BgColor, 0xFFFFFFu);
    EXPECT_EQ(gross.out.GetHint(), "");
}

TEST(TEtikettGhsOutput, ProductsSoldToJapanGetTheRedClassLine)
{
    EtikettUmgebung u;
    auto daten = u.kopie("NC-1001", "en-US");
    daten->KundenDaten().IsoLaenderKurz = {"JP"};
    daten->KundenDaten().JpPdscl = 'D';
    TEtikettGhsOutput etikett(&u.settings);
    etikett.SetDatenAnschrift(daten, nullptr);
    etikett.SetGebindevolumenMax(2.9); // the 2.5 l can of the sample
    const auto zeilen = u.drucke(etikett);
    EXPECT_TRUE(enthaelt(zeilen, "For non-drug deleterious substance"));
    EXPECT_TRUE(enthaelt(zeilen, "textcolor"));

    TEtikettGhsOutput ohne(&u.settings);
    ohne.SetDatenAnschrift(u.laden("NC-1001", "en-US"), nullptr);
    ohne.SetGebindevolumenMax(2.9);
    EXPECT_FALSE(enthaelt(u.drucke(ohne), "For non-drug deleterious substance"));
}

// The UN number is the master row's of road and rail, whatever the names table's search column
// holds ("0000" there stands for none).
TEST(TEtikettGhsOutput, UnNumberStaysWithoutTheProductNumberAndComesFromTheMasterRow)
{
    EtikettUmgebung u;
    u.settings.set(core::kTaviroOptions, "NumberName", "-1");
    auto daten = u.kopie("NC-1001", "en-US");
    daten->KundenDaten().UnNummer = "0000";
    TEtikettGhsOutput etikett(&u.settings);
    etikett.SetDatenAnschrift(daten, nullptr);
    const auto zeilen = u.drucke(etikett);
    EXPECT_TRUE(enthaelt(zeilen, "\"UN number 1090\""));
    EXPECT_FALSE(enthaelt(zeilen, "UN number 0000"));
    EXPECT_FALSE(enthaelt(zeilen, " NC-1001\""));
}

TEST(TOutputSchulteretikett, MagicKShortensTheSupplierToNameAndTown)
{
    for (const std::string magic : {"", "K"}) {
        SCOPED_TRACE(magic);
        EtikettUmgebung u;
        u.settings.set(core::kTaviroOptions, layout::setting::Magic.key, magic);
        TOutputSchulteretikett etikett(&u.settings);
        etikett.SetDatenAnschrift(u.laden("NC-1005", "de-DE"), &u.anschrift);
        const auto zeilen = u.drucke(etikett);
        EXPECT_TRUE(enthaelt(zeilen, "Nordhalde Chemie GmbH"));
        EXPECT_TRUE(enthaelt(zeilen, "DE-60311 Frankfurt am Main"));
        EXPECT_EQ(enthaelt(zeilen, "Haldenweg 12"), magic.empty());
        EXPECT_EQ(enthaelt(zeilen, "Telefon:"), magic.empty());
    }
}

TEST(TOutputInstructionsEtikett, OrientationFollowsTheSettingAtEveryLayout)
{
    for (const bool hoch : {false, true}) {
        EtikettUmgebung u;
        u.settings.set(core::kTaviroOptions, "LabelPortrait", hoch ? "1" : "0");
        TEtikettEuOutput etikett(&u.settings);
        etikett.SetDatenAnschrift(u.laden("NC-1002", "de-DE"), nullptr);
        u.drucke(etikett);
        const auto erwartet = hoch ? layout::TPrinterOrientation::poPortrait
                                   : layout::TPrinterOrientation::poLandscape;
        EXPECT_EQ(etikett.Orientierung(), erwartet);
        EXPECT_EQ(u.out.Orientierung(), erwartet);
        EXPECT_EQ(u.out.SheetSizeMm().X, hoch ? 210 : 297);
    }
}

TEST(TEtikettEuOutput, EachLabelLinksToItsCellOfTheSheet)
{
    EtikettUmgebung u;
    TEtikettEuOutput etikett(&u.settings);
    etikett.SetDatenAnschrift(u.laden("NC-1002", "de-DE"), nullptr);
    u.drucke(etikett);
    ASSERT_FALSE(u.out.ParagraphListe().empty());
    EXPECT_EQ(u.out.ParagraphListe().front().linkAction, "toggle:Vis\u00A71");
}

} // namespace
} // namespace documents
