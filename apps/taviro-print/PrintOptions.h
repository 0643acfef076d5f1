#pragma once

#include "core/Result.h"

#include <filesystem>
#include <string>
#include <vector>

namespace taviroprint {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// What the command line asks of one run.
struct PrintOptions {
    std::filesystem::path dataRoot;
    std::filesystem::path outDir = "out";
    std::vector<std::string> commands;  // text commands, run in order
    bool showHelp = false;
};

core::Result<PrintOptions> parseOptions(int argc, const char* const* argv);
std::string usageText();

// Runs the commands; answers the process exit code.
int run(const PrintOptions& options);

} // namespace taviroprint
