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

#include <sys/stat.h>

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
// "taviro/locks" in the cache folder, else to "taviro-<user id>" in the temporary folder; a folder
// there that is a link, another user's or that others may write is refused naming it, as no other
// user may make or hold a lock against the run.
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
        auto folder = core::userLockFolder();
        ASSERT_TRUE(folder) << folder.error();
        EXPECT_EQ(*folder, c.expected);
        EXPECT_EQ(std::filesystem::status(c.expected).permissions() &
                      (std::filesystem::perms::group_write | std::filesystem::perms::others_write),
                  std::filesystem::perms::none);
    }

    // Where the cache folder does not serve (its "taviro" is a link here; an account whose home
    // it may not write cannot make it), "taviro-<user id>" in $TMPDIR does, unless that is a
    // link, another user's or open to others: then no folder serves and the error says why.
    ScopedEnv runtime("XDG_RUNTIME_DIR", "");
    ScopedEnv tmp("TMPDIR", (dir / "tmp").string());
    std::filesystem::create_directories(dir / "tmp");
    ASSERT_EQ(::chmod((dir / "tmp").c_str(), 01777), 0);
    std::filesystem::remove_all(dir / "cache/taviro");
    std::filesystem::create_directory_symlink(dir / "shared", dir / "cache/taviro");
    const std::filesystem::path own = dir / "tmp" / ("taviro-" + std::to_string(::geteuid()));
    struct Taken {
        const char* what;
        std::function<void()> plant;
        std::string why; // empty where the folder serves
    };
    const Taken taken[] = {
        {"free", [] {}, ""},
        {"a link", [&] { std::filesystem::create_directory_symlink(dir / "shared", own); },
         "not a folder"},
        {"open to others",
         [&] {
             std::filesystem::create_directory(own);
             ::chmod(own.c_str(), 0777);
         },
         "other users may write it"},
        {"another user's",
         [&] {
             std::filesystem::create_directory(own);
             ::chown(own.c_str(), 65534, 65534);
         },
         "a folder of user id 65534"},
    };
    for (const Taken& t : taken) {
        SCOPED_TRACE(t.what);
        if (std::string(t.what) == "another user's" && ::geteuid() != 0)
            continue; // a folder of another user needs root to make
        std::filesystem::remove_all(own);
        t.plant();
        auto folder = core::userLockFolder();
        if (t.why.empty()) {
            ASSERT_TRUE(folder) << folder.error();
            EXPECT_EQ(*folder, own);
            EXPECT_EQ(std::filesystem::status(own).permissions(),
                      std::filesystem::perms::owner_all);
            continue;
        }
        ASSERT_FALSE(folder);
        EXPECT_EQ(
            folder.error(),
            "no folder of the user's own for the lock files: " + (dir / "cache/taviro").string() +
                ": refused as the folder of the lock files: not a folder; " + own.string() +
                ": refused as the folder of the lock files: " + t.why);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "shared/locks"));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "shared"));
}

} // namespace
