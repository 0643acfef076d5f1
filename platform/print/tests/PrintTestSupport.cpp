/*
 * Gives the print tests a CUPS scheduler of their own and ways to inspect what it printed. A
 * global gtest environment points libcups's settings folders and server at a per-process folder
 * before any test runs. PrintServiceTest starts the scheduler once per suite through a shell
 * script, and before each test it empties the jobs, the device files and the user options. Queue
 * changes run lpadmin through the shell with quoted arguments, while job queries go over IPP to
 * the scheduler's socket. drawText and readPdf put text on a session's page and read back what a
 * reader sees of a device file.
 */
#include "platform/print/tests/PrintTestSupport.h"

#include "platform/file/AtomicFile.h"
#include "platform/print/PrintSession.h"
#include "platform/print/internal/CupsConnection.h"
#include "platform/print/internal/PrintPageAccess.h"
#include "testsupport/PdfText.h"
#include "testsupport/TestPaths.h"

#include <cups/cups.h>
#include <pango/pangocairo.h>
#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <unistd.h>

namespace printtest {

namespace {

using testsupport::utf8;

const std::filesystem::path kScript =
    testsupport::sourceDir() / "platform/print/tests/private-cupsd.sh";
// A job of a few pages through a pass-through filter ends in well under a second; this
// bound only keeps a broken scheduler from hanging the test.
constexpr auto kJobWait = std::chrono::seconds(30);

// Wraps the path in single quotes and turns each quote inside it into close, escaped quote,
// reopen, so a path such as it's becomes 'it'\''s' and reaches the script as one word.
std::string shellQuoted(const std::filesystem::path& path)
{
    std::string quoted = "'";
    for (const char c : path.string())
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs the script with this process as the scheduler's owner, so that a crashed test does not
// leave the scheduler running.
int runScript(std::string_view action, const std::filesystem::path& dir,
              const std::filesystem::path& errors)
{
    // The command is the script, the action, the folder and this process id, with stderr sent to
    // the errors file so that start() can report the script's reason. std::system gives the
    // shell's status, and any nonzero value counts as failure.
    const std::string command = shellQuoted(kScript) + " " + std::string(action) + " " +
                                shellQuoted(dir) + " " + std::to_string(::getpid()) + " 2>" +
                                shellQuoted(errors);
    return std::system(command.c_str());
}

// Sends Get-Job-Attributes for the job's URI as the current user and turns each named attribute
// into text. A failed request gives an empty map. Unnamed attributes, which separate groups, are
// skipped, and values longer than the buffer are cut to fit.
std::map<std::string, std::string> jobAttributes(http_t* http, int job)
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const std::string uri = "ipp://localhost/jobs/" + std::to_string(job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    std::unique_ptr<ipp_t, decltype(&ippDelete)> response(cupsDoRequest(http, request, "/"),
                                                          &ippDelete);
    std::map<std::string, std::string> attributes;
    if (!response)
        return attributes;
    for (ipp_attribute_t* a = ippFirstAttribute(response.get()); a;
         a = ippNextAttribute(response.get())) {
        if (!ippGetName(a))
            continue;
        char text[1024];
        ippAttributeString(a, text, sizeof text);
        attributes[ippGetName(a)] = text;
    }
    return attributes;
}

// Only the three terminal states count as ended. A missing job-state, as in the empty map of a
// failed request, keeps finishedJob polling until its deadline.
bool hasEnded(const std::map<std::string, std::string>& job)
{
    const auto state = job.find("job-state");
    return state != job.end() && (state->second == "completed" || state->second == "canceled" ||
                                  state->second == "aborted");
}

// Points libcups at the test program's own settings before any test calls it.
class PrintSettingsEnvironment : public ::testing::Environment {
public:
    // This must run before any libcups call, since libcups keeps the paths it sees first. The
    // folders are created before the variables point at them.
    void SetUp() override
    {
        std::filesystem::create_directories(privateRoot() / "home/.cups");
        std::filesystem::create_directories(privateRoot() / "cupsd/etc");
        ::setenv("HOME", (privateRoot() / "home").c_str(), 1);
        ::setenv("CUPS_SERVERROOT", (privateRoot() / "cupsd/etc").c_str(), 1);
        // Anything that still asks for the configured service finds nothing to print on.
        ::setenv("CUPS_SERVER", (privateRoot() / "no-service.sock").c_str(), 1);
        // A default printer chosen in the environment would override the service's.
        ::unsetenv("LPDEST");
        ::unsetenv("PRINTER");
    }
    // Removes the whole private root, the scheduler's folder included, after every test has run.
    void TearDown() override { std::filesystem::remove_all(privateRoot()); }
};

// Registering during static initialisation makes gtest run the environment before main's tests;
// gtest owns the object.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new PrintSettingsEnvironment);

} // namespace

const std::filesystem::path& privateRoot()
{
    // Short, for the domain socket path, and of this process, for parallel test runs.
    static const std::filesystem::path root = "/tmp/taviro-print-" + std::to_string(::getpid());
    return root;
}

// ASSERT_TRUE in a void function fails the current test and returns from this helper only.
void writeUserOptions(std::string_view lines)
{
    const platform::Status written =
        platform::writeFileAtomically(privateRoot() / "home/.cups/lpoptions", lines);
    ASSERT_TRUE(written.ok()) << written.error();
}

// On a nonzero exit the error holds the script's stderr, or a fixed text when that file cannot be
// read.
platform::Result<std::unique_ptr<PrivateCupsd>> PrivateCupsd::start()
{
    const std::filesystem::path dir = privateRoot() / "cupsd";
    const std::filesystem::path errors = privateRoot() / "cupsd-start.err";
    if (runScript("start", dir, errors) != 0) {
        auto reason = platform::readWholeFile(errors);
        return platform::Error{reason ? *reason : "private-cupsd.sh failed"};
    }
    // Built with new because the constructor is private to make_unique.
    return std::unique_ptr<PrivateCupsd>(new PrivateCupsd(dir));
}

PrivateCupsd::PrivateCupsd(std::filesystem::path dir) : m_dir(std::move(dir)) {}

PrivateCupsd::~PrivateCupsd()
{
    // Stops the scheduler on destruction and discards the script's errors.
    runScript("stop", m_dir, "/dev/null");
}

std::string PrivateCupsd::server() const
{
    return (m_dir / "cups.sock").string();
}

std::filesystem::path PrivateCupsd::deviceFile(std::string_view queue) const
{
    return m_dir / "out" / (std::string(queue) + ".out");
}

// Opens its own connection and polls every 20 ms for at most 30 s. It gives the last attributes
// read even when the job has not ended, and an empty map when it cannot connect.
std::map<std::string, std::string> PrivateCupsd::finishedJob(int job) const
{
    auto http = platform::connectToPrintService(server());
    if (!http)
        return {};
    const auto deadline = std::chrono::steady_clock::now() + kJobWait;
    std::map<std::string, std::string> attributes = jobAttributes(http->get(), job);
    while (!hasEnded(attributes) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        attributes = jobAttributes(http->get(), job);
    }
    return attributes;
}

// For name "letter" and pageSize "Letter" the queue is enabled (-E), prints to
// m_dir/out/letter.out, uses the folder's PDF PPD and defaults to PageSize=Letter. lpadmin reaches
// this scheduler through CUPS_SERVER set for that one command.
platform::Status PrivateCupsd::addQueue(std::string_view name, std::string_view pageSize) const
{
    const std::string queue(name);
    const std::filesystem::path errors = m_dir / "log/add-queue.err";
    const std::string command =
        "CUPS_SERVER=" + shellQuoted(server()) + " lpadmin -p " + shellQuoted(queue) + " -E -v " +
        shellQuoted("file://" + deviceFile(queue).string()) + " -P " +
        shellQuoted(m_dir / "pdf-file.ppd") + " -o " +
        shellQuoted("PageSize=" + std::string(pageSize)) + " 2>" + shellQuoted(errors);
    if (std::system(command.c_str()) != 0) {
        auto reason = platform::readWholeFile(errors);
        return platform::Error{"lpadmin could not add the queue " + queue + ": " +
                               (reason ? *reason : std::string())};
    }
    return {};
}

// The exit status is ignored, so removing an absent queue is not an error.
void PrivateCupsd::removeQueue(std::string_view name) const
{
    const std::string command = "CUPS_SERVER=" + shellQuoted(server()) + " lpadmin -x " +
                                shellQuoted(std::string(name)) + " 2>/dev/null";
    [[maybe_unused]] const int ignored = std::system(command.c_str());
}

// Returns -1 when no connection can be made, which keeps a failure apart from an empty queue of 0.
int PrivateCupsd::jobCount(std::string_view queue) const
{
    auto http = platform::connectToPrintService(server());
    if (!http)
        return -1;
    cups_job_t* jobs = nullptr;
    const std::string name(queue);
    const int count = cupsGetJobs2(http->get(), &jobs, name.c_str(), 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(count, jobs);
    return count;
}

// Takes the highest id among all jobs; 0 when there is no connection, no job or a failed query,
// since the loop then does not run.
int PrivateCupsd::lastJob(std::string_view queue) const
{
    auto http = platform::connectToPrintService(server());
    if (!http)
        return 0;
    cups_job_t* jobs = nullptr;
    const std::string name(queue);
    const int count = cupsGetJobs2(http->get(), &jobs, name.c_str(), 0, CUPS_WHICHJOBS_ALL);
    int last = 0;
    for (int i = 0; i < count; ++i)
        last = std::max(last, jobs[i].id);
    cupsFreeJobs(count, jobs);
    return last;
}

// A purge value of 1 also removes ended jobs. Only the two fixed queues are cleared, so queues
// added by tests are not touched here.
void PrivateCupsd::clear() const
{
    if (auto http = platform::connectToPrintService(server())) {
        for (const char* queue : {"other", "test"})
            cupsCancelJob2(http->get(), queue, CUPS_JOBID_ALL, 1);
    }
    std::error_code ignored;
    // Uses the error_code overload so that a device file that is already missing does not throw.
    for (const char* queue : {"other", "test"})
        std::filesystem::remove(deviceFile(queue), ignored);
}

// m_added is set from m_name, which is valid only because m_name is declared before m_added.
TemporaryQueue::TemporaryQueue(const PrivateCupsd& cupsd, std::string name,
                               std::string_view pageSize)
    : m_cupsd(cupsd),
      m_name(std::move(name)),
      m_added(cupsd.addQueue(m_name, pageSize))
{
}

TemporaryQueue::~TemporaryQueue()
{
    // Runs even when adding failed, where lpadmin -x just finds nothing.
    m_cupsd.removeQueue(m_name);
}

std::unique_ptr<PrivateCupsd> PrintServiceTest::s_cupsd;
std::string PrintServiceTest::s_startError;

// A failed start is kept as text rather than failing the suite, so SetUp can skip each test with
// the reason.
void PrintServiceTest::SetUpTestSuite()
{
    auto started = PrivateCupsd::start();
    if (started)
        s_cupsd = std::move(*started);
    else
        s_startError = started.error();
}

void PrintServiceTest::TearDownTestSuite()
{
    s_cupsd.reset();
}

// Each test then starts with no jobs, no device files and an empty lpoptions.
void PrintServiceTest::SetUp()
{
    if (!s_cupsd)
        GTEST_SKIP() << "no private CUPS scheduler: " << s_startError;
    s_cupsd->clear();
    writeUserOptions("");
}

// Lays the text out with Pango on the session's cairo context. cairo_move_to places the layout's
// top left corner at (x, y). The font description can be freed once set because the layout keeps
// its own copy.
void drawText(platform::PrintSession& session, double x, double y, std::string_view text)
{
    cairo_t* cr = platform::PrintPageAccess::context(session);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Liberation Sans 12");
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

// Collects each page's text in order but only the first page's size. A file that cannot be opened
// gives no pages and a zero size.
PdfSummary readPdf(const std::filesystem::path& file)
{
    PdfSummary summary;
    std::unique_ptr<poppler::document> document(testsupport::openPdf(file));
    if (!document)
        return summary;
    for (int i = 0; i < document->pages(); ++i) {
        std::unique_ptr<poppler::page> page(document->create_page(i));
        summary.pageTexts.push_back(utf8(page->text()));
        if (i == 0) {
            summary.width = page->page_rect().width();
            summary.height = page->page_rect().height();
        }
    }
    return summary;
}

} // namespace printtest
