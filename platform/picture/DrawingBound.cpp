#include "platform/picture/internal/DrawingBound.h"

#include "platform/file/ProgramLayout.h"
#include "platform/picture/DrawingHelperPath.h"
#include "platform/text/Digest.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>

extern char** environ;

namespace platform::internal {

namespace {

using Digest = std::array<unsigned char, 32>;

// The longest refusal of the helper the program passes on: a line of text, not a drawing.
constexpr std::size_t kMaxRefusalBytes = 4096;

// The drawing's bytes and name (its refusal names it) and the bound.
struct CacheKey {
    Digest digest{};
    std::string name;
    std::int64_t milliseconds = 0;
    std::uint64_t megabytes = 0;
    std::int64_t clock = 0;
    auto operator<=>(const CacheKey&) const = default;
};

// A file descriptor closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }

private:
    int m_fd;
};

std::string systemError(std::string_view what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

// The helper beside the program, else where the install puts it relative to the program, else,
// for a program of the build tree, the one the build made. A program copied elsewhere never
// takes a build tree's helper, which may be of another version or gone tomorrow.
Result<std::filesystem::path> helperPath()
{
    namespace fs = std::filesystem;
    const auto program = runningProgram();
    if (!program)
        return Error{"the drawing helper is not found: " + program.error()};
    const fs::path beside = program->parent_path() / kDrawingHelperName;
    const fs::path installed =
        (program->parent_path() / kInstalledDrawingHelperDir / kDrawingHelperName)
            .lexically_normal();
    for (const fs::path& candidate : {beside, installed}) {
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    if (inBuildTree(*program))
        return fs::path(kBuiltDrawingHelper);
    return Error{"the drawing helper " + installed.string() +
                 " is missing: install it there with the program (cmake --install does) or "
                 "beside the program as " +
                 beside.string()};
}

// A file in memory, for the helper's input: the helper reads it at its own pace, and no file is
// left behind.
Result<int> memoryFile(std::string_view contents)
{
    const int fd = ::memfd_create("taviro-drawing", MFD_CLOEXEC);
    if (fd < 0)
        return Error{systemError("memfd_create")};
    for (std::size_t written = 0; written < contents.size();) {
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const std::string why = systemError("write");
            ::close(fd);
            return Error{why};
        }
        written += static_cast<std::size_t>(n);
    }
    ::lseek(fd, 0, SEEK_SET);
    return fd;
}

struct Ending {
    int status = 0;
    // Killed at the backstop on the clock.
    bool overClock = false;
    // The processor time it took, all its threads together.
    std::chrono::microseconds time{0};
    // What it wrote to its standard output, up to a little over the largest answer.
    std::string answer;
};

std::chrono::microseconds timeOf(const rusage& usage)
{
    const auto microseconds = [](const timeval& t) {
        return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
    };
    return microseconds(usage.ru_utime) + microseconds(usage.ru_stime);
}

// Reads what is there to read of the helper's answer; false at its end.
bool readAnswer(int fd, std::string& answer)
{
    char buffer[65536];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0)
        return errno == EINTR || errno == EAGAIN;
    if (n == 0)
        return false;
    if (answer.size() <= kMaxDrawingScriptBytes + 128)
        answer.append(buffer, static_cast<std::size_t>(n));
    return true;
}

// Starts the helper, which bounds its own processor time and ends with the program, reads its
// answer and waits for it up to the backstop on the clock, killing it there. The answer comes
// through a pipe, which no limit of file sizes the program runs under can cut short. posix_spawn,
// not fork: the program runs several threads, and a forked child of one may block on a lock
// another held.
Result<Ending> runHelper(const std::filesystem::path& helper, int input, std::string_view name,
                         const DrawingBound& bound)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return Error{std::string(name) + ": " + systemError("pipe")};
    const Descriptor output(ends[0]);
    // Read as it comes, never waited on: the helper writes to its end as to any pipe.
    ::fcntl(output.get(), F_SETFL, O_NONBLOCK);
    pid_t pid = 0;
    {
        const Descriptor helperOutput(ends[1]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, helperOutput.get(), STDOUT_FILENO);
        // What the renderer says about a hostile drawing is no message for the user.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
        std::array<std::string, kDrawingHelperArguments> arguments;
        arguments[0] = helper.string();
        arguments[kMegabytesArgument] = std::to_string(bound.megabytes);
        arguments[kTimeArgument] = std::to_string(bound.time.count());
        arguments[kClockArgument] = std::to_string(bound.clock.count());
        arguments[kParentArgument] = std::to_string(::getpid());
        arguments[kNameArgument] = std::string(name);
        std::array<char*, kDrawingHelperArguments + 1> argv{};
        for (std::size_t i = 0; i < arguments.size(); ++i)
            argv[i] = arguments[i].data();
        const int spawned =
            posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            return Error{std::string(name) + ": cannot start the drawing helper " +
                         helper.string() + ": " + std::strerror(spawned)};
        }
    }

    Ending ending;
    rusage usage{};
    const Descriptor process(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
    const auto deadline = std::chrono::steady_clock::now() + bound.clock;
    bool reading = true;
    bool ended = false;
    while (reading || !ended) {
        if (!ended) {
            const pid_t done = ::wait4(pid, &ending.status, WNOHANG, &usage);
            if (done == pid) {
                ended = true;
                ending.time = timeOf(usage);
            } else if (done < 0 && errno != EINTR) {
                return Error{std::string(name) + ": " + systemError("waitpid")};
            }
        }
        if (reading && !readAnswer(output.get(), ending.answer))
            reading = false;
        if (!reading && ended)
            break;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ending.overClock = true;
            if (!ended) {
                ::kill(pid, SIGKILL);
                while (::wait4(pid, &ending.status, 0, &usage) < 0 && errno == EINTR) {
                }
                ending.time = timeOf(usage);
            }
            break;
        }
        // Woken when the helper writes or ends; without a process descriptor (an old kernel),
        // every few milliseconds.
        std::array<pollfd, 2> events{{{output.get(), POLLIN, 0}, {process.get(), POLLIN, 0}}};
        const bool byProcess = process.get() >= 0 && !ended;
        const int watched = (reading ? 1 : 0) + (byProcess ? 1 : 0);
        if (!reading)
            events[0] = events[1];
        const auto wait = byProcess || ended ? left.count() : std::min<long>(left.count(), 5);
        ::poll(events.data(), static_cast<nfds_t>(watched), static_cast<int>(wait));
    }
    return ending;
}

std::string secondsOf(std::chrono::milliseconds time)
{
    const auto tenths = time.count() / 100;
    std::string seconds = std::to_string(tenths / 10);
    if (tenths % 10 != 0)
        seconds += "." + std::to_string(tenths % 10);
    return seconds + " seconds";
}

// Whether the helper ended at its bound of processor time: the signal of its timer, or the
// kill of the system's limit behind it. Killed from outside, it had not taken its time.
bool overTime(const Ending& ending, const DrawingBound& bound)
{
    if (!WIFSIGNALED(ending.status))
        return false;
    const int signal = WTERMSIG(ending.status);
    return signal == SIGXCPU ||
           (signal == SIGKILL && !ending.overClock && ending.time >= bound.time);
}

} // namespace

Result<DrawingScript> drawInHelper(const std::filesystem::path& helper, std::string_view svg,
                                   std::string_view name, const DrawingBound& bound)
{
    auto input = memoryFile(svg);
    if (!input)
        return Error{std::string(name) + ": " + input.error()};
    const Descriptor inputFile(*input);

    auto ending = runHelper(helper, inputFile.get(), name, bound);
    if (!ending)
        return Error{ending.error()};
    const std::string notDrawn = std::string(name) + ": not drawn within " +
                                 std::to_string(bound.megabytes) + " MB of memory and " +
                                 secondsOf(bound.time) + " of processor time";
    if (overTime(*ending, bound))
        return Error{notDrawn + ": it takes longer"};
    const bool helperClock = WIFSIGNALED(ending->status) && WTERMSIG(ending->status) == SIGALRM;
    if (ending->overClock || helperClock)
        return Error{std::string(name) + ": not drawn: the drawing helper did not end within " +
                     secondsOf(bound.clock) + " on the clock"};
    if (WIFSIGNALED(ending->status)) {
        const int signal = WTERMSIG(ending->status);
        const char* what = ::sigdescr_np(signal);
        return Error{std::string(name) + ": not drawn: the drawing helper ended on signal " +
                     std::to_string(signal) +
                     (what != nullptr ? " (" + std::string(what) + ")" : "")};
    }
    std::string& answer = ending->answer;
    const int code = WIFEXITED(ending->status) ? WEXITSTATUS(ending->status) : -1;
    // The helper's refusal is a line naming the drawing.
    if (code == kDrawingRefused && answer.starts_with(std::string(name) + ": ") &&
        answer.size() <= kMaxRefusalBytes)
        return Error{std::move(answer)};
    if (code == kDrawingOverMemory)
        return Error{notDrawn + ": it takes more memory"};
    if (code != 0)
        return Error{std::string(name) + ": not drawn: the drawing helper " + helper.string() +
                     " ended with code " + std::to_string(code)};
    auto drawing = decodeDrawingScript(answer);
    if (!drawing)
        return Error{std::string(name) + ": not drawn: the answer of " + helper.string() +
                     " is no drawing of this program's drawing helper: " + drawing.error()};
    return drawing;
}

Result<DrawingScript> drawBounded(std::string_view svg, std::string_view name,
                                  const DrawingBound& bound)
{
    using Answer = std::shared_future<Result<DrawingScript>>;
    static std::mutex mutex;
    static std::map<CacheKey, Answer> answers;
    const CacheKey key{platform::sha256(svg), std::string(name), bound.time.count(), bound.megabytes,
                       bound.clock.count()};
    std::promise<Result<DrawingScript>> promise;
    Answer earlier;
    {
        const std::lock_guard lock(mutex);
        const auto [known, added] = answers.try_emplace(key);
        if (added)
            known->second = promise.get_future().share();
        else
            earlier = known->second;
    }
    if (earlier.valid())
        return earlier.get();
    // Drawn outside the lock: other drawings are drawn meanwhile.
    auto helper = helperPath();
    Result<DrawingScript> answer =
        helper ? drawInHelper(*helper, svg, name, bound)
               : Result<DrawingScript>(Error{std::string(name) + ": not drawn: " + helper.error()});
    promise.set_value(answer);
    return answer;
}

} // namespace platform::internal
