#include "layout/TDruckvorgangPdf.h"

#include "layout/TOutputLayouttest.h"

#include "core/SettingsSections.h"
#include "layout/tests/LayoutTestSupport.h"
#include "layout/tests/TestDokumente.h"
#include "platform/pdf/check/PdfACheck.h"

#include "testsupport/FixedClock.h"
#include "testsupport/PdfText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

namespace layout {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// 2026-12-13 07:31:52 UTC.
constexpr std::chrono::sys_seconds kDatum = testsupport::kFixedDate;

PdfJobOptions festeOptionen()
{
    PdfJobOptions optionen;
    optionen.datum = kDatum;
    optionen.autor = "Müller";
    return optionen;
}

std::string seitentext(const poppler::document& pdf, int seite)
{
    std::unique_ptr<poppler::page> page(pdf.create_page(seite));
    const poppler::byte_array utf8 = page->text().to_utf8();
    return {utf8.begin(), utf8.end()};
}

struct Gliederung {
    std::string titel;
    int seite = 0; // from 1
    int ebene = 0;
    bool offen = false;
};

void gliederungSammeln(QPDF& pdf, std::vector<QPDFOutlineObjectHelper> knoten, int ebene,
                       std::vector<Gliederung>& aus)
{
    const auto seiten = QPDFPageDocumentHelper(pdf).getAllPages();
    for (QPDFOutlineObjectHelper& k : knoten) {
        QPDFObjectHandle ziel = k.getDestPage();
        int seite = 0;
        for (std::size_t i = 0; i < seiten.size(); ++i) {
            if (seiten[i].getObjectHandle().isSameObjectAs(ziel))
                seite = static_cast<int>(i) + 1;
        }
        aus.push_back({k.getTitle(), seite, ebene, k.getCount() > 0});
        gliederungSammeln(pdf, k.getKids(), ebene + 1, aus);
    }
}

std::vector<Gliederung> gliederung(const std::filesystem::path& datei)
{
    QPDF pdf;
    pdf.processFile(datei.string().c_str());
    QPDFOutlineDocumentHelper helfer(pdf);
    std::vector<Gliederung> aus;
    gliederungSammeln(pdf, helfer.getTopLevelOutlines(), 1, aus);
    return aus;
}

// Link targets per page (from 1), in the order of the page's annotations.
std::vector<std::vector<std::string>> linkziele(const std::filesystem::path& datei)
{
    QPDF pdf;
    pdf.processFile(datei.string().c_str());
    std::vector<std::vector<std::string>> aus;
    for (QPDFPageObjectHelper& seite : QPDFPageDocumentHelper(pdf).getAllPages()) {
        aus.emplace_back();
        for (QPDFAnnotationObjectHelper& a : seite.getAnnotations("/Link")) {
            QPDFObjectHandle aktion = a.getObjectHandle().getKey("/A");
            if (aktion.isDictionary() && aktion.getKey("/URI").isString())
                aus.back().push_back(aktion.getKey("/URI").getStringValue());
        }
    }
    return aus;
}

class TDruckvorgangPdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("taviro-pdfjob-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path m_dir;
    test::MapSettings m_settings;
};

TEST_F(TDruckvorgangPdfTest, WritesTextOutlineLinksAndInformationAsPdfA)
{
    test::Kapiteldokument dokument(&m_settings, 2);
    dokument.SetDruckLand("de-DE");
    const auto ziel = m_dir / "kapitel.pdf";
    TDruckvorgangPdf job(&m_settings, festeOptionen());
    auto ergebnis = job.InstruktionDrucken(dokument, ziel, 1, 1, 0);
    ASSERT_TRUE(ergebnis) << ergebnis.error();
    EXPECT_EQ(*ergebnis, PrintOutcome::Printed);
    EXPECT_EQ(dokument.Ausgabe(), nullptr) << "the generator goes back to its engine (none)";
    EXPECT_THAT(platform::checkPdfA3b(ziel), IsEmpty());

    std::unique_ptr<poppler::document> pdf(testsupport::openPdf(ziel));
    ASSERT_TRUE(pdf);
    ASSERT_EQ(pdf->pages(), 2);
    EXPECT_THAT(seitentext(*pdf, 0), HasSubstr("Seite 1 Absatz 2"));
    EXPECT_THAT(seitentext(*pdf, 1), HasSubstr("Seite 2 Absatz 0"));
    EXPECT_EQ(pdf->get_title().to_latin1(), "Kapiteltest");
    const poppler::byte_array autor = pdf->get_author().to_utf8();
    EXPECT_EQ(std::string(autor.begin(), autor.end()), "Müller");
    EXPECT_EQ(pdf->get_keywords().to_latin1(), "de-DE");
    EXPECT_EQ(pdf->get_subject().to_latin1(), "");
    const poppler::byte_array erzeuger = pdf->get_creator().to_utf8();
    EXPECT_EQ(std::string(erzeuger.begin(), erzeuger.end()), "Brennick® Taviro®");
    EXPECT_EQ(pdf->get_creation_date_t(), kDatum.time_since_epoch().count());
    int major = 0;
    int minor = 0;
    pdf->get_pdf_version(&major, &minor);
    EXPECT_EQ(minor, 5) << "no PDFReferenz gives PDF 1.5";

    const std::vector<Gliederung> g = gliederung(ziel);
    ASSERT_EQ(g.size(), 6u);
    const std::pair<std::string, int> erwartet[] = {
        {"Kapitel 1", 1}, {"Abschnitt 1.1", 1}, {"Abschnitt 1.2", 1},
        {"Kapitel 2", 2}, {"Abschnitt 2.1", 2}, {"Abschnitt 2.2", 2}};
    for (std::size_t i = 0; i < g.size(); ++i) {
        SCOPED_TRACE(g[i].titel);
        EXPECT_EQ(g[i].titel, erwartet[i].first);
        EXPECT_EQ(g[i].seite, erwartet[i].second);
        EXPECT_EQ(g[i].ebene, g[i].titel.starts_with("Kapitel") ? 1 : 2);
    }

    const std::string hersteller(kHerstellerAdresse);
    EXPECT_THAT(linkziele(ziel), ElementsAre(ElementsAre("https://example.org/absatz", hersteller),
                                             ElementsAre(hersteller)));
}

TEST_F(TDruckvorgangPdfTest, AuthorIsTheIssuingCompanyUnlessTheJobNamesOne)
{
    test::Kapiteldokument dokument(&m_settings, 1);
    dokument.SetDruckLand("de-DE");
    dokument.SetGedrucktVon("Nordhalde Chemie GmbH");
    const auto ziel = m_dir / "autor.pdf";
    PdfJobOptions optionen = festeOptionen();
    optionen.autor.reset();
    TDruckvorgangPdf job(&m_settings, optionen);
    ASSERT_TRUE(job.InstruktionDrucken(dokument, ziel, 1, 1, 0));
    std::unique_ptr<poppler::document> pdf(testsupport::openPdf(ziel));
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->get_author().to_latin1(), "Nordhalde Chemie GmbH");
}

TEST_F(TDruckvorgangPdfTest, LayoutTestPageBecomesAConformingPdfWithItsText)
{
    TOutputLayouttest seite(&m_settings);
    const auto ziel = m_dir / "layouttest.pdf";
    TDruckvorgangPdf job(&m_settings, festeOptionen());
    auto ergebnis = job.InstruktionDrucken(seite, ziel, 1, 1, 0);
    ASSERT_TRUE(ergebnis) << ergebnis.error();
    EXPECT_THAT(platform::checkPdfA3b(ziel), IsEmpty());

    std::unique_ptr<poppler::document> pdf(testsupport::openPdf(ziel));
    ASSERT_TRUE(pdf);
    ASSERT_EQ(pdf->pages(), 1);
    EXPECT_THAT(seitentext(*pdf, 0), HasSubstr("RealLeft 20mm"));
    EXPECT_THAT(seitentext(*pdf, 0), HasSubstr("SheetSizeMm (210mm, 297mm)"));
}

TEST_F(TDruckvorgangPdfTest, CopiesPageRangeAndVersionFollowTheArguments)
{
    struct Fall {
        const char* referenz;
        int ex, von, bis;
        int seiten;
        int minor;
    };
    constexpr Fall kFaelle[] = {
        {"1.4", 2, 2, 3, 4, 4}, // pages 2 and 3, twice
        {"1.5", 1, 3, 0, 1, 5}, // from page 3 to the last
        {"", 0, 1, 0, 1, 5},    // no copies: one empty page
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(std::string(f.referenz) + " ex " + std::to_string(f.ex));
        m_settings.set(core::kTaviroOptions, "PDFReferenz", f.referenz);
        test::Kapiteldokument dokument(&m_settings, 3);
        const auto ziel = m_dir / "bereich.pdf";
        TDruckvorgangPdf job(&m_settings, festeOptionen());
        auto ergebnis = job.InstruktionDrucken(dokument, ziel, f.ex, f.von, f.bis);
        ASSERT_TRUE(ergebnis) << ergebnis.error();
        EXPECT_THAT(platform::checkPdfA3b(ziel), IsEmpty());
        std::unique_ptr<poppler::document> pdf(testsupport::openPdf(ziel));
        ASSERT_TRUE(pdf);
        ASSERT_EQ(pdf->pages(), f.seiten);
        int major = 0;
        int minor = 0;
        pdf->get_pdf_version(&major, &minor);
        EXPECT_EQ(minor, f.minor);
        if (f.ex > 0) {
            EXPECT_THAT(seitentext(*pdf, 0), HasSubstr("Seite " + std::to_string(f.von)));
            EXPECT_THAT(seitentext(*pdf, f.seiten - 1), HasSubstr("Seite 3"));
        }
    }
}

TEST_F(TDruckvorgangPdfTest, LabelSheetsCarryEightPagesEach)
{
    constexpr int kAchtProBlatt = 6; // "A4 4x2": 8 labels per sheet
    struct Fall {
        int ex, von, bis;
        int seiten;
        const char* erstes;
        const char* letztes;
    };
    constexpr Fall kFaelle[] = {
        {1, 1, 0, 3, "Etikett 1", "Etikett 20"},
        {2, 1, 0, 6, "Etikett 1", "Etikett 20"},
        {1, 9, 16, 1, "Etikett 9", "Etikett 16"},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE("ex " + std::to_string(f.ex) + " from " + std::to_string(f.von));
        test::Etikettendokument dokument(&m_settings, 20);
        const auto ziel = m_dir / "etiketten.pdf";
        TDruckvorgangPdf job(&m_settings, festeOptionen());
        job.Ausgabe().SetDruckformatIndex(kAchtProBlatt);
        auto ergebnis = job.InstruktionDrucken(dokument, ziel, f.ex, f.von, f.bis);
        ASSERT_TRUE(ergebnis) << ergebnis.error();
        std::unique_ptr<poppler::document> pdf(testsupport::openPdf(ziel));
        ASSERT_TRUE(pdf);
        ASSERT_EQ(pdf->pages(), f.seiten);
        EXPECT_THAT(seitentext(*pdf, 0), HasSubstr(f.erstes));
        EXPECT_THAT(seitentext(*pdf, f.seiten - 1), HasSubstr(f.letztes));
    }
}

TEST_F(TDruckvorgangPdfTest, LandscapeDocumentGivesLandscapePages)
{
    test::Kapiteldokument dokument(&m_settings, 1);
    dokument.SetOrientierung(TPrinterOrientation::poLandscape);
    const auto ziel = m_dir / "quer.pdf";
    TDruckvorgangPdf job(&m_settings, festeOptionen());
    ASSERT_TRUE(job.InstruktionDrucken(dokument, ziel, 1, 1, 0));
    std::unique_ptr<poppler::document> pdf(testsupport::openPdf(ziel));
    ASSERT_TRUE(pdf);
    std::unique_ptr<poppler::page> seite(pdf->create_page(0));
    EXPECT_GT(seite->page_rect().width(), seite->page_rect().height());
}

TEST_F(TDruckvorgangPdfTest, CancelOrFailureLeavesTheOldFileAlone)
{
    const auto ziel = m_dir / "alt.pdf";
    {
        std::ofstream(ziel) << "alt";
    }
    test::Kapiteldokument dokument(&m_settings, 3);
    TDruckvorgangPdf job(&m_settings, festeOptionen());
    job.OnDruckfortschritt = [&job](const std::string&, int seite, int, int, int) {
        if (seite == 2)
            job.SetAbbruch(true);
    };
    auto ergebnis = job.InstruktionDrucken(dokument, ziel, 1, 1, 0);
    ASSERT_TRUE(ergebnis) << ergebnis.error();
    EXPECT_EQ(*ergebnis, PrintOutcome::Cancelled);

    PdfJobOptions ohneProfil = festeOptionen();
    ohneProfil.outputIntentProfile = m_dir / "fehlt.icc";
    TDruckvorgangPdf fehler(&m_settings, ohneProfil);
    auto misslungen = fehler.InstruktionDrucken(dokument, ziel, 1, 1, 0);
    EXPECT_FALSE(misslungen);

    std::ifstream alt(ziel);
    std::string inhalt;
    alt >> inhalt;
    EXPECT_EQ(inhalt, "alt");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left behind";
}

TEST_F(TDruckvorgangPdfTest, GeneratorReturnsToThePreviewEngine)
{
    test::TraceEngine vorschau;
    test::Kapiteldokument dokument(&m_settings, 1);
    dokument.SetAusgabe(&vorschau.out);
    TDruckvorgangPdf job(&m_settings, festeOptionen());
    ASSERT_TRUE(job.InstruktionDrucken(dokument, m_dir / "v.pdf", 1, 1, 0));
    EXPECT_EQ(dokument.Ausgabe(), &vorschau.out);
}

} // namespace
} // namespace layout
