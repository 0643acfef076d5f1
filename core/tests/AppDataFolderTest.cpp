#include "core/AppDataFolder.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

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

} // namespace
