#include "apps/taviro-print/PrintRun.h"

#include "apps/taviro-print/DocumentExport.h"
#include "apps/taviro-print/ErpOrder.h"
#include "apps/taviro-print/PortalDownload.h"
#include "apps/taviro-print/SheetSetup.h"
#include "batch/BatchRun.h"
#include "batch/NameCode.h"
#include "batch/OutputFolder.h"
#include "batch/PrintDelivery.h"
#include "batch/ProductSelection.h"
#include "batch/WorkerPictures.h"
#include "core/ControlCharacters.h"
#include "core/Debug.h"
#include "core/Globals.h"
#include "core/ProgramSettings.h"
#include "core/StreamLogging.h"
#include "core/StringHelpers.h"
#include "core/TLocaleRes.h"
#include "core/TTaviroIniFile.h"
#include "platform/file/ProgramLayout.h"
#include "platform/picture/PictureLibrary.h"
#include "productdata/Suchlink.h"
#include "productdata/TPlaetzeModule.h"
#include "productdata/TProgrammdatenListe.h"
#include "productdata/TStammdatenKundenModule.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <ostream>
#include <set>
#include <utility>

namespace taviroprint {

namespace {

std::filesystem::path resourceFolder(const PrintOptions& options)
{
    return options.resourceDir.empty() ? platform::programResources() : options.resourceDir;
}

// The pictures documents draw (pictograms, transport labels, stamps); a library that cannot be
// opened is reported, and each document that draws a picture is refused naming it.
std::unique_ptr<platform::PictureLibrary> openPictures(const PrintOptions& options,
                                                       std::ostream& log)
{
    auto pictures = platform::PictureLibrary::open(resourceFolder(options) / "pictures");
    if (!pictures) {
        log << "taviro-print: the program's pictures cannot be read: " << pictures.error() << '\n';
        return nullptr;
    }
    return std::move(*pictures);
}

std::string textOf(const platform::dataset::Table& table, std::size_t row, std::string_view field)
{
    const std::optional<std::size_t> column = table.findField(field);
    return column ? platform::dataset::toText(table.rows()[row].values[*column]) : std::string();
}

// One field of a row of the listing.
std::string field(std::string_view text)
{
    return core::escapeControlCharacters(text);
}

// One indented line per product and locale of the delivery's names table, in file order: id,
// locale and first name. Rows with a search link name another product for searching and are
// left out, as the batch window leaves them out. The large master table is not read: listing
// a delivery stays quick whatever its size. False, with the table named on `log`, when the
// names table could not be read.
bool listProducts(const std::filesystem::path& folder, std::ostream& out, std::ostream& log)
{
    using Tabelle = productdata::TStammdatenKundenModule::Tabelle;
    productdata::TStammdatenKundenModule module;
    module.TabellenSetzen(folder);
    if (auto status = module.TabelleOeffnen(Tabelle::Namen); !status) {
        log << "taviro-print: " << folder.string() << ": " << status.error() << '\n';
        return false;
    }
    const platform::dataset::Table& names = module.table(Tabelle::Namen);
    std::set<std::pair<std::string, std::string>> listed;
    for (std::size_t row = 0; row < names.rows().size(); ++row) {
        std::string kennung = textOf(names, row, "Kennung");
        std::string locale = textOf(names, row, "IsoLocale");
        if (productdata::istSuchlink(textOf(names, row, "Link")) ||
            !listed.emplace(kennung, locale).second)
            continue;
        out << '\t' << field(kennung) << '\t' << field(locale) << '\t'
            << field(textOf(names, row, "Name")) << '\n';
    }
    return true;
}

// The areas and their products, one tab-separated row each. A tab or a line break inside a
// name or an id is escaped like every other control character, so that data cannot add a
// column or a row of its own to the listing. Every delivery is listed with what could be read
// of it; false when the table of any one could not be read.
bool listDataAreas(const productdata::TProgrammdatenListe& areas, std::ostream& out,
                   std::ostream& log)
{
    bool allRead = true;
    for (const std::string& name : areas.Lieferungsliste()) {
        const productdata::TTaviroDaten* area = areas.TaviroDaten(name);
        out << field(area->Kunde) << '\t' << field(area->Lieferung) << '\t'
            << field(area->Pfad.string()) << '\n';
        allRead = listProducts(area->Pfad, out, log) && allRead;
    }
    return allRead;
}

// Sends the engine's debug lines to the log with --verbose or TAVIRO_DEBUG_OUTPUT and drops
// them otherwise. The default output asks the system on every line whether a debugger is
// attached, which costs a batch more than drawing its sheets.
class DebugRouting {
public:
    DebugRouting(std::ostream& log, bool verbose)
    {
        if (verbose || std::getenv("TAVIRO_DEBUG_OUTPUT") != nullptr)
            core::setDebugSink([&log](std::string_view line) { log << "debug: " << line << '\n'; });
        else
            core::setDebugSink([](std::string_view) {});
    }
    ~DebugRouting() { core::setDebugSink({}); }
    DebugRouting(const DebugRouting&) = delete;
    DebugRouting& operator=(const DebugRouting&) = delete;
};

// What the user may do about a refused --out, after the refusal.
struct FolderAdvice {
    batch::OutputFolderRefusal::Reason reason;
    std::string_view advice;
};
constexpr FolderAdvice kFolderAdvice[] = {
    {batch::OutputFolderRefusal::Reason::LinkNotFollowed, "; choose another --out"},
    {batch::OutputFolderRefusal::Reason::LinkToNothing,
     ": create that folder or choose another --out"},
    {batch::OutputFolderRefusal::Reason::CannotCreate, ""},
};

bool createOutFolder(const std::filesystem::path& folder, std::ostream& log)
{
    const std::optional<batch::OutputFolderRefusal> refused = batch::prepareOutputFolder(folder);
    if (!refused)
        return true;
    const auto advice =
        std::find_if(std::begin(kFolderAdvice), std::end(kFolderAdvice),
                     [&](const FolderAdvice& a) { return a.reason == refused->reason; });
    log << "taviro-print: " << refused->detail
        << (advice != std::end(kFolderAdvice) ? advice->advice : std::string_view()) << '\n';
    return false;
}

// The option the data root came from, for the advice when it holds no delivery; empty when it
// came from the setting HomeDir.
std::string dataRootOption(const PrintOptions& options)
{
    return options.dataRoot.empty() ? std::string() : std::string("--data-root");
}

// The delivery --delivery names, else the current one of the settings, else the only one
// below the data root.
core::Result<const productdata::TTaviroDaten*> chooseDelivery(const PrintOptions& options,
                                                              core::TTaviroIniFile& settings)
{
    const std::filesystem::path dataRoot =
        options.dataRoot.empty() ? std::filesystem::path(settings.Datenverz()) : options.dataRoot;
    auto& areas = productdata::TProgrammdatenListe::AssertInstance();
    areas.setDataRootOption(dataRootOption(options));
    if (!areas.ListeAufbauen(dataRoot))
        return core::Error{dataRoot.string() + ": no delivery found"};
    const std::vector<std::string>& names = areas.Lieferungsliste();
    const auto known = [&](const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : ", ") + name;
    if (!options.delivery.empty() && !known(options.delivery))
        return core::Error{"unknown delivery " + options.delivery + " (known: " + joined + ")"};
    std::string name = options.delivery;
    if (name.empty())
        name = core::readText(&settings, core::setting::AreaName);
    if (!known(name)) {
        if (names.size() != 1)
            return core::Error{dataRoot.string() + ": " + std::to_string(names.size()) +
                               " deliveries; choose one with --delivery (" + joined + ")"};
        name = names.front();
    }
    return areas.TaviroDaten(name);
}

// The delivery of the run: chosen, made the current one (its folder's settings lie on top) and
// opened. Its company address names the user that documents are printed by, as when the
// desktop opens a delivery.
struct OpenDelivery {
    const productdata::TTaviroDaten* area = nullptr;
    std::unique_ptr<batch::PrintDelivery> delivery;
};

// `locales`: the only locales the run reads products in (empty: any).
core::Result<OpenDelivery> openDelivery(const PrintOptions& options, core::TTaviroIniFile& settings,
                                        core::StringArray locales = {})
{
    auto area = chooseDelivery(options, settings);
    if (!area)
        return core::Error{area.error()};
    core::ProgrammWerte& werte = core::programmWerte();
    werte.AktuellerKunde = (*area)->Kunde;
    werte.AktuelleLieferung = (*area)->Lieferung;
    werte.AktuellerLieferungspfad = ((*area)->Pfad / "").string();
    settings.LieferungDatenpfad = werte.AktuellerLieferungspfad;
    settings.LieferungDatenpfadAktualisieren();
    auto delivery = batch::PrintDelivery::open((*area)->Pfad, werte.AktuellerAnschriftKurzname,
                                               std::move(locales));
    if (!delivery)
        return core::Error{delivery.error()};
    werte.AktuellerAnschriftKurzname = (*delivery)->address().AnschriftDaten().Kurzname;
    werte.AktuellerAnschriftName = (*delivery)->address().AnschriftDaten().Anzeigename;
    return OpenDelivery{*area, std::move(*delivery)};
}

// The files of a format other than the batch core's PDF files, or of label sheets: the export
// with the sheet chosen on the command line, under the name the batch run gives.
class ExportOutput : public batch::IBatchOutput {
public:
    // `keptSheet`: the sheet's format is the one the settings keep, not one asked for.
    ExportOutput(batch::OutputKind format, std::filesystem::path outDir,
                 core::IniSettings* settings, platform::PictureLibrary* pictures, SheetChoice sheet,
                 bool keptSheet)
        : m_format(format),
          m_outDir(std::move(outDir)),
          m_settings(settings),
          m_pictures(pictures),
          m_sheet(std::move(sheet)),
          m_keptSheet(keptSheet)
    {
    }
    std::filesystem::path Folder() const override { return m_outDir; }
    std::string Extension() const override
    {
        return std::string(batch::outputKindInfo(m_format).extension);
    }
    core::Result<batch::OutputResult> Ausgeben(layout::TOutputInstructions& document,
                                               const std::string& name, int) override
    {
        auto setup = SheetSetup::apply(document, m_sheet, m_settings, m_pictures, m_keptSheet);
        if (!setup)
            return core::Error{setup.error()};
        auto files = exportDocument(document, m_format, m_outDir, name, m_settings, m_pictures);
        if (!files)
            return core::Error{files.error()};
        return batch::OutputResult{layout::PrintOutcome::Printed, std::move(*files)};
    }
    void Abbrechen() override {}

private:
    batch::OutputKind m_format;
    std::filesystem::path m_outDir;
    core::IniSettings* m_settings;
    platform::PictureLibrary* m_pictures;
    SheetChoice m_sheet;
    bool m_keptSheet;
};

// The summary of the products a run skipped because the document may not be made for them.
void reportSkipped(const batch::RunResult& result, const batch::DocumentKind& kind,
                   std::ostream& log)
{
    core::StringArray skipped;
    for (const batch::ProductResult& product : result.products) {
        if (product.stand == batch::ProductResult::State::Skipped)
            skipped.push_back(product.produkt.Kennung + " (" + product.produkt.Locale + ")");
    }
    if (skipped.empty())
        return;
    log << "taviro-print: " << skipped.size() << " product"
        << (skipped.size() == 1 ? " is" : "s are") << " skipped, " << kind.code
        << " may not be made for " << (skipped.size() == 1 ? "it" : "them")
        << " (reasons above): " << core::StringArrayVerbinden(skipped, ", ", true) << '\n';
}

// Where the system granted fewer worker threads than --jobs asked for, the run made its
// documents one after the other: one line says so.
void reportWorkers(const batch::RunResult& result, std::ostream& log)
{
    if (!result.workers)
        return;
    const batch::RunResult::WorkerShortfall& workers = *result.workers;
    log << "taviro-print: "
        << (workers.granted == 0 ? std::string("no")
                                 : "only " + std::to_string(workers.granted) + " of " +
                                       std::to_string(workers.asked))
        << " worker threads could be started (" << workers.reason
        << "): the documents were made one after the other\n";
}

// The summary of a run over a whole delivery: the products it was asked for (those the delivery
// holds in the main locale), and how many of them it wrote, skipped and failed.
void reportSummary(const batch::RunResult& result, std::size_t asked,
                   const batch::DocumentKind& kind, const std::string& locale, std::ostream& log)
{
    log << "taviro-print: " << kind.code << " in " << locale << ": " << asked << " product"
        << (asked == 1 ? "" : "s") << " asked, " << result.printed() << " written, "
        << result.skipped() << " skipped, " << result.failed() << " failed\n";
}

// A failure fails the run. A product the document may not be made for is skipped and named;
// the run fails for it only when nothing at all was written for what was asked.
int exitCode(const batch::RunResult& result)
{
    if (result.failed() > 0)
        return kExitFailure;
    const bool written =
        std::any_of(result.products.begin(), result.products.end(),
                    [](const auto& p) { return p.stand == batch::ProductResult::State::Printed; });
    return written || result.skipped() == 0 ? kExitOk : kExitFailure;
}

// Where other places of the user's table give the file name of the place of the run, its
// operating instructions carry its code: one line says so. False when the places cannot be read.
bool reportPlaceNameCode(productdata::TPlaetzeModule& places, const std::string& place,
                         const std::vector<batch::TProduktDruckInfo>& products,
                         batch::PrintDelivery& delivery, core::IniSettings& settings,
                         std::ostream& log)
{
    const auto coded = batch::placeNameCode(places, place, products, delivery.module(), &settings);
    if (!coded) {
        log << "taviro-print: --scope: " << coded.error() << '\n';
        return false;
    }
    if (*coded)
        log << "taviro-print: " << batch::describe(batch::NameCodeOf::Place, place, **coded)
            << '\n';
    return true;
}

int writeProductDocuments(const batch::DocumentKind& kind, const PrintOptions& options,
                          core::TTaviroIniFile& settings, std::ostream& out, std::ostream& log)
{
    // A large delivery holds many locales of each product; a run that prints a few of them
    // holds only their rows in full.
    auto opened =
        openDelivery(options, settings,
                     batch::readsPrintLocalesOnly(kind) ? options.locales : core::StringArray{});
    if (!opened) {
        log << "taviro-print: " << opened.error() << '\n';
        return kExitFailure;
    }
    if (const std::size_t unnamed = opened->delivery->rowsWithoutId())
        log << "taviro-print: " << opened->area->Pfad.string() << ": " << unnamed
            << " product rows have no id (Kennung) and are left out\n";
    const core::StringArray& locales = options.locales;
    // Operating instructions for a place read the place tree, the stock and the instructions
    // from the user's local tables.
    std::unique_ptr<productdata::TPlaetzeModule> places;
    if (!options.scope.empty()) {
        places = std::make_unique<productdata::TPlaetzeModule>();
        if (auto status = places->TabellenSetzen(settings); !status) {
            log << "taviro-print: --scope: " << status.error() << '\n';
            return kExitFailure;
        }
    }
    auto selection = batch::selectProducts(
        *opened->delivery,
        {opened->area->Lieferung, options.product, locales.front(), options.scope}, places.get());
    if (!selection) {
        log << "taviro-print: " << selection.error() << '\n';
        return kExitFailure;
    }
    if (places) {
        if (!reportPlaceNameCode(*places, options.scope, selection->products, *opened->delivery,
                                 settings, log))
            return kExitFailure;
        places.reset();
    }
    if (!selection->notStocked.empty())
        log << "taviro-print: " << options.product << " is not stocked at \"" << options.scope
            << "\" or below it\n";
    if (!selection->withoutInstruction.empty())
        log << "taviro-print: no instruction of \"" << options.scope << "\" in " << locales.front()
            << " for " << core::StringArrayVerbinden(selection->withoutInstruction, ", ", true)
            << ": written with the place named, without its own texts and signs\n";
    if (!createOutFolder(options.outDir, log))
        return kExitFailure;
    const batch::OutputKind format = options.format;
    // A label is written on the sheet format its setting keeps, as the preview shows it,
    // unless the command line asks for one.
    batch::DocumentRequest sheetRequest;
    sheetRequest.settings = &settings;
    sheetRequest.sheet = options.sheet;
    const SheetChoice sheet = batch::sheetChoiceFor(kind, sheetRequest);
    const bool keptSheet = !options.sheet.format && sheet.format.has_value();
    // Each worker of the run draws with a picture library and an output of its own; the first
    // library reports a folder that cannot be opened, and each document that draws a picture
    // is then refused naming it.
    batch::WorkerPictures pictures(resourceFolder(options) / "pictures");
    if (!pictures.error().empty())
        log << "taviro-print: the program's pictures cannot be read: " << pictures.error() << '\n';
    const auto makeOutput = [&](platform::PictureLibrary* library) {
        // Plain PDF files are written as the desktop's batch printing writes them.
        std::unique_ptr<batch::IBatchOutput> made;
        if (format == batch::OutputKind::Pdf && sheet.empty())
            made = std::make_unique<batch::PdfFolderOutput>(options.outDir, &settings, library);
        else
            made = std::make_unique<ExportOutput>(format, options.outDir, &settings, library, sheet,
                                                  keptSheet);
        return made;
    };
    std::unique_ptr<batch::IBatchOutput> output = makeOutput(pictures.first());
    const std::vector<batch::TProduktDruckInfo>& products = selection->products;
    batch::BatchRun::Optionen runOptions{&kind};
    runOptions.weitereLocales.assign(locales.begin() + 1, locales.end());
    runOptions.scope = options.scope;
    runOptions.packageSize = options.packageSize;
    runOptions.jobs = jobCount(options);
    runOptions.furtherOutput = [&] { return makeOutput(pictures.another()); };
    batch::BatchRun lauf(*opened->delivery, &settings, *output, std::move(runOptions));
    batch::RunObserver beobachter;
    int failed = 0;
    // A product whose files carry the code of its id is named once, as the batch window does.
    batch::ProductNameCodes nameCodes(opened->delivery->module(), &settings);
    beobachter.productDone = [&](const batch::ProductResult& result) {
        if (const auto coded = nameCodes.noted(result))
            log << "taviro-print: "
                << batch::describe(batch::NameCodeOf::Product, result.produkt.Kennung, *coded)
                << '\n';
        if (result.stand == batch::ProductResult::State::Failed ||
            result.stand == batch::ProductResult::State::Skipped) {
            ++failed;
            log << "taviro-print: " << result.message << '\n';
        }
        for (const std::string& warning : result.warnings)
            log << "taviro-print: warning: " << warning << '\n';
        for (const std::filesystem::path& file : result.files)
            out << file.string() << '\n';
    };
    if (products.size() > 1)
        beobachter.progress = [&](int done, int total) {
            if (done == 0)
                return;
            log << "taviro-print: " << done << " of " << total << " products ";
            if (failed == 0)
                log << "done\n";
            else
                log << "taken up: " << done - failed << " written, " << failed
                    << " failed or skipped\n";
        };
    const batch::RunResult result = lauf.Run(products, beobachter);
    reportWorkers(result, log);
    if (const core::StringArray& skipped = selection->notHeld; !skipped.empty())
        log << "taviro-print: " << skipped.size() << " product"
            << (skipped.size() == 1 ? " is" : "s are") << " not held in " << locales.front()
            << " and skipped: " << core::StringArrayVerbinden(skipped, ", ", true) << '\n';
    reportSkipped(result, kind, log);
    if (options.product.empty())
        reportSummary(result, products.size(), kind, locales.front(), log);
    return exitCode(result);
}

// Writes a document made once per run under the document's name and lists the files.
int writeNamed(layout::TOutputInstructions& document, std::string_view name,
               const PrintOptions& options, core::IniSettings& settings, std::ostream& out,
               std::ostream& log)
{
    if (!createOutFolder(options.outDir, log))
        return kExitFailure;
    const auto pictures = openPictures(options, log);
    auto files =
        exportDocument(document, options.format, options.outDir, name, &settings, pictures.get());
    if (!files) {
        log << "taviro-print: " << files.error() << '\n';
        return kExitFailure;
    }
    for (const std::filesystem::path& file : *files)
        out << file.string() << '\n';
    return kExitOk;
}

// A document about the products of one delivery together: written once, named after the
// document.
int writeDeliveryDocument(const batch::DocumentKind& kind, const PrintOptions& options,
                          core::TTaviroIniFile& settings, std::ostream& out, std::ostream& log)
{
    if (!options.product.empty()) {
        log << "taviro-print: " << kind.code
            << " is about a whole delivery: --product does not apply\n";
        return kExitUsage;
    }
    auto opened = openDelivery(options, settings);
    if (!opened) {
        log << "taviro-print: " << opened.error() << '\n';
        return kExitFailure;
    }
    batch::DocumentRequest request{
        &settings, &opened->delivery->loader(), &opened->delivery->address(), {}, options.locales};
    request.deliveryFolder = opened->area->Pfad;
    request.module = &opened->delivery->module();
    request.pointsFile = options.pointsFile;
    request.packageSize = options.packageSize;
    auto document = batch::makeDocument(kind, request);
    if (!document) {
        log << "taviro-print: " << document.error() << '\n';
        return kExitFailure;
    }
    return writeNamed(**document, kind.code, options, settings, out, log);
}

int writeDocument(const batch::DocumentKind& kind, const PrintOptions& options,
                  core::IniSettings& settings, std::ostream& out, std::ostream& log)
{
    if (!options.product.empty() || !options.delivery.empty()) {
        log << "taviro-print: " << kind.code
            << " is about no product: --product and --delivery do not apply\n";
        return kExitUsage;
    }
    auto document = batch::makeDocument(
        kind, batch::DocumentRequest{&settings, nullptr, nullptr, {}, options.locales});
    if (!document) {
        log << "taviro-print: " << document.error() << '\n';
        return kExitUsage;
    }
    return writeNamed(**document, kind.code, options, settings, out, log);
}

int writeKind(const batch::DocumentKind& kind, const PrintOptions& options,
              core::TTaviroIniFile& settings, std::ostream& out, std::ostream& log)
{
    switch (kind.subject) {
    case batch::DocumentSubject::Product:
        return writeProductDocuments(kind, options, settings, out, log);
    case batch::DocumentSubject::Delivery:
        return writeDeliveryDocument(kind, options, settings, out, log);
    case batch::DocumentSubject::Settings:
        return writeDocument(kind, options, settings, out, log);
    }
    return kExitUsage;
}

// An error reported through the logging while the run wrote its documents (a logo that
// could not be read, a table that did not load) makes the run fail, though the documents
// it could write stay written.
int withReportedErrors(int code, core::ILogging& logging)
{
    if (code == kExitOk && logging.GetMaxMessage() >= core::TMeldungsart::maError)
        return kExitFailure;
    return code;
}

} // namespace

int run(const PrintOptions& options, std::ostream& out, std::ostream& log)
{
    auto logging = std::make_shared<core::StreamLogging>(
        log, options.verbose ? core::TMeldungsart::maVerbose : core::TMeldungsart::maWarning);
    core::Logging().set(logging);
    const DebugRouting debugRouting(log, options.verbose);

    core::TaviroIniFileOptions settingsOptions;
    settingsOptions.programFolder = resourceFolder(options);
    settingsOptions.configHome = options.configHome;
    settingsOptions.configHomeOption = "--config-home DIR";
    settingsOptions.readOnlyWithoutUserFolder = true;
    if (auto status = core::TTaviroIniFile::AssertInstance(settingsOptions); !status) {
        log << "taviro-print: " << status.error() << '\n';
        return kExitFailure;
    }
    core::TTaviroIniFile& settings = *core::Programmeinstellungen().get();

    auto screen = std::make_shared<core::TLocaleRes>();
    screen->SetLocale(core::readText(&settings, core::setting::ScreenLanguage));
    core::LocaleRes().set(screen);

    // The program reports in English: so do the online services, whose messages follow the
    // screen catalogue. These runs draw no document that would use it otherwise.
    if (!options.erpOrder.empty() || options.portalDownload)
        screen->SetLocale("en-GB");
    if (!options.erpOrder.empty())
        return printErpOrder(options.erpOrder, settings, out, log);
    if (options.portalDownload)
        return downloadFromPortal(settings, out, log);

    if (options.document != nullptr)
        return withReportedErrors(writeKind(*options.document, options, settings, out, log),
                                  *logging);

    const std::filesystem::path dataRoot =
        options.dataRoot.empty() ? std::filesystem::path(settings.Datenverz()) : options.dataRoot;
    auto& areas = productdata::TProgrammdatenListe::AssertInstance();
    areas.setDataRootOption(dataRootOption(options));
    const bool found = areas.ListeAufbauen(dataRoot);
    const bool listed = !options.list || listDataAreas(areas, out, log);
    return withReportedErrors(found && listed ? kExitOk : kExitFailure, *logging);
}

} // namespace taviroprint
