#include "apps/taviro-print/PrintOptions.h"

#include "apps/taviro-print/DocumentExport.h"
#include "apps/taviro-print/SheetSetup.h"
#include "documents/labels/Gebindevolumen.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <thread>

namespace taviroprint {

namespace {

struct PathOption {
    std::string_view name;
    std::filesystem::path PrintOptions::*field;
};

constexpr PathOption kPathOptions[] = {
    {"--data-root", &PrintOptions::dataRoot},
    {"--resources", &PrintOptions::resourceDir},
    {"--config-home", &PrintOptions::configHome},
    {"--out", &PrintOptions::outDir},
    {"--points", &PrintOptions::pointsFile},
};

struct TextOption {
    std::string_view name;
    std::string PrintOptions::*field;
};

constexpr TextOption kTextOptions[] = {
    {"--document", &PrintOptions::document}, {"--delivery", &PrintOptions::delivery},
    {"--product", &PrintOptions::product},   {"--format", &PrintOptions::format},
    {"--locale", &PrintOptions::locale},
    {"--sheet-format", &PrintOptions::sheetFormat},
    {"--cells", &PrintOptions::cells},
    {"--scope", &PrintOptions::scope},
    {"--erp-order", &PrintOptions::erpOrder},
    {"--jobs", &PrintOptions::jobs},
    {"--package-size", &PrintOptions::packageSize},
};

constexpr int kMaxJobs = 256;

// The number of --jobs; nullopt when it is not a whole number from 1 to kMaxJobs.
std::optional<int> parseJobs(std::string_view text)
{
    int jobs = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
    if (error != std::errc() || end != text.data() + text.size() || jobs < 1 || jobs > kMaxJobs)
        return std::nullopt;
    return jobs;
}

struct FlagOption {
    std::string_view name;
    std::string_view shortName;
    bool PrintOptions::*field;
};

constexpr FlagOption kFlagOptions[] = {
    {"--list", "-l", &PrintOptions::list},
    {"--portal-download", "", &PrintOptions::portalDownload},
    {"--verbose", "-v", &PrintOptions::verbose},
    {"--help", "-h", &PrintOptions::showHelp},
};

core::StringArray splitLocales(std::string_view text)
{
    core::StringArray locales;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        locales.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return locales;
        start = comma + 1;
    }
}

// Refuses what a run would not carry out: a list besides a document, product and delivery
// choices without a document, more print locales than a document holds, an empty or repeated
// locale.
core::Status checkCombination(const PrintOptions& options)
{
    if (static_cast<int>(!options.erpOrder.empty()) + static_cast<int>(options.portalDownload) +
            static_cast<int>(options.list || !options.document.empty()) > 1)
        return core::Error{"--erp-order, --portal-download and --list or --document cannot be combined"};
    if (options.list && !options.document.empty())
        return core::Error{"--list and --document cannot be combined"};
    if (options.document.empty()) {
        if (!options.product.empty())
            return core::Error{"--product needs --document"};
        if (!options.delivery.empty())
            return core::Error{"--delivery needs --document"};
    }
    if (!options.pointsFile.empty() && options.document != "points")
        return core::Error{"--points needs --document points"};
    if (!options.scope.empty() && options.document != "BA")
        return core::Error{"--scope needs --document BA"};
    if (!options.jobs.empty() && !parseJobs(options.jobs))
        return core::Error{"--jobs " + options.jobs + ": a number from 1 to " +
                           std::to_string(kMaxJobs) + " is needed"};
    const core::StringArray locales = splitLocales(options.locale);
    if (locales.size() > kMaxPrintLocales)
        return core::Error{"--locale takes at most " + std::to_string(kMaxPrintLocales) +
                           " locales, not " + std::to_string(locales.size())};
    for (auto it = locales.begin(); it != locales.end(); ++it) {
        if (it->empty())
            return core::Error{"--locale " + options.locale + ": empty locale"};
        if (std::find(locales.begin(), it, *it) != it)
            return core::Error{"--locale " + options.locale + ": " + *it + " given twice"};
    }
    return {};
}

} // namespace

core::StringArray printLocales(const PrintOptions& options)
{
    return splitLocales(options.locale);
}

int jobCount(const PrintOptions& options)
{
    if (const std::optional<int> jobs = parseJobs(options.jobs))
        return *jobs;
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::string usageText()
{
    return "usage: taviro-print [options]\n"
           "\n"
           "Writes documents of a delivery without a window.\n"
           "\n"
           "options:\n"
           "  --data-root DIR    folder with one folder per customer (default: the setting)\n"
           "  --out DIR          folder the documents are written to (default: out)\n"
           "  --resources DIR    program folder with pictures and settings (default: built in)\n"
           "  --config-home DIR  folder of the user's settings (default: $XDG_CONFIG_HOME)\n"
           "  -l, --list         list the data areas found below the data root\n"
           "  --document NAME    write the document NAME (sdb or SD, ET for the label, SE for\n"
           "                     the shoulder label, BA operating instructions, SI safety\n"
           "                     information sheet, layouttest, points; the tables GU\n"
           "                     worker protection category, regulatory status, and of\n"
           "                     the detergents regulation labelling, MD or\n"
           "                     ingredientsheet, ingredients) to OUT, or a list\n"
           "                     of the delivery: EL disposal, TL transport, LL laboratory,\n"
           "                     customs, PL substance, FL register (tsv: the export)\n"
           "  --delivery NAME    delivery whose products are printed (default: the current\n"
           "                     one of the settings, or the only one below the data root)\n"
           "  --product ID       product whose document is written (default: every product\n"
           "                     of the delivery)\n"
           "  --points FILE      quantities of the points calculation: one line per product,\n"
           "                     its id, a tab and the quantity in l or kg\n"
           "  --format FORMAT    pdf (default), png (one file per page), text or tsv\n"
           "  --locale LOCALES   print locales of the document, up to three separated by\n"
           "                     commas, as far as the document holds several (default: de-DE)\n"
           "  --sheet-format N   label-sheet format 0 to 15, as the preview lists them\n"
           "  --cells LIST       cells of each sheet to print, counted row by row from 1,\n"
           "                     separated by commas (default: all)\n"
           "  --package-size SIZE  package size of the labels (ET), a number and ml, l, g or\n"
           "                     kg (\"25 kg\"): printed on the label, kept for the product\n"
           "                     as the label options do, and choosing the package volume\n"
           "                     class (default: the size kept for the product)\n"
           "  --jobs N           documents of a product batch written side by side, 1 to 256\n"
           "                     (default: one per processor core); the files are the same\n"
           "  --scope PLACE      the place whose instruction the operating instructions (BA)\n"
           "                     print (default: the generic form)\n"
           "  --erp-order NUMBER print the lines of the ERP sales order NUMBER as tab-separated\n"
           "                     text: a header line, then one line per order line; a\n"
           "                     backslash, tab, CR or LF inside a value is written \\\\, \\t,\n"
           "                     \\r or \\n\n"
           "  --portal-download  log in to the portal of the settings (OnlinePortalUrl,\n"
           "                     OnlineCompany, OnlineLogin) with the password in the\n"
           "                     environment variable TAVIRO_PORTAL_PASSWORD and add its\n"
           "                     download list to the dispatch log \"Versand.cds\"\n"
           "  -v, --verbose      also report informational messages\n"
           "  -h, --help         show this text\n"
           "\n"
           "exit codes:\n"
           "  0  every document was written and no error was reported\n"
           "  1  a document, the data, a setting or a picture could not be read, or an error\n"
           "     was reported while writing (a document without its logo, for one): each is\n"
           "     named on standard error; the documents that could be written are written\n"
           "  2  wrong usage: an unknown or empty option, or options that do not combine\n";
}

core::Result<PrintOptions> parseOptions(int argc, const char* const* argv)
{
    PrintOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        bool matched = false;
        // The value after a matching option name goes into its field.
        bool missingValue = false;
        auto takeValue = [&](const auto& table) {
            for (const auto& option : table) {
                if (arg != option.name)
                    continue;
                matched = true;
                if (i + 1 >= argc || *argv[i + 1] == '\0')
                    missingValue = true;
                else
                    options.*option.field = argv[++i];
            }
        };
        takeValue(kPathOptions);
        takeValue(kTextOptions);
        if (missingValue)
            return core::Error{std::string(arg) + " needs a value that is not empty"};
        for (const FlagOption& option : kFlagOptions) {
            if (arg == option.name || (!option.shortName.empty() && arg == option.shortName)) {
                options.*option.field = true;
                matched = true;
            }
        }
        if (matched)
            continue;
        if (arg.starts_with("-"))
            return core::Error{"unknown option " + std::string(arg)};
        return core::Error{"unexpected argument " + std::string(arg)};
    }
    if (!outputFormatFromName(options.format))
        return core::Error{"unknown format " + options.format + " (pdf, png, text or tsv)"};
    if (auto status = checkCombination(options); !status)
        return core::Error{status.error()};
    if (auto sheet = parseSheetChoice(options.sheetFormat, options.cells); !sheet)
        return core::Error{sheet.error()};
    if (!options.packageSize.empty() &&
        !documents::packungsmengeLesen(options.packageSize, ',') &&
        !documents::packungsmengeLesen(options.packageSize, '.'))
        return core::Error{"--package-size " + options.packageSize +
                           ": not a number followed by ml, l, g or kg"};
    return options;
}

} // namespace taviroprint
