#include "platform/picture/internal/DrawingBound.h"

#include "platform/picture/DrawingHelperPath.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

extern char** environ;

namespace {

using platform::internal::DrawingBound;
using platform::internal::drawInHelper;

const std::string kBlankDrawing =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)";

// A stand-in for the helper: a shell script that answers or ends as given.
std::filesystem::path fakeHelper(const testsupport::TempFolder& folder, std::string_view name,
                                 std::string_view commands)
{
    const auto path = folder.write(name, "#!/bin/sh\n" + std::string(commands) + "\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

// The program replays only a drawing of its own helper, whole: cairo's script interpreter does
// not survive every script, and a 9-byte answer ended the program on SIGSEGV. Whatever else a
// helper answers, the drawing is refused by name, saying what is wrong with the answer.
TEST(DrawingHelper, AnAnswerThatIsNoDrawingOfItsOwnIsRefusedByName)
{
    const testsupport::TempFolder folder;
    struct Case {
        std::string_view answer;
        std::string_view why;
    };
    constexpr Case kCases[] = {
        {R"(1 1\nexec\n)", "it does not begin with the drawing helper's mark"},
        {"", "it does not begin with the drawing helper's mark"},
        {R"(%%taviro-drawing 1 10 10 0\n)", "it is of another version of the drawing helper"},
        {R"(%%taviro-drawing 2 10 ten 0\n)", "its first line is damaged"},
        {R"(%%taviro-drawing 2 10 10\n)", "its first line is damaged"},
        {R"(%%taviro-drawing 2 0 10 0\n)", "it gives no size of at least a pixel"},
        {R"(%%taviro-drawing 2 10 10 99\n%%!CairoScript\n)", "it is not as long as it says"},
        {R"(%%taviro-drawing 2 10 10 5\nexec\n)", "it holds no cairo script"},
    };
    int number = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.answer);
        const auto helper = fakeHelper(folder, "answer-" + std::to_string(++number),
                                       "printf '" + std::string(c.answer) + "'");
        auto drawing = drawInHelper(helper, kBlankDrawing, "fake.svg", {});
        ASSERT_FALSE(drawing.ok());
        EXPECT_EQ(drawing.error(),
                  "fake.svg: not drawn: the answer of " + helper.string() +
                      " is no drawing of this program's drawing helper: " + std::string(c.why));
    }
    // A refusal is passed on only as the helper's: a line naming the drawing.
    const auto other = fakeHelper(folder, "other", "echo 'something else'; exit 1");
    auto refused = drawInHelper(other, kBlankDrawing, "fake.svg", {});
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(),
              "fake.svg: not drawn: the drawing helper " + other.string() + " ended with code 1");
}

// Killed from outside, the helper is not reported as the drawing's cost; one that waits rather
// than works meets the backstop on the clock, not the bound of processor time.
TEST(DrawingHelper, ItsEndIsNamedForWhatEndedIt)
{
    const testsupport::TempFolder folder;
    const DrawingBound bound{std::chrono::milliseconds(300), 768, std::chrono::milliseconds(1500)};
    const std::pair<std::string_view, std::string> kCases[] = {
        {"kill -9 $$", "fake.svg: not drawn: the drawing helper ended on signal 9 (Killed)"},
        {"kill -TERM $$",
         "fake.svg: not drawn: the drawing helper ended on signal 15 (Terminated)"},
        {"exec sleep 600",
         "fake.svg: not drawn: the drawing helper did not end within 1.5 seconds on the clock"},
    };
    int number = 0;
    for (const auto& [commands, error] : kCases) {
        SCOPED_TRACE(commands);
        const auto helper = fakeHelper(folder, "end-" + std::to_string(++number), commands);
        auto drawing = drawInHelper(helper, kBlankDrawing, "fake.svg", bound);
        ASSERT_FALSE(drawing.ok());
        EXPECT_EQ(drawing.error(), error);
    }
}

// A file of a process in /proc; empty when the process is gone.
// A file of /proc/<pid>/, empty where it cannot be read. Read with plain reads: a descriptor's
// fdinfo vanishes while the shell moves a redirection onto it, and a stream reports that as an
// exception.
std::string processFile(pid_t pid, std::string_view file)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/" + std::string(file);
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return {};
    std::string text;
    char buffer[512];
    ssize_t got = 0;
    while ((got = ::read(descriptor, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(descriptor);
    return got < 0 ? std::string() : text;
}

// Whether the process has read from its standard input: its read position has left 0.
bool hasReadItsInput(pid_t pid)
{
    const std::string info = processFile(pid, "fdinfo/0");
    return info.find("pos:\t") != std::string::npos && info.find("pos:\t0\n") == std::string::npos;
}

// Killed with its program, the helper ends too: one drawing a costly drawing ran on as an
// orphan with no limit of its own. A shell stands in for the program here; the test takes in
// the orphaned helper as its own child to see how it ended.
TEST(DrawingHelper, EndsWhenItsProgramEnds)
{
    const testsupport::TempFolder folder;
    // Noise of 100000 octaves: minutes of drawing.
    const auto svg = folder.write(
        "noise.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><filter )"
                     R"(id="t"><feTurbulence baseFrequency="0.05" numOctaves="100000"/></filter>)"
                     R"svg(<rect width="10" height="10" filter="url(#t)"/></svg>)svg");
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    int pipe[2];
    ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    // The program: starts the helper on a drawing that takes minutes, says its process id and
    // waits for it.
    std::string script = "\"$0\" 768 600000 600000 $$ noise.svg <\"$1\" >/dev/null & "
                         "echo $!; wait";
    std::string helper = kBuiltDrawingHelper;
    std::string svgPath = svg.string();
    char sh[] = "/bin/sh";
    char dashC[] = "-c";
    char* argv[] = {sh, dashC, script.data(), helper.data(), svgPath.data(), nullptr};
    pid_t program = 0;
    ASSERT_EQ(posix_spawn(&program, "/bin/sh", &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    std::string line;
    char c = 0;
    while (::read(pipe[0], &c, 1) == 1 && c != '\n')
        line += c;
    ::close(pipe[0]);
    const pid_t drawing = static_cast<pid_t>(std::stol(line));

    // Killed once it draws: it has read the drawing.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!hasReadItsInput(drawing) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(::kill(program, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(program, &status, 0), program);

    pid_t ended = 0;
    while ((ended = ::waitpid(drawing, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (ended == 0) {
        ::kill(drawing, SIGKILL);
        ::waitpid(drawing, &status, 0);
    }
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    ASSERT_EQ(ended, drawing) << "the helper ran on without its program";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
}

} // namespace
