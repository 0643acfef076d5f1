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

namespace {

using platform::PrintJobState;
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
