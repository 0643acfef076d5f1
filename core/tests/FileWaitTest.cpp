#include "core/FileWait.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using coretest::TempFolder;

// Another holder of the file: keeps an exclusive lock until released.
class LockHolder {
public:
    explicit LockHolder(const std::filesystem::path& file) : m_fd(::open(file.c_str(), O_RDONLY))
    {
        EXPECT_EQ(::flock(m_fd, LOCK_EX), 0);
    }
    ~LockHolder() { release(); }
    void release()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

TEST(DateiExklusivAbwartenTest, WaitsUntilTheFileIsFree)
{
    TempFolder dir;
    const auto file = dir.write("report.html", "<html/>");
    struct Case {
        int freeAfterPauses; // -1: never
        bool expected;
        int pauses;
    };
    const Case cases[] = {{0, true, 0}, {1, true, 1}, {30, true, 30}, {-1, false, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freeAfterPauses);
        LockHolder holder(file);
        if (c.freeAfterPauses == 0)
            holder.release();
        int pauses = 0;
        int messageRounds = 0;
        core::FileWaitHooks hooks;
        hooks.processMessages = [&] { ++messageRounds; };
        hooks.sleep = [&](std::chrono::milliseconds pause) {
            EXPECT_EQ(pause, std::chrono::milliseconds(2000));
            if (++pauses == c.freeAfterPauses)
                holder.release();
        };
        EXPECT_EQ(core::DateiExklusivAbwarten(file, hooks), c.expected);
        EXPECT_EQ(pauses, c.pauses);
        EXPECT_EQ(messageRounds, c.pauses + 1);
    }
}

TEST(DateiExklusivAbwartenTest, MissingFileNeverBecomesFree)
{
    TempFolder dir;
    int pauses = 0;
    EXPECT_FALSE(core::DateiExklusivAbwarten(dir / "missing", {{}, [&](auto) { ++pauses; }}));
    EXPECT_EQ(pauses, 30);
}

} // namespace
