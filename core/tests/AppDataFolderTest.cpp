#include "core/AppDataFolder.h"

#include "core/Logging.h"
#include "core/StreamLogging.h"
#include "core/TTaviroIniFile.h"
#include "core/UserLockFolder.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using coretest::TempFolder;

// Sets an environment variable for one scope and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(AppDataVerzeichnisTest, UsesAnAbsoluteXdgConfigHomeElseTheHomeConfigFolder)
{
    TempFolder dir;
    ScopedEnv home("HOME", (dir / "home").string());
    struct Case {
        std::string xdg;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {(dir / "xdg").string(), dir / "xdg"},
        {"relative/config", dir / "home/.config"},
        {"", dir / "home/.config"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg);
        ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        auto folder = core::AppDataVerzeichnis();
        ASSERT_TRUE(folder) << folder.error();
        EXPECT_EQ(*folder, c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }
}

// Without a usable home folder the user's settings fall back to the program folder, and the
// message says what to set instead.
TEST(AppDataVerzeichnisTest, WithoutAUsableHomeTheMessageNamesWhatToSet)
{
    TempFolder dir;
    ScopedEnv home("HOME", "/dev/null");
    ScopedEnv xdg("XDG_CONFIG_HOME", "");
    auto folder = core::AppDataVerzeichnis();
    ASSERT_FALSE(folder);
    EXPECT_NE(folder.error().find("/dev/null/.config (from HOME)"), std::string::npos)
        << folder.error();

    std::ostringstream log;
    core::Logging().set(std::make_shared<core::StreamLogging>(log, core::TMeldungsart::maWarning));
    auto settings = core::TTaviroIniFile::create({dir / "prog", {}, {}, "--config-home DIR"});
    core::Logging().reset();
    ASSERT_TRUE(settings) << settings.error();
    EXPECT_EQ((*settings)->AppDataPfad, (dir / "prog" / "Taviro").string() + "/");
    for (const char* named : {"HOME", "XDG_CONFIG_HOME", "--config-home DIR", "prog/Taviro/"})
        EXPECT_NE(log.str().find(named), std::string::npos) << named << ": " << log.str();
}

} // namespace

namespace {

// The lock files go to "taviro" in $XDG_RUNTIME_DIR when no other user may write it, else to
// "taviro/locks" in the cache folder, else to folders of the user's own in the temporary folder;
// a folder in the first two places that is a link, another user's or that others may write is
// refused naming it, as no other user may make or hold a lock against the run.
TEST(UserLockFolderTest, TakesAFolderNoOtherUserCanWrite)
{
    TempFolder dir;
    ScopedEnv home("HOME", (dir / "home").string());
    ScopedEnv cache("XDG_CACHE_HOME", (dir / "cache").string());
    std::filesystem::create_directories(dir / "runtime");
    std::filesystem::create_directories(dir / "shared");
    ASSERT_EQ(::chmod((dir / "runtime").c_str(), 0700), 0);
    ASSERT_EQ(::chmod((dir / "shared").c_str(), 01777), 0);
    struct Case {
        std::string runtime;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {(dir / "runtime").string(), dir / "runtime/taviro"},
        {(dir / "shared").string(), dir / "cache/taviro/locks"},
        {"relative", dir / "cache/taviro/locks"},
        {"", dir / "cache/taviro/locks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runtime);
        ScopedEnv runtime("XDG_RUNTIME_DIR", c.runtime);
        auto folders = core::userLockFolders();
        ASSERT_TRUE(folders) << folders.error();
        EXPECT_EQ(*folders, std::vector{c.expected});
        EXPECT_EQ(std::filesystem::status(c.expected).permissions() &
                      (std::filesystem::perms::group_write | std::filesystem::perms::others_write),
                  std::filesystem::perms::none);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "shared/locks"));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "shared"));
}

// Where the cache folder does not serve (its "taviro" is a link here; an account whose home it
// may not write cannot make it), "taviro-<user id>" in $TMPDIR does. Where another user took
// that name first (a link, a folder of theirs, a folder of the user's open to all), a folder of
// the user's alone with a random ending does, and is found again by the next run, whatever else
// bears its names; a neighbour's folder or link with such an ending is never taken. Where no
// folder can be had, the error says why.
TEST(UserLockFolderTest, ANameTakenFirstInTheTemporaryFolderNeverCostsTheFolder)
{
    TempFolder dir;
    ScopedEnv home("HOME", (dir / "home").string());
    ScopedEnv cache("XDG_CACHE_HOME", (dir / "cache").string());
    ScopedEnv runtime("XDG_RUNTIME_DIR", "");
    ScopedEnv tmp("TMPDIR", (dir / "tmp").string());
    std::filesystem::create_directories(dir / "shared");
    std::filesystem::create_directories(dir / "cache");
    std::filesystem::create_directory_symlink(dir / "shared", dir / "cache/taviro");
    const std::filesystem::path own = dir / "tmp" / ("taviro-" + std::to_string(::geteuid()));
    const bool root = ::geteuid() == 0;
    struct Taken {
        const char* what;
        std::function<void()> plant;
        bool ownName; // the folder is "taviro-<user id>" itself
    };
    const Taken taken[] = {
        {"free", [] {}, true},
        {"a link", [&] { std::filesystem::create_directory_symlink(dir / "shared", own); }, false},
        {"open to others",
         [&] {
             std::filesystem::create_directory(own);
             ::chmod(own.c_str(), 0777);
         },
         false},
        {"another user's, with neighbours of such endings",
         [&] {
             for (const std::string ending : {"", ".AAAAAA"}) {
                 std::filesystem::create_directory(own.string() + ending);
                 ::chown((own.string() + ending).c_str(), 65534, 65534);
             }
             std::filesystem::create_directory_symlink(dir / "shared", own.string() + ".BBBBBB");
         },
         false},
    };
    for (const Taken& t : taken) {
        SCOPED_TRACE(t.what);
        if (!root && std::string_view(t.what).starts_with("another user's"))
            continue; // a folder of another user needs root to make
        std::filesystem::remove_all(dir / "tmp");
        std::filesystem::create_directories(dir / "tmp");
        ASSERT_EQ(::chmod((dir / "tmp").c_str(), 01777), 0);
        t.plant();
        auto folders = core::userLockFolders();
        ASSERT_TRUE(folders) << folders.error();
        ASSERT_EQ(folders->size(), 1u);
        const std::filesystem::path folder = folders->front();
        if (t.ownName) {
            EXPECT_EQ(folder, own);
        } else {
            EXPECT_EQ(folder.parent_path(), dir / "tmp");
            EXPECT_TRUE(folder.filename().string().starts_with(own.filename().string() + "."));
            EXPECT_NE(folder.string(), own.string() + ".AAAAAA");
            EXPECT_NE(folder.string(), own.string() + ".BBBBBB");
        }
        struct stat st {};
        ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_uid, ::geteuid());
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        auto again = core::userLockFolders();
        ASSERT_TRUE(again) << again.error();
        EXPECT_EQ(*again, *folders) << "found again";
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir / "shared"));

    // A second folder of the user's, as two runs that started at once may make, serves too.
    const std::filesystem::path second = own.string() + ".000000";
    std::filesystem::create_directory(second);
    ASSERT_EQ(::chmod(second.c_str(), 0700), 0);
    auto both = core::userLockFolders();
    ASSERT_TRUE(both) << both.error();
    ASSERT_EQ(both->size(), 2u);
    EXPECT_EQ(both->front(), second) << "in the order of their names";

    ScopedEnv missing("TMPDIR", (dir / "missing").string());
    auto none = core::userLockFolders();
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error(),
              "no folder of the user's own for the lock files: " + (dir / "cache/taviro").string() +
                  ": refused as the folder of the lock files: not a folder; " +
                  (dir / "missing").string() +
                  ": cannot read the folder: No such file or directory");
}

// Two runs that started at once each made a folder of the lock files: the first holds its lock
// in the one it found; the second, which made another (whose name comes first), finds the
// first's once it holds its own and waits for the first there. It then holds the lock in both.
TEST(UserLockFolderTest, RunsThatMadeFoldersOfTheirOwnAtOnceStillTakeTurns)
{
    TempFolder dir;
    ScopedEnv cache("XDG_CACHE_HOME", (dir / "cache").string());
    ScopedEnv runtime("XDG_RUNTIME_DIR", "");
    ScopedEnv tmp("TMPDIR", (dir / "tmp").string());
    std::filesystem::create_directories(dir / "cache");
    std::filesystem::create_directory_symlink(dir / "tmp", dir / "cache/taviro");
    std::filesystem::create_directories(dir / "tmp");
    std::filesystem::create_directories(dir / "out");
    const std::string name = "taviro-" + std::to_string(::geteuid());
    const std::filesystem::path first = dir / "tmp" / (name + ".BBBBBB");
    const std::filesystem::path second = dir / "tmp" / (name + ".AAAAAA");
    std::filesystem::create_directory(first);
    ASSERT_EQ(::chmod(first.c_str(), 0700), 0);
    // The first run holds its lock until it hears from the second, which tells it once it
    // waits (or, should it never wait, once it holds the lock too).
    int holding[2];
    int release[2];
    ASSERT_EQ(::pipe(holding), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(holding[0]);
        ::close(release[1]);
        // The locks are let go before the child ends.
        const int folders = [&] {
            auto found = core::userLockFolders();
            if (!found)
                return 100;
            auto held = core::acquireUserLock(*found, dir / "out", "sheet.png");
            if (!held)
                return 101;
            char byte = 1;
            (void)!::write(holding[1], &byte, 1);
            (void)!::read(release[0], &byte, 1);
            return static_cast<int>(held->size());
        }();
        ::_exit(folders);
    }
    ::close(holding[1]);
    ::close(release[0]);
    char byte = 0;
    ASSERT_EQ(::read(holding[0], &byte, 1), 1) << "the first run holds its lock";

    std::filesystem::create_directory(second);
    ASSERT_EQ(::chmod(second.c_str(), 0700), 0);
    std::string told;
    auto held = core::acquireUserLock({second}, dir / "out", "sheet.png",
                                      [&told, &release](std::string_view waiting) {
                                          told = waiting;
                                          (void)!::write(release[1], "", 1);
                                      });
    ::close(release[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(holding[0]);
    ASSERT_TRUE(held) << held.error();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "the first run held its lock in the one folder it found";
    const auto firstsLock = platform::FileLock::fileFor(first, dir / "out", "sheet.png");
    ASSERT_TRUE(firstsLock) << firstsLock.error();
    EXPECT_EQ(told, firstsLock->string() + ": waiting for another run that holds this lock");
    EXPECT_EQ(held->size(), 2u) << "held in both folders";
    held->clear();
    for (const auto& folder : {first, second})
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << "no lock file is left in " << folder;
}

} // namespace
