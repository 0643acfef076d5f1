// Labels of every sample product on every label sheet format, for packages from 0.4 l to
// 600 l, laid out and read back from what the print pass drew: the x-height of every text, the
// red frames of the pictograms, the signal word, and texts that print over each other or over
// a pictogram. A label that cannot hold its content is refused naming its format, its class
// and the minimum.
#include "documents/labels/EtikettTexte.h"
#include "documents/labels/Gebindevolumen.h"
#include "documents/labels/LabelRegime.h"
#include "documents/labels/PiktogrammAnordnung.h"
#include "documents/labels/TEtikettEuOutput.h"
#include "documents/labels/TEtikettFactory.h"
#include "documents/labels/TEtikettGhsOutput.h"

#include "core/Logging.h"
#include "core/StreamLogging.h"
#include "documents/labels/tests/EtikettTestSupport.h"
#include "layout/PrintRecord.h"
#include "layout/RDruckformat.h"
#include "testsupport/SweepSheetFormats.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace documents {
namespace {

using ::testing::HasSubstr;

struct Gebinde {
    const char* groesse;
    double xHeightMm;
    int rahmenMm; // the class's pictogram edge on an EU label
    const char* klasse;
};

const Gebinde kGebinde[] = {
    {"0,4 l", 1.2, 10, "packages up to 0.5 l"},
    {"1 l", 1.4, 10, "packages above 0.5 l up to 3 l"},
    {"5 l", 1.8, 23, "packages above 3 l up to 50 l"},
    {"60 l", 2.0, 32, "packages above 50 l"},
    {"600 l", 2.0, 46, "packages above 50 l"},
};

// A picture's box in the trace ("picture "ghs05-corrosion-red.svg" 10,20-110,120 copy").
std::optional<platform::DevRect> piktogrammKasten(const std::string& zeile)
{
    if (!zeile.starts_with("picture ") || zeile.find("-red.svg") == std::string::npos)
        return std::nullopt;
    platform::DevRect r;
    const std::size_t rest = zeile.find("svg\" ") + 5;
    if (std::sscanf(zeile.c_str() + rest, "%d,%d-%d,%d", &r.left, &r.top, &r.right, &r.bottom) != 4)
        return std::nullopt;
    return r;
}

bool ueberlappen(const platform::DevRect& a, const platform::DevRect& b, int toleranz)
{
    return std::min(a.right, b.right) - std::max(a.left, b.left) > toleranz &&
           std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > toleranz;
}

struct Befund {
    bool verweigert = false;
    double textXHeightMm = 0;     // the content font's x-height as printed
    std::string grund;            // the refusal
    bool spalten = false;         // the statements stand in two columns
    bool daneben = false;         // the text stands beside the pictograms
    std::vector<test::SatzLage> saetze; // where each statement stands
    int piktogramme = 0;          // pictograms drawn
    double kleinsterRahmenMm = 0; // the smallest red frame's edge
    std::vector<LabelNote> notes; // what the label notes of its layout
};

bool notiert(const Befund& befund, LabelNote::Kind art)
{
    return std::ranges::any_of(befund.notes,
                               [art](const LabelNote& notiz) { return notiz.kind == art; });
}

class EtikettLesbarkeit : public ::testing::Test {
protected:
    // Lays the label out on the format and reads back its first sheet; every fault found
    // fails the test with the case named.
    Befund pruefen(const std::string& kennung, const std::string& locale, int format,
                   const Gebinde& gebinde)
    {
        return pruefen(u.laden(kennung, locale), format, gebinde);
    }

    Befund pruefen(std::shared_ptr<const productdata::TKundenDatensatz> daten, int format,
                   const Gebinde& gebinde)
    {
        const std::string fall = daten->KundenDaten().Kennung + " " +
                                 daten->KundenDaten().IsoLocale + " format " +
                                 std::to_string(format) + " " + gebinde.groesse;
        SCOPED_TRACE(fall);
        Befund befund;
        const auto klasse = TEtikettFactory::InstructionClass(daten->KundenDaten());
        EXPECT_TRUE(klasse) << klasse.error();
        if (!klasse)
            return befund;
        auto etikett = (*klasse)(&u.settings);
        etikett->SetDatenAnschrift(daten, &u.anschrift);
        EXPECT_TRUE(etikett->SetGebindegroesse(gebinde.groesse));
        EXPECT_TRUE(gebindevolumenAusEinstellungen(*etikett, u.settings));
        // A label whose regime sets no minimum x-height may go below its class down to the
        // program's floor; a refusal names the regime's class or that floor.
        const auto clp = etikett->clpRegime();
        const auto xRegime = etikett->xHeightRegime();
        const double mindestMm = xRegime ? gebinde.xHeightMm : kLegibilityFloorMm;
        const std::string regel =
            xRegime ? "as " + std::string(xRegime->name) + " asks of " + gebinde.klasse
                    : legibilityFloorClause(daten->KundenDaten().IsoLocale);

        etikett->SetAusgabe(&u.out);
        u.out.SetDruckformatIndex(format);
        // A sheet with more labels than the class allows is refused before any layout.
        if (u.out.SeitenProBlatt() > etikett->MaxSeitenProBlatt) {
            etikett->SetAusgabe(nullptr);
            befund.verweigert = true;
            return befund;
        }
        layout::PrintRecord record;
        u.out.SetPrintRecord(&record);
        const core::Status layout = u.out.DoCalcLayoutNow();
        if (!layout) {
            befund.verweigert = true;
            befund.grund = layout.error();
            // The one other refusal: a label for the general public without its quantity.
            if (layout.error().find("must name the nominal quantity") != std::string::npos) {
                etikett->SetAusgabe(nullptr);
                return befund;
            }
            char mindest[32];
            std::snprintf(mindest, sizeof mindest, "%.1f mm", mindestMm);
            EXPECT_THAT(layout.error(), HasSubstr("label sheet format " + std::to_string(format)));
            EXPECT_THAT(layout.error(), HasSubstr(regel));
            EXPECT_THAT(layout.error(), HasSubstr(std::string("x-height of at least ") + mindest));
            u.out.SetPrintRecord(nullptr);
            etikett->SetAusgabe(nullptr);
            return befund;
        }
        befund.spalten = u.out.TextInColumns();
        befund.daneben = u.out.TextBesidePictures();
        befund.textXHeightMm = u.out.XHeightMm(u.out.FontInhalt());
        befund.notes = etikett->notes();
        const std::size_t vorher = u.canvas.lines().size();
        const core::Status blatt = u.out.SetActiveSheet(1);
        EXPECT_TRUE(blatt) << blatt.error();
        u.out.SetPrintRecord(nullptr);

        const double pixelProMm = u.out.PixelsPerMmX();
        std::vector<platform::DevRect> piktogramme;
        for (std::size_t i = vorher; i < u.canvas.lines().size(); ++i) {
            if (const auto kasten = piktogrammKasten(u.canvas.lines()[i]))
                piktogramme.push_back(*kasten);
        }
        befund.piktogramme = static_cast<int>(piktogramme.size());
        for (const platform::DevRect& p : piktogramme) {
            // The red frame's edge: the diamond spans kRahmenAnteil of the picture's square.
            const double rahmen = p.width() / pixelProMm * kRahmenAnteil / std::sqrt(2.0);
            if (befund.kleinsterRahmenMm == 0 || rahmen < befund.kleinsterRahmenMm)
                befund.kleinsterRahmenMm = rahmen;
            // The CLP family's pictogram minimum binds its GHS labels (Türkiye's) as well.
            if (clp) {
                EXPECT_GE(rahmen, gebinde.rahmenMm) << "pictogram at " << p.left << "," << p.top;
            }
        }

        const productdata::TKundenStammdaten& d = daten->KundenDaten();
        const layout::TFonts& fonts = u.out.Fonts();
        bool signalwort = d.GhsSignalwort.empty();
        // Sorted from the top, a text meets only those that start above its bottom.
        std::vector<layout::RecordedText> texte = record.texts;
        std::sort(texte.begin(), texte.end(),
                  [](const auto& a, const auto& b) { return a.box.top < b.box.top; });
        for (std::size_t i = 0; i < texte.size(); ++i) {
            const layout::RecordedText& t = texte[i];
            // Pictures are measured in the trace; a symbol's letters belong to their picture.
            if (t.picture || t.role == layout::TextRole::graphic)
                continue;
            const double x = u.out.XHeightMm(t.font);
            EXPECT_GE(x, mindestMm - 1e-9) << "\"" << t.text << "\"";
            // Lines stand 120 % of their font's size apart: each line's box is that high.
            const double em = fonts.GetFont(t.font).Size * fonts.PixelsPerInch() / 72.0;
            EXPECT_GE(t.box.height(), std::floor(kMindestZeilenabstand * em)) << t.text;
            if (t.text == d.GhsSignalwort) {
                signalwort = true;
                EXPECT_GE(fonts.GetFont(t.font).Bold, 700);
                EXPECT_GE(fonts.GetFont(t.font).Size, fonts.GetFont(u.out.FontInhalt()).Size);
            }
            for (std::size_t j = i + 1; j < texte.size() && texte[j].box.top < t.box.bottom; ++j) {
                if (texte[j].picture || texte[j].role == layout::TextRole::graphic)
                    continue;
                EXPECT_FALSE(ueberlappen(t.box, texte[j].box, 1))
                    << "\"" << t.text << "\" and \"" << texte[j].text << "\"";
            }
            for (const platform::DevRect& p : piktogramme)
                EXPECT_FALSE(ueberlappen(t.box, p, 1)) << "\"" << t.text << "\" on a pictogram";
        }
        EXPECT_TRUE(signalwort) << "no signal word " << d.GhsSignalwort;
        // A statement begins and ends in one column.
        befund.saetze = test::satzLagen(record, d);
        for (const test::SatzLage& satz : befund.saetze) {
            EXPECT_FALSE(satz.zerrissen())
                << satz.code << " torn: " << satz.daneben << " lines beside the pictograms, "
                << satz.quer << " across the label, " << satz.textKanten.size() << " left edges";
        }
        etikett->SetAusgabe(nullptr);
        return befund;
    }

    test::EtikettUmgebung u;
};

// The 100 ml bottle of acetone on the narrow labels of sheet format 4: the UN number stands
// beside the EU index number, not over it.
TEST_F(EtikettLesbarkeit, UnNumberKeepsClearOfTheIndexNumberOnNarrowLabels)
{
    const Gebinde flasche{"100 ml", 1.2, 10, "packages up to 0.5 l"};
    const Befund befund = pruefen("NC-1001", "de-DE", 4, flasche);
    ASSERT_FALSE(befund.verweigert);
    EXPECT_TRUE(test::enthaelt(u.canvas.lines(), "\"UN 1090\""));
    EXPECT_TRUE(test::enthaelt(u.canvas.lines(), "606-001-00-8"));
}

TEST_F(EtikettLesbarkeit, EverySampleLabelOnEverySheetFormatIsLegibleOrRefused)
{
    int gedruckt = 0;
    for (const auto& [kennung, locales] :
         testsupport::sweepProducts(test::sampleProdukte(u.module))) {
        const std::string& locale = locales.front();
        for (const int format : testsupport::sweepSheetFormats()) {
            for (const Gebinde& gebinde : kGebinde)
                gedruckt += pruefen(kennung, locale, format, gebinde).verweigert ? 0 : 1;
        }
    }
    EXPECT_GT(gedruckt, 0);
}

// Every sample product in every locale the delivery holds it in, at a package size of every
// volume class and without one, on the whole A4 sheet: each has a label. Under the CLP family
// its text keeps the x-height of its class, and a refusal names the regime's class, or for a
// label for the general public without a size the regime's rule on the nominal quantity.
// Every other regime lays the label out at its class's x-height where that fits, else smaller
// down to the program's own floor, which the run then says in one line; without a package size
// it is laid out and says which class it assumed.
TEST_F(EtikettLesbarkeit, EverySampleLabelInEveryLocaleHasALabelAtEveryPackageSize)
{
    const Gebinde kGroessen[] = {
        {"100 ml", 1.2, 10, "packages up to 0.5 l"},
        {"0,5 l", 1.2, 10, "packages up to 0.5 l"},
        {"1 l", 1.4, 10, "packages above 0.5 l up to 3 l"},
        {"20 l", 1.8, 23, "packages above 3 l up to 50 l"},
        {"200 l", 2.0, 32, "packages above 50 l"},
        {"1000 l", 2.0, 46, "packages above 50 l"},
        // A label without a size on A4 takes the class its size is made for.
        {"", 1.8, 23, "packages above 3 l up to 50 l"},
    };
    int faelle = 0;
    for (const auto& [kennung, locales] :
         testsupport::sweepProductLocales(test::sampleProdukte(u.module))) {
        for (const std::string& locale : locales) {
            const auto daten = u.laden(kennung, locale);
            if (!daten)
                continue;
            const auto clp = findClpLabelRegime(daten->KundenDaten());
            const bool mengePflicht = mustStateNominalQuantity(daten->KundenDaten());
            for (const Gebinde& gebinde : kGroessen) {
                SCOPED_TRACE(kennung + " " + locale + " \"" + gebinde.groesse + "\"");
                std::ostringstream log;
                core::Logging().set(std::make_shared<core::StreamLogging>(log));
                const Befund befund = pruefen(daten, 0, gebinde);
                core::Logging().reset();
                ++faelle;
                const bool ohneGroesse = std::string_view(gebinde.groesse).empty();
                if (befund.verweigert) {
                    EXPECT_TRUE(clp) << "refused outside the CLP family: " << befund.grund;
                    EXPECT_TRUE(findXHeightRegime(locale) || (ohneGroesse && mengePflicht))
                        << "refused for its text size without a minimum x-height: "
                        << befund.grund;
                    if (clp && ohneGroesse && mengePflicht) {
                        EXPECT_THAT(befund.grund, HasSubstr(clp->nominalQuantityRule));
                    }
                    EXPECT_TRUE(!ohneGroesse || mengePflicht) << befund.grund;
                    continue;
                }
                EXPECT_FALSE(ohneGroesse && mengePflicht) << "made without its nominal quantity";
                const bool darunter = befund.textXHeightMm < gebinde.xHeightMm - 1e-9;
                EXPECT_EQ(notiert(befund, LabelNote::Kind::SizeNotGiven), ohneGroesse);
                const auto below = std::ranges::find_if(befund.notes, [](const LabelNote& n) {
                    return n.kind == LabelNote::Kind::TextBelowClass;
                });
                ASSERT_EQ(below != befund.notes.end(), darunter) << befund.textXHeightMm << " mm";
                if (darunter) {
                    EXPECT_DOUBLE_EQ(below->printedXHeightMm, befund.textXHeightMm);
                    EXPECT_DOUBLE_EQ(below->classXHeightMm, gebinde.xHeightMm);
                    EXPECT_EQ(below->klasse, gebinde.klasse);
                }
                if (!clp) {
                    EXPECT_EQ(log.str().find("CLP"), std::string::npos) << log.str();
                    for (const LabelNote& notiz : befund.notes)
                        EXPECT_TRUE(notiz.regime.empty()) << notiz.regime;
                }
            }
        }
    }
    EXPECT_GT(faelle, 0);
}

// The label's notes are those of its latest layout: a Korean label for the general public laid
// out without a package size says which class it assumed, and laid out again once the size is
// given, no longer.
TEST_F(EtikettLesbarkeit, NotesFollowTheLatestLayout)
{
    TEtikettGhsOutput etikett(&u.settings);
    etikett.SetDatenAnschrift(u.laden("NC-5201", "ko-KR"), &u.anschrift);
    ASSERT_TRUE(gebindevolumenAusEinstellungen(etikett, u.settings));
    u.drucke(etikett);
    ASSERT_EQ(etikett.notes().size(), 1u);
    EXPECT_EQ(etikett.notes()[0].kind, LabelNote::Kind::SizeNotGiven);
    EXPECT_EQ(etikett.notes()[0].klasse, "packages above 3 l up to 50 l");
    EXPECT_TRUE(etikett.notes()[0].regime.empty());

    ASSERT_TRUE(etikett.SetGebindegroesse("1 l"));
    ASSERT_TRUE(gebindevolumenAusEinstellungen(etikett, u.settings));
    u.drucke(etikett);
    for (const LabelNote& notiz : etikett.notes())
        EXPECT_NE(notiz.kind, LabelNote::Kind::SizeNotGiven) << notiz.klasse;
    etikett.SetAusgabe(nullptr);
}

// Products of our own whose statements fill a large label, on the EU label and the GHS label:
// every sheet format holds them legibly, their statements in columns where that is what fits,
// or refuses them.
TEST_F(EtikettLesbarkeit, LongLabellingOnEverySheetFormatIsLegibleOrRefused)
{
    const std::pair<test::EigenesProdukt, const char*> kEigene[] = {
        {test::EigenesProdukt::Toluol, "de-DE"},
        {test::EigenesProdukt::Toluol, "en-US"},
        {test::EigenesProdukt::Ammoniak, "de-DE"},
    };
    for (const auto& [produkt, locale] : kEigene) {
        const auto daten = test::eigenesProdukt(u, produkt, locale);
        for (const int format : testsupport::sweepSheetFormats()) {
            for (const Gebinde& gebinde : kGebinde)
                pruefen(daten, format, gebinde);
        }
    }
}

// A 1000 l IBC of toluene or of ammonia solution on the A4 label: three pictograms of the
// class above 500 l and text of 2.0 mm x-height fit, the statements below the row of
// pictograms in one column where they fit so, else in two columns.
TEST_F(EtikettLesbarkeit, IbcLabelsWithThreePictogramsFitA4WithTheirStatementsInColumns)
{
    const Gebinde ibc{"1000 l", 2.0, 46, "packages above 50 l"};
    struct Case {
        test::EigenesProdukt produkt;
        const char* locale;
        bool spalten;
    };
    constexpr Case kCases[] = {
        {test::EigenesProdukt::Toluol, "de-DE", true},
        {test::EigenesProdukt::Toluol, "en-GB", true},
        {test::EigenesProdukt::Ammoniak, "de-DE", true},
        {test::EigenesProdukt::Ammoniak, "en-GB", false},
    };
    for (const Case& c : kCases) {
        const Befund befund = pruefen(test::eigenesProdukt(u, c.produkt, c.locale), 0, ibc);
        SCOPED_TRACE(c.locale);
        EXPECT_FALSE(befund.verweigert) << befund.grund;
        EXPECT_EQ(befund.spalten, c.spalten);
        EXPECT_EQ(befund.piktogramme, 3);
        EXPECT_GE(befund.kleinsterRahmenMm, 46.0);
    }
}

// A statement that does not fit beside the pictograms moves below them whole, code and text,
// on the labels where its last words once stood alone below them; the statements before it
// keep their column beside the pictograms.
TEST_F(EtikettLesbarkeit, AStatementThatDoesNotFitBesideThePictogramsMovesBelowThemWhole)
{
    struct Case {
        const char* kennung;
        const char* locale;
        int format;
        Gebinde gebinde;
        const char* code;
    };
    const Case kCases[] = {
        {"NC-3001", "en-US", 0, {"0,5 l", 1.2, 10, "packages up to 0.5 l"}, "P303+P361+P353"},
        {"NC-1001", "es-MX", 1, {"20 l", 1.8, 23, "packages above 3 l up to 50 l"}, "P241"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        const Befund befund = pruefen(c.kennung, c.locale, c.format, c.gebinde);
        ASSERT_FALSE(befund.verweigert) << befund.grund;
        EXPECT_TRUE(befund.daneben);
        const auto satz = std::ranges::find(befund.saetze, std::string(c.code),
                                            &test::SatzLage::code);
        ASSERT_NE(satz, befund.saetze.end());
        EXPECT_EQ(satz->daneben, 0);
        EXPECT_GE(satz->quer, 2);
        EXPECT_GT(std::ranges::count_if(befund.saetze,
                                        [](const test::SatzLage& s) { return s.daneben > 0; }),
                  0);
    }
}

// The number before " mm" that follows the words in the text; -1 without them.
int mmNach(const std::string& text, const std::string& worte)
{
    const std::size_t stelle = text.find(worte);
    if (stelle == std::string::npos)
        return -1;
    return std::atoi(text.c_str() + stelle + worte.size());
}

// A label that cannot be fitted says what does not fit and by how much: the pictograms of its
// class when they alone stand higher than the room between its heading and its foot, else the
// text, and by as much more as it holds more lines.
TEST_F(EtikettLesbarkeit, ARefusalNamesWhatDoesNotFitAndByHowMuch)
{
    // The A5 label of a 1000 l IBC: two pictograms in the first row, one below.
    const Gebinde ibc{"1000 l", 2.0, 46, "packages above 50 l"};
    const Befund a5 =
        pruefen(test::eigenesProdukt(u, test::EigenesProdukt::Toluol, "de-DE"), 1, ibc);
    ASSERT_TRUE(a5.verweigert);
    const int hoch = mmNach(a5.grund, "its 3 pictograms of 46 mm stand at least ");
    const int mehr = mmNach(a5.grund, " mm high, ");
    EXPECT_GE(hoch, static_cast<int>(std::floor(1.5 * 46 * std::sqrt(2.0)))) << a5.grund;
    EXPECT_GT(mehr, 0) << a5.grund;
    EXPECT_LT(mehr, hoch) << a5.grund;
    EXPECT_THAT(a5.grund,
                HasSubstr(" mm more than the label has between its heading and its foot"));

    // The A4 label with lines of label text below its statements: 12 more lines run 12 lines
    // further past its foot.
    std::map<int, int> ueber;
    double zeileMm = 0;
    for (const int zeilen : {12, 24}) {
        auto daten = test::eigenesProdukt(u, test::EigenesProdukt::Toluol, "de-DE");
        for (int i = 0; i < zeilen; ++i)
            daten->KundenDaten().EtikettText += "Hinweis " + std::to_string(i) + "\r\n";
        const Befund a4 = pruefen(daten, 0, ibc);
        ASSERT_TRUE(a4.verweigert);
        ueber[zeilen] = mmNach(a4.grund, "with its 3 pictograms of 46 mm its text runs ");
        EXPECT_GT(ueber[zeilen], 0) << a4.grund;
        EXPECT_THAT(a4.grund,
                    HasSubstr(" mm past the label's foot; no label sheet format holds the label"));
        zeileMm = u.out.InhaltHeight() / u.out.PixelsPerMmY();
    }
    EXPECT_NEAR(ueber[24] - ueber[12], 12 * zeileMm, 1.0);
}

} // namespace
} // namespace documents
