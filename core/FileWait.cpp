/*
 * Polls a file until a non-blocking exclusive flock on it succeeds, for up to kAttempts tries with
 * kPause between them. The optional message hook runs before every try, and the sleep hook, when
 * set, replaces the real pause.
 */
#include "core/FileWait.h"

#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace core {

namespace {

// 31 tries with 30 pauses of two seconds give about a minute at most before false.
constexpr int kAttempts = 31;
constexpr std::chrono::milliseconds kPause{2000};

bool openExclusively(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Closing releases the lock, so success shows only that no other holder had one at that
    // moment.
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return locked;
}

} // namespace

bool DateiExklusivAbwarten(const std::filesystem::path& path, const FileWaitHooks& hooks)
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (hooks.processMessages)
            hooks.processMessages();
        // The first try comes without a pause.
        if (attempt > 0) {
            if (hooks.sleep)
                hooks.sleep(kPause);
            else
                std::this_thread::sleep_for(kPause);
        }
        if (openExclusively(path))
            return true;
    }
    return false;
}

} // namespace core
