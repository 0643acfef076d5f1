#pragma once

#include "core/Result.h"

#include <filesystem>
#include <string>

namespace taviroprint {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// What the command line asks of one run.
struct PrintOptions {
    std::filesystem::path dataRoot;      // empty: the folder the settings name
    std::filesystem::path resourceDir;   // empty: the built-in resource folder
    std::filesystem::path configHome;    // empty: $XDG_CONFIG_HOME or ~/.config
    std::filesystem::path outDir = "out";
    std::string document;                // a document to write; empty: none
    std::string format = "pdf";          // pdf, png, text or tsv
    std::string locale = "de-DE";        // print locale of the document
    bool list = false;
    bool verbose = false;
    bool showHelp = false;
};

core::Result<PrintOptions> parseOptions(int argc, const char* const* argv);
std::string usageText();

} // namespace taviroprint
