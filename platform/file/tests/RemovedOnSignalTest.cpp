#include "platform/file/RemovedOnSignal.h"

#include "platform/file/AtomicFile.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The child's end: SIGQUIT dumps no core into the test's folder, nor to a handler of the system.
void withoutCoreDump()
{
    const rlimit noCore{1, 1};
    ::setrlimit(RLIMIT_CORE, &noCore);
}

// Sends the signal as it comes: SIGPIPE to the thread that writes into a pipe nobody reads
// (which must not go on), every other one from outside.
[[noreturn]] void endBy(int signal)
{
    if (signal == SIGPIPE) {
        int ends[2];
        if (::pipe(ends) != 0)
            ::_exit(2);
        ::close(ends[0]);
        (void)!::write(ends[1], "x", 1);
        ::_exit(3);
    }
    ::kill(::getpid(), signal);
    for (;;)
        ::pause();
}

// A program ended by a signal (asked to end, its terminal closed, its output read by nobody)
// removes the files its guards hold, made or still being made, and ends by the signal; a file
// whose guard ended stays, and so does a file another made under a name whose making failed
// here.
TEST(RemovedOnSignalTest, ASignalRemovesTheGuardedFilesAndEndsTheProgram)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE}) {
        SCOPED_TRACE(strsignal(signal));
        testsupport::TempFolder dir("removed-on-signal");
        const auto made = dir / ".page-1.part";
        const auto renamed = dir / ".page-2.part";
        const auto taken = dir.write(".page-3.part", "another run's page");
        const auto kept = dir.write("page-2.png", "");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            withoutCoreDump();
            platform::removeFilesOnTermination();
            platform::RemovedOnSignal page(made);
            if (!platform::writeFileAtomically(made, "page 1"))
                ::_exit(2);
            page.made();
            {
                platform::RemovedOnSignal done(renamed);
                if (!platform::writeFileAtomically(renamed, "page 2"))
                    ::_exit(2);
                done.made();
                ::rename(renamed.c_str(), kept.c_str());
            }
            {
                std::optional<platform::RemovedOnSignal> failed(std::in_place, taken);
                if (::open(taken.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600) >= 0)
                    ::_exit(2);
                failed.reset();
            }
            endBy(signal);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_FALSE(std::filesystem::exists(made));
        EXPECT_EQ(testsupport::TempFolder::read(kept), "page 2");
        EXPECT_EQ(testsupport::TempFolder::read(taken), "another run's page");
    }
}

// A program started to ignore a signal ("nohup" ignores SIGHUP) goes on ignoring it.
TEST(RemovedOnSignalTest, ASignalTheProgramWasStartedToIgnoreStaysIgnored)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGHUP, SIG_IGN);
        platform::removeFilesOnTermination();
        struct sigaction now {};
        ::sigaction(SIGHUP, nullptr, &now);
        ::_exit(now.sa_handler == SIG_IGN ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
