#include "desktop/preview/TAusgabeForm.h"

#include "core/SettingsSections.h"
#include "desktop/actions/IScript.h"
#include "desktop/preview/THyperlink.h"
#include "desktop/tests/TestDokument.h"
#include "desktop/tests/VorschauUmgebung.h"
#include "layout/TOutput.h"
#include "platform/http/testing/LoopbackServer.h"
#include "platform/pdf/check/PdfACheck.h"
#include "platform/print/tests/PrintTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QGestureEvent>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace desktop {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using testing::VorschauUmgebung;

// The number of the first "Zeile n" in a page's text; 0 for none.
int ersteZeile(const std::string& text)
{
    const auto pos = text.find("Zeile ");
    return pos == std::string::npos ? 0 : std::atoi(text.c_str() + pos + 6);
}

// A preview of a document of several pages in a shown MDI area.
TAusgabeForm* zeilenVorschau(VorschauUmgebung& u, int zeilen)
{
    auto* form = new TAusgabeForm(u.dienste);
    u.mdi.addSubWindow(form)->resize(700, 600);
    form->SetInstructions(std::make_unique<testing::ZeilenDokument>(
        &u.settings, testing::ZeilenDokument::nummeriert(zeilen)));
    form->FormActivate();
    const core::Status status = form->BildschirmZeichnen();
    EXPECT_TRUE(status) << status.error();
    form->show();
    return form;
}

class TAusgabeFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        u.mdi.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&u.mdi));
        form = zeilenVorschau(u, 150);
        ASSERT_GT(form->Ausgabe().MaxSheet(), 2);
    }

    QScrollBar* senkrecht() const
    {
        return form->findChild<QScrollArea*>(QStringLiteral("ImageScrollbox"))->verticalScrollBar();
    }

    VorschauUmgebung u;
    TAusgabeForm* form = nullptr;
};

TEST_F(TAusgabeFormTest, ZoomKeysAndButtonsStepThroughTheScales)
{
    QTest::keyClick(form, Qt::Key_Plus);
    EXPECT_EQ(form->PixelProMm(), 6);
    EXPECT_EQ(form->ZoomProzent(), 159);
    EXPECT_EQ(form->Bild().width(), 1260);
    QTest::keyClick(form, Qt::Key_Minus);
    QTest::keyClick(form, Qt::Key_Minus);
    EXPECT_EQ(form->PixelProMm(), 4);
    EXPECT_EQ(form->ZoomProzent(), 106);
    EXPECT_EQ(form->Bild().width(), 840);

    auto* groesser = form->findChild<QToolButton*>(QStringLiteral("GroesserButton"));
    auto* kleiner = form->findChild<QToolButton*>(QStringLiteral("KleinerButton"));
    for (int i = 0; i < 20; ++i)
        form->GroesserButtonClick();
    EXPECT_EQ(form->PixelProMm(), 15);
    EXPECT_FALSE(groesser->isEnabled());
    EXPECT_TRUE(kleiner->isEnabled());
    const qint64 gezeichnet = form->Bild().cacheKey();
    QTest::keyClick(form, Qt::Key_Plus);
    EXPECT_EQ(form->Bild().cacheKey(), gezeichnet) << "zooming in at the top step draws nothing";
    for (int i = 0; i < 20; ++i)
        QTest::mouseClick(kleiner, Qt::LeftButton);
    EXPECT_EQ(form->PixelProMm(), 1);
    EXPECT_FALSE(kleiner->isEnabled());
    EXPECT_TRUE(groesser->isEnabled());
    EXPECT_TRUE(u.dialog->messages.empty());
}

// The generator draws each sheet once per layout: paging back and zooming replay what it drew,
// with the sheet's links scaled to the zoom; a layout made anew draws again.
TEST_F(TAusgabeFormTest, PagingBackAndZoomingReplayTheSheetsDrawnOnce)
{
    auto zeilen = testing::ZeilenDokument::nummeriert(150);
    zeilen[1].link = "online:https://example.org";
    auto* vorschau = new TAusgabeForm(u.dienste);
    u.mdi.addSubWindow(vorschau)->resize(700, 600);
    vorschau->SetInstructions(std::make_unique<testing::ZeilenDokument>(&u.settings, zeilen));
    ASSERT_TRUE(vorschau->BildschirmZeichnen());
    vorschau->show();
    EXPECT_EQ(vorschau->GeneratorRuns(), 1);
    const QImage blatt1 = vorschau->Bild();
    ASSERT_EQ(vorschau->HyperlinkListe().size(), 1u);
    const QRect link = vorschau->HyperlinkListe().front().second->geometry();

    vorschau->BlattZeigen(2);
    EXPECT_TRUE(vorschau->HyperlinkListe().empty());
    vorschau->BlattZeigen(1);
    EXPECT_EQ(vorschau->GeneratorRuns(), 2) << "sheet 1 is replayed";
    EXPECT_EQ(vorschau->Bild(), blatt1);
    ASSERT_EQ(vorschau->HyperlinkListe().size(), 1u);
    EXPECT_EQ(vorschau->HyperlinkListe().front().second->geometry(), link);

    vorschau->GroesserButtonClick();
    EXPECT_EQ(vorschau->Blatt(), 1);
    EXPECT_EQ(vorschau->Bild().width(), 210 * 6);
    ASSERT_EQ(vorschau->HyperlinkListe().size(), 1u);
    EXPECT_NEAR(vorschau->HyperlinkListe().front().second->geometry().left(),
                link.left() * 6 / 5, 1);
    vorschau->KleinerButtonClick();
    EXPECT_EQ(vorschau->Bild(), blatt1);
    EXPECT_EQ(vorschau->GeneratorRuns(), 2) << "zooming runs no generator";

    vorschau->Ausgabe().CalcLayout();
    ASSERT_TRUE(vorschau->BildschirmZeichnen());
    EXPECT_EQ(vorschau->GeneratorRuns(), 3) << "a new layout draws its sheets anew";
    vorschau->NachOptionenZeichnen();
    EXPECT_EQ(vorschau->GeneratorRuns(), 4) << "a change of settings lays out and draws anew";
    EXPECT_EQ(vorschau->Bild(), blatt1);
    EXPECT_TRUE(u.dialog->messages.empty());
}

TEST_F(TAusgabeFormTest, PageKeysScrollThenMoveToTheNextSheet)
{
    const int letztes = form->Ausgabe().MaxSheet();
    QTest::keyClick(form, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(form->Blatt(), letztes);
    EXPECT_EQ(senkrecht()->value(), senkrecht()->maximum());
    QTest::keyClick(form, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(form->Blatt(), 1);
    EXPECT_EQ(senkrecht()->value(), 0);

    // Down first scrolls through the sheet; at its end the next sheet starts at the top.
    ASSERT_GT(senkrecht()->maximum(), 0);
    int tasten = 0;
    while (form->Blatt() == 1 && tasten < 100) {
        QTest::keyClick(form, Qt::Key_PageDown);
        ++tasten;
    }
    EXPECT_EQ(form->Blatt(), 2);
    EXPECT_GT(tasten, 1);
    EXPECT_EQ(senkrecht()->value(), 0);
    // Up at the top shows the previous sheet at its end.
    QTest::keyClick(form, Qt::Key_Up);
    EXPECT_EQ(form->Blatt(), 1);
    EXPECT_EQ(senkrecht()->value(), senkrecht()->maximum());

    auto* liste = form->findChild<QListWidget*>(QStringLiteral("SeitenListbox"));
    liste->setCurrentRow(2);
    EXPECT_EQ(form->Blatt(), 3);
    // The sheet list leaves the page keys to the window.
    QTest::keyClick(liste, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(form->Blatt(), letztes);
    EXPECT_EQ(liste->currentRow(), letztes - 1);
}

TEST_F(TAusgabeFormTest, SavesAPdfA3bFileAndRemembersTheFolder)
{
    // Some sheets end with a block on a page of their own on screen but not at the PDF's
    // resolution; the propane sheet breaks alike on both.
    form = u.sdbZeigen("NC-1005", "de-DE");
    ASSERT_NE(form, nullptr);
    const auto datei = u.ordner / "Datenblatt.PDF";
    u.dateien->antwort = Dateiauswahl{datei, 1};
    const core::Status status = form->SpeichernButtonClick();
    ASSERT_TRUE(status) << status.error();

    ASSERT_EQ(u.dateien->anfragen.size(), 1u);
    const DateiWahlAnfrage& anfrage = u.dateien->anfragen.front();
    EXPECT_THAT(anfrage.filter, ElementsAre("Bitmap (*.bmp)", "Portable Document Format (*.pdf)",
                                            "Portable Network Graphics (*.png)"));
    EXPECT_THAT(anfrage.dateiname, HasSubstr("NC-1005"));
    EXPECT_EQ(anfrage.titel, "Speichern");

    ASSERT_TRUE(std::filesystem::exists(datei));
    EXPECT_THAT(platform::checkPdfA3b(datei), IsEmpty());
    const printtest::PdfSummary pdf = printtest::readPdf(datei);
    ASSERT_EQ(static_cast<int>(pdf.pageTexts.size()), form->Ausgabe().MaxSheet());
    EXPECT_THAT(pdf.pageTexts.front(), HasSubstr("NC-1005"));
    EXPECT_EQ(u.settings.ReadString(core::kTaviroSystem, "BitmapDir", ""), u.ordner.string() + "/");
    EXPECT_EQ(u.settings.ReadInteger(core::kTaviroSystem, "BitmapType", -1), 1);
    EXPECT_THAT(u.shell->files, ElementsAre(datei));
    EXPECT_TRUE(form->gedruckt());

    // The preview keeps its sheet after lending the document to the PDF job.
    EXPECT_EQ(form->Ausgabe().Layout(), layout::TLayout::lyTested);
    u.dateien->antwort.reset();
    ASSERT_TRUE(form->SpeichernButtonClick());
    EXPECT_EQ(u.dateien->anfragen.back().ordner, u.ordner.string() + "/");
    EXPECT_EQ(u.dateien->anfragen.back().filterIndex, 1);
}

// A name typed without an extension takes the chosen type's; the file is read back by its
// contents, so a PNG saved under ".bmp" would fail.
TEST_F(TAusgabeFormTest, SavesTheShownSheetAsBmpOrPngInTheChosenDepth)
{
    struct Case {
        const char* name;
        int filterIndex;
        const char* datei;
        const char* format;
        const char* tiefe;
        QImage::Format gelesen;
    };
    const Case kCases[] = {
        {"letztes-blatt", 0, "letztes-blatt.bmp", "BMP", "8", QImage::Format_Indexed8},
        {"blatt24.BMP", 1, "blatt24.BMP", "BMP", "24", QImage::Format_RGB32},
        {"letztes-blatt", 2, "letztes-blatt.png", "PNG", "8", QImage::Format_Indexed8},
    };
    QTest::keyClick(form, Qt::Key_PageDown, Qt::ControlModifier);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.datei);
        u.settings.set(core::kTaviroOptions, "BitmapResolution", c.tiefe);
        u.dateien->antwort = Dateiauswahl{u.ordner / c.name, c.filterIndex};
        const core::Status status = form->SpeichernButtonClick();
        ASSERT_TRUE(status) << status.error();
        const auto datei = u.ordner / c.datei;
        QImage gelesen;
        ASSERT_TRUE(gelesen.load(QString::fromStdString(datei.string()), c.format));
        EXPECT_EQ(gelesen.size(), form->Bild().size());
        EXPECT_EQ(gelesen.format(), c.gelesen);
        EXPECT_EQ(gelesen.pixel(0, 0), form->Bild().pixel(0, 0));
        EXPECT_EQ(u.settings.ReadInteger(core::kTaviroSystem, "BitmapType", -1), c.filterIndex);
        EXPECT_EQ(u.shell->files.back(), datei);
        ASSERT_FALSE(u.statusMeldungen.empty());
        EXPECT_EQ(u.statusMeldungen.back(), "Gespeichert: " + datei.string());
    }
}

// A file that is saved but that no program can show (no viewer installed) is a note in the
// status bar that says what to install: the save succeeded and no error dialog says otherwise.
TEST_F(TAusgabeFormTest, ASavedFileNoViewerCanShowIsANoteNotAnError)
{
    u.shell->fileAnswer = core::Error{"no program could open the file"};
    for (const char* name : {"ohne-betrachter.pdf", "ohne-betrachter.png"}) {
        SCOPED_TRACE(name);
        const auto datei = u.ordner / name;
        u.dateien->antwort = Dateiauswahl{datei, 1};
        const core::Status status = form->SpeichernButtonClick();
        EXPECT_TRUE(status) << status.error();
        EXPECT_TRUE(std::filesystem::exists(datei));
        ASSERT_FALSE(u.statusMeldungen.empty());
        EXPECT_THAT(u.statusMeldungen.back(), HasSubstr("Gespeichert: " + datei.string()));
        EXPECT_THAT(u.statusMeldungen.back(),
                    HasSubstr("Bitte installieren Sie ein Anzeigeprogramm für diese Dateiart"));
    }
    EXPECT_EQ(u.statusMeldungen.size(), 2u);
    EXPECT_THAT(u.dialog->messages, IsEmpty());
}

// A print service that does not answer is named with what to do about it.
TEST(TAusgabeFormOhneDruckdienst, PrintingSaysToStartThePrintService)
{
    VorschauUmgebung u;
    u.dienste.druckServer =
        "127.0.0.1:" + std::to_string(platform::http::testing::unusedLoopbackPort());
    TAusgabeForm* form = zeilenVorschau(u, 10);
    u.drucker->antwort = Druckauswahl{"", 0, 0, 1};
    const core::Status status = form->DruckButtonClick(false);
    ASSERT_FALSE(status);
    EXPECT_THAT(status.error(), HasSubstr("Der Druckdienst CUPS ist nicht erreichbar. Bitte "
                                          "starten Sie ihn (z. B. mit „systemctl start cups“)"));
    EXPECT_THAT(status.error(), HasSubstr(u.dienste.druckServer));
}

TEST_F(TAusgabeFormTest, SwipesLeftAndRightMoveThroughTheSheets)
{
    const int letztes = form->Ausgabe().MaxSheet();
    EXPECT_TRUE(form->Wischen(QSwipeGesture::Left));
    EXPECT_EQ(form->Blatt(), 2);
    EXPECT_TRUE(form->Wischen(QSwipeGesture::Right));
    EXPECT_TRUE(form->Wischen(QSwipeGesture::Right));
    EXPECT_EQ(form->Blatt(), 1) << "nothing before the first sheet";
    form->BlattZeigen(letztes);
    EXPECT_TRUE(form->Wischen(QSwipeGesture::Left));
    EXPECT_EQ(form->Blatt(), letztes) << "nothing after the last sheet";
    EXPECT_FALSE(form->Wischen(QSwipeGesture::Up));
    EXPECT_FALSE(form->Wischen(QSwipeGesture::Down));

    // A swipe that is still running is taken, and moves nothing yet; one up is left alone.
    QSwipeGesture links;
    links.setSwipeAngle(180);
    QGestureEvent laeuft({&links});
    EXPECT_TRUE(QApplication::sendEvent(form->BildControl(), &laeuft));
    EXPECT_EQ(form->Blatt(), letztes);
    QSwipeGesture hoch;
    hoch.setSwipeAngle(90);
    QGestureEvent senkrecht({&hoch});
    EXPECT_FALSE(form->GesteAusfuehren(senkrecht));
}

// The memory-saving mode keeps no image and makes no links, but shows and saves the sheet.
TEST_F(TAusgabeFormTest, MemorySavingModeDrawsAtEveryPaintWithoutLinks)
{
    const auto linkVorschau = [this] {
        auto* vorschau = new TAusgabeForm(u.dienste);
        u.mdi.addSubWindow(vorschau)->resize(700, 600);
        vorschau->SetInstructions(std::make_unique<testing::ZeilenDokument>(
            &u.settings, testing::ZeilenDokument::links({"online:https://example.org"})));
        const core::Status status = vorschau->BildschirmZeichnen();
        EXPECT_TRUE(status) << status.error();
        vorschau->show();
        return vorschau;
    };
    u.settings.set(core::kTaviroOptions, "LowResources", "1");
    TAusgabeForm* sparsam = linkVorschau();
    EXPECT_TRUE(sparsam->SpeicherSparen());
    QWidget* flaeche = sparsam->BildControl();
    EXPECT_EQ(flaeche->objectName().toStdString(), "Image2");
    EXPECT_TRUE(sparsam->Bild().isNull());
    EXPECT_TRUE(sparsam->HyperlinkListe().empty());
    EXPECT_EQ(flaeche->width(), 210 * 5);

    // What the surface paints is the sheet a normal preview keeps.
    const QImage gemalt = flaeche->grab().toImage();
    u.settings.set(core::kTaviroOptions, "LowResources", "0");
    TAusgabeForm* normal = linkVorschau();
    EXPECT_FALSE(normal->SpeicherSparen());
    EXPECT_EQ(normal->HyperlinkListe().size(), 1u);
    ASSERT_EQ(gemalt.size(), normal->Bild().size());
    EXPECT_EQ(gemalt.convertToFormat(QImage::Format_RGB32),
              normal->Bild().convertToFormat(QImage::Format_RGB32));

    u.dateien->antwort = Dateiauswahl{u.ordner / "sparsam.bmp", 0};
    ASSERT_TRUE(sparsam->SpeichernButtonClick());
    QImage gelesen;
    ASSERT_TRUE(gelesen.load(QString::fromStdString((u.ordner / "sparsam.bmp").string())));
    EXPECT_EQ(gelesen.size(), gemalt.size());
}

// A document that asks for its options first.
class OptionenZuerst : public testing::ZeilenDokument {
public:
    explicit OptionenZuerst(core::IniSettings* settings) : ZeilenDokument(settings, nummeriert(3))
    {
        m_showOptionsFirst = true;
        OptionenVorhanden = true;
    }
};

TEST_F(TAusgabeFormTest, ADocumentAskingForItsOptionsFirstOpensThemOnBinding)
{
    int erzeugt = 0;
    auto* vorschau = new TAusgabeForm(u.dienste);
    u.mdi.addSubWindow(vorschau);
    vorschau->MyOptionenFormKlasse = [&erzeugt](TAusgabeForm& v) -> QWidget* {
        ++erzeugt;
        auto* fenster = new QWidget(&v, Qt::Tool);
        fenster->setObjectName(QStringLiteral("Optionen"));
        return fenster;
    };
    vorschau->SetInstructions(std::make_unique<testing::ZeilenDokument>(
        &u.settings, testing::ZeilenDokument::nummeriert(3)));
    EXPECT_EQ(erzeugt, 0);
    vorschau->SetInstructions(std::make_unique<OptionenZuerst>(&u.settings));
    EXPECT_EQ(erzeugt, 1);
    ASSERT_NE(vorschau->OptionenFenster(), nullptr);
    EXPECT_TRUE(vorschau->OptionenFenster()->isVisible());
    // Shown again, the same window comes to the front.
    EXPECT_TRUE(vorschau->OptionsfensterAnzeigen());
    EXPECT_EQ(erzeugt, 1);
}

TEST_F(TAusgabeFormTest, CancelledOrUnknownSaveWritesNothingAndKeepsTheSettings)
{
    ASSERT_TRUE(form->SpeichernButtonClick());
    u.dateien->antwort = Dateiauswahl{u.ordner / "blatt.emf", 1};
    const core::Status status = form->SpeichernButtonClick();
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error(),
              (u.ordner / "blatt.emf").string() +
                  ": the preview saves this document only as .bmp, .pdf or .png file");
    EXPECT_TRUE(std::filesystem::is_empty(u.ordner));
    EXPECT_TRUE(u.settings.values.empty());
    EXPECT_TRUE(u.shell->files.empty());
    EXPECT_FALSE(form->gedruckt());
}

// A document that counts when the preview lets it keep its choices, and fails to keep them.
class BehaltendesDokument : public testing::ZeilenDokument {
public:
    explicit BehaltendesDokument(core::IniSettings* settings)
        : ZeilenDokument(settings, nummeriert(3))
    {
    }
    core::Status keepAfterWriting() override
    {
        ++behalten;
        return core::Error{"product NC-1001: the package size is not kept: read-only"};
    }
    int behalten = 0;
};

// Only a saved document keeps its choices (a label's package size); one the settings refuse is
// named in the status line and the file stays saved.
TEST_F(TAusgabeFormTest, OnlyASavedDocumentKeepsItsChoices)
{
    auto dokument = std::make_unique<BehaltendesDokument>(&u.settings);
    BehaltendesDokument* behaltend = dokument.get();
    form->SetInstructions(std::move(dokument));
    ASSERT_TRUE(form->BildschirmZeichnen());
    ASSERT_TRUE(form->SpeichernButtonClick()) << "no file chosen";
    u.dateien->antwort = Dateiauswahl{u.ordner / "blatt.emf", 1};
    ASSERT_FALSE(form->SpeichernButtonClick());
    EXPECT_EQ(behaltend->behalten, 0);
    EXPECT_TRUE(u.statusMeldungen.empty());

    u.dateien->antwort = Dateiauswahl{u.ordner / "blatt.pdf", 1};
    ASSERT_TRUE(form->SpeichernButtonClick());
    EXPECT_TRUE(std::filesystem::exists(u.ordner / "blatt.pdf"));
    EXPECT_EQ(behaltend->behalten, 1);
    EXPECT_THAT(u.statusMeldungen,
                ElementsAre(AllOf(StartsWith("Gespeichert: "),
                                  HasSubstr("product NC-1001: the package size is not kept: "
                                            "read-only"))));
}

using TAusgabeFormDruck = printtest::PrintServiceTest;

TEST_F(TAusgabeFormDruck, PrintsTheChosenPagesAndCopiesOnTheChosenQueue)
{
    VorschauUmgebung u;
    u.dienste.druckServer = cupsd().server();
    u.settings.set(core::kTaviroOptions, "Printer", "test");
    TAusgabeForm* form = zeilenVorschau(u, 150);
    form->BlattZeigen(2);
    u.drucker->antwort = Druckauswahl{"other", 2, 2, 2};
    const int vorher = cupsd().jobCount("other");

    const core::Status status = form->DruckButtonClick(false);
    ASSERT_TRUE(status) << status.error();
    ASSERT_EQ(u.drucker->anfragen.size(), 1u);
    EXPECT_EQ(u.drucker->anfragen.front().drucker, "test");
    EXPECT_EQ(u.drucker->anfragen.front().maxPage, form->Ausgabe().MaxPage());
    EXPECT_EQ(u.drucker->anfragen.front().blattVon, 2);
    EXPECT_EQ(cupsd().jobCount("other"), vorher + 1);

    // The copies are pages of the one job: page 2 twice.
    for (int i = 0; i < 100 && printtest::readPdf(cupsd().deviceFile("other")).pageTexts.empty();
         ++i)
        QTest::qWait(50);
    const printtest::PdfSummary pdf = printtest::readPdf(cupsd().deviceFile("other"));
    ASSERT_EQ(pdf.pageTexts.size(), 2u);
    EXPECT_GT(ersteZeile(pdf.pageTexts[0]), 1);
    EXPECT_EQ(pdf.pageTexts[0], pdf.pageTexts[1]);
    EXPECT_TRUE(form->gedruckt());
    EXPECT_EQ(form->Blatt(), 2) << "the preview stays on its sheet";
}

// Printing replays the sheets the preview drew: the generator only draws a sheet not drawn
// before, once, and the printout reads as the one the print job lays out itself in the
// memory-saving mode.
TEST_F(TAusgabeFormDruck, PrintingReplaysTheSheetsThePreviewDrew)
{
    std::vector<std::vector<std::string>> gedruckt;
    for (const bool speicherSparen : {false, true}) {
        SCOPED_TRACE(speicherSparen ? "memory-saving" : "recorded");
        VorschauUmgebung u;
        u.dienste.druckServer = cupsd().server();
        u.settings.set(core::kTaviroOptions, "LowResources", speicherSparen ? "1" : "0");
        auto* form = new TAusgabeForm(u.dienste);
        u.mdi.addSubWindow(form)->resize(700, 600);
        auto dokument = std::make_unique<testing::ZeilenDokument>(
            &u.settings, testing::ZeilenDokument::nummeriert(150));
        const testing::ZeilenDokument& generator = *dokument;
        form->SetInstructions(std::move(dokument));
        ASSERT_TRUE(form->BildschirmZeichnen());
        form->show();
        form->BlattZeigen(2);
        const int laeufe = form->GeneratorRuns();
        const int zeilen = generator.zeilenErzeugt;

        // Pages 2 and 3, twice: sheet 3 was not shown yet.
        u.drucker->antwort = Druckauswahl{"other", 2, 2, 3};
        const auto drucken = [&] {
            const core::Status status = form->DruckButtonClick(false);
            EXPECT_TRUE(status) << status.error();
            for (int i = 0; i < 100 && printtest::readPdf(cupsd().deviceFile("other"))
                                               .pageTexts.size() < 4;
                 ++i)
                QTest::qWait(50);
            const auto seiten = printtest::readPdf(cupsd().deviceFile("other")).pageTexts;
            cupsd().clear();
            return seiten;
        };
        gedruckt.push_back(drucken());
        if (speicherSparen) {
            EXPECT_GT(generator.zeilenErzeugt, zeilen) << "the job lays the document out";
            continue;
        }
        EXPECT_EQ(form->GeneratorRuns(), laeufe + 1) << "only sheet 3 is drawn";
        const int mitBlatt3 = generator.zeilenErzeugt;
        EXPECT_EQ(drucken(), gedruckt.front());
        EXPECT_EQ(generator.zeilenErzeugt, mitBlatt3) << "a second print draws nothing";
        EXPECT_EQ(form->GeneratorRuns(), laeufe + 1);
    }
    ASSERT_EQ(gedruckt[0].size(), 4u);
    EXPECT_EQ(ersteZeile(gedruckt[0][0]), ersteZeile(gedruckt[0][2]));
    EXPECT_GT(ersteZeile(gedruckt[0][1]), ersteZeile(gedruckt[0][0]));
    EXPECT_EQ(gedruckt[0], gedruckt[1]);
}

TEST_F(TAusgabeFormDruck, CancelledPrintDialogSendsNothingButCountsAsPrinted)
{
    VorschauUmgebung u;
    u.dienste.druckServer = cupsd().server();
    TAusgabeForm* form = u.sdbZeigen("NC-1001", "de-DE");
    ASSERT_NE(form, nullptr);
    const int vorher = cupsd().jobCount("test");
    ASSERT_TRUE(form->DruckButtonClick(false));
    EXPECT_EQ(cupsd().jobCount("test"), vorher);
    EXPECT_TRUE(form->gedruckt());
}

} // namespace
} // namespace desktop
