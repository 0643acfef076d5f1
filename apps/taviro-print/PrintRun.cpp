#include "apps/taviro-print/PrintRun.h"

#include "apps/taviro-print/DocumentExport.h"
#include "apps/taviro-print/DocumentRegistry.h"
#include "core/SettingsSections.h"
#include "core/StreamLogging.h"
#include "core/TLocaleRes.h"
#include "core/TTaviroIniFile.h"
#include "productdata/TProgrammdatenListe.h"
#include "productdata/TStammdatenKundenModule.h"

#include <ostream>

namespace taviroprint {

namespace {

std::filesystem::path resourceFolder(const PrintOptions& options)
{
    return options.resourceDir.empty() ? std::filesystem::path(TAVIRO_RESOURCE_DIR)
                                       : options.resourceDir;
}

std::string textOf(const platform::dataset::Table& table, std::size_t row, std::string_view field)
{
    const std::optional<std::size_t> column = table.findField(field);
    return column ? platform::dataset::toText(table.rows()[row].values[*column]) : std::string();
}

// One indented line per master row of the delivery: id, locale, main name and format code.
void listProducts(const std::filesystem::path& folder, std::ostream& out, std::ostream& log)
{
    using Tabelle = productdata::TStammdatenKundenModule::Tabelle;
    productdata::TStammdatenKundenModule module;
    module.TabellenSetzen(folder);
    if (auto status = module.TabellenAktivieren(true); !status) {
        log << "taviro-print: " << folder.string() << ": " << status.error() << '\n';
        return;
    }
    const platform::dataset::Table& master = module.table(Tabelle::Stamm);
    const platform::dataset::Table& names = module.table(Tabelle::Namen);
    for (std::size_t row = 0; row < master.rows().size(); ++row) {
        const std::string kennung = textOf(master, row, "Kennung");
        const std::string locale = textOf(master, row, "IsoLocale");
        auto nameRows = module.ZeilenZumSchluessel(
            Tabelle::Namen, {platform::dataset::Value(kennung), platform::dataset::Value(locale)});
        const std::string name =
            nameRows && !nameRows->empty() ? textOf(names, nameRows->front(), "Name") : "";
        out << '\t' << kennung << '\t' << locale << '\t' << name << '\t'
            << textOf(master, row, "SdbTyp") << '\n';
    }
}

void listDataAreas(const productdata::TProgrammdatenListe& areas, std::ostream& out,
                   std::ostream& log)
{
    for (const std::string& name : areas.Lieferungsliste()) {
        const productdata::TTaviroDaten* area = areas.TaviroDaten(name);
        out << area->Kunde << '\t' << area->Lieferung << '\t' << area->Pfad.string() << '\n';
        listProducts(area->Pfad, out, log);
    }
}

int writeDocument(const PrintOptions& options, core::IniSettings& settings, std::ostream& out,
                  std::ostream& log)
{
    const DocumentEntry* entry = findDocument(options.document);
    if (entry == nullptr) {
        log << "taviro-print: unknown document " << options.document << " (known: "
            << documentNames() << ")\n";
        return kExitUsage;
    }
    std::error_code error;
    std::filesystem::create_directories(options.outDir, error);
    if (error) {
        log << "taviro-print: " << options.outDir.string()
            << ": cannot create the folder: " << error.message() << '\n';
        return kExitFailure;
    }
    auto document = entry->make(&settings);
    document->SetDruckLand(options.locale);
    auto files = exportDocument(*document, *outputFormatFromName(options.format), options.outDir,
                                entry->name, &settings);
    if (!files) {
        log << "taviro-print: " << files.error() << '\n';
        return kExitFailure;
    }
    for (const std::filesystem::path& file : *files)
        out << file.string() << '\n';
    return kExitOk;
}

} // namespace

int run(const PrintOptions& options, std::ostream& out, std::ostream& log)
{
    auto logging = std::make_shared<core::StreamLogging>(
        log, options.verbose ? core::TMeldungsart::maVerbose : core::TMeldungsart::maWarning);
    core::Logging().set(logging);

    core::TaviroIniFileOptions settingsOptions;
    settingsOptions.programFolder = resourceFolder(options);
    settingsOptions.configHome = options.configHome;
    if (auto status = core::TTaviroIniFile::AssertInstance(settingsOptions); !status) {
        log << "taviro-print: " << status.error() << '\n';
        return kExitFailure;
    }
    core::TTaviroIniFile& settings = *core::Programmeinstellungen().get();

    auto screen = std::make_shared<core::TLocaleRes>();
    screen->SetLocale(settings.ReadString(core::kTaviroLogin, "ScreenLanguage", "de-DE"));
    core::LocaleRes().set(screen);

    if (!options.document.empty())
        return writeDocument(options, settings, out, log);

    const std::filesystem::path dataRoot =
        options.dataRoot.empty() ? std::filesystem::path(settings.Datenverz()) : options.dataRoot;
    auto& areas = productdata::TProgrammdatenListe::AssertInstance();
    const bool found = areas.ListeAufbauen(dataRoot);
    if (options.list)
        listDataAreas(areas, out, log);
    return found ? kExitOk : kExitFailure;
}

} // namespace taviroprint
