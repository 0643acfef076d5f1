#pragma once

#include "batch/DocumentCatalogue.h"
#include "batch/OutputKind.h"
#include "core/Result.h"
#include "core/StringArray.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace taviroprint {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// The most print languages one document can hold.
inline constexpr std::size_t kMaxPrintLocales = 3;

// What the command line asks of one run, parsed and checked once: every value is in the form
// the run uses.
struct PrintOptions {
    std::filesystem::path dataRoot;      // empty: the folder the settings name
    std::filesystem::path resourceDir;   // empty: the built-in resource folder
    std::filesystem::path configHome;    // empty: $XDG_CONFIG_HOME or ~/.config
    std::filesystem::path outDir = "out";
    std::filesystem::path pointsFile;    // quantities of the points calculation
    const batch::DocumentKind* document = nullptr; // the document to write; null: none
    std::string delivery;                // delivery name; empty: the current one
    std::string product;                 // product id; empty: every product of the delivery
    batch::OutputKind format = batch::OutputKind::Pdf;
    core::StringArray locales{"de-DE"}; // print locales of the document, main first
    batch::SheetChoice sheet;            // label-sheet format and cells; empty: the document's
    std::string packageSize;             // package size of the labels, "25 kg"; empty: kept
    std::string scope;                   // place of the operating instructions; empty: generic
    std::string erpOrder;                // sales order whose lines are printed; empty: none
    std::optional<int> jobs;             // documents written side by side; unset: one per core
    bool portalDownload = false;         // read the portal's download list into the dispatch log
    bool list = false;
    bool verbose = false;
    bool showHelp = false;
};

core::Result<PrintOptions> parseOptions(int argc, const char* const* argv);
// The documents a run writes side by side: --jobs, else the number of cores.
int jobCount(const PrintOptions& options);
std::string usageText();

} // namespace taviroprint
