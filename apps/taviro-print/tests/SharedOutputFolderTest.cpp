// Runs that write into a folder other users share (mode 1777) or read a delivery another user
// owns: what another user put there (links at the names of the documents or at the output folder,
// files made first at those names, links at a delivery's files, lock files it holds) never
// redirects a write, hands an output over nor stops the run; a run ended by a signal leaves
// nothing of its own behind, and an account without a home it may write writes its pages.

#include "apps/taviro-print/tests/DeliveryCopyTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The user id of the other user.
constexpr uid_t kOtherUser = 65534;

// The exit code and output of the program run as user `uid` with `arguments`, in `folder`, with
// the test's environment less its home, temporary and XDG folders, and with `environment`. The
// test's folders above may be closed to other users (a private TMPDIR): the run names the files
// of `folder` through its working folder, "/proc/self/cwd/...". 77 where that user may not run
// the program.
std::pair<int, std::string> runAsUser(uid_t uid, const std::filesystem::path& folder,
                                      const std::vector<std::string>& arguments,
                                      const std::vector<std::string>& environment)
{
    const std::filesystem::path log = folder / ("run-as-" + std::to_string(uid) + ".log");
    const std::string program = testsupport::printProgram().string();
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view text = *variable;
        if (!text.starts_with("HOME=") && !text.starts_with("TMPDIR=") && !text.starts_with("XDG_"))
            variables.emplace_back(text);
    }
    variables.insert(variables.end(), environment.begin(), environment.end());
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& variable : variables)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        if (::chdir(folder.c_str()) != 0 || ::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 ||
            ::setuid(uid) != 0)
            ::_exit(126);
        if (::access(program.c_str(), X_OK) != 0)
            ::_exit(77);
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return {-1, "the run could not be started"};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, testsupport::TempFolder::read(log)};
}

class SharedOutputFolder : public taviroprint::test::DeliveryCopyTest {
protected:
    void SetUp() override
    {
        DeliveryCopyTest::SetUp();
        std::filesystem::create_directories(out());
        ASSERT_EQ(::chmod(out().c_str(), 01777), 0);
    }

    std::filesystem::path out() const { return m_dir / "out"; }

    // The program's exit code and output for a run into `outDir` (the other options as runOnCopy
    // gives them).
    std::pair<int, std::string> runInto(const std::filesystem::path& outDir,
                                        const std::string& arguments) const
    {
        return taviroprint::test::runProgram(
            "--config-home " + taviroprint::test::quoted(m_dir / "config") + " --out " +
            taviroprint::test::quoted(outDir) + " --data-root " +
            taviroprint::test::quoted(m_root) + " " + arguments);
    }

    // Puts a file of `owner` with `mode` at `path`.
    static void plantFile(const std::filesystem::path& path, std::string_view content, uid_t owner,
                          mode_t mode)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
        ASSERT_EQ(::chown(path.c_str(), owner, owner), 0);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    }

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
// a text export, each to a file of the user's.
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
         {"Sicherheitsdatenblatt_NC-1001_(de-DE).txt"}},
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

// Another user made the names of the outputs first in the shared folder, open to all (0666): each
// output, a label, a list's export, a sheet's pages and a text export, is the run's own with the
// mode a new file gets, so that user is handed nothing and can change nothing afterwards. The text
// is written straight to its name: a file of the user's at the name the text was once written
// under first keeps its bytes. Needs root, to be the other user.
TEST_F(SharedOutputFolder, AnOutputInPlaceOfAnotherUsersFileIsTheRunsOwn)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "files of another user need root to make";
    struct Case {
        const char* arguments;
        const char* name;
        const char* usersOwn; // a file of the user's that stays as it is, or nothing
    };
    const Case kCases[] = {
        {"--document ET --product NC-1005 --locale de-DE", "Etikett_NC-1005_(de-DE).pdf", nullptr},
        {"--document EL --format tsv --locale en-GB", "EL.csv", nullptr},
        {"--document SD --product NC-1001 --format png --locale de-DE",
         "Sicherheitsdatenblatt_NC-1001_(de-DE)-1.png", nullptr},
        {"--document SD --product NC-1001 --format text --locale de-DE",
         "Sicherheitsdatenblatt_NC-1001_(de-DE).txt",
         "Sicherheitsdatenblatt_NC-1001_(de-DE)_de-DE.txt"},
    };
    const mode_t previous = ::umask(022);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.arguments);
        const std::filesystem::path output = out() / c.name;
        plantFile(output, "made first by another user", kOtherUser, 0666);
        if (c.usersOwn)
            plantFile(out() / c.usersOwn, "the user's own", ::geteuid(), 0600);
        const auto [code, said] = runOnCopy(c.arguments);
        EXPECT_EQ(code, 0) << said;
        struct stat st {};
        ASSERT_EQ(::stat(output.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, ::geteuid());
        EXPECT_EQ(st.st_mode & 07777, 0644u);
        EXPECT_NE(testsupport::TempFolder::read(output), "made first by another user");
        if (c.usersOwn) {
            EXPECT_EQ(testsupport::TempFolder::read(out() / c.usersOwn), "the user's own");
        }
        std::filesystem::remove_all(out());
        std::filesystem::create_directories(out());
        ASSERT_EQ(::chmod(out().c_str(), 01777), 0);
    }
    ::umask(previous);
}

// Another user put a link in the shared folder to a folder of the user's, which holds a document
// of the name the run writes. The link as --out, or a folder below it, is refused naming the link
// and its owner, and the user's document keeps its bytes; the user's own link there is followed.
// Needs root, to give the link another user.
TEST_F(SharedOutputFolder, AnotherUsersLinkAtTheOutputFolderIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "links of another user need root to make";
    const std::filesystem::path docs = m_dir / "docs";
    const std::string name = "Etikett_NC-1005_(de-DE).pdf";
    struct Case {
        const char* link;
        uid_t owner;
        const char* below;   // the folder of --out below the link
        std::string refusal; // empty where the run writes through the link
    };
    const std::string theirs = "of another user (user id " + std::to_string(kOtherUser) +
                               "), which is not followed; choose another --out";
    const Case kCases[] = {
        {"docs", kOtherUser, "", ": refused: a symbolic link " + theirs},
        {"docs-below", kOtherUser, "sub",
         ": refused: " + (out() / "docs-below").string() + " on the way to it is a link " + theirs},
        {"mine", ::geteuid(), "", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.link);
        const auto below = [&c](const std::filesystem::path& folder) {
            return *c.below ? folder / c.below : folder;
        };
        std::filesystem::create_directories(below(docs));
        std::ofstream(below(docs) / name) << "the user's own document";
        const std::filesystem::path link = out() / c.link;
        std::filesystem::create_directory_symlink(docs, link);
        ASSERT_EQ(::lchown(link.c_str(), c.owner, c.owner), 0);
        const std::filesystem::path outDir = below(link);
        const auto [code, said] = runInto(outDir, "--document ET --product NC-1005 --locale de-DE");
        const std::string document = testsupport::TempFolder::read(below(docs) / name);
        if (c.refusal.empty()) {
            EXPECT_EQ(code, 0) << said;
            EXPECT_TRUE(document.starts_with("%PDF")) << said;
        } else {
            EXPECT_EQ(code, 1) << said;
            EXPECT_EQ(said, "taviro-print: " + outDir.string() + c.refusal + "\n");
            EXPECT_EQ(document, "the user's own document");
        }
        std::filesystem::remove_all(docs);
    }
}

// The folder of a delivery belongs to another user, whose links stand at its places table and its
// settings file, each to a file of the user's own: a scoped run, which upgrades the places table,
// and a run that keeps a package size, which clears the key in the delivery's settings, write
// neither (nor a copy of the table anywhere) and name the link and its owner. Needs root, to give
// the folder and the links another user.
TEST_F(SharedOutputFolder, LinksOfADeliveryFoldersOwnerLeadNoWriteIntoTheUsersFiles)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "links of another user need root to make";
    // The user's own places table, with a column of its own that an upgrade would drop.
    const std::filesystem::path privateFolder = m_dir / "private";
    ASSERT_NO_FATAL_FAILURE(writePlacesWithANote(privateFolder / "Platz.cds"));
    m_dir.write("private/Taviro.ini",
                "[Taviro Label Package Size]\nNC-1003=1 kg\n[Login]\nPassword=secret\n");
    ASSERT_EQ(::chown(m_delivery.c_str(), kOtherUser, kOtherUser), 0);
    struct Case {
        const char* file;
        const char* arguments;
    };
    const Case kCases[] = {
        {"Platz.cds", "--document BA --format text --locale de-DE --product NC-1001 --scope "
                      "'Labor 2.14'"},
        {"Taviro.ini", "--document ET --locale de-DE --product NC-1003 --package-size '25 kg'"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        const std::filesystem::path mine = privateFolder / c.file;
        ASSERT_EQ(::chmod(mine.c_str(), 0600), 0);
        const std::string before = testsupport::TempFolder::read(mine);
        const std::filesystem::path link = m_delivery / c.file;
        std::filesystem::remove(link);
        std::filesystem::create_symlink(mine, link);
        ASSERT_EQ(::lchown(link.c_str(), kOtherUser, kOtherUser), 0);
        const auto [code, said] = print(c.arguments);
        EXPECT_NE(code, 0) << said;
        EXPECT_THAT(said, HasSubstr(link.string() + ": refused: a symbolic link of another user "
                                                    "(user id 65534), which is not followed"));
        EXPECT_EQ(testsupport::TempFolder::read(mine), before);
        for (const auto& folder : {m_delivery, privateFolder}) {
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr(".bak"))) << said;
        }
    }
}

// An account without a home it may write (a service's: its HOME a folder of root's) and without
// XDG_RUNTIME_DIR, given a settings folder or none it may write, writes the pages of a delivery's
// safety information sheets (a run that writes no settings), their locks in a folder of its own in
// its temporary folder. Where another user took that folder's name first, a folder of its own with
// a random ending holds them. Only an account without a temporary folder either writes the pages
// without the lock, and says so once for the run, with the reason. Needs root, to be that account.
TEST_F(SharedOutputFolder, AnAccountWithoutAWritableHomeWritesItsPages)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account needs root to be";
    // The account reads the shared sample data, which it reaches as it reaches the program, and
    // its other folders through its working folder, the test's own.
    for (const char* folder : {"", "home"}) {
        std::filesystem::create_directories(m_dir / folder);
        ASSERT_EQ(::chmod((m_dir / folder).c_str(), 0755), 0);
    }
    std::filesystem::create_directories(m_dir / "account");
    ASSERT_EQ(::chown((m_dir / "account").c_str(), kOtherUser, kOtherUser), 0);
    const std::string name = "taviro-" + std::to_string(kOtherUser);
    const std::string warning = "pictures of pages are written without the lock";
    struct Case {
        const char* what;
        bool taken;      // the name of the account's folder by another user
        bool configHome; // a folder for the user's settings given on the command line
        const char* tmp; // the account's TMPDIR in the test's folder, or a folder not there
        std::string reason; // of the warning, or empty where the pages have their lock
    };
    const Case kCases[] = {
        {"a folder of its own", false, true, "tmp", ""},
        {"its name taken", true, true, "tmp", ""},
        {"no folder for its settings either", false, false, "tmp", ""},
        {"no temporary folder either", false, true, "missing",
         "/proc/self/cwd/missing: cannot read the folder: No such file or directory; " + warning},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(m_dir / "tmp");
        std::filesystem::create_directories(m_dir / "tmp");
        ASSERT_EQ(::chmod((m_dir / "tmp").c_str(), 01777), 0);
        std::filesystem::remove_all(out());
        std::filesystem::create_directories(out());
        ASSERT_EQ(::chmod(out().c_str(), 01777), 0);
        if (c.taken)
            std::filesystem::create_directory(m_dir / "tmp" / name);
        std::vector<std::string> arguments{"--out",       "/proc/self/cwd/out",
                                           "--data-root", testsupport::sampleDataDir().string(),
                                           "--delivery",  "Nordhalde 2026-11",
                                           "--document",  "SI",
                                           "--format",    "png",
                                           "--locale",    "de-DE",
                                           "--jobs",      "2"};
        if (c.configHome)
            arguments.insert(arguments.begin(), {"--config-home", "/proc/self/cwd/account"});
        const auto [code, said] =
            runAsUser(kOtherUser, m_dir.path(), arguments,
                      {"HOME=/proc/self/cwd/home", std::string("TMPDIR=/proc/self/cwd/") + c.tmp});
        if (code == 77)
            GTEST_SKIP() << "user id " << kOtherUser << " may not run the program";
        EXPECT_EQ(code, 0) << said;
        EXPECT_TRUE(std::filesystem::exists(out() / "Sicherheitsinformation_NC-1001_(de-DE)-1.png"))
            << said;
        EXPECT_EQ(said.find(warning), said.rfind(warning)) << said;
        EXPECT_EQ(said.find("no usable home folder") != std::string::npos, !c.configHome) << said;
        if (!c.reason.empty()) {
            EXPECT_THAT(said, HasSubstr(c.reason));
            continue;
        }
        EXPECT_THAT(said, Not(HasSubstr(warning)));
        // The folders of the account's locks: its name, or, where that was taken, one ending
        // in six random characters.
        std::vector<std::filesystem::path> locks;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir / "tmp")) {
            if (entry.path().filename().string().starts_with(name + (c.taken ? "." : "")))
                locks.push_back(entry.path());
        }
        ASSERT_EQ(locks.size(), 1u) << said;
        EXPECT_EQ(locks.front().filename().string().size(), name.size() + (c.taken ? 7 : 0));
        struct stat st {};
        ASSERT_EQ(::lstat(locks.front().c_str(), &st), 0) << said;
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_uid, kOtherUser);
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        EXPECT_TRUE(std::filesystem::is_empty(locks.front())) << "no lock file is left";
    }
}

} // namespace
