#include "platform/picture/internal/DrawingBound.h"

#include "platform/picture/DrawingHelperPath.h"

#include <openssl/evp.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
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

// The drawing's bytes and name (its refusal names it) and the bound.
struct CacheKey {
    Digest digest{};
    std::string name;
    std::int64_t milliseconds = 0;
    std::uint64_t megabytes = 0;
    auto operator<=>(const CacheKey&) const = default;
};

Digest digestOf(std::string_view bytes)
{
    Digest digest{};
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr);
    return digest;
}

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

// The helper beside the running program, as installed, else the one of the build tree.
std::filesystem::path helperPath()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        std::filesystem::path beside = program.parent_path() / kDrawingHelperName;
        if (::access(beside.c_str(), X_OK) == 0)
            return beside;
    }
    return kBuiltDrawingHelper;
}

// A file in memory, for the helper's input and its answer: neither side can block the other,
// and no file is left behind.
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

Result<std::string> readAll(int fd, std::size_t limit)
{
    ::lseek(fd, 0, SEEK_SET);
    std::string bytes;
    char buffer[65536];
    while (bytes.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Error{systemError("read")};
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

struct Ending {
    int status = 0;
    bool overTime = false;
};

// Waits for the helper until the deadline and kills it there. posix_spawn, not fork: the
// program runs several threads, and a forked child of one may block on a lock another held.
Result<Ending> runHelper(const std::filesystem::path& helper, int input, int output,
                         std::string_view name, const DrawingBound& bound)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    // What the renderer says about a hostile drawing is no message for the user.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const std::string megabytes = std::to_string(bound.megabytes);
    const std::string nameArgument(name);
    char* argv[] = {const_cast<char*>(helper.c_str()), const_cast<char*>(megabytes.c_str()),
                    const_cast<char*>(nameArgument.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return Error{std::string(name) + ": cannot start the drawing helper " + helper.string() +
                     ": " + std::strerror(spawned)};
    }

    Ending ending;
    const Descriptor process(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
    const auto deadline = std::chrono::steady_clock::now() + bound.time;
    while (true) {
        const pid_t done = ::waitpid(pid, &ending.status, WNOHANG);
        if (done == pid)
            return ending;
        if (done < 0 && errno != EINTR)
            break;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ending.overTime = true;
            ::kill(pid, SIGKILL);
            break;
        }
        // Woken when the helper ends; without a process descriptor (an old kernel), every
        // few milliseconds.
        pollfd ended{process.get(), POLLIN, 0};
        const auto wait = process.get() >= 0 ? left.count() : std::min<long>(left.count(), 5);
        ::poll(&ended, process.get() >= 0 ? 1 : 0, static_cast<int>(wait));
    }
    while (::waitpid(pid, &ending.status, 0) < 0) {
        if (errno != EINTR)
            return Error{std::string(name) + ": " + systemError("waitpid")};
    }
    return ending;
}

std::string megabytesAndSeconds(const DrawingBound& bound)
{
    const auto tenths = bound.time.count() / 100;
    std::string seconds = std::to_string(tenths / 10);
    if (tenths % 10 != 0)
        seconds += "." + std::to_string(tenths % 10);
    return std::to_string(bound.megabytes) + " MB of memory and " + seconds + " seconds";
}

Result<DrawingScript> drawInHelper(std::string_view svg, std::string_view name,
                                   const DrawingBound& bound)
{
    auto input = memoryFile(svg);
    if (!input)
        return Error{std::string(name) + ": " + input.error()};
    const Descriptor inputFile(*input);
    auto output = memoryFile({});
    if (!output)
        return Error{std::string(name) + ": " + output.error()};
    const Descriptor outputFile(*output);

    auto ending = runHelper(helperPath(), inputFile.get(), outputFile.get(), name, bound);
    if (!ending)
        return Error{ending.error()};
    const std::string notDrawn =
        std::string(name) + ": not drawn within " + megabytesAndSeconds(bound);
    if (ending->overTime)
        return Error{notDrawn + ": it takes longer"};
    if (WIFSIGNALED(ending->status))
        return Error{notDrawn + ": the drawing helper ended on signal " +
                     std::to_string(WTERMSIG(ending->status))};
    auto answer = readAll(outputFile.get(), kMaxDrawingScriptBytes + 64);
    if (!answer)
        return Error{std::string(name) + ": " + answer.error()};
    const int code = WIFEXITED(ending->status) ? WEXITSTATUS(ending->status) : -1;
    if (code == kDrawingRefused && !answer->empty())
        return Error{std::move(*answer)};
    if (code == kDrawingOverMemory)
        return Error{notDrawn + ": it takes more memory"};
    if (code != 0)
        return Error{notDrawn + ": the drawing helper ended with code " + std::to_string(code)};
    return decodeDrawingScript(*answer, name);
}

} // namespace

Result<DrawingScript> drawBounded(std::string_view svg, std::string_view name,
                                  const DrawingBound& bound)
{
    using Answer = std::shared_future<Result<DrawingScript>>;
    static std::mutex mutex;
    static std::map<CacheKey, Answer> answers;
    const CacheKey key{digestOf(svg), std::string(name), bound.time.count(), bound.megabytes};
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
    Result<DrawingScript> answer = drawInHelper(svg, name, bound);
    promise.set_value(answer);
    return answer;
}

} // namespace platform::internal
