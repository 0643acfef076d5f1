// The desktop on the sample data. BM_PreviewPagingAndZoom: the preview of a safety data sheet
// of eleven pages is opened, paged through to its end and back, zoomed in three steps and out
// again. Each sheet is drawn by the document's generator once; paging back and zooming replay
// the recording, which the counters show (generator_runs_per_sheet stays 1,
// zoom_generator_runs 0). BM_DesktopStartToShownMainWindow: the start-up from the settings to
// the main window shown with the sample delivery chosen (target: under 0.5 s); the process's
// own start (loading the libraries, the application object) comes on top.

#include "batch/PrintDelivery.h"
#include "batch/SdbDocument.h"
#include "core/Debug.h"
#include "core/Globals.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/TBrennickIniFile.h"
#include "core/TTaviroIniFile.h"
#include "desktop/mainwindow/DesktopStart.h"
#include "desktop/mainwindow/TTaviroForm.h"
#include "desktop/preview/TAusgabeForm.h"
#include "layout/TOutput.h"
#include "platform/picture/PictureLibrary.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

const std::filesystem::path kDelivery =
    std::filesystem::path(TAVIRO_SAMPLE_DATA_DIR) / "Nordhalde" / "Lieferung-2026-11";
constexpr const char* kProduct = "NC-1003";
constexpr int kZoomSteps = 3;

QApplication& application()
{
    static int argc = 1;
    static char name[] = "taviro_preview_bench";
    static char* argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication app(argc, argv);
    return app;
}

void BM_PreviewPagingAndZoom(benchmark::State& state)
{
    application();
    auto delivery = batch::PrintDelivery::open(kDelivery, "");
    auto pictures = platform::PictureLibrary::open(TAVIRO_SOURCE_DIR "/resources/pictures");
    if (!delivery || !pictures) {
        state.SkipWithError(!delivery ? delivery.error().c_str() : pictures.error().c_str());
        return;
    }
    core::TBrennickIniFile settings(kDelivery / "Taviro.ini");
    core::setDebugSink([](std::string_view) {});
    desktop::OutputFormServices services;
    services.settings = &settings;
    services.productLoader = &(*delivery)->loader();
    services.address = &(*delivery)->address();
    services.pictures = pictures->get();
    services.screenWidth = 1024;
    services.bildschirmDpi = 96.0;

    double sheets = 0;
    double pagingRuns = 0;
    double zoomRuns = 0;
    for (auto _ : state) {
        auto sheet = batch::makeSdbDocument({&settings, &(*delivery)->loader(),
                                             &(*delivery)->address(), kProduct, {"de-DE"}});
        if (!sheet) {
            state.SkipWithError(sheet.error().c_str());
            return;
        }
        desktop::TAusgabeForm form(services);
        form.SetInstructions(std::move(*sheet));
        if (const core::Status status = form.BildschirmZeichnen(); !status) {
            state.SkipWithError(status.error().c_str());
            return;
        }
        const int count = form.Ausgabe().MaxSheet();
        for (int blatt = 2; blatt <= count; ++blatt)
            form.ShowSheet(blatt);
        for (int blatt = count - 1; blatt >= 1; --blatt)
            form.ShowSheet(blatt);
        const int afterPaging = form.GeneratorRuns();
        for (int step = 0; step < kZoomSteps; ++step)
            form.LargerButtonClick();
        for (int step = 0; step < kZoomSteps; ++step)
            form.SmallerButtonClick();
        sheets += count;
        pagingRuns += afterPaging;
        zoomRuns += form.GeneratorRuns() - afterPaging;
    }
    core::setDebugSink({});
    const double rounds = static_cast<double>(state.iterations());
    state.counters["sheets"] = sheets / rounds;
    state.counters["generator_runs_per_sheet"] = pagingRuns / sheets;
    state.counters["zoom_generator_runs"] = zoomRuns / rounds;
}
BENCHMARK(BM_PreviewPagingAndZoom)->Unit(benchmark::kMillisecond)->UseRealTime();

// Answers every message of the start-up with OK, as a user who lets the program go on would;
// the messages are counted, and a start with messages is reported.
class AnsweringDialog : public core::IDialogForm {
public:
    int SetDialog(const std::string&, core::TMsgDlgType, core::TMsgDlgButtons, int,
                  std::optional<core::TMsgDlgBtn> = std::nullopt) override
    {
        ++messages;
        return core::modal::mrOk;
    }
    int messages = 0;
};

void BM_DesktopStartToShownMainWindow(benchmark::State& state)
{
    application();
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("taviro-bench-start-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "prog");
    std::filesystem::create_directories(root / "config");
    std::ofstream(root / "prog" / "Taviro.ini")
        << "[Taviro System]\nHomeDir=" << TAVIRO_SAMPLE_DATA_DIR << "/\n";
    const auto dialog = std::make_shared<AnsweringDialog>();
    for (auto _ : state) {
        desktop::DesktopOptions options;
        options.settings.programFolder = root / "prog";
        options.settings.configHome = root / "config";
        options.helpRoot = std::filesystem::path(TAVIRO_SOURCE_DIR) / "resources" / "help";
        options.parameter = {"taviro", "set:Prod§Nordhalde 2026-11"};
        options.dialog = dialog;
        auto form = desktop::startDesktop(std::move(options));
        if (!form) {
            state.SkipWithError(form.error().c_str());
            break;
        }
        (*form)->resize(1200, 900);
        (*form)->show();
        QApplication::processEvents();
        state.PauseTiming();
        form->reset();
        core::programmWerte() = {};
        core::Programmeinstellungen().reset();
        core::Logging().reset();
        core::LocaleRes().reset();
        state.ResumeTiming();
    }
    state.counters["messages"] = dialog->messages;
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_DesktopStartToShownMainWindow)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
