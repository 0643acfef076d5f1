#include "apps/taviro-print/PrintRun.h"

#include "apps/taviro-print/TestPage.h"
#include "core/SettingsSections.h"
#include "core/StreamLogging.h"
#include "core/TLocaleRes.h"
#include "core/TTaviroIniFile.h"
#include "productdata/TProgrammdatenListe.h"

#include <ostream>

namespace taviroprint {

namespace {

std::filesystem::path resourceFolder(const PrintOptions& options)
{
    return options.resourceDir.empty() ? std::filesystem::path(TAVIRO_RESOURCE_DIR)
                                       : options.resourceDir;
}

void listDataAreas(const productdata::TProgrammdatenListe& areas, std::ostream& out)
{
    for (const std::string& name : areas.Lieferungsliste()) {
        const productdata::TTaviroDaten* area = areas.TaviroDaten(name);
        out << area->Kunde << '\t' << area->Lieferung << '\t' << area->Pfad.string() << '\n';
    }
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

    if (options.testPage) {
        std::error_code error;
        std::filesystem::create_directories(options.outDir, error);
        const std::filesystem::path target = options.outDir / "layouttest.png";
        if (auto status = writeTestPage(target); !status) {
            log << "taviro-print: " << target.string() << ": " << status.error() << '\n';
            return kExitFailure;
        }
        out << target.string() << '\n';
        return kExitOk;
    }

    const std::filesystem::path dataRoot =
        options.dataRoot.empty() ? std::filesystem::path(settings.Datenverz()) : options.dataRoot;
    auto& areas = productdata::TProgrammdatenListe::AssertInstance();
    const bool found = areas.ListeAufbauen(dataRoot);
    if (options.list)
        listDataAreas(areas, out);
    if (!found)
        return kExitFailure;

    std::error_code error;
    std::filesystem::create_directories(options.outDir, error);
    if (error) {
        log << "taviro-print: " << options.outDir.string()
            << ": cannot create the folder: " << error.message() << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

} // namespace taviroprint
