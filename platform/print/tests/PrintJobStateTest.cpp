#include "platform/print/PrintJobState.h"

#include "platform/print/PrintSession.h"
#include "platform/print/PrinterList.h"
#include "platform/print/PrinterQueue.h"
#include "platform/print/tests/PrintTestSupport.h"
#include "platform/print/tests/QueueControl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace {

using platform::PrintJobState;
using printtest::NetworkProtocol;
using printtest::QueueChange;
using ::testing::HasSubstr;
using Stage = PrintJobState::Stage;

using PrintJobStateService = printtest::PrintServiceTest;

// Only keeps a broken scheduler from hanging the test: a job settles within moments.
constexpr auto kBound = std::chrono::seconds(30);

// Sends a one-page job to `queue` and gives its id; 0 when it could not be sent.
int sendPage(const std::string& server, const std::string& queue)
{
    auto list = platform::PrinterList::read(server);
    if (!list)
        return 0;
    auto printer = platform::findPrinter(*list, queue);
    if (!printer)
        return 0;
    auto session = platform::PrintSession::create(*printer, server);
    platform::PrintDocumentOptions options;
    options.title = "Betriebsanweisung";
    if (!session->beginDocument(options))
        return 0;
    printtest::drawText(*session, 72, 72, "Seite 1");
    auto outcome = session->endDocument();
    return outcome ? session->jobId() : 0;
}

// A job the service takes is read until it prints or its queue holds it: a stopped queue holds
// it with the administrator's reason, a device that fails has it stopped.
TEST_F(PrintJobStateService, TellsAPrintedJobFromOneItsQueueHolds)
{
    struct Case {
        const char* name;
        const char* queue;
        std::function<platform::Status()> prepare;
        Stage stage;
        bool held;
        const char* account; // what the service says, in part
    };
    const Case kCases[] = {
        {"a queue that prints", "test", [] { return platform::Status{}; }, Stage::Completed,
         false, "completed"},
        {"a queue stopped with a reason", "other",
         [] {
             return printtest::changeQueue(cupsd(), "other", QueueChange::Stop,
                                           "Etiketten nachlegen");
         },
         Stage::Pending, true, "Etiketten nachlegen"},
        {"a queue stopped without one", "other",
         [] { return printtest::changeQueue(cupsd(), "other", QueueChange::Stop); },
         Stage::Pending, true, "Paused"},
        {"a queue whose device fails", "defekt",
         [] { return printtest::addFailingQueue(cupsd(), "defekt"); },
         Stage::ProcessingStopped, true, "processing-stopped"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const platform::Status prepared = c.prepare();
        ASSERT_TRUE(prepared.ok()) << prepared.error();
        const int job = sendPage(cupsd().server(), c.queue);
        const auto state = platform::settledJobState(cupsd().server(), job, kBound);
        ASSERT_TRUE(printtest::changeQueue(cupsd(), "other", QueueChange::Resume).ok());
        cupsd().clear();
        [[maybe_unused]] const platform::Status removed = printtest::removeQueue(cupsd(), "defekt");
        ASSERT_NE(job, 0);
        ASSERT_TRUE(state.ok()) << state.error();
        EXPECT_EQ(state->stage, c.stage);
        EXPECT_EQ(state->held(), c.held);
        EXPECT_TRUE(state->settled());
        EXPECT_EQ(state->queue, c.queue);
        EXPECT_THAT(state->account(), HasSubstr(c.account));
    }
}

// Reads the job until `done` says it has come far enough, for kBound at most: a device reports
// some seconds after it took the job.
platform::Result<PrintJobState> readUntil(const std::string& server, int job,
                                          const std::function<bool(const PrintJobState&)>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + kBound;
    for (;;) {
        auto state = platform::readJobState(server, job);
        if (!state || done(*state) || std::chrono::steady_clock::now() >= deadline)
            return state;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// Only a job the service completed is printed. A device that fails under the error policy
// abort-job has the job aborted; removing the queue cancels the job it was printing; a device
// that fails some seconds after it took the job has it held to be tried again, the queue going
// on; a network printer that does not answer, over IPP or a raw socket, keeps it processing while
// its backend tries again. A short watch ends before the late failure: the job is then neither
// printed nor settled.
TEST_F(PrintJobStateService, OnlyACompletedJobIsPrintedAndAnEndedOneFailed)
{
    using Check = std::function<bool(const PrintJobState&)>;
    struct Case {
        const char* name;
        const char* queue;
        std::function<platform::Status()> prepare;
        std::chrono::milliseconds watch;
        std::function<void()> meanwhile; // after the watch, before the last reading
        Check until;                      // the last reading is taken once this holds
        Stage stage;
        bool printed, failed, held;
        const char* account;
    };
    const Check settled = [](const PrintJobState& s) { return s.settled(); };
    // A backend first says it is connecting; what it says once the printer has not answered
    // comes a moment later.
    const auto saying = [](const char* text) -> Check {
        return [text](const PrintJobState& s) { return s.account().find(text) != std::string::npos; };
    };
    const Case kCases[] = {
        {"abort-job, a failing device", "abbruch",
         [] { return printtest::addTestDeviceQueue(cupsd(), "abbruch", 0, 1, "abort-job"); },
         kBound, [] {}, settled, Stage::Aborted, false, true, false, "Device not answering"},
        {"the queue removed while it prints", "weg",
         [] { return printtest::addTestDeviceQueue(cupsd(), "weg", 30, 0); },
         std::chrono::milliseconds(200),
         [] { ASSERT_TRUE(printtest::removeQueue(cupsd(), "weg").ok()); }, settled,
         Stage::Cancelled, false, true, false, "job-canceled-by-user"},
        {"a device failing later, read before", "spaet",
         [] { return printtest::addTestDeviceQueue(cupsd(), "spaet", 30, 6); },
         std::chrono::milliseconds(200), [] {}, [](const PrintJobState&) { return true; },
         Stage::Processing, false, false, false, "processing"},
        {"a device failing later, read after", "spaet2",
         [] { return printtest::addTestDeviceQueue(cupsd(), "spaet2", 1, 6); },
         std::chrono::milliseconds(200), [] {}, settled, Stage::Held, false, false, true,
         "Device not answering"},
        {"a network printer that does not answer", "aus",
         [] { return printtest::addUnansweredQueue(cupsd(), "aus", NetworkProtocol::Ipp); },
         std::chrono::milliseconds(200), [] {}, saying("may not exist or is unavailable"),
         Stage::Processing, false, false, false, "may not exist or is unavailable"},
        {"a raw socket printer that does not answer", "aus-socket",
         [] {
             return printtest::addUnansweredQueue(cupsd(), "aus-socket", NetworkProtocol::Socket);
         },
         std::chrono::milliseconds(200), [] {}, saying("may not exist or is unavailable"),
         Stage::Processing, false, false, false, "may not exist or is unavailable"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const platform::Status prepared = c.prepare();
        ASSERT_TRUE(prepared.ok()) << prepared.error();
        const int job = sendPage(cupsd().server(), c.queue);
        const auto watched = platform::settledJobState(cupsd().server(), job, c.watch);
        c.meanwhile();
        const auto state = readUntil(cupsd().server(), job, c.until);
        [[maybe_unused]] const platform::Status removed = printtest::removeQueue(cupsd(), c.queue);
        ASSERT_NE(job, 0);
        ASSERT_TRUE(watched.ok()) << watched.error();
        ASSERT_TRUE(state.ok()) << state.error();
        EXPECT_FALSE(watched->printed());
        EXPECT_EQ(state->stage, c.stage);
        EXPECT_EQ(state->printed(), c.printed);
        EXPECT_EQ(state->failed(), c.failed);
        EXPECT_EQ(state->held(), c.held);
        EXPECT_EQ(state->settled(), c.failed || c.held);
        EXPECT_THAT(state->account(), HasSubstr(c.account));
    }
}

TEST_F(PrintJobStateService, AJobTheServiceDoesNotKnowOrAServiceNotThereIsAnError)
{
    const auto unknown = platform::readJobState(cupsd().server(), 999999);
    ASSERT_FALSE(unknown.ok());
    EXPECT_THAT(unknown.error(), HasSubstr("999999"));
    const std::string server = (printtest::privateRoot() / "kein-dienst.sock").string();
    const auto missing = platform::settledJobState(server, 1, kBound);
    ASSERT_FALSE(missing.ok());
    EXPECT_THAT(missing.error(), HasSubstr(server));
}

} // namespace
