#include "desktop/preview/TAusgabeForm.h"

#include "core/SettingsSections.h"
#include "desktop/actions/IScript.h"
#include "desktop/common/QtText.h"
#include "desktop/preview/THyperlink.h"
#include "desktop/environment/QtPrinterChooser.h"
#include "desktop/tests/TestDocument.h"
#include "desktop/tests/PreviewEnvironment.h"
#include "layout/TOutput.h"
#include "platform/http/testing/LoopbackServer.h"
#include "platform/pdf/check/PdfACheck.h"
#include "desktop/dialogs/TMitteilungsdialog.h"
#include "platform/print/tests/PrintTestSupport.h"
#include "platform/print/tests/QueueControl.h"
#include "core/PhraseFill.h"

#include <QApplication>
#include <QComboBox>
#include <QGestureEvent>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPageRanges>
#include <QPrintEngine>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <cups/cups.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace desktop {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using testing::PreviewEnvironment;

// The number of the first "Zeile n" in a page's text; 0 for none.
int firstRow(const std::string& text)
{
    const auto pos = text.find("Zeile ");
    return pos == std::string::npos ? 0 : std::atoi(text.c_str() + pos + 6);
}

// A preview of a document of several pages in a shown MDI area.
TAusgabeForm* rowsPreview(PreviewEnvironment& u, int rows)
{
    auto* form = new TAusgabeForm(u.services);
    u.mdi.addSubWindow(form)->resize(700, 600);
    form->SetInstructions(std::make_unique<testing::LinesDocument>(
        &u.settings, testing::LinesDocument::numbered(rows)));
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
        form = rowsPreview(u, 150);
        ASSERT_GT(form->Ausgabe().MaxSheet(), 2);
    }

    QScrollBar* senkrecht() const
    {
        return form->findChild<QScrollArea*>(QStringLiteral("ImageScrollbox"))->verticalScrollBar();
    }

    PreviewEnvironment u;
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
        form->LargerButtonClick();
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
    auto rows = testing::LinesDocument::numbered(150);
    rows[1].link = "online:https://example.org";
    auto* preview = new TAusgabeForm(u.services);
    u.mdi.addSubWindow(preview)->resize(700, 600);
    preview->SetInstructions(std::make_unique<testing::LinesDocument>(&u.settings, rows));
    ASSERT_TRUE(preview->BildschirmZeichnen());
    preview->show();
    EXPECT_EQ(preview->GeneratorRuns(), 1);
    const QImage sheet1 = preview->Bild();
    ASSERT_EQ(preview->HyperlinkListe().size(), 1u);
    const QRect link = preview->HyperlinkListe().front().second->geometry();

    preview->ShowSheet(2);
    EXPECT_TRUE(preview->HyperlinkListe().empty());
    preview->ShowSheet(1);
    EXPECT_EQ(preview->GeneratorRuns(), 2) << "sheet 1 is replayed";
    EXPECT_EQ(preview->Bild(), sheet1);
    ASSERT_EQ(preview->HyperlinkListe().size(), 1u);
    EXPECT_EQ(preview->HyperlinkListe().front().second->geometry(), link);

    preview->LargerButtonClick();
    EXPECT_EQ(preview->Blatt(), 1);
    EXPECT_EQ(preview->Bild().width(), 210 * 6);
    ASSERT_EQ(preview->HyperlinkListe().size(), 1u);
    EXPECT_NEAR(preview->HyperlinkListe().front().second->geometry().left(),
                link.left() * 6 / 5, 1);
    preview->SmallerButtonClick();
    EXPECT_EQ(preview->Bild(), sheet1);
    EXPECT_EQ(preview->GeneratorRuns(), 2) << "zooming runs no generator";

    preview->Ausgabe().CalcLayout();
    ASSERT_TRUE(preview->BildschirmZeichnen());
    EXPECT_EQ(preview->GeneratorRuns(), 3) << "a new layout draws its sheets anew";
    preview->NachOptionenZeichnen();
    EXPECT_EQ(preview->GeneratorRuns(), 4) << "a change of settings lays out and draws anew";
    EXPECT_EQ(preview->Bild(), sheet1);
    EXPECT_TRUE(u.dialog->messages.empty());
}

TEST_F(TAusgabeFormTest, PageKeysScrollThenMoveToTheNextSheet)
{
    const int last = form->Ausgabe().MaxSheet();
    QTest::keyClick(form, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(form->Blatt(), last);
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

    auto* list = form->findChild<QListWidget*>(QStringLiteral("SeitenListbox"));
    list->setCurrentRow(2);
    EXPECT_EQ(form->Blatt(), 3);
    // The sheet list leaves the page keys to the window.
    QTest::keyClick(list, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(form->Blatt(), last);
    EXPECT_EQ(list->currentRow(), last - 1);
}

TEST_F(TAusgabeFormTest, SavesAPdfA3bFileAndRemembersTheFolder)
{
    // Some sheets end with a block on a page of their own on screen but not at the PDF's
    // resolution; the propane sheet breaks alike on both.
    form = u.showSdb("NC-1005", "de-DE");
    ASSERT_NE(form, nullptr);
    const auto file = u.folder / "Datenblatt.PDF";
    u.files->answer = FileChoice{file, 1};
    const core::Status status = form->SpeichernButtonClick();
    ASSERT_TRUE(status) << status.error();

    ASSERT_EQ(u.files->requests.size(), 1u);
    const FileChoiceRequest& request = u.files->requests.front();
    const std::string nurBlatt = ", nur Blatt 1 von " + std::to_string(form->Ausgabe().MaxSheet());
    EXPECT_THAT(request.filter,
                ElementsAre("Bitmap-Bild" + nurBlatt + " (*.bmp)", "PDF-Dokument (*.pdf)",
                            "PNG-Bild" + nurBlatt + " (*.png)"));
    EXPECT_THAT(request.dateiname, HasSubstr("NC-1005"));
    EXPECT_EQ(request.titel, "Speichern");

    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_THAT(platform::checkPdfA3b(file), IsEmpty());
    const printtest::PdfSummary pdf = printtest::readPdf(file);
    ASSERT_EQ(static_cast<int>(pdf.pageTexts.size()), form->Ausgabe().MaxSheet());
    EXPECT_THAT(pdf.pageTexts.front(), HasSubstr("NC-1005"));
    EXPECT_EQ(u.settings.ReadString(core::kTaviroSystem, "BitmapDir", ""), u.folder.string() + "/");
    EXPECT_EQ(u.settings.ReadInteger(core::kTaviroSystem, "BitmapType", -1), 1);
    EXPECT_THAT(u.shell->files, ElementsAre(file));
    EXPECT_TRUE(form->gedruckt());

    // The preview keeps its sheet after lending the document to the PDF job.
    EXPECT_EQ(form->Ausgabe().Layout(), layout::TLayout::lyTested);
    u.files->answer.reset();
    ASSERT_TRUE(form->SpeichernButtonClick());
    EXPECT_EQ(u.files->requests.back().folder, u.folder.string() + "/");
    EXPECT_EQ(u.files->requests.back().filterIndex, 1);
}

// A name typed without an extension takes the chosen type's; the file is read back by its
// contents, so a PNG saved under ".bmp" would fail.
TEST_F(TAusgabeFormTest, SavesTheShownSheetAsBmpOrPngInTheChosenDepth)
{
    struct Case {
        const char* name;
        int filterIndex;
        const char* file;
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
        SCOPED_TRACE(c.file);
        u.settings.set(core::kTaviroOptions, "BitmapResolution", c.tiefe);
        u.files->answer = FileChoice{u.folder / c.name, c.filterIndex};
        const core::Status status = form->SpeichernButtonClick();
        ASSERT_TRUE(status) << status.error();
        const auto file = u.folder / c.file;
        QImage gelesen;
        ASSERT_TRUE(gelesen.load(QString::fromStdString(file.string()), c.format));
        EXPECT_EQ(gelesen.size(), form->Bild().size());
        EXPECT_EQ(gelesen.format(), c.gelesen);
        EXPECT_EQ(gelesen.pixel(0, 0), form->Bild().pixel(0, 0));
        EXPECT_EQ(u.settings.ReadInteger(core::kTaviroSystem, "BitmapType", -1), c.filterIndex);
        EXPECT_EQ(u.shell->files.back(), file);
        ASSERT_FALSE(u.statusMessages.empty());
        const std::string last = std::to_string(form->Ausgabe().MaxSheet());
        EXPECT_EQ(u.statusMessages.back(),
                  "Gespeichert: " + file.string() + " (nur Blatt " + last + " von " + last + ")");
    }
}

// A picture holds one sheet: a document of several is offered as PDF first where the type saved
// last was a picture, and the picture types say they hold the sheet shown; a document of one
// sheet is offered as saved last, its types without a word. In English likewise.
TEST_F(TAusgabeFormTest, APictureTypeSaysItHoldsOneSheetAndPdfComesFirstForSeveral)
{
    TAusgabeForm* einBlatt = rowsPreview(u, 3);
    ASSERT_EQ(einBlatt->Ausgabe().MaxSheet(), 1);
    struct Case {
        TAusgabeForm* preview;
        const char* locale;
        std::vector<std::string> filter;
        int offered;
    };
    const std::string drei = std::to_string(form->Ausgabe().MaxSheet());
    const Case kCases[] = {
        {form, "de-DE",
         {"Bitmap-Bild, nur Blatt 1 von " + drei + " (*.bmp)", "PDF-Dokument (*.pdf)",
          "PNG-Bild, nur Blatt 1 von " + drei + " (*.png)"},
         1},
        {form, "en-GB",
         {"Bitmap image, only sheet 1 of " + drei + " (*.bmp)", "PDF document (*.pdf)",
          "PNG image, only sheet 1 of " + drei + " (*.png)"},
         1},
        {einBlatt, "de-DE", {"Bitmap-Bild (*.bmp)", "PDF-Dokument (*.pdf)", "PNG-Bild (*.png)"}, 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.filter.front());
        core::LocaleRes()->SetLocale(c.locale);
        u.settings.set(core::kTaviroSystem, "BitmapType", "2");
        u.files->answer.reset();
        ASSERT_TRUE(c.preview->SpeichernButtonClick());
        EXPECT_EQ(u.files->requests.back().filter, c.filter);
        EXPECT_EQ(u.files->requests.back().filterIndex, c.offered);
    }
    core::LocaleRes()->SetLocale("de-DE");
}

// A file that is saved but that no program can show (no viewer installed) is a note in the
// status bar that says what to install: the save succeeded and no error dialog says otherwise.
TEST_F(TAusgabeFormTest, ASavedFileNoViewerCanShowIsANoteNotAnError)
{
    u.shell->fileAnswer = core::Error{"no program could open the file"};
    for (const char* name : {"ohne-betrachter.pdf", "ohne-betrachter.png"}) {
        SCOPED_TRACE(name);
        const auto file = u.folder / name;
        u.files->answer = FileChoice{file, 1};
        const core::Status status = form->SpeichernButtonClick();
        EXPECT_TRUE(status) << status.error();
        EXPECT_TRUE(std::filesystem::exists(file));
        ASSERT_FALSE(u.statusMessages.empty());
        EXPECT_THAT(u.statusMessages.back(), HasSubstr("Gespeichert: " + file.string()));
        EXPECT_THAT(u.statusMessages.back(),
                    HasSubstr("Bitte installieren Sie ein Anzeigeprogramm für diese Dateiart"));
    }
    EXPECT_EQ(u.statusMessages.size(), 2u);
    EXPECT_THAT(u.dialog->messages, IsEmpty());
}

// A print service that does not answer is named with what to do about it.
TEST(TAusgabeFormOhneDruckdienst, PrintingSaysToStartThePrintService)
{
    PreviewEnvironment u;
    u.services.printServer =
        "127.0.0.1:" + std::to_string(platform::http::testing::unusedLoopbackPort());
    TAusgabeForm* form = rowsPreview(u, 10);
    u.printer->answer = PrintChoice{"", 0, 0, 1};
    const core::Status status = form->DruckButtonClick(false);
    ASSERT_FALSE(status);
    EXPECT_THAT(status.error(), HasSubstr("Der Druckdienst CUPS ist nicht erreichbar. Bitte "
                                          "starten Sie ihn (z. B. mit „systemctl start cups“)"));
    EXPECT_THAT(status.error(), HasSubstr(u.services.printServer));
}

TEST_F(TAusgabeFormTest, SwipesLeftAndRightMoveThroughTheSheets)
{
    const int last = form->Ausgabe().MaxSheet();
    EXPECT_TRUE(form->Swipe(QSwipeGesture::Left));
    EXPECT_EQ(form->Blatt(), 2);
    EXPECT_TRUE(form->Swipe(QSwipeGesture::Right));
    EXPECT_TRUE(form->Swipe(QSwipeGesture::Right));
    EXPECT_EQ(form->Blatt(), 1) << "nothing before the first sheet";
    form->ShowSheet(last);
    EXPECT_TRUE(form->Swipe(QSwipeGesture::Left));
    EXPECT_EQ(form->Blatt(), last) << "nothing after the last sheet";
    EXPECT_FALSE(form->Swipe(QSwipeGesture::Up));
    EXPECT_FALSE(form->Swipe(QSwipeGesture::Down));

    // A swipe that is still running is taken, and moves nothing yet; one up is left alone.
    QSwipeGesture links;
    links.setSwipeAngle(180);
    QGestureEvent running({&links});
    EXPECT_TRUE(QApplication::sendEvent(form->PictureControl(), &running));
    EXPECT_EQ(form->Blatt(), last);
    QSwipeGesture hoch;
    hoch.setSwipeAngle(90);
    QGestureEvent senkrecht({&hoch});
    EXPECT_FALSE(form->RunGesture(senkrecht));
}

// The memory-saving mode keeps no image and makes no links, but shows and saves the sheet.
TEST_F(TAusgabeFormTest, MemorySavingModeDrawsAtEveryPaintWithoutLinks)
{
    const auto linkPreview = [this] {
        auto* preview = new TAusgabeForm(u.services);
        u.mdi.addSubWindow(preview)->resize(700, 600);
        preview->SetInstructions(std::make_unique<testing::LinesDocument>(
            &u.settings, testing::LinesDocument::links({"online:https://example.org"})));
        const core::Status status = preview->BildschirmZeichnen();
        EXPECT_TRUE(status) << status.error();
        preview->show();
        return preview;
    };
    u.settings.set(core::kTaviroOptions, "LowResources", "1");
    TAusgabeForm* sparsam = linkPreview();
    EXPECT_TRUE(sparsam->SpeicherSparen());
    QWidget* area = sparsam->PictureControl();
    EXPECT_EQ(area->objectName().toStdString(), "Image2");
    EXPECT_TRUE(sparsam->Bild().isNull());
    EXPECT_TRUE(sparsam->HyperlinkListe().empty());
    EXPECT_EQ(area->width(), 210 * 5);

    // What the surface paints is the sheet a normal preview keeps.
    const QImage gemalt = area->grab().toImage();
    u.settings.set(core::kTaviroOptions, "LowResources", "0");
    TAusgabeForm* normal = linkPreview();
    EXPECT_FALSE(normal->SpeicherSparen());
    EXPECT_EQ(normal->HyperlinkListe().size(), 1u);
    ASSERT_EQ(gemalt.size(), normal->Bild().size());
    EXPECT_EQ(gemalt.convertToFormat(QImage::Format_RGB32),
              normal->Bild().convertToFormat(QImage::Format_RGB32));

    u.files->answer = FileChoice{u.folder / "sparsam.bmp", 0};
    ASSERT_TRUE(sparsam->SpeichernButtonClick());
    QImage gelesen;
    ASSERT_TRUE(gelesen.load(QString::fromStdString((u.folder / "sparsam.bmp").string())));
    EXPECT_EQ(gelesen.size(), gemalt.size());
}

// A document that asks for its options first.
class OptionenZuerst : public testing::LinesDocument {
public:
    explicit OptionenZuerst(core::IniSettings* settings) : LinesDocument(settings, numbered(3))
    {
        m_showOptionsFirst = true;
        OptionenVorhanden = true;
    }
};

TEST_F(TAusgabeFormTest, ADocumentAskingForItsOptionsFirstOpensThemOnBinding)
{
    int erzeugt = 0;
    auto* preview = new TAusgabeForm(u.services);
    u.mdi.addSubWindow(preview);
    preview->MyOptionenFormKlasse = [&erzeugt](TAusgabeForm& v) -> QWidget* {
        ++erzeugt;
        auto* window = new QWidget(&v, Qt::Tool);
        window->setObjectName(QStringLiteral("Optionen"));
        return window;
    };
    preview->SetInstructions(std::make_unique<testing::LinesDocument>(
        &u.settings, testing::LinesDocument::numbered(3)));
    EXPECT_EQ(erzeugt, 0);
    preview->SetInstructions(std::make_unique<OptionenZuerst>(&u.settings));
    EXPECT_EQ(erzeugt, 1);
    ASSERT_NE(preview->OptionsWindow(), nullptr);
    EXPECT_TRUE(preview->OptionsWindow()->isVisible());
    // Shown again, the same window comes to the front.
    EXPECT_TRUE(preview->OptionsfensterAnzeigen());
    EXPECT_EQ(erzeugt, 1);
}

TEST_F(TAusgabeFormTest, CancelledOrUnknownSaveWritesNothingAndKeepsTheSettings)
{
    ASSERT_TRUE(form->SpeichernButtonClick());
    u.files->answer = FileChoice{u.folder / "blatt.emf", 1};
    const core::Status status = form->SpeichernButtonClick();
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error(), (u.folder / "blatt.emf").string() +
                                  ": Dieses Dokument lässt sich nur als .bmp, .pdf, .png speichern.");
    EXPECT_TRUE(std::filesystem::is_empty(u.folder));
    EXPECT_TRUE(u.settings.values.empty());
    EXPECT_TRUE(u.shell->files.empty());
    EXPECT_FALSE(form->gedruckt());
}

// A document that counts when the preview lets it keep its choices, and fails to keep them.
class BehaltendesDokument : public testing::LinesDocument {
public:
    explicit BehaltendesDokument(core::IniSettings* settings)
        : LinesDocument(settings, numbered(3))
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
    u.files->answer = FileChoice{u.folder / "blatt.emf", 1};
    ASSERT_FALSE(form->SpeichernButtonClick());
    EXPECT_EQ(behaltend->behalten, 0);
    EXPECT_TRUE(u.statusMessages.empty());

    u.files->answer = FileChoice{u.folder / "blatt.pdf", 1};
    ASSERT_TRUE(form->SpeichernButtonClick());
    EXPECT_TRUE(std::filesystem::exists(u.folder / "blatt.pdf"));
    EXPECT_EQ(behaltend->behalten, 1);
    EXPECT_THAT(u.statusMessages,
                ElementsAre(AllOf(StartsWith("Gespeichert: "),
                                  HasSubstr("product NC-1001: the package size is not kept: "
                                            "read-only"))));
}

using TAusgabeFormDruck = printtest::PrintServiceTest;

TEST_F(TAusgabeFormDruck, PrintsTheChosenPagesAndCopiesOnTheChosenQueue)
{
    PreviewEnvironment u;
    u.services.printServer = cupsd().server();
    u.settings.set(core::kTaviroOptions, "Printer", "test");
    TAusgabeForm* form = rowsPreview(u, 150);
    form->ShowSheet(2);
    u.printer->answer = PrintChoice{"other", 2, 2, 2};
    const int vorher = cupsd().jobCount("other");

    const core::Status status = form->DruckButtonClick(false);
    ASSERT_TRUE(status) << status.error();
    ASSERT_EQ(u.printer->requests.size(), 1u);
    EXPECT_EQ(u.printer->requests.front().printer, "test");
    EXPECT_EQ(u.printer->requests.front().maxPage, form->Ausgabe().MaxPage());
    EXPECT_EQ(u.printer->requests.front().sheetFrom, 2);
    EXPECT_EQ(cupsd().jobCount("other"), vorher + 1);

    // The copies are pages of the one job: page 2 twice.
    for (int i = 0; i < 100 && printtest::readPdf(cupsd().deviceFile("other")).pageTexts.empty();
         ++i)
        QTest::qWait(50);
    const printtest::PdfSummary pdf = printtest::readPdf(cupsd().deviceFile("other"));
    ASSERT_EQ(pdf.pageTexts.size(), 2u);
    EXPECT_GT(firstRow(pdf.pageTexts[0]), 1);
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
    for (const bool saveMemory : {false, true}) {
        SCOPED_TRACE(saveMemory ? "memory-saving" : "recorded");
        PreviewEnvironment u;
        u.services.printServer = cupsd().server();
        u.settings.set(core::kTaviroOptions, "LowResources", saveMemory ? "1" : "0");
        auto* form = new TAusgabeForm(u.services);
        u.mdi.addSubWindow(form)->resize(700, 600);
        auto dokument = std::make_unique<testing::LinesDocument>(
            &u.settings, testing::LinesDocument::numbered(150));
        const testing::LinesDocument& generator = *dokument;
        form->SetInstructions(std::move(dokument));
        ASSERT_TRUE(form->BildschirmZeichnen());
        form->show();
        form->ShowSheet(2);
        const int runs = form->GeneratorRuns();
        const int rows = generator.rowsCreated;

        // Pages 2 and 3, twice: sheet 3 was not shown yet.
        u.printer->answer = PrintChoice{"other", 2, 2, 3};
        const auto drucken = [&] {
            const core::Status status = form->DruckButtonClick(false);
            EXPECT_TRUE(status) << status.error();
            for (int i = 0; i < 100 && printtest::readPdf(cupsd().deviceFile("other"))
                                               .pageTexts.size() < 4;
                 ++i)
                QTest::qWait(50);
            const auto pages = printtest::readPdf(cupsd().deviceFile("other")).pageTexts;
            cupsd().clear();
            return pages;
        };
        gedruckt.push_back(drucken());
        if (saveMemory) {
            EXPECT_GT(generator.rowsCreated, rows) << "the job lays the document out";
            continue;
        }
        EXPECT_EQ(form->GeneratorRuns(), runs + 1) << "only sheet 3 is drawn";
        const int mitBlatt3 = generator.rowsCreated;
        EXPECT_EQ(drucken(), gedruckt.front());
        EXPECT_EQ(generator.rowsCreated, mitBlatt3) << "a second print draws nothing";
        EXPECT_EQ(form->GeneratorRuns(), runs + 1);
    }
    ASSERT_EQ(gedruckt[0].size(), 4u);
    EXPECT_EQ(firstRow(gedruckt[0][0]), firstRow(gedruckt[0][2]));
    EXPECT_GT(firstRow(gedruckt[0][1]), firstRow(gedruckt[0][0]));
    EXPECT_EQ(gedruckt[0], gedruckt[1]);
}

// A label sheet keeps its A4 cells on a queue whose paper is Letter: the user is asked first,
// in the screen language, and only a yes sends it, on A4, which the job names; Enter answers no.
TEST_F(TAusgabeFormDruck, ALabelSheetOnOtherPaperIsSentOnlyOnceTheUserAgrees)
{
    const printtest::TemporaryQueue letter(cupsd(), "us-letter", "Letter");
    ASSERT_TRUE(letter.added().ok()) << letter.added().error();
    for (const int answer : {core::modal::mrNo, core::modal::mrYes}) {
        SCOPED_TRACE(answer);
        PreviewEnvironment u;
        u.services.printServer = cupsd().server();
        TAusgabeForm* form = rowsPreview(u, 10);
        auto* formate = form->findChild<QComboBox*>(QStringLiteral("SeitenProBlattCombo"));
        ASSERT_NE(formate, nullptr);
        formate->setCurrentIndex(2);
        emit formate->activated(2);
        ASSERT_EQ(form->Ausgabe().DruckformatIndex(), 2);
        u.printer->answer = PrintChoice{"us-letter", 1, 1, 0};
        u.dialog->answer = answer;
        const int vorher = cupsd().jobCount("us-letter");

        const core::Status status = form->DruckButtonClick(false);
        ASSERT_TRUE(status) << status.error();
        EXPECT_THAT(
            u.dialog->messages,
            ElementsAre(StartsWith("Der Drucker us-letter druckt auf Letter (216 x 279 mm), "
                                   "dieser Etikettenbogen ist aber A4 (210 x 297 mm).")));
        EXPECT_THAT(u.dialog->defaults, ElementsAre(core::TMsgDlgBtn::mbNo));
        if (answer == core::modal::mrNo) {
            EXPECT_EQ(cupsd().jobCount("us-letter"), vorher);
            continue;
        }
        ASSERT_EQ(cupsd().jobCount("us-letter"), vorher + 1);
        for (int i = 0;
             i < 100 && printtest::readPdf(cupsd().deviceFile("us-letter")).pageTexts.empty(); ++i)
            QTest::qWait(50);
        const printtest::PdfSummary pdf = printtest::readPdf(cupsd().deviceFile("us-letter"));
        EXPECT_NEAR(pdf.width, 595.3, 0.5);
        EXPECT_NEAR(pdf.height, 841.9, 0.5);
    }
}

// Qt's print dialog answered in the user's place: the test sets up the printer as the dialog
// would leave it, and the chooser reads it as the real one does.
class DialogPrinterChooser : public IPrinterChooser {
public:
    std::optional<PrintChoice> choose(const PrinterChoiceRequest& request) override
    {
        // Qt asks the print service the library is pointed at for its printers.
        cupsSetServer(server.c_str());
        QPrinter printer;
        printer.setPrinterName(QStringLiteral("other"));
        printer.setFromTo(1, request.maxPage);
        setUp(printer);
        std::optional<PrintChoice> choice = printChoiceOf(printer, request);
        cupsSetServer(nullptr);
        return choice;
    }
    std::function<void(QPrinter&)> setUp;
    std::string server;
};

// Each choice of the print dialog reaches the print service: the pages of a page list and the
// odd or even pages as the job's page-ranges (over the sheets drawn, copy after copy), the
// order and the sides.
TEST_F(TAusgabeFormDruck, SendsWhatThePrintDialogChose)
{
    struct Case {
        const char* what;
        std::function<void(QPrinter&)> setUp;
        const char* pageRanges;
        const char* outputorder;
        const char* sides;
    };
    const auto seiten = [](QString list, int copies = 1) {
        return [=](QPrinter& p) {
            p.setPrintRange(QPrinter::PageRange);
            p.setPageRanges(QPageRanges::fromString(list));
            p.setCopyCount(copies);
        };
    };
    const auto seitenAuswahl = [](QPrinter::PrintRange range, const char* set) {
        return [=](QPrinter& p) {
            if (range == QPrinter::PageRange)
                p.setPageRanges(QPageRanges::fromString(QStringLiteral("2-4")));
            p.setPrintRange(range);
            p.printEngine()->setProperty(QPrintEngine::PrintEnginePropertyKey(0xfe00),
                                         QStringList{QStringLiteral("page-set"), QString(set)});
        };
    };
    const Case cases[] = {
        {"page list 2,4", seiten("2,4"), "1-1,3-3", "(absent)", "one-sided"},
        {"page list 2,4, two copies", seiten("2,4", 2), "1-1,3-4,6-6", "(absent)", "one-sided"},
        {"odd pages", seitenAuswahl(QPrinter::AllPages, "odd"), "1-1,3-3,5-5", "(absent)",
         "one-sided"},
        // The dialog counts from the range's first page: "odd" there are pages 2 and 4.
        {"even pages of 2-4", seitenAuswahl(QPrinter::PageRange, "odd"), "1-1,3-3", "(absent)",
         "one-sided"},
        {"reverse order", [](QPrinter& p) { p.setPageOrder(QPrinter::LastPageFirst); },
         "(absent)", "reverse", "one-sided"},
        {"two-sided, short edge", [](QPrinter& p) { p.setDuplex(QPrinter::DuplexShortSide); },
         "(absent)", "(absent)", "two-sided-short-edge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cupsd().clear();
        PreviewEnvironment u;
        u.services.printServer = cupsd().server();
        auto dialog = std::make_shared<DialogPrinterChooser>();
        dialog->setUp = c.setUp;
        dialog->server = cupsd().server();
        u.services.printerChooser = dialog;
        TAusgabeForm* form = rowsPreview(u, 300);
        ASSERT_EQ(form->Ausgabe().MaxPage(), 5);
        const core::Status status = form->DruckButtonClick(false);
        ASSERT_TRUE(status) << status.error();
        ASSERT_EQ(cupsd().jobCount("other"), 1);
        const auto job = cupsd().finishedJob(cupsd().lastJob("other"));
        const auto wert = [&](const char* name) {
            const auto found = job.find(name);
            return found == job.end() ? std::string("(absent)") : found->second;
        };
        EXPECT_EQ(wert("page-ranges"), c.pageRanges);
        EXPECT_EQ(wert("outputorder"), c.outputorder);
        EXPECT_EQ(wert("sides"), c.sides);
    }
}

TEST_F(TAusgabeFormDruck, CancelledPrintDialogSendsNothingButCountsAsPrinted)
{
    PreviewEnvironment u;
    u.services.printServer = cupsd().server();
    TAusgabeForm* form = u.showSdb("NC-1001", "de-DE");
    ASSERT_NE(form, nullptr);
    const int vorher = cupsd().jobCount("test");
    ASSERT_TRUE(form->DruckButtonClick(false));
    EXPECT_EQ(cupsd().jobCount("test"), vorher);
    EXPECT_TRUE(form->gedruckt());
}

// The printer chosen in the print dialog is printed on by its name: one that went, or whose
// queue refuses jobs, is named in the screen language and nothing goes to another printer; a
// stopped one is named with the reason, and the user decides whether to send anyway.
TEST_F(TAusgabeFormDruck, APrinterChosenThatIsGoneRefusesOrIsStoppedIsNamedBeforeSending)
{
    using printtest::QueueChange;
    struct Fall {
        const char* name;
        std::string printer;
        std::optional<QueueChange> change;
        int answer;      // to the question about a stopped printer
        int otherJobs;   // jobs sent to "other"
        std::string error; // empty: the print returns without an error
        std::string question; // empty: none asked
    };
    const Fall kFaelle[] = {
        {"a printer the service no longer offers", "zzz", {}, core::modal::mrOk, 0,
         "Der Druckdienst bietet den Drucker zzz nicht mehr an. Bitte wählen Sie einen seiner "
         "Drucker und drucken Sie erneut.",
         ""},
        {"a queue that refuses jobs", "other", QueueChange::Reject, core::modal::mrOk, 0,
         "Der Drucker other nimmt zurzeit keine Aufträge an. Bitten Sie den Administrator, ihn "
         "wieder Aufträge annehmen zu lassen, oder wählen Sie einen anderen Drucker, und drucken "
         "Sie erneut.\n(Druckerwartung)",
         ""},
        {"a stopped queue, not sent", "other", QueueChange::Stop, core::modal::mrNo, 0, "",
         "Der Drucker other ist angehalten. Was an ihn gesendet wird, wartet, bis er fortgesetzt "
         "wird. Trotzdem senden?\n(Druckerwartung)"},
        {"a stopped queue, sent anyway", "other", QueueChange::Stop, core::modal::mrYes, 1, "",
         "Der Drucker other ist angehalten. Was an ihn gesendet wird, wartet, bis er fortgesetzt "
         "wird. Trotzdem senden?\n(Druckerwartung)"},
    };
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(fall.name);
        PreviewEnvironment u;
        u.services.printServer = cupsd().server();
        TAusgabeForm* form = rowsPreview(u, 20);
        // The printer is chosen in the dialog, then goes or changes before printing starts.
        ASSERT_TRUE(printtest::addQueue(cupsd(), "zzz").ok());
        u.printer->answer = PrintChoice{fall.printer, 1, 1, 0};
        ASSERT_TRUE(printtest::removeQueue(cupsd(), "zzz").ok());
        if (fall.change) {
            ASSERT_TRUE(
                printtest::changeQueue(cupsd(), "other", *fall.change, "Druckerwartung").ok());
        }
        u.dialog->answer = fall.answer;
        const int testJobs = cupsd().jobCount("test");
        const int otherJobs = cupsd().jobCount("other");

        const core::Status status = form->DruckButtonClick(false);
        ASSERT_TRUE(printtest::changeQueue(cupsd(), "other", QueueChange::Accept).ok());
        ASSERT_TRUE(printtest::changeQueue(cupsd(), "other", QueueChange::Resume).ok());
        EXPECT_EQ(status ? std::string() : status.error(), fall.error);
        EXPECT_EQ(u.dialog->messages,
                  fall.question.empty() ? std::vector<std::string>{}
                                        : std::vector<std::string>{fall.question});
        EXPECT_EQ(cupsd().jobCount("test"), testJobs) << "nothing goes to the default printer";
        EXPECT_EQ(cupsd().jobCount("other"), otherJobs + fall.otherJobs);
    }
}

// After sending, the preview reads its job's state as a batch does: a job the service prints
// brings no window; one it ends unprinted (an abort-job queue whose device fails) is the error of
// the print; one it holds (a device that fails at once) or has not printed when the watch ends (a
// device that fails later, a network printer over IPP or a raw socket that does not answer) is
// named in a warning. Each names the printer, the document and the service's reason, in the
// screen language.
TEST_F(TAusgabeFormDruck, NamesWhatTheServiceDidWithItsJob)
{
    using printtest::NetworkProtocol;
    struct Fall {
        const char* name;
        const char* printer;
        std::function<platform::Status()> prepare;
        const char* error;   // "": none; %s the printer, the document
        const char* warning; // "": none
        const char* reason;  // in brackets after the text; "": any
    };
    const Fall kFaelle[] = {
        {"a queue that prints", "test", [] { return platform::Status{}; }, "", "", ""},
        {"abort-job, a failing device", "abbruch",
         [] { return printtest::addTestDeviceQueue(cupsd(), "abbruch", 0, 1, "abort-job"); },
         "Der Drucker %s hat den Auftrag für %s nicht gedruckt: Der Druckdienst hat ihn beendet, "
         "ohne ihn zu drucken. Bitte drucken Sie erneut, sobald der Drucker wieder bereit ist.",
         "", "Device not answering"},
        {"a device that fails at once", "defekt",
         [] { return printtest::addFailingQueue(cupsd(), "defekt"); }, "",
         "Der Drucker %s hält den Auftrag für %s in seiner Warteschlange fest; davon ist nichts "
         "gedruckt.",
         "der Druckdienst hält den Auftrag an"},
        {"a device that fails some seconds later", "spaet",
         [] { return printtest::addTestDeviceQueue(cupsd(), "spaet", 2, 6); }, "",
         "Der Drucker %s hat den Auftrag für %s noch nicht gedruckt: Der Auftrag wartet noch "
         "oder wird noch gesendet, vielleicht weil der Drucker nicht antwortet.",
         ""},
        {"a network printer that does not answer", "aus",
         [] { return printtest::addUnansweredQueue(cupsd(), "aus", NetworkProtocol::Ipp); }, "",
         "Der Drucker %s hat den Auftrag für %s noch nicht gedruckt:", ""},
        {"a raw socket printer that does not answer", "aus-socket",
         [] {
             return printtest::addUnansweredQueue(cupsd(), "aus-socket", NetworkProtocol::Socket);
         },
         "", "Der Drucker %s hat den Auftrag für %s noch nicht gedruckt:", ""},
    };
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(fall.name);
        const platform::Status prepared = fall.prepare();
        ASSERT_TRUE(prepared.ok()) << prepared.error();
        PreviewEnvironment u;
        u.services.printServer = cupsd().server();
        // A job that settles at once is watched until it does; one that is to outlast the
        // watch is watched briefly.
        u.services.jobWatch = *fall.warning != '\0' && *fall.reason == '\0'
                                  ? std::chrono::milliseconds(200)
                                  : std::chrono::milliseconds(30000);
        TAusgabeForm* form = rowsPreview(u, 20);
        const std::string titel = form->Instructions()->Titel();
        u.printer->answer = PrintChoice{fall.printer, 1, 1, 0};
        const core::Status status = form->DruckButtonClick(false);
        if (std::string(fall.printer) != "test") {
            ASSERT_TRUE(printtest::removeQueue(cupsd(), fall.printer).ok());
        }
        const auto expected = [&](const char* text) {
            return core::phraseFill(text, {fall.printer, titel});
        };
        if (*fall.error != '\0') {
            ASSERT_FALSE(status);
            EXPECT_THAT(status.error(), StartsWith(expected(fall.error)));
            EXPECT_THAT(status.error(), HasSubstr(std::string("\n(") + fall.reason + ")"));
        } else {
            EXPECT_TRUE(status) << status.error();
        }
        if (*fall.warning != '\0') {
            ASSERT_EQ(u.dialog->messages.size(), 1u);
            EXPECT_THAT(u.dialog->messages.front(), StartsWith(expected(fall.warning)));
            EXPECT_THAT(u.dialog->messages.front(), HasSubstr(std::string("\n(") + fall.reason));
        } else {
            EXPECT_TRUE(u.dialog->messages.empty()) << "no window for a job the service printed";
        }
    }
}

// Follows the message dialog that shows an interactive print's progress: each step's message
// and the bar, and presses Cancel once the bar reaches `cancelAt` (0: never).
class ProgressWatcher : public QObject {
public:
    explicit ProgressWatcher(int cancelAt) : m_cancelAt(cancelAt)
    {
        qApp->installEventFilter(this);
    }
    ~ProgressWatcher() override { qApp->removeEventFilter(this); }
    std::vector<std::string> messages;
    int maximum = 0;
    bool shown = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<TMitteilungsdialog*>(watched);
        if (dialog == nullptr || event->type() != QEvent::Show || shown)
            return false;
        shown = true;
        messages.push_back(utf8(dialog->Nachricht()));
        maximum = dialog->ProgressBar()->maximum();
        connect(dialog->ProgressBar(), &QProgressBar::valueChanged, this, [this, dialog](int v) {
            if (v == 0)
                return;
            messages.push_back(utf8(dialog->Nachricht()));
            if (v == m_cancelAt)
                dialog->AbbruchButton()->click();
        });
        return false;
    }

private:
    int m_cancelAt;
};

TEST_F(TAusgabeFormDruck, TheProgressDialogNamesCopyAndSheetAndCancelSendsNothing)
{
    PreviewEnvironment u;
    u.services.printServer = cupsd().server();
    TAusgabeForm* form = rowsPreview(u, 150);
    const int sheets = form->Ausgabe().MaxSheet();
    ASSERT_GE(sheets, 3);
    u.printer->answer = PrintChoice{"other", 2, 1, 0};
    const auto step = [&](int copy, int sheet) {
        return "\"Zeilentest\"\r\nExemplar " + std::to_string(copy) + " von 2\r\nBlatt " +
               std::to_string(sheet) + " von " + std::to_string(sheets) + " wird gedruckt ...";
    };

    const int vorher = cupsd().jobCount("other");
    {
        ProgressWatcher watcher(0);
        ASSERT_TRUE(form->DruckButtonClick(false));
        std::vector<std::string> expected{"\"Zeilentest\""};
        for (int copy = 1; copy <= 2; ++copy) {
            for (int sheet = 1; sheet <= sheets; ++sheet)
                expected.push_back(step(copy, sheet));
        }
        EXPECT_EQ(watcher.messages, expected);
        EXPECT_EQ(watcher.maximum, 2 * sheets);
        EXPECT_EQ(cupsd().jobCount("other"), vorher + 1);
    }
    // Cancel while the second sheet prints: the job stops before the next and sends nothing.
    {
        ProgressWatcher watcher(2);
        ASSERT_TRUE(form->DruckButtonClick(false));
        EXPECT_THAT(watcher.messages, ElementsAre("\"Zeilentest\"", step(1, 1), step(1, 2)));
        EXPECT_EQ(cupsd().jobCount("other"), vorher + 1);
    }
    EXPECT_EQ(form->findChild<TMitteilungsdialog*>(), nullptr) << "freed after the print";
}

} // namespace
} // namespace desktop
