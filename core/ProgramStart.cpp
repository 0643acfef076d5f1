#include "core/ProgramStart.h"

#include <cstring>
#include <system_error>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace core {

namespace {

// Releases the spawn attributes on every way out.
class FileActions {
public:
    FileActions() { ::posix_spawn_file_actions_init(&m_actions); }
    ~FileActions() { ::posix_spawn_file_actions_destroy(&m_actions); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* get() { return &m_actions; }

private:
    posix_spawn_file_actions_t m_actions;
};

} // namespace

Status ProgrammStarten(const std::filesystem::path& program,
                       const std::vector<std::string>& arguments,
                       const std::filesystem::path& workingFolder)
{
    std::string programText = program.string();
    std::vector<std::string> argvTexts;
    argvTexts.push_back(programText);
    argvTexts.insert(argvTexts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : argvTexts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    FileActions actions;
    if (!workingFolder.empty()) {
        const int failed =
            ::posix_spawn_file_actions_addchdir_np(actions.get(), workingFolder.c_str());
        if (failed != 0)
            return Error{"cannot start " + programText + ": " + std::strerror(failed)};
    }
    pid_t pid = 0;
    const int failed =
        ::posix_spawn(&pid, programText.c_str(), actions.get(), nullptr, argv.data(), environ);
    if (failed != 0)
        return Error{"cannot start " + programText + " in " + workingFolder.string() + ": " +
                     std::strerror(failed)};
    // The caller does not wait; a waiter collects the exit status so no zombie stays behind.
    // Where no thread can be had, the started program runs all the same and its exit status
    // stays uncollected until this program ends.
    try {
        std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    } catch (const std::system_error&) {
    }
    return Status::success();
}

} // namespace core
