// Runs that write into a folder other users share (mode 1777): what another user put there
// (links at the names of the documents, lock files it holds) never redirects a write nor stops
// the run, and a run ended by a signal leaves nothing of its own behind.

#include "apps/taviro-print/tests/DeliveryCopyTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using ::testing::HasSubstr;

// The user id of the other user.
constexpr uid_t kOtherUser = 65534;

class SharedOutputFolder : public taviroprint::test::DeliveryCopyTest {
protected:
    void SetUp() override
    {
        DeliveryCopyTest::SetUp();
        std::filesystem::create_directories(out());
        ASSERT_EQ(::chmod(out().c_str(), 01777), 0);
    }

    std::filesystem::path out() const { return m_dir / "out"; }

    // The hidden entries of the output folder.
    std::vector<std::string> hiddenFiles() const
    {
        std::vector<std::string> hidden;
        for (const auto& entry : std::filesystem::directory_iterator(out())) {
            if (entry.path().filename().string().starts_with("."))
                hidden.push_back(entry.path().filename().string());
        }
        return hidden;
    }
};

// Another user's links stand at the names of a label, a list's export, a sheet's first page and
// a text export (and the name the text is first written under), each to a file of the user's.
// Every file they point at keeps its bytes; each name holds the document (root may replace the
// link; an ordinary user's run fails naming it, which the file layer's own test shows).
TEST_F(SharedOutputFolder, AnotherUsersLinkAtADocumentsNameNeverRedirectsTheWrite)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "links of another user need root to make";
    struct Case {
        const char* arguments;
        std::vector<const char*> names;
    };
    const Case kCases[] = {
        {"--document ET --product NC-1005 --locale de-DE", {"Etikett_NC-1005_(de-DE).pdf"}},
        {"--document EL --format tsv --locale en-GB", {"EL.csv"}},
        {"--document SD --product NC-1001 --format png --locale de-DE",
         {"Sicherheitsdatenblatt_NC-1001_(de-DE)-1.png"}},
        {"--document SD --product NC-1001 --format text --locale de-DE",
         {"Sicherheitsdatenblatt_NC-1001_(de-DE).txt",
          "Sicherheitsdatenblatt_NC-1001_(de-DE)_de-DE.txt"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.arguments);
        std::vector<std::filesystem::path> victims;
        for (const char* name : c.names) {
            const std::filesystem::path victim =
                m_dir.write(std::string("victim-") + name, std::string("the user's own ") + name);
            victims.push_back(victim);
            const std::filesystem::path link = out() / name;
            std::filesystem::create_symlink(victim, link);
            ASSERT_EQ(::lchown(link.c_str(), kOtherUser, kOtherUser), 0);
        }
        const auto [code, output] = runOnCopy(c.arguments);
        EXPECT_EQ(code, 0) << output;
        for (std::size_t i = 0; i < victims.size(); ++i) {
            EXPECT_EQ(testsupport::TempFolder::read(victims[i]),
                      std::string("the user's own ") + c.names[i]);
            const std::filesystem::path name = out() / c.names[i];
            EXPECT_FALSE(std::filesystem::is_symlink(name)) << name;
        }
        EXPECT_THAT(output, HasSubstr((out() / c.names.front()).string()));
        std::filesystem::remove_all(out());
        std::filesystem::create_directories(out());
        ASSERT_EQ(::chmod(out().c_str(), 01777), 0);
    }
}

// Another user made the lock files a run once kept in the output folder (the shared one and the
// run's own beside it) and holds them: the run took them and waited for ever. Its lock now lies
// in the user's own folder, and the pages are written.
TEST_F(SharedOutputFolder, LockFilesAnotherUserHoldsDoNotStopTheRun)
{
    const std::string stem = "Sicherheitsdatenblatt_NC-1001_(de-DE)";
    std::vector<int> held;
    for (const std::string& name :
         {"." + stem + ".png.lock", "." + stem + ".png.lock-" + std::to_string(::geteuid())}) {
        const std::filesystem::path file = out() / name;
        const int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        if (::geteuid() == 0) {
            ASSERT_EQ(::fchown(fd, kOtherUser, kOtherUser), 0);
        }
        ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        held.push_back(fd);
    }
    const auto [code, output] =
        runOnCopy("--document SD --product NC-1001 --format png --locale de-DE");
    for (const int fd : held)
        ::close(fd);
    EXPECT_EQ(code, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(out() / (stem + "-1.png"))) << output;
    EXPECT_THAT(output, ::testing::Not(HasSubstr("waiting")));
}

// A run over the whole delivery, written as pages on two workers, is ended by a signal while it
// holds temporary pages: asked to end, its terminal closed (SIGHUP), or its list of files read
// by nobody (SIGPIPE: the list goes to a pipe whose reader is gone, as "| head -1" leaves it).
// It removes its pages and its lock files and ends by the signal.
TEST_F(SharedOutputFolder, ARunEndedByASignalLeavesNoHiddenFile)
{
    const std::filesystem::path runtime = taviroprint::test::runtimeFolder();
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE}) {
        SCOPED_TRACE(strsignal(signal));
        const std::filesystem::path log = m_dir / "run.log";
        int list[2];
        ASSERT_EQ(::pipe(list), 0);
        if (signal == SIGPIPE)
            ::close(list[0]);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            ::dup2(signal == SIGPIPE ? list[1] : fd, 1);
            ::dup2(fd, 2);
            ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
            // SIGQUIT dumps no core into the test's folder, nor to a handler of the system's.
            const rlimit noCore{1, 1};
            ::setrlimit(RLIMIT_CORE, &noCore);
            const std::string program = testsupport::printProgram().string();
            const std::string config = (m_dir / "config").string();
            const std::string outDir = out().string();
            const std::string root = m_root.string();
            const char* const arguments[] = {program.c_str(),
                                             "--config-home",
                                             config.c_str(),
                                             "--out",
                                             outDir.c_str(),
                                             "--data-root",
                                             root.c_str(),
                                             "--delivery",
                                             "Nordhalde 2026-11",
                                             "--document",
                                             "SD",
                                             "--format",
                                             "png",
                                             "--locale",
                                             "de-DE",
                                             "--jobs",
                                             "2",
                                             nullptr};
            ::execv(program.c_str(), const_cast<char* const*>(arguments));
            ::_exit(127);
        }
        ::close(list[1]);
        if (signal != SIGPIPE) {
            bool sawTemporaryPage = false;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!sawTemporaryPage && std::chrono::steady_clock::now() < deadline) {
                for (const std::string& name : hiddenFiles())
                    sawTemporaryPage = sawTemporaryPage || name.ends_with(".part");
                if (!sawTemporaryPage)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            EXPECT_TRUE(sawTemporaryPage) << testsupport::TempFolder::read(log);
            EXPECT_EQ(::kill(child, signal), 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (signal != SIGPIPE)
            ::close(list[0]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal)
            << status << "\n"
            << testsupport::TempFolder::read(log);
        EXPECT_THAT(hiddenFiles(), ::testing::IsEmpty());
        const std::filesystem::path locks = runtime / "taviro";
        ASSERT_TRUE(std::filesystem::is_directory(locks));
        EXPECT_TRUE(std::filesystem::is_empty(locks)) << "no lock file is left";
    }
}

} // namespace
