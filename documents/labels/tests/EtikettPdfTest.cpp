// Labels of the sample products written as PDF/A-3b and read back: the text a reader extracts,
// and the geometry of pictograms and frames measured on the rendered page in millimetres.
#include "documents/labels/Gebindevolumen.h"
#include "documents/labels/TEtikettEuOutput.h"
#include "documents/labels/TEtikettFactory.h"
#include "documents/labels/TEtikettGhsOutput.h"
#include "documents/labels/PiktogrammAnordnung.h"
#include "documents/labels/TOutputSchulteretikett.h"

#include "documents/labels/tests/EtikettTestSupport.h"
#include "layout/TDruckvorgangPdf.h"
#include "platform/canvas/FontMetrics.h"
#include "platform/canvas/FontResolver.h"
#include "platform/pdf/check/PdfACheck.h"
#include "platform/pdf/tests/PdfLesen.h"
#include "productdata/TAnschriftenKundenModule.h"
#include "testsupport/AssignedPrecautions.h"
#include "testsupport/PdfText.h"
#include "testsupport/SgaSpanish.h"
#include "testsupport/SweepCases.h"

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include <unistd.h>

namespace documents {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr double kPixelProMm = 10.0;

// A rectangle on the page in millimetres from its top-left corner.
struct MmBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    double breite() const { return right - left; }
    double hoehe() const { return bottom - top; }
};

struct Rgb {
    int r, g, b;
};

bool pictogrammRot(Rgb c)
{
    return c.r > 190 && c.g < 70 && c.b < 110;
}

// Also the thin frame line blended into the white paper: orange keeps more green than blue.
bool orange(Rgb c)
{
    return c.r > 200 && c.r - c.g > 25 && c.g - c.b > 25;
}

// The pixels of page 1 at 10 pixels per millimetre that the test's colour matches, within the
// region; nothing when no pixel matches.
std::optional<MmBox> farbFlaeche(const std::filesystem::path& pdf, bool (*farbe)(Rgb),
                                 const MmBox& bereich)
{
    std::unique_ptr<poppler::document> dokument(testsupport::openPdf(pdf));
    if (!dokument || dokument->pages() < 1)
        return std::nullopt;
    std::unique_ptr<poppler::page> seite(dokument->create_page(0));
    poppler::page_renderer renderer;
    const double dpi = kPixelProMm * 25.4;
    const poppler::image bild = renderer.render_page(seite.get(), dpi, dpi);
    if (!bild.is_valid() || bild.format() != poppler::image::format_argb32)
        return std::nullopt;
    std::optional<MmBox> box;
    const int x0 = static_cast<int>(bereich.left * kPixelProMm);
    const int y0 = static_cast<int>(bereich.top * kPixelProMm);
    const int x1 = std::min(bild.width(), static_cast<int>(bereich.right * kPixelProMm));
    const int y1 = std::min(bild.height(), static_cast<int>(bereich.bottom * kPixelProMm));
    for (int y = y0; y < y1; ++y) {
        const auto* zeile =
            reinterpret_cast<const unsigned char*>(bild.const_data() + y * bild.bytes_per_row());
        for (int x = x0; x < x1; ++x) {
            const unsigned char* p = zeile + 4 * x;
            if (!farbe({p[2], p[1], p[0]}))
                continue;
            const double l = x / kPixelProMm;
            const double t = y / kPixelProMm;
            if (!box)
                box = MmBox{l, t, l, t};
            box->left = std::min(box->left, l);
            box->top = std::min(box->top, t);
            box->right = std::max(box->right, l + 1 / kPixelProMm);
            box->bottom = std::max(box->bottom, t + 1 / kPixelProMm);
        }
    }
    return box;
}

// The boxes of the words on page 1, in millimetres of the sheet.
std::vector<MmBox> wortKaesten(const std::filesystem::path& pdf)
{
    constexpr double kMmProPunkt = 25.4 / 72.0;
    std::vector<MmBox> kaesten;
    std::unique_ptr<poppler::document> dokument(testsupport::openPdf(pdf));
    if (!dokument || dokument->pages() < 1)
        return kaesten;
    std::unique_ptr<poppler::page> seite(dokument->create_page(0));
    for (const poppler::text_box& box : seite->text_list()) {
        const poppler::rectf r = box.bbox();
        kaesten.push_back({r.left() * kMmProPunkt, r.top() * kMmProPunkt,
                           r.right() * kMmProPunkt, r.bottom() * kMmProPunkt});
    }
    return kaesten;
}

class EtikettPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("taviro-labelpdf-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        m_anschriften.TabelleSetzen(test::kLieferung);
        const std::string fehler = m_anschrift.LiesAnschrift(m_anschriften, "");
        ASSERT_THAT(fehler, IsEmpty());
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // Writes the document on the given label sheet format; answers the file.
    std::filesystem::path schreiben(layout::TOutputInstructions& dokument, const std::string& name,
                                    int format = 0)
    {
        const auto vorlage = layout::makeOutputEngine();
        vorlage->SetEinstellungen(&u.settings);
        dokument.SetAusgabe(vorlage.get());
        vorlage->SetOrientierung(dokument.Orientierung());
        vorlage->SetDruckformatIndex(format);
        layout::PdfJobOptions optionen;
        optionen.datum = std::chrono::sys_seconds{std::chrono::seconds{1797147112}};
        optionen.autor = "test";
        layout::TDruckvorgangPdf job(&u.settings, optionen);
        job.Ausgabe().SetPictureLibrary(u.pictures.get());
        const auto ziel = m_dir / (name + ".pdf");
        const auto ergebnis = job.InstruktionDrucken(dokument, ziel, 1, 1, 0);
        EXPECT_TRUE(ergebnis) << ergebnis.error();
        dokument.SetAusgabe(nullptr);
        EXPECT_THAT(platform::checkPdfA3b(ziel), IsEmpty()) << name;
        return ziel;
    }

    // Writes the document as schreiben does; nothing when the layout refuses it.
    std::optional<std::filesystem::path>
    schreibenWennMoeglich(layout::TOutputInstructions& dokument, const std::string& name,
                          int format)
    {
        const auto vorlage = layout::makeOutputEngine();
        vorlage->SetEinstellungen(&u.settings);
        dokument.SetAusgabe(vorlage.get());
        vorlage->SetOrientierung(dokument.Orientierung());
        vorlage->SetDruckformatIndex(format);
        layout::TDruckvorgangPdf job(&u.settings, {});
        job.Ausgabe().SetPictureLibrary(u.pictures.get());
        const auto ziel = m_dir / (name + ".pdf");
        const auto ergebnis = job.InstruktionDrucken(dokument, ziel, 1, 1, 0);
        dokument.SetAusgabe(nullptr);
        if (!ergebnis)
            return std::nullopt;
        return ziel;
    }

    std::unique_ptr<TOutputInstructionsEtikett> etikett(const std::string& kennung,
                                                        const std::string& locale)
    {
        auto daten = u.laden(kennung, locale);
        const auto klasse = TEtikettFactory::InstructionClass(daten->KundenDaten());
        EXPECT_TRUE(klasse) << klasse.error();
        auto e = (*klasse)(&u.settings);
        e->SetDatenAnschrift(daten, &m_anschrift);
        // A 1 l can: labels for the general public name their quantity.
        EXPECT_TRUE(e->SetGebindegroesse("1 l"));
        EXPECT_TRUE(gebindevolumenAusEinstellungen(*e, u.settings));
        return e;
    }

    test::EtikettUmgebung u;
    productdata::TAnschriftDatensatz m_anschrift;

private:
    productdata::TAnschriftenKundenModule m_anschriften;
    std::filesystem::path m_dir;
};

struct LabelProbe {
    std::string kennung;
    std::string locale;
    std::string unZeile; // "" when the label shows no UN number
    std::string signalwort;
    std::string satz; // one hazard statement code
    std::string text; // a label text, or any further text the label must carry
};

const LabelProbe kProben[] = {
    {"NC-1001", "de-DE", "UN 1090", "Gefahr", "H225", "Aceton"},
    {"NC-1002", "de-DE", "UN 1830", "Gefahr", "H314", "Schwefelsäure"},
    {"NC-1003", "de-DE", "UN 1824", "Gefahr", "H314", "Natronlauge"},
    {"NC-1004", "de-DE", "UN 1170", "Gefahr", "H225", "Ethanol"},
    {"NC-1005", "de-DE", "UN 1978", "Gefahr", "H220", "Propan"},
    {"NC-1006", "de-DE", "UN 2014", "Gefahr", "H302", "Wasserstoffperoxid"},
    {"NC-2001", "de-DE", "", "Gefahr", "H314", "Natriumhydroxid"},
    {"NC-3001", "de-DE", "UN 1263", "Achtung", "H226", "UFI: FN98-3064-100M-YHMP"},
    {"NC-1001", "en-US", "UN number 1090", "Danger", "H225", "Acetone"},
    {"NC-1002", "en-US", "UN number 1830", "Danger", "H314", "Sulfuric"},
    {"NC-1005", "en-US", "UN number 1978", "Danger", "H220", "Propane"},
    {"NC-3001", "en-US", "UN number 1263", "Warning", "H226", "xylene; ethylbenzene"},
    {"NC-1001", "en-UN", "UN number 1090", "Danger", "H225", "Acetone"},
};

TEST_F(EtikettPdf, EachSampleProductsLabelReadsBackWithItsLabelling)
{
    for (const LabelProbe& p : kProben) {
        SCOPED_TRACE(p.kennung + " " + p.locale);
        auto e = etikett(p.kennung, p.locale);
        const std::string text = platform::test::pdfText(schreiben(*e, p.kennung + p.locale));
        const productdata::TKundenStammdaten& d = *e->Daten();
        EXPECT_THAT(text, HasSubstr(d.Stoffnamen.front().Stoffname));
        EXPECT_THAT(text, HasSubstr(p.kennung));
        if (!p.unZeile.empty()) {
            EXPECT_THAT(text, HasSubstr(p.unZeile));
        }
        EXPECT_THAT(text, HasSubstr(p.signalwort));
        EXPECT_THAT(text, HasSubstr(p.satz));
        EXPECT_THAT(text, HasSubstr(p.text));
        EXPECT_THAT(text, HasSubstr(m_anschrift.AnschriftDaten().Name1));
        EXPECT_THAT(text, HasSubstr(m_anschrift.AnschriftDaten().Ort1));
    }
}

// Canada's rules ask the label for the Canadian supplier: an en-CA or fr-CA label names the
// supplier in the country the record holds (its second address) in place of the German one. A
// Canadian record without one, and a label of another country whose record names an importer,
// name the German supplier as before.
TEST_F(EtikettPdf, CanadianLabelsNameTheCanadianSupplier)
{
    struct Case {
        std::string locale;
        bool ohneNebenanschrift;
        std::vector<std::string> lieferant; // empty: the German supplier
    };
    const Case kFaelle[] = {
        {"en-CA", false,
         {"Nordhalde Chemie Canada Ltd.", "85 Industrial Parkway, Hamilton, ON L8H 0A1, Canada",
          "Telephone: +1 905 555 0120"}},
        {"fr-CA", false,
         {"Nordhalde Chemie Canada Ltée", "85, promenade Industrial, Hamilton (Ontario)",
          "Téléphone : +1 905 555 0120"}},
        {"en-CA", true, {}},
        {"es-MX", false, {}},
    };
    const std::string& deutsch = m_anschrift.AnschriftDaten().Ort1;
    for (const Case& c : kFaelle) {
        SCOPED_TRACE(c.locale + (c.ohneNebenanschrift ? " without a second address" : ""));
        auto daten = u.kopie("NC-1001", c.locale);
        if (c.ohneNebenanschrift)
            daten->KundenDaten().Nebenanschrift.clear();
        auto e = etikett("NC-1001", c.locale);
        e->SetDatenAnschrift(daten, &m_anschrift);
        const std::string text = testsupport::collapsed(
            platform::test::pdfText(schreiben(*e, "NC-1001" + c.locale, 0)));
        for (const std::string& zeile : c.lieferant)
            EXPECT_THAT(text, HasSubstr(zeile));
        if (c.lieferant.empty()) {
            EXPECT_THAT(text, HasSubstr(deutsch));
            EXPECT_THAT(text, Not(HasSubstr("Nordhalde Chemie Canada")));
        } else {
            EXPECT_THAT(text, Not(HasSubstr(deutsch)));
        }
    }
}

// The US, Canadian and Mexican rules ask the label for every precautionary statement assigned to
// each hazard class and category: the label of each such sample row gives every one, with its
// code and its wording, on an A4 label for a 1 l can.
TEST_F(EtikettPdf, LabelsGiveEveryPrecautionaryStatementTheirRulesAssign)
{
    int geprueft = 0;
    for (const auto& [kennung, locales] :
         testsupport::sweepProductLocales(test::sampleProdukte(u.module))) {
        for (const std::string& locale : locales) {
            const char format = u.laden(kennung, locale)->KundenDaten().SdbTyp;
            if (testsupport::kEveryPrecautionLabelFormats.find(format) == std::string_view::npos)
                continue;
            SCOPED_TRACE(kennung + " " + locale);
            ++geprueft;
            auto e = etikett(kennung, locale);
            const std::string text = platform::test::pdfText(schreiben(*e, kennung + locale));
            for (const std::string& fehler :
                 testsupport::precautionFaults(*e->Daten(), {text, true, false}))
                ADD_FAILURE() << fehler;
        }
    }
    EXPECT_GT(geprueft, 0);
}

// Mexico, Argentina and Chile take the Spanish of the UN GHS (SGA): the label of each sample row
// of those locales prints every statement in the SGA's wording and no wording of the EU
// regulation's Spanish (testsupport/data/sga-spanish.txt).
TEST_F(EtikettPdf, SpanishLabelsOfTheAmericasReadTheUnGhsWording)
{
    std::set<std::string> geprueft;
    for (const auto& [kennung, locales] : test::sampleProdukte(u.module)) {
        for (const std::string& locale : locales) {
            if (!testsupport::takesSgaSpanish(locale))
                continue;
            SCOPED_TRACE(kennung + " " + locale);
            geprueft.insert(locale);
            auto e = etikett(kennung, locale);
            const std::string text = platform::test::pdfText(schreiben(*e, kennung + locale));
            for (const std::string& fehler : testsupport::sgaSpanishPrintFaults(*e->Daten(), text))
                ADD_FAILURE() << fehler;
        }
    }
    EXPECT_EQ(geprueft, (std::set<std::string>{"es-AR", "es-CL", "es-MX"}));
}

// Every sample product's label in every locale of a script beyond Latin-1 that the delivery
// holds for it: each passes the PDF/A check, whose glyph rule finds a character whose
// embedded glyph draws nothing, and reads back with its name and its signal word.
TEST_F(EtikettPdf, LabelsInEverySampleScriptDrawEachCharacter)
{
    constexpr std::string_view kSchriften[] = {"zh", "ja", "ko", "ru", "el", "ar",
                                               "bg", "uk", "vi", "tr"};
    std::set<std::string> geprueft;
    for (const auto& [kennung, locales] :
         testsupport::sweepProductLocales(test::sampleProdukte(u.module))) {
        for (const std::string& locale : locales) {
            const std::string_view sprache = std::string_view(locale).substr(0, 2);
            if (std::find(std::begin(kSchriften), std::end(kSchriften), sprache) ==
                std::end(kSchriften))
                continue;
            SCOPED_TRACE(kennung + " " + locale);
            auto e = etikett(kennung, locale);
            const std::string text = platform::test::pdfText(schreiben(*e, kennung + locale));
            EXPECT_THAT(text, HasSubstr(e->Daten()->Stoffnamen.front().Stoffname));
            EXPECT_THAT(text, HasSubstr(e->Daten()->GhsSignalwort));
            geprueft.insert(std::string(sprache));
        }
    }
    // The sample holds Chinese, Japanese, Korean, Russian and Greek labels; none in Arabic.
    for (const char* sprache : {"zh", "ja", "ko", "ru", "el"})
        EXPECT_TRUE(geprueft.contains(sprache)) << sprache;
    // The Chinese statement that once lost its first glyph.
    EXPECT_THAT(platform::test::pdfText(schreiben(*etikett("NC-1001", "zh-CN"), "zh")),
                HasSubstr("如进入眼睛"));
}

// The combined statement codes of a label's text read back whole: each of the record's stands
// in the text, no code ends in a '+' before a blank or a line's end, and no line starts with
// a '+'.
void codesGanz(const std::string& text, const productdata::TKundenStammdaten& daten)
{
    for (const auto* liste : {&daten.GhsHSaetze, &daten.GhsPSaetze}) {
        for (const productdata::TKundenKennzeichnung& satz : *liste) {
            if (satz.Name.find('+') != std::string::npos && productdata::hasWording(satz)) {
                EXPECT_NE(text.find(satz.Name), std::string::npos) << satz.Name;
            }
        }
    }
    for (std::size_t plus = text.find('+'); plus != std::string::npos;
         plus = text.find('+', plus + 1)) {
        const char vor = plus > 0 ? text[plus - 1] : ' ';
        const char nach = plus + 1 < text.size() ? text[plus + 1] : '\n';
        const std::string umgebung = text.substr(plus < 20 ? 0 : plus - 20, 40);
        EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(vor)) &&
                     std::isspace(static_cast<unsigned char>(nach)))
            << umgebung;
        EXPECT_FALSE(std::isspace(static_cast<unsigned char>(vor)) && nach == 'P') << umgebung;
    }
}

// A combined code ("P305+P351+P338") stays whole on one line on the label of every sample
// product, on the sheets and package sizes where a narrow code column once broke it after a
// '+', in the columns of a large label, and on the shoulder label in every class that holds
// it: its text moves beside it or below it.
TEST_F(EtikettPdf, CombinedCodesStayWholeOnEveryLabel)
{
    struct Case {
        int format;
        const char* groesse;
    };
    constexpr Case kCases[] = {{1, "50.01 l"}, {2, "0.5001 l"}, {2, "1.5 l"}, {0, "1 l"}};
    std::set<std::string> geschrieben;
    for (const auto& [kennung, locales] : test::sampleProdukte(u.module)) {
        if (std::ranges::find(locales, "de-DE") == locales.end())
            continue;
        for (const Case& c : kCases) {
            SCOPED_TRACE(kennung + " format " + std::to_string(c.format) + " " + c.groesse);
            auto e = etikett(kennung, "de-DE");
            ASSERT_TRUE(e->SetGebindegroesse(c.groesse));
            ASSERT_TRUE(gebindevolumenAusEinstellungen(*e, u.settings));
            // A label whose content does not fit the sheet at the package's text size is
            // refused, as the rules of the labels ask; it is not the subject here.
            const auto pdf =
                schreibenWennMoeglich(*e, kennung + std::to_string(c.format) + c.groesse, c.format);
            if (!pdf)
                continue;
            codesGanz(platform::test::pdfText(*pdf), *e->Daten());
            geschrieben.insert(kennung + " " + std::to_string(c.format) + " " + c.groesse);
        }
    }
    // The labels the fault was seen on are written.
    for (const char* label : {"NC-1001 1 50.01 l", "NC-1001 2 0.5001 l", "NC-1001 2 1.5 l",
                              "NC-1003 2 0.5001 l", "NC-1004 2 1.5 l"})
        EXPECT_TRUE(geschrieben.contains(label)) << label;
    // The statements of a 1000 l IBC, in two columns below its pictograms, keep theirs whole.
    for (const auto produkt : {test::EigenesProdukt::Toluol, test::EigenesProdukt::Ammoniak}) {
        for (const char* locale : {"de-DE", "en-GB"}) {
            auto daten = test::eigenesProdukt(u, produkt, locale);
            SCOPED_TRACE(daten->KundenDaten().Kennung + " " + locale);
            TEtikettEuOutput e(&u.settings);
            e.SetDatenAnschrift(daten, &m_anschrift);
            ASSERT_TRUE(e.SetGebindegroesse("1000 l"));
            ASSERT_TRUE(gebindevolumenAusEinstellungen(e, u.settings));
            const auto pdf = schreibenWennMoeglich(e, "ibc-" + daten->KundenDaten().Kennung, 0);
            ASSERT_TRUE(pdf);
            codesGanz(platform::test::pdfText(*pdf), daten->KundenDaten());
        }
    }
    // A band too narrow for the propane cylinder's whole label is refused; every band that
    // holds it keeps its codes whole, the two widest classes among them.
    int schulter = 0;
    for (const TSchulteretikettGroesse groesse :
         {TSchulteretikettGroesse::schMinDurchmesser0, TSchulteretikettGroesse::schMinDurchmesser75,
          TSchulteretikettGroesse::schMinDurchmesser180,
          TSchulteretikettGroesse::schMinDurchmesser180plus}) {
        SCOPED_TRACE(schulterMasse(groesse).name);
        TOutputSchulteretikett e(&u.settings);
        e.SchulteretikettGroesse = groesse;
        e.SetDatenAnschrift(u.laden("NC-1005", "de-DE"), &m_anschrift);
        const auto pdf = schreibenWennMoeglich(e, "schulter-codes", 0);
        if (!pdf)
            continue;
        ++schulter;
        const std::string text = platform::test::pdfText(*pdf);
        EXPECT_THAT(text, HasSubstr("P410+P403"));
        codesGanz(text, *e.Daten());
    }
    EXPECT_GE(schulter, 2);
}

TEST_F(EtikettPdf, ThreeLanguagesCarryTheirHeadingsAndStatements)
{
    auto e = etikett("NC-1001", "de-DE");
    e->LocaleWechseln({"de-DE", "en-GB", "fr-FR"}, u.lader);
    // The 2.5 l can of the sample: three languages fit on A4 with text of 6 pt or more.
    e->SetGebindevolumenMax(2.9);
    const std::string text = platform::test::pdfText(schreiben(*e, "drei"));
    for (const char* teil : {"[de]", "[en]", "[fr]", "Gefahr", "Danger", "Flüssigkeit und Dampf",
                             "Highly flammable liquid", "UN 1090"})
        EXPECT_THAT(text, HasSubstr(teil));
}

TEST_F(EtikettPdf, PropaneShoulderLabelReadsBack)
{
    TOutputSchulteretikett e(&u.settings);
    e.SetDatenAnschrift(u.laden("NC-1005", "de-DE"), &m_anschrift);
    const std::string text = platform::test::pdfText(schreiben(e, "schulter"));
    for (const char* teil :
         {"Propan", "NC-1005", "UN 1978", "PROPAN", "Gefahr", "H220", "H280", "P377", "74-98-6"})
        EXPECT_THAT(text, HasSubstr(teil));
    EXPECT_THAT(text, HasSubstr(m_anschrift.AnschriftDaten().Name1));
}

// In every class the transport label stands inside the dotted frame, and the emergency number
// names itself. The largest class holds the propane label as the sample keeps it; the smaller
// bands, only its product, numbers and transport label with legible text (and, without a
// supplier, no emergency number either).
TEST_F(EtikettPdf, ShoulderDiamondStandsInsideTheFrameAndTheEmergencyNumberIsLabelled)
{
    struct Case {
        TSchulteretikettGroesse groesse;
        const char* locale;
        bool gekuerzt;
        const char* notruf; // nullptr: none printed
    };
    const Case kCases[] = {
        {TSchulteretikettGroesse::schMinDurchmesser180, "de-DE", false, "Notrufnummer: +49"},
        {TSchulteretikettGroesse::schMinDurchmesser180, "en-US", false,
         "Emergency telephone number: +1"},
        {TSchulteretikettGroesse::schMinDurchmesser75, "de-DE", true, nullptr},
        {TSchulteretikettGroesse::schMinDurchmesser0, "de-DE", true, nullptr},
    };
    for (const Case& c : kCases) {
        const std::string name = std::string(schulterMasse(c.groesse).name) + " " + c.locale;
        SCOPED_TRACE(name);
        TOutputSchulteretikett e(&u.settings);
        e.SchulteretikettGroesse = c.groesse;
        auto daten = u.kopie("NC-1005", c.locale);
        if (c.gekuerzt)
            test::schulterInhaltKuerzen(daten->KundenDaten());
        e.SetDatenAnschrift(daten, c.gekuerzt ? nullptr : &m_anschrift);
        const auto pdf = schreiben(e, "schulter" + std::to_string(static_cast<int>(c.groesse)) +
                                          c.locale);
        if (c.notruf != nullptr) {
            EXPECT_THAT(platform::test::pdfText(pdf), HasSubstr(c.notruf));
        }
        const auto rahmen = farbFlaeche(pdf, &orange, {0, 0, 297, 210});
        const auto rot = farbFlaeche(pdf, &pictogrammRot, {0, 0, 297, 210});
        ASSERT_TRUE(rahmen.has_value() && rot.has_value());
        // The band is as high as its class asks, grown by whole steps of 5 mm where its text
        // needs the room at the x-height of the cylinder's capacity.
        const double zuwachs = rahmen->hoehe() - schulterMasse(c.groesse).hoeheMm;
        EXPECT_GE(zuwachs, -0.3);
        EXPECT_NEAR(zuwachs, 5.0 * std::round(zuwachs / 5.0), 0.3);
        EXPECT_GT(rot->top, rahmen->top);
        EXPECT_LT(rot->bottom, rahmen->bottom);
        EXPECT_GT(rot->left, rahmen->left);
        EXPECT_LT(rot->right, rahmen->right);
        // Every word stands inside the frame, and no two words print over each other (the
        // boxes of neighbouring lines may touch by a tenth of a millimetre).
        constexpr double kBeruehrung = 0.1;
        const std::vector<MmBox> woerter = wortKaesten(pdf);
        ASSERT_FALSE(woerter.empty());
        for (std::size_t i = 0; i < woerter.size(); ++i) {
            const MmBox& w = woerter[i];
            EXPECT_TRUE(w.left >= rahmen->left - kBeruehrung &&
                        w.right <= rahmen->right + kBeruehrung &&
                        w.top >= rahmen->top - kBeruehrung &&
                        w.bottom <= rahmen->bottom + kBeruehrung)
                << "word " << i << " at " << w.left << "," << w.top;
            for (std::size_t j = i + 1; j < woerter.size(); ++j) {
                const MmBox& v = woerter[j];
                const bool ueber = std::min(w.right, v.right) - std::max(w.left, v.left) >
                                       kBeruehrung &&
                                   std::min(w.bottom, v.bottom) - std::max(w.top, v.top) >
                                       kBeruehrung;
                EXPECT_FALSE(ueber) << "words " << i << " and " << j << " at " << w.left << ","
                                    << w.top;
            }
        }
    }
}

// A word the reader extracts: its box in millimetres, its font size in points and the name of
// the font the file embeds.
struct Wort {
    std::string text;
    double punkte = 0;
    std::string schrift;
};

std::vector<Wort> woerterMitSchrift(const std::filesystem::path& pdf)
{
    std::vector<Wort> woerter;
    std::unique_ptr<poppler::document> dokument(testsupport::openPdf(pdf));
    if (!dokument || dokument->pages() < 1)
        return woerter;
    std::unique_ptr<poppler::page> seite(dokument->create_page(0));
    for (const poppler::text_box& box :
         seite->text_list(poppler::page::text_list_include_font)) {
        if (box.has_font_info())
            woerter.push_back(
                {testsupport::utf8(box.text()), box.get_font_size(), box.get_font_name()});
    }
    return woerter;
}

// The face an embedded font name stands for ("ABCDEF+LiberationSans-Bold": the family
// LiberationSans, bold).
platform::FontDesc schriftDerDatei(const std::string& name)
{
    platform::FontDesc font;
    std::string family = name.substr(name.find('+') == std::string::npos ? 0 : name.find('+') + 1);
    const auto strich = family.find('-');
    if (strich != std::string::npos) {
        font.weight = family.find("Bold", strich) != std::string::npos ? 700 : 400;
        family.resize(strich);
    }
    font.face = family;
    font.height = 100;
    return font;
}

// NC-1001 for packages of 0.4 l to 600 l on an A4 label, read back from the file: every word
// stands in a sans-serif face whose x-height at the size the file gives reaches the minimum of
// the package's class, and the red frames of the pictograms reach the class's edge. Without a
// package size the A4 label is held to the class up to 50 l, text and pictograms alike.
TEST_F(EtikettPdf, TextXHeightAndPictogramFramesFollowThePackageSize)
{
    struct Case {
        const char* groesse;
        double xHeightMm;
        double kanteMm;
    };
    const Case kCases[] = {{"0,4 l", 1.2, 10}, {"1 l", 1.4, 10},  {"5 l", 1.8, 23},
                           {"60 l", 2.0, 32},  {"600 l", 2.0, 46}, {"", 1.8, 23}};
    constexpr double kMmProPunkt = 25.4 / 72.0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.groesse);
        auto e = etikett("NC-1001", "de-DE");
        ASSERT_TRUE(e->SetGebindegroesse(c.groesse));
        ASSERT_TRUE(gebindevolumenAusEinstellungen(*e, u.settings));
        const auto pdf = schreiben(*e, std::string("nc1001-") + c.groesse);
        const std::vector<Wort> woerter = woerterMitSchrift(pdf);
        ASSERT_GT(woerter.size(), 20u);
        double kleinste = 1e9;
        for (const Wort& w : woerter) {
            const platform::FontDesc font = schriftDerDatei(w.schrift);
            EXPECT_TRUE(platform::faceTraits(font.face).sansSerif) << w.schrift;
            const double anteil = platform::xHeightPerEm(font);
            EXPECT_GT(anteil, 0.4) << w.schrift;
            kleinste = std::min(kleinste, w.punkte * kMmProPunkt * anteil);
            EXPECT_GE(w.punkte * kMmProPunkt * anteil, c.xHeightMm) << w.text << " " << w.punkte;
        }
        EXPECT_GE(kleinste, c.xHeightMm);
        const auto rot = farbFlaeche(pdf, &pictogrammRot, {0, 0, 297, 210});
        ASSERT_TRUE(rot.has_value());
        EXPECT_GE(rot->hoehe(), c.kanteMm * std::sqrt(2.0));
    }
}

// The red frame of an EU label's pictogram, measured on the page, reaches the edge of the
// volume class (the diamond's edge; its bounding square is that times the root of 2) and
// stands a fifth of a millimetre above it.
TEST_F(EtikettPdf, EuPictogramFrameReachesTheVolumeClassInMillimetresOfTheSheet)
{
    struct Case {
        double liter;
        int format;  // the most labels the class allows, or fewer
        MmBox zelle; // the first label of the sheet
        double kanteMm;
    };
    // Formats on which the label fits with the text of its class.
    const Case kCases[] = {
        {3.0, 2, {0, 0, 148, 105}, 16},
        {50.0, 1, {0, 0, 210, 148}, 23},
        {500.0, 1, {0, 0, 210, 148}, 32},
        {99999.9, 1, {0, 0, 210, 148}, 46},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.liter);
        TEtikettEuOutput e(&u.settings);
        e.SetDatenAnschrift(u.laden("NC-1002", "de-DE"), nullptr);
        e.SetGebindevolumenMax(c.liter);
        const auto pdf = schreiben(e, "eu" + std::to_string(c.format), c.format);
        const auto rot = farbFlaeche(pdf, &pictogrammRot, c.zelle);
        ASSERT_TRUE(rot.has_value());
        const double quadrat = c.kanteMm * std::sqrt(2.0);
        EXPECT_GE(rot->breite(), quadrat);
        EXPECT_GE(rot->hoehe(), quadrat);
        EXPECT_NEAR(rot->breite(), (c.kanteMm + kRahmenZugabeMm) * std::sqrt(2.0), 0.3);
    }
}

TEST_F(EtikettPdf, GhsPictogramEdgeFollowsTheLabelsPerSheet)
{
    struct Case {
        int format;
        MmBox zelle;
        double rauteMm;
    };
    const Case kCases[] = {{0, {0, 0, 297, 210}, 55.84}, {2, {0, 0, 148, 105}, 27.92}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.format);
        TEtikettGhsOutput e(&u.settings);
        // One pictogram, and few enough statements for a quarter of A4.
        auto daten = u.kopie("NC-5303", "en-SG");
        daten->KundenDaten().GhsPSaetze.resize(5);
        e.SetDatenAnschrift(daten, nullptr);
        e.SetGebindevolumenMax(2.9);
        const auto pdf = schreiben(e, "ghs" + std::to_string(c.format), c.format);
        const auto rot = farbFlaeche(pdf, &pictogrammRot, c.zelle);
        ASSERT_TRUE(rot.has_value());
        EXPECT_NEAR(rot->breite(), c.rauteMm * kRahmenAnteil, 0.4);
    }
}

TEST_F(EtikettPdf, ShoulderFrameOfTheSmallestClassOnA4Landscape)
{
    TOutputSchulteretikett e(&u.settings);
    e.SchulteretikettGroesse = TSchulteretikettGroesse::schMinDurchmesser0;
    auto kurz = u.kopie("NC-1005", "de-DE");
    test::schulterInhaltKuerzen(kurz->KundenDaten());
    e.SetDatenAnschrift(kurz, nullptr);
    const auto pdf = schreiben(e, "rahmen");
    const auto rahmen = farbFlaeche(pdf, &orange, {0, 0, 297, 210});
    ASSERT_TRUE(rahmen.has_value())
        << platform::test::pdfSeitenTexte(pdf).size() << " pages: " << platform::test::pdfText(pdf);
    // The 60 mm band is centred by whole millimetres: borders of 118 mm on either side. It
    // starts 23 mm high and grows by a step to hold its text at 1.4 mm.
    EXPECT_NEAR(rahmen->left, 118.0, 0.3);
    EXPECT_NEAR(rahmen->right, 297.0 - 118.0, 0.3);
    EXPECT_NEAR(rahmen->top, 50.0, 0.3);
    EXPECT_NEAR(rahmen->bottom, 78.0, 0.3);
}

} // namespace
} // namespace documents
