/*
 * Tests PrintSession against a print service supplied by the PrintServiceTest fixture, and offline
 * against a socket path with no service behind it. The service tests draw pages, end the document
 * and check what reached the queue. They look at the finished job's attributes and at the PDF the
 * queue's device wrote: its page texts, its page size and, rendered with poppler, where ink lies.
 * The offline tests cover file output, abort and cancel, the options beginDocument refuses, and an
 * unreachable service. Most tests are tables looped under SCOPED_TRACE, and the looped service
 * tests call cupsd().clear() before each case.
 */
#include "platform/print/PrintSession.h"

#include "platform/print/PrintPaper.h"
#include "platform/print/PrinterList.h"
#include "platform/print/tests/PrintTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <optional>

namespace {

using platform::PrintDocumentOptions;
using platform::Printer;
using platform::PrinterList;
using platform::PrintOrientation;
using platform::PrintOutcome;
using platform::PrintSession;
using printtest::PrintServiceTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Draws the pages `from` to `to` of a document, one line of text each.
platform::Status drawPages(PrintSession& session, const PrintDocumentOptions& options, int from,
                           int to)
{
    // A failed begin is returned unchanged, so the caller sees the session's own error text.
    if (platform::Status begun = session.beginDocument(options); !begun)
        return begun;
    for (int page = from; page <= to; ++page) {
        // The first page exists from beginDocument on; each later page needs newPage(), which
        // gives false once a cancel was requested.
        if (page > from && !session.newPage())
            return platform::Error{"cancelled"};
        // One line of text one inch (72 points) from the top and the left.
        printtest::drawText(session, 72, 72, "Seite " + std::to_string(page));
    }
    return {};
}

std::vector<std::string> trimmed(std::vector<std::string> texts)
{
    for (std::string& text : texts) {
        // Strips trailing whitespace from each page text so that it compares with a plain string
        // such as "Seite 2".
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
            text.pop_back();
    }
    return texts;
}

// A job attribute as text, "(absent)" when the job does not carry it.
std::string valueOf(const std::map<std::string, std::string>& job, const std::string& name)
{
    const auto found = job.find(name);
    // Lets a test expect a missing attribute as an ordinary value.
    return found == job.end() ? "(absent)" : found->second;
}

Printer selected(const std::string& server, int index)
{
    // Any failure to read or select gives an empty Printer, so the test fails at its own check of
    // the printer name rather than here.
    auto list = PrinterList::read(server);
    if (!list.ok())
        return {};
    auto printer = list->select(index);
    return printer.ok() ? *printer : Printer{};
}

using PrintSessionService = PrintServiceTest;

TEST_F(PrintSessionService, SendsTheRangeAsOneJobWithTitleAndCopies)
{
    // The service's default destination, which the next line requires to be "test".
    auto session = PrintSession::create(selected(cupsd().server(), PrinterList::kDefaultPrinter),
                                        cupsd().server());
    ASSERT_EQ(session->printer().name, "test");
    PrintDocumentOptions options;
    options.title = "Sicherheitsdatenblatt Ätzmittel";
    options.copies = 2;
    // Pages 2 to 3 make two pages; the queue's PDF must hold exactly those two texts, in that
    // order.
    const platform::Status drawn = drawPages(*session, options, 2, 3);
    ASSERT_TRUE(drawn.ok()) << drawn.error();
    EXPECT_EQ(session->pageCount(), 2);

    auto outcome = session->endDocument();
    ASSERT_TRUE(outcome.ok()) << outcome.error();
    EXPECT_EQ(*outcome, PrintOutcome::Printed);
    EXPECT_FALSE(session->printing());

    const auto job = cupsd().finishedJob(session->jobId());
    EXPECT_EQ(valueOf(job, "job-state"), "completed");
    EXPECT_EQ(valueOf(job, "job-name"), options.title);
    // submitPdfJob sends the count as the job option "copies".
    EXPECT_EQ(valueOf(job, "copies"), "2");
    EXPECT_EQ(cupsd().jobCount("test"), 1);
    const auto pdf = printtest::readPdf(cupsd().deviceFile("test"));
    EXPECT_THAT(trimmed(pdf.pageTexts), ElementsAre("Seite 2", "Seite 3"));
}

// Choosing a printer keeps what the user set up for it; the job must not fall back to the
// driver's defaults (A4, one-sided).
TEST_F(PrintSessionService, JobKeepsThePrintersConfiguredOptions)
{
    // As "lpoptions -d test -o media=A5 -o sides=two-sided-long-edge" saves them.
    printtest::writeUserOptions("Default test media=A5 sides=two-sided-long-edge\n");
    auto session = PrintSession::create(selected(cupsd().server(), PrinterList::kDefaultPrinter),
                                        cupsd().server());
    // A5 is 148 mm wide: 148 / 25.4 * 72 = 419.5 points. The session's page already follows the
    // user's media option before any document begins.
    EXPECT_NEAR(session->pageSize(PrintOrientation::Portrait).width, 419.5, 0.5);

    PrintDocumentOptions options;
    options.title = "Etikett";
    const platform::Status drawn = drawPages(*session, options, 1, 1);
    ASSERT_TRUE(drawn.ok()) << drawn.error();
    auto outcome = session->endDocument();
    ASSERT_TRUE(outcome.ok()) << outcome.error();

    const auto job = cupsd().finishedJob(session->jobId());
    EXPECT_EQ(valueOf(job, "job-state"), "completed");
    // The user's options reach the job because PrinterList::read keeps them on the Printer and
    // submitPdfJob sends them all.
    EXPECT_EQ(valueOf(job, "media"), "A5");
    EXPECT_EQ(valueOf(job, "sides"), "two-sided-long-edge");
    const auto pdf = printtest::readPdf(cupsd().deviceFile("test"));
    EXPECT_NEAR(pdf.width, 419.5, 0.5);
    // 210 mm = 595.3 points, the height of A5.
    EXPECT_NEAR(pdf.height, 595.3, 0.5);
}

Printer named(const std::string& server, const std::string& name)
{
    auto list = PrinterList::read(server);
    if (!list.ok())
        return {};
    // indexOf gives kDefaultPrinter for an unknown name, so a missing queue would select the
    // default printer; each test's check of the printer name catches that.
    auto printer = list->select(list->indexOf(name));
    return printer.ok() ? *printer : Printer{};
}

// The page follows the queue's paper, the user's choice first, and a document drawn for a
// paper of its own keeps it; either way the job names the paper the pages were drawn for, so
// the printer neither shrinks nor crops them.
TEST_F(PrintSessionService, DrawsOnThePaperOfTheQueueOrTheDocumentAndNamesIt)
{
    // A second queue whose default paper is Letter; its added() status is checked before any case
    // uses it.
    const printtest::TemporaryQueue letter(cupsd(), "us-letter", "Letter");
    ASSERT_TRUE(letter.added().ok()) << letter.added().error();
    struct Case {
        const char* what;
        const char* queue;
        const char* userOptions;
        std::optional<platform::PrintPaper> documentPaper;
        const char* paper;
        double width;
        double height;
        const char* media;
    };
    // A4 as a document paper; the cases expect its job media to be "iso_a4_210x297mm".
    const platform::PrintPaper a4 = platform::paperOfSize(210, 297);
    // In the last case the session's paper stays Letter, but the document's A4 sets both the PDF
    // size and the job's media.
    const Case cases[] = {
        {"queue default A4", "test", "", std::nullopt, "iso_a4_210x297mm", 595.3, 841.9,
         "iso_a4_210x297mm"},
        {"queue default Letter", "us-letter", "", std::nullopt, "na_letter_8.5x11in", 612, 792,
         "na_letter_8.5x11in"},
        {"the user's A5 on the Letter queue", "us-letter", "Dest us-letter media=A5\n",
         std::nullopt, "A5", 419.5, 595.3, "A5"},
        {"an A4 sheet on the Letter queue", "us-letter", "", a4, "na_letter_8.5x11in", 595.3, 841.9,
         "iso_a4_210x297mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cupsd().clear();
        std::string options = c.userOptions;
        if (const auto escaped = options.find("\\n"); escaped != std::string::npos)
            options.replace(escaped, 2, "\n");
        // Written before named() reads the list, because the user's options join a Printer only
        // when the list is read.
        printtest::writeUserOptions(options);
        auto session = PrintSession::create(named(cupsd().server(), c.queue), cupsd().server());
        ASSERT_EQ(session->printer().name, c.queue);
        // A queue default comes out under its PWG name, and the user's choice under the name the
        // user gave it.
        EXPECT_EQ(session->paper().name, c.paper);

        PrintDocumentOptions document;
        document.title = c.what;
        document.paper = c.documentPaper;
        ASSERT_TRUE(drawPages(*session, document, 1, 1).ok());
        auto outcome = session->endDocument();
        ASSERT_TRUE(outcome.ok()) << outcome.error();
        const auto job = cupsd().finishedJob(session->jobId());
        EXPECT_EQ(valueOf(job, "job-state"), "completed");
        // The job names the document's paper when there is one, else the session's paper.
        EXPECT_EQ(valueOf(job, "media"), c.media);
        const auto pdf = printtest::readPdf(cupsd().deviceFile(c.queue));
        EXPECT_NEAR(pdf.width, c.width, 0.5);
        EXPECT_NEAR(pdf.height, c.height, 0.5);
    }
}

// The user's paper option counts whichever name it has, media first; a job names its paper in
// media alone, so it never carries a PageSize or PageRegion that says otherwise.
TEST_F(PrintSessionService, ReadsTheUsersPaperOptionAndTheJobNamesOnePaper)
{
    struct Case {
        const char* what;
        const char* userOptions;
        std::optional<platform::PrintPaper> documentPaper;
        const char* paper;
        double width;
        double height;
        const char* media;
        // Defaults to empty, so only the last case lists job options.
        std::vector<platform::PrintOption> jobOptions = {};
    };
    const platform::PrintPaper a4 = platform::paperOfSize(210, 297);
    // Each case writes only its own user options; "media before PageSize" shows media winning when
    // both are set, and the last case shows a job's PageSize neither changing the paper nor
    // reaching the job.
    const Case cases[] = {
        {"PageSize Letter", "Dest test PageSize=Letter\n", std::nullopt, "Letter", 612, 792,
         "Letter"},
        {"PageRegion A5", "Dest test PageRegion=A5\n", std::nullopt, "A5", 419.5, 595.3, "A5"},
        {"media before PageSize", "Dest test PageSize=Letter media=A5\n", std::nullopt, "A5",
         419.5, 595.3, "A5"},
        {"an A4 sheet beside PageSize Letter", "Dest test PageSize=Letter\n", a4, "Letter", 595.3,
         841.9, "iso_a4_210x297mm"},
        {"a PageSize among the job's options", "", std::nullopt, "iso_a4_210x297mm", 595.3, 841.9,
         "iso_a4_210x297mm", {{"PageSize", "Letter"}, {"sides", "one-sided"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cupsd().clear();
        printtest::writeUserOptions(c.userOptions);
        auto session = PrintSession::create(named(cupsd().server(), "test"), cupsd().server());
        EXPECT_EQ(session->paper().name, c.paper);

        PrintDocumentOptions document;
        document.title = c.what;
        document.paper = c.documentPaper;
        document.jobOptions = c.jobOptions;
        ASSERT_TRUE(drawPages(*session, document, 1, 1).ok());
        auto outcome = session->endDocument();
        ASSERT_TRUE(outcome.ok()) << outcome.error();
        const auto job = cupsd().finishedJob(session->jobId());
        EXPECT_EQ(valueOf(job, "job-state"), "completed");
        EXPECT_EQ(valueOf(job, "media"), c.media);
        // Absent in every case, including those where the user or the job set a PageSize.
        EXPECT_EQ(valueOf(job, "PageSize"), "(absent)");
        EXPECT_EQ(valueOf(job, "PageRegion"), "(absent)");
        const auto pdf = printtest::readPdf(cupsd().deviceFile("test"));
        EXPECT_NEAR(pdf.width, c.width, 0.5);
        EXPECT_NEAR(pdf.height, c.height, 0.5);
    }
}

// Whether the page of a PDF file, drawn at 72 pixels per inch, is dark at (x, y) points.
bool inkAt(const std::filesystem::path& file, int x, int y)
{
    // The file is loaded anew for every probe.
    std::unique_ptr<poppler::document> document(poppler::document::load_from_file(file.string()));
    if (!document || document->pages() < 1)
        return false;
    std::unique_ptr<poppler::page> page(document->create_page(0));
    // At 72 dpi one pixel is one point, so probe coordinates are points from the top left corner.
    const poppler::image image = poppler::page_renderer().render_page(page.get(), 72, 72);
    if (!image.is_valid() || x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return false;
    // ARGB32: blue, green, red, alpha in memory.
    const char* pixel = image.const_data() + y * image.bytes_per_row() + x * 4;
    // A green value below 128 counts as ink; the only thing drawn is black on the white page.
    return static_cast<unsigned char>(pixel[1]) < 128;
}

// A document drawn for a sheet other than the paper keeps the sheet's size on its canvas; each
// page is scaled whole onto the paper, centred, either way round, and the job names the paper.
TEST_F(PrintSessionService, ASheetOtherThanThePaperIsScaledWholeOntoItAndCentred)
{
    const printtest::TemporaryQueue letter(cupsd(), "us-letter", "Letter");
    ASSERT_TRUE(letter.added().ok()) << letter.added().error();
    struct Probe {
        int x;
        int y;
        bool ink;
    };
    struct Case {
        const char* what;
        PrintOrientation orientation;
        double width;
        double height;
        // A4 scaled by 792 / 841.9 is 560 points wide: 26 points of paper stay on either side.
        std::vector<Probe> probes;
    };
    // Portrait: x 20 lies in the 26-point margin and 32 inside the sheet; the sheet ends at 612 -
    // 26 = 586, so 580 has ink and 592 none. At y 2 there is ink because the height fills all 792
    // points. Landscape is the same with x and y swapped.
    const Case cases[] = {
        {"portrait",
         PrintOrientation::Portrait,
         612,
         792,
         {{20, 396, false}, {32, 396, true}, {580, 396, true}, {592, 396, false}, {306, 2, true}}},
        {"landscape",
         PrintOrientation::Landscape,
         792,
         612,
         {{396, 20, false}, {396, 32, true}, {396, 580, true}, {396, 592, false}, {2, 306, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cupsd().clear();
        auto session = PrintSession::create(named(cupsd().server(), "us-letter"), cupsd().server());
        PrintDocumentOptions document;
        document.title = c.what;
        document.orientation = c.orientation;
        document.sheet = platform::paperOfSize(210, 297).size;
        ASSERT_TRUE(session->beginDocument(document).ok());
        platform::Canvas& canvas = session->canvas();
        const platform::DeviceCaps caps = canvas.deviceCaps();
        const bool portrait = c.orientation == PrintOrientation::Portrait;
        // 210 mm at 600 dpi is 210 / 25.4 * 600 = 4960.6, so 4961 pixels; 297 mm gives 7016.
        EXPECT_EQ(caps.physicalSize.width, portrait ? 4961 : 7016) << "A4 at 600 dpi";
        EXPECT_EQ(caps.physicalSize.height, portrait ? 7016 : 4961);
        // The whole sheet in black.
        canvas.drawRect({0, 0, caps.physicalSize.width, caps.physicalSize.height}, {},
                        {platform::BrushStyle::Solid, 0});
        auto outcome = session->endDocument();
        ASSERT_TRUE(outcome.ok()) << outcome.error();
        const auto job = cupsd().finishedJob(session->jobId());
        // The job names the Letter paper, not the A4 sheet the document was drawn for.
        EXPECT_EQ(valueOf(job, "media"), "na_letter_8.5x11in");
        const std::filesystem::path file = cupsd().deviceFile("us-letter");
        const auto pdf = printtest::readPdf(file);
        EXPECT_NEAR(pdf.width, c.width, 0.5);
        EXPECT_NEAR(pdf.height, c.height, 0.5);
        for (const Probe& probe : c.probes)
            EXPECT_EQ(inkAt(file, probe.x, probe.y), probe.ink) << probe.x << ", " << probe.y;
    }
}

// The progress dialog's Cancel reaches the session while a page is drawn; the job stops
// before the next page or at the end, and nothing reaches the queue.
TEST_F(PrintSessionService, CancelStopsTheDocumentAndSendsNothing)
{
    auto session = PrintSession::create(selected(cupsd().server(), 1), cupsd().server());
    PrintDocumentOptions options;
    options.title = "Abgebrochen";

    ASSERT_TRUE(session->beginDocument(options).ok());
    printtest::drawText(*session, 72, 72, "Seite 1");
    // A cancel between pages: newPage() refuses, and the document is closed, as printing() shows.
    session->requestCancel();
    EXPECT_FALSE(session->newPage());
    EXPECT_FALSE(session->printing());

    // The same session can begin another document, and that document starts with the cancel
    // request cleared.
    ASSERT_TRUE(session->beginDocument(options).ok());
    EXPECT_FALSE(session->cancelRequested());
    printtest::drawText(*session, 72, 72, "Seite 1");
    session->requestCancel();
    // A cancel before the end gives a successful Cancelled outcome, not an error.
    auto outcome = session->endDocument();
    ASSERT_TRUE(outcome.ok()) << outcome.error();
    EXPECT_EQ(*outcome, PrintOutcome::Cancelled);

    // Neither cancelled document left a job or any device output.
    EXPECT_EQ(cupsd().jobCount("test"), 0);
    EXPECT_FALSE(std::filesystem::exists(cupsd().deviceFile("test")));
}

TEST_F(PrintSessionService, AbortSendsNothingAndTheNextDocumentPrints)
{
    auto session = PrintSession::create(selected(cupsd().server(), 1), cupsd().server());
    PrintDocumentOptions options;
    options.title = "Verworfen";
    ASSERT_TRUE(drawPages(*session, options, 1, 2).ok());
    // The two drawn pages are dropped without a job.
    session->abort();
    EXPECT_FALSE(session->printing());
    EXPECT_EQ(cupsd().jobCount("test"), 0);

    options.title = "Danach";
    ASSERT_TRUE(drawPages(*session, options, 1, 1).ok());
    auto outcome = session->endDocument();
    ASSERT_TRUE(outcome.ok()) << outcome.error();
    // The next job carries only its own title, so nothing of the aborted document went with it.
    EXPECT_EQ(valueOf(cupsd().finishedJob(session->jobId()), "job-name"), "Danach");
    EXPECT_EQ(cupsd().jobCount("test"), 1);
}

TEST_F(PrintSessionService, UnknownQueueFailsWithoutLeavingAJob)
{
    Printer missing;
    missing.name = "gibt-es-nicht";
    // The queue does not exist at the service; drawing still works, and the failure comes only
    // when endDocument sends the job.
    auto session = PrintSession::create(missing, cupsd().server());
    ASSERT_TRUE(drawPages(*session, {}, 1, 1).ok());
    auto outcome = session->endDocument();
    ASSERT_FALSE(outcome.ok());
    EXPECT_THAT(outcome.error(), HasSubstr("printer gibt-es-nicht"));
    EXPECT_FALSE(session->printing());
    EXPECT_EQ(cupsd().jobCount("test"), 0);
}

// Sessions that never reach a print service: the file output and the errors before sending.
class PrintSessionOffline : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A folder for each test, so that a test's check of its folder sees only its own files.
        m_dir = printtest::privateRoot() /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(m_dir);
        Printer printer;
        printer.name = "test";
        // A socket path with no service behind it.
        m_session = PrintSession::create(printer, m_unreachable.string());
    }

    std::filesystem::path m_dir;
    std::filesystem::path m_unreachable = printtest::privateRoot() / "kein-dienst.sock";
    std::unique_ptr<PrintSession> m_session;
};

TEST_F(PrintSessionOffline, WritesThePdfIntoTheOutputFileInstead)
{
    PrintDocumentOptions options;
    options.title = "Datei";
    options.orientation = PrintOrientation::Landscape;
    // With an output file, endDocument writes the PDF there instead of sending it, so the missing
    // service does not matter.
    options.outputFile = m_dir / "druck.pdf";
    ASSERT_TRUE(drawPages(*m_session, options, 1, 2).ok());
    auto outcome = m_session->endDocument();
    ASSERT_TRUE(outcome.ok()) << outcome.error();
    EXPECT_EQ(*outcome, PrintOutcome::Printed);
    // No job was created, so the id stays 0.
    EXPECT_EQ(m_session->jobId(), 0);

    const auto pdf = printtest::readPdf(options.outputFile);
    EXPECT_THAT(trimmed(pdf.pageTexts), ElementsAre("Seite 1", "Seite 2"));
    // Landscape A4: 297 mm = 841.9 points wide, A4 being the paper when the printer has no media
    // option.
    EXPECT_NEAR(pdf.width, 841.9, 0.5);
}

TEST_F(PrintSessionOffline, AbortedOrCancelledFileOutputLeavesNoFile)
{
    PrintDocumentOptions options;
    options.outputFile = m_dir / "druck.pdf";
    ASSERT_TRUE(drawPages(*m_session, options, 1, 2).ok());
    m_session->abort();

    ASSERT_TRUE(drawPages(*m_session, options, 1, 1).ok());
    m_session->requestCancel();
    // The result is read without a check, since a cancelled file output still succeeds.
    EXPECT_EQ(*m_session->endDocument(), PrintOutcome::Cancelled);

    // The folder stays empty: neither the aborted nor the cancelled document left a file.
    EXPECT_THAT(std::vector(std::filesystem::directory_iterator(m_dir),
                            std::filesystem::directory_iterator()),
                IsEmpty());
}

TEST_F(PrintSessionOffline, BeginRejectsWhatCannotPrint)
{
    struct Case {
        const char* what;
        PrintDocumentOptions options;
        const char* error;
    };
    const Case cases[] = {
        {"no copies", {"Titel", 0, PrintOrientation::Portrait, {}}, "0 copies"},
        {"missing folder",
         {"Titel", 1, PrintOrientation::Portrait, m_dir / "fehlt/druck.pdf"},
         "fehlt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::Status begun = m_session->beginDocument(c.options);
        ASSERT_FALSE(begun.ok());
        EXPECT_THAT(begun.error(), HasSubstr(c.error));
        EXPECT_FALSE(m_session->printing());
    }

    // Defaults begin after the refused cases, so those refusals left no document open; a second
    // begin before the end is refused.
    ASSERT_TRUE(m_session->beginDocument({}).ok());
    const platform::Status again = m_session->beginDocument({});
    ASSERT_FALSE(again.ok());
    EXPECT_THAT(again.error(), HasSubstr("already open"));
}

TEST_F(PrintSessionOffline, UnreachableServiceIsAnErrorNotAPrint)
{
    ASSERT_TRUE(drawPages(*m_session, {}, 1, 1).ok());
    auto outcome = m_session->endDocument();
    ASSERT_FALSE(outcome.ok());
    // The error names the socket path, as printServiceName gives it.
    EXPECT_THAT(outcome.error(), HasSubstr(m_unreachable.string()));
    EXPECT_FALSE(m_session->printing());
}

// No service is involved; the page size comes from the printer's media option and the paper tables
// alone.
TEST(PrintSession, PageSizeFollowsTheMediaOption)
{
    struct Case {
        std::optional<std::string> media;
        double width;
        double height;
    };
    const Case cases[] = {
        {std::nullopt, 595.3, 841.9}, {"A4", 595.3, 841.9},
        {"A5", 419.5, 595.3},         {"iso_a5_148x210mm", 419.5, 595.3},
        {"Letter", 612, 792},         {"na_legal_8.5x14in", 612, 1008},
        {"A5,Tray1", 419.5, 595.3},   {"Bierdeckel", 595.3, 841.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.media.value_or("(none)"));
        Printer printer;
        printer.name = "test";
        if (c.media)
            printer.options.push_back({"media", *c.media});
        auto session = PrintSession::create(printer);
        const auto portrait = session->pageSize(PrintOrientation::Portrait);
        const auto landscape = session->pageSize(PrintOrientation::Landscape);
        EXPECT_NEAR(portrait.width, c.width, 0.5);
        EXPECT_NEAR(portrait.height, c.height, 0.5);
        // Landscape is exactly portrait with its sides swapped.
        EXPECT_EQ(landscape.width, portrait.height);
        EXPECT_EQ(landscape.height, portrait.width);
    }
}

} // namespace
