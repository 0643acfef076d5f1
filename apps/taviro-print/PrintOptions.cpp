#include "apps/taviro-print/PrintOptions.h"

#include "apps/taviro-print/SheetSetup.h"
#include "documents/labels/PackageSize.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <thread>

namespace taviroprint {

namespace {

// The options as the command line spells them, before they are read into their values.
struct RawOptions {
    PrintOptions options;
    std::string document;
    std::string format = "pdf";
    std::string locale = "de-DE";
    std::string sheetFormat;
    std::string cells;
    std::string jobs;
};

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

// Options whose text the run uses as it stands.
struct TextOption {
    std::string_view name;
    std::string PrintOptions::*field;
};

constexpr TextOption kTextOptions[] = {
    {"--delivery", &PrintOptions::delivery},
    {"--product", &PrintOptions::product},
    {"--scope", &PrintOptions::scope},
    {"--erp-order", &PrintOptions::erpOrder},
    {"--package-size", &PrintOptions::packageSize},
};

// Options whose text is read into a value once all are taken.
struct RawOption {
    std::string_view name;
    std::string RawOptions::*field;
};

constexpr RawOption kRawOptions[] = {
    {"--document", &RawOptions::document}, {"--format", &RawOptions::format},
    {"--locale", &RawOptions::locale},     {"--sheet-format", &RawOptions::sheetFormat},
    {"--cells", &RawOptions::cells},       {"--jobs", &RawOptions::jobs},
};

// The kinds of file taviro-print writes, as --format names them.
constexpr batch::OutputKind kFormats[] = {batch::OutputKind::Pdf, batch::OutputKind::Png,
                                          batch::OutputKind::Text, batch::OutputKind::Tsv};

std::string formatNames()
{
    std::string names;
    for (std::size_t i = 0; i < std::size(kFormats); ++i) {
        names += i == 0 ? "" : i + 1 == std::size(kFormats) ? " or " : ", ";
        names += batch::outputKindInfo(kFormats[i]).name;
    }
    return names;
}

std::optional<batch::OutputKind> formatFromName(std::string_view name)
{
    const std::optional<batch::OutputKind> kind = batch::findOutputKind(name);
    if (!kind || std::find(std::begin(kFormats), std::end(kFormats), *kind) == std::end(kFormats))
        return std::nullopt;
    return kind;
}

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
core::Status checkCombination(const RawOptions& raw)
{
    const PrintOptions& options = raw.options;
    if (static_cast<int>(!options.erpOrder.empty()) + static_cast<int>(options.portalDownload) +
            static_cast<int>(options.list || !raw.document.empty()) > 1)
        return core::Error{"--erp-order, --portal-download and --list or --document cannot be combined"};
    if (options.list && !raw.document.empty())
        return core::Error{"--list and --document cannot be combined"};
    if (raw.document.empty()) {
        if (!options.product.empty())
            return core::Error{"--product needs --document"};
        if (!options.delivery.empty())
            return core::Error{"--delivery needs --document"};
    }
    const std::string_view code = options.document != nullptr ? options.document->code : "";
    if (!options.pointsFile.empty() && code != "points")
        return core::Error{"--points needs --document points"};
    if (!options.scope.empty() && code != "BA")
        return core::Error{"--scope needs --document BA"};
    if (!raw.jobs.empty() && !options.jobs)
        return core::Error{"--jobs " + raw.jobs + ": a number from 1 to " +
                           std::to_string(kMaxJobs) + " is needed"};
    const core::StringArray& locales = options.locales;
    if (locales.size() > kMaxPrintLocales)
        return core::Error{"--locale takes at most " + std::to_string(kMaxPrintLocales) +
                           " locales, not " + std::to_string(locales.size())};
    for (auto it = locales.begin(); it != locales.end(); ++it) {
        if (it->empty())
            return core::Error{"--locale " + raw.locale + ": empty locale"};
        if (std::find(locales.begin(), it, *it) != it)
            return core::Error{"--locale " + raw.locale + ": " + *it + " given twice"};
    }
    return {};
}

// Reads the option texts into their values; an unknown document or format is wrong usage.
core::Result<PrintOptions> readValues(RawOptions raw)
{
    const std::optional<batch::OutputKind> format = formatFromName(raw.format);
    if (!format)
        return core::Error{"unknown format " + raw.format + " (" + formatNames() + ")"};
    raw.options.format = *format;
    if (!raw.document.empty()) {
        raw.options.document = batch::findDocumentKind(raw.document);
        if (raw.options.document == nullptr)
            return core::Error{"unknown document " + raw.document +
                               " (known: " + batch::documentCodes() + ")"};
    }
    raw.options.locales = splitLocales(raw.locale);
    if (!raw.jobs.empty())
        raw.options.jobs = parseJobs(raw.jobs);
    if (auto status = checkCombination(raw); !status)
        return core::Error{status.error()};
    auto sheet = parseSheetChoice(raw.sheetFormat, raw.cells);
    if (!sheet)
        return core::Error{sheet.error()};
    raw.options.sheet = std::move(*sheet);
    const std::string& packageSize = raw.options.packageSize;
    if (!packageSize.empty()) {
        const auto menge = documents::readPackageSize(packageSize);
        if (!menge)
            return core::Error{"--package-size " + packageSize + ": " + menge.error()};
        if (!*menge)
            return core::Error{"--package-size " + packageSize +
                               ": not a number followed by ml, l, g or kg"};
    }
    return std::move(raw.options);
}

} // namespace

int jobCount(const PrintOptions& options)
{
    if (options.jobs)
        return *options.jobs;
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
           "  --resources DIR    program folder with pictures and settings (default: the\n"
           "                     install's share/taviro beside the program's folder)\n"
           "  --config-home DIR  folder of the user's settings (default: $XDG_CONFIG_HOME)\n"
           "  -l, --list         list the data areas found below the data root\n"
           "  --document CODE    write the document CODE (SD or sdb, ET or LA for the label,\n"
           "                     SE or SL the shoulder label, BA or OD operating\n"
           "                     instructions, SI safety information sheet, layouttest,\n"
           "                     points; the tables GU or HO worker protection category,\n"
           "                     regulatory status, and of the detergents regulation\n"
           "                     labelling, MD or ingredientsheet, ingredients) to OUT, or a\n"
           "                     list of the delivery: EL or DL disposal, TL transport, LL\n"
           "                     laboratory, customs, PL substance, FL register (tsv: the\n"
           "                     export)\n"
           "  --delivery NAME    delivery whose products are printed (default: the current\n"
           "                     one of the settings, or the only one below the data root)\n"
           "  --product ID       product whose document is written (default: every product\n"
           "                     of the delivery)\n"
           "  --points FILE      quantities of the points calculation: one line per product,\n"
           "                     its id, a tab and the quantity as the first --locale writes\n"
           "                     numbers (de-DE: 1.000,5), in the unit the product is\n"
           "                     counted in, which may follow the number (\"20 l\"): l for\n"
           "                     liquids and for compressed, adsorbed and pressurised gases\n"
           "                     (the water capacity of the receptacle), kg net for solids\n"
           "                     and for liquefied, refrigerated and dissolved gases, kg\n"
           "                     gross for aerosols and other articles; the factor follows\n"
           "                     the product's transport category by ADR 1.1.3.6\n"
           "  --format FORMAT    pdf (default), png (one file per page), text or tsv (a list's\n"
           "                     tab-separated export, written as NAME.csv as the desktop\n"
           "                     saves it)\n"
           "  --locale LOCALES   print locales of the document, up to three separated by\n"
           "                     commas, as far as the document holds several (default: de-DE)\n"
           "  --sheet-format N   label-sheet format 0 to 15, as the preview lists them; one\n"
           "                     that cannot hold the label is refused (default: the\n"
           "                     preview's, or the nearest format that holds the label)\n"
           "  --cells LIST       cells of each sheet to print, counted row by row from 1,\n"
           "                     separated by commas (default: all)\n"
           "  --package-size SIZE  package size of the labels (ET), a number above zero and\n"
           "                     ml, l, g or kg (\"25 kg\"; \"2,5 l\" and \"2.5 l\" alike, no\n"
           "                     digit groups): printed on the label, kept for the product\n"
           "                     once its label is written, and choosing the package volume\n"
           "                     class and the text's least x-height (default: the size kept\n"
           "                     for the product; a label for the general public needs one)\n"
           "  --jobs N           documents of a product batch written side by side, 1 to 256\n"
           "                     (default: one per processor core); the files are the same\n"
           "  --scope PLACE      operating instructions (BA) for a place of the local tables:\n"
           "                     over a delivery only the products stocked at the place or\n"
           "                     below it; each names the place, prints its instruction and\n"
           "                     carries it in its file name (default: the generic form)\n"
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
           "  0  every document was written and no error was reported; a product the\n"
           "     document may not be made for (not released for it, a document that does not\n"
           "     apply, such as a detergent sheet for a solvent, or a table document whose\n"
           "     table the product's data do not hold) is named with the reason and skipped,\n"
           "     and fails the run only when nothing at all was written; a run over a\n"
           "     delivery ends with the products asked, written, skipped and failed\n"
           "  1  a document, the data, a setting or a picture could not be read, or an error\n"
           "     was reported while writing (a document without its logo, for one), or\n"
           "     standard output could not be written (a full disk): each is named on\n"
           "     standard error; the documents that could be written are written\n"
           "  2  wrong usage: an unknown or empty option, or options that do not combine\n";
}

core::Result<PrintOptions> parseOptions(int argc, const char* const* argv)
{
    RawOptions raw;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        bool matched = false;
        // The value after a matching option name goes into its field.
        bool missingValue = false;
        auto takeValue = [&](const auto& table, auto& target) {
            for (const auto& option : table) {
                if (arg != option.name)
                    continue;
                matched = true;
                if (i + 1 >= argc || *argv[i + 1] == '\0')
                    missingValue = true;
                else
                    target.*option.field = argv[++i];
            }
        };
        takeValue(kPathOptions, raw.options);
        takeValue(kTextOptions, raw.options);
        takeValue(kRawOptions, raw);
        if (missingValue)
            return core::Error{std::string(arg) + " needs a value that is not empty"};
        for (const FlagOption& option : kFlagOptions) {
            if (arg == option.name || (!option.shortName.empty() && arg == option.shortName)) {
                raw.options.*option.field = true;
                matched = true;
            }
        }
        if (matched)
            continue;
        if (arg.starts_with("-"))
            return core::Error{"unknown option " + std::string(arg)};
        return core::Error{"unexpected argument " + std::string(arg)};
    }
    return readValues(std::move(raw));
}

} // namespace taviroprint
