#pragma once

#include "core/Result.h"
#include "core/StringArray.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace taviroprint {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// The most print languages one document can hold.
inline constexpr std::size_t kMaxPrintLocales = 3;

// What the command line asks of one run.
struct PrintOptions {
    std::filesystem::path dataRoot;      // empty: the folder the settings name
    std::filesystem::path resourceDir;   // empty: the built-in resource folder
    std::filesystem::path configHome;    // empty: $XDG_CONFIG_HOME or ~/.config
    std::filesystem::path outDir = "out";
    std::filesystem::path pointsFile;    // quantities of the points calculation
    std::string document;                // a document to write; empty: none
    std::string delivery;                // delivery name; empty: the current one
    std::string product;                 // product id; empty: every product of the delivery
    std::string format = "pdf";          // pdf, png, text or tsv
    std::string locale = "de-DE";        // print locales of the document, comma-separated
    std::string sheetFormat;             // label-sheet format 0 to 15; empty: the document's
    std::string cells;                   // cells of a sheet to print, "1,3"; empty: all
    std::string packageSize;             // package size of the labels, "25 kg"; empty: kept
    std::string scope;                   // place of the operating instructions; empty: generic
    std::string erpOrder;                // sales order whose lines are printed; empty: none
    std::string jobs;                    // documents written side by side; empty: one per core
    bool portalDownload = false;         // read the portal's download list into the dispatch log
    bool list = false;
    bool verbose = false;
    bool showHelp = false;
};

core::Result<PrintOptions> parseOptions(int argc, const char* const* argv);
// The print locales of --locale in order: one to kMaxPrintLocales, none empty.
core::StringArray printLocales(const PrintOptions& options);
// The documents a run writes side by side: --jobs, else the number of cores.
int jobCount(const PrintOptions& options);
std::string usageText();

} // namespace taviroprint
