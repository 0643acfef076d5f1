#pragma once

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>

#include "testsupport/TempFolder.h"
#include "testsupport/TestPaths.h"

namespace taviroprint::test {

// The folder the program's runs keep their lock files in ($XDG_RUNTIME_DIR), the test
// process's own: the runs touch nothing outside the test's folders.
inline const std::filesystem::path& runtimeFolder()
{
    static const testsupport::TempFolder folder("taviro-print-runtime");
    return folder.path();
}

// Runs the real program with `arguments` (already quoted for the shell) and answers its exit
// code and what it wrote to standard output and standard error. `environment` holds assignments
// for the program's environment ("FONTCONFIG_FILE='...' "), quoted for the shell, or nothing.
// Given `standardOutput`, the program writes its standard output there, and the answer holds
// what it wrote to standard error. `program` is the build's, or a copy of it.
inline std::pair<int, std::string>
runProgram(const std::string& arguments, const std::string& environment = {},
           const std::filesystem::path& standardOutput = {},
           const std::filesystem::path& program = testsupport::printProgram())
{
    // A file per run: a test may run the program twice at the same time.
    static std::atomic<int> runs = 0;
    const std::string outFile =
        std::filesystem::temp_directory_path() /
        ("taviro-print-out-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
    const std::string command =
        "XDG_RUNTIME_DIR='" + runtimeFolder().string() + "' " + environment + program.string() +
        " " + arguments +
        (standardOutput.empty() ? " >" + outFile + " 2>&1"
                                : " 2>" + outFile + " >'" + standardOutput.string() + "'");
    const int status = std::system(command.c_str());
    std::ifstream in(outFile);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(outFile);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

// A path in single quotes for the shell.
inline std::string quoted(const std::filesystem::path& path)
{
    std::string text = "'";
    for (char c : path.string())
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

} // namespace taviroprint::test
