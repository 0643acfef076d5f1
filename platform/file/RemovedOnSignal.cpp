#include "platform/file/RemovedOnSignal.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// How long an ending waits for files being made; a file that takes longer is left.
constexpr auto kMakingWait = std::chrono::seconds(2);

// The files to remove. Never destroyed: a signal may come while the program's statics end.
struct Registry {
    std::mutex mutex;
    std::condition_variable madeOne;
    std::multiset<std::string> files;
    int making = 0;
    bool ending = false;
};

Registry& registry()
{
    static Registry* const instance = new Registry;
    return *instance;
}

// The write end of the pipe the handler wakes the removing thread through.
int wakeDescriptor = -1;

// The signals that end a run: asked to (SIGTERM, SIGINT, SIGQUIT), its terminal closed
// (SIGHUP), or its output read by nobody any more (SIGPIPE, a run piped into "head -1").
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE};

void onTerminationSignal(int signal)
{
    const int saved = errno;
    const char number = static_cast<char>(signal);
    (void)!::write(wakeDescriptor, &number, 1);
    errno = saved;
    // SIGPIPE comes to the thread whose write failed, which would go on with the run (and
    // report the failed write) while the files are removed: it waits here for the end instead.
    if (signal == SIGPIPE) {
        for (;;)
            ::pause();
    }
}

// A thread that waits for nothing any more: the program ends meanwhile.
[[noreturn]] void waitForTheEnd()
{
    for (;;)
        ::pause();
}

// Removes the files, then ends the program by the signal, its default action restored.
[[noreturn]] void removeAndEnd(int signal)
{
    Registry& r = registry();
    std::unique_lock lock(r.mutex);
    r.ending = true;
    r.madeOne.wait_for(lock, kMakingWait, [&r] { return r.making == 0; });
    for (const std::string& file : r.files)
        ::unlink(file.c_str());
    std::signal(signal, SIG_DFL);
    ::raise(signal);
    ::_exit(128 + signal);
}

void removingThread(int readDescriptor)
{
    for (;;) {
        char number = 0;
        const ssize_t got = ::read(readDescriptor, &number, 1);
        if (got == 1)
            removeAndEnd(number);
        if (got < 0 && errno == EINTR)
            continue;
        return;
    }
}

} // namespace

RemovedOnSignal::RemovedOnSignal(std::filesystem::path file) : m_file(std::move(file))
{
    Registry& r = registry();
    std::unique_lock lock(r.mutex);
    if (r.ending) {
        lock.unlock();
        waitForTheEnd();
    }
    r.files.insert(m_file.string());
    ++r.making;
    m_making = true;
    m_registered = true;
}

RemovedOnSignal::RemovedOnSignal(RemovedOnSignal&& other) noexcept
    : m_file(std::move(other.m_file)),
      m_making(std::exchange(other.m_making, false)),
      m_registered(std::exchange(other.m_registered, false))
{
}

RemovedOnSignal::~RemovedOnSignal()
{
    if (!m_registered)
        return;
    Registry& r = registry();
    {
        // Forgotten before its making ends: a name whose making failed (taken by another file)
        // is never removed.
        const std::lock_guard lock(r.mutex);
        if (const auto it = r.files.find(m_file.string()); it != r.files.end())
            r.files.erase(it);
        if (m_making)
            --r.making;
    }
    if (m_making)
        r.madeOne.notify_all();
}

void RemovedOnSignal::made()
{
    if (!m_making)
        return;
    m_making = false;
    Registry& r = registry();
    {
        const std::lock_guard lock(r.mutex);
        --r.making;
    }
    r.madeOne.notify_all();
}

void removeFilesOnTermination()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return;
    ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
    // Without a thread to remove them, half-written files are left on a signal as they would be
    // without this call; the run itself goes on rather than ending on the refused thread.
    try {
        std::thread(removingThread, ends[0]).detach();
    } catch (const std::system_error&) {
        ::close(ends[0]);
        ::close(ends[1]);
        return;
    }
    wakeDescriptor = ends[1];
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // A signal the program was started to ignore stays ignored: "nohup" ignores SIGHUP, a
    // shell SIGINT and SIGQUIT for a job in the background.
    for (const int signal : kEndingSignals) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
}

} // namespace platform
