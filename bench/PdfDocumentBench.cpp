// Writing 100 pages of text as PDF/A-3b: pages per second, peak memory, and the share
// of the finishing pass (target: under 20 % of the total).

#include "platform/file/AtomicFile.h"
#include "platform/pdf/PdfDocument.h"
#include "platform/pdf/internal/PdfAFinisher.h"
#include "platform/pdf/internal/PdfPageAccess.h"
#include "testsupport/FixedClock.h"

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kPages = 100;

// About one page of a safety data sheet: 55 lines of running text.
const std::string& pageText()
{
    static const std::string text = [] {
        std::string t;
        for (int line = 0; line < 55; ++line) {
            t += "Abschnitt " + std::to_string(line) +
                 ": Bei Berührung mit der Haut sofort mit viel Wasser abwaschen (H314, P280).\n";
        }
        return t;
    }();
    return text;
}

void drawPage(cairo_t* cr, int page)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Liberation Sans 9");
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, ("Seite " + std::to_string(page) + "\n" + pageText()).c_str(),
                          -1);
    cairo_move_to(cr, 56, 56);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
}

std::filesystem::path outputPath()
{
    return std::filesystem::temp_directory_path() /
           ("bench-pdf-" + std::to_string(::getpid()) + ".pdf");
}

double peakMemoryMiB()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

platform::PdfOptions benchOptions()
{
    platform::PdfOptions options;
    options.date = testsupport::kFixedDate;
    options.info.title = "Sicherheitsdatenblatt";
    options.info.creator = "Taviro";
    options.info.keywords = "de-DE";
    return options;
}

// The whole path as a print job takes it.
void BM_PdfDocument100Pages(benchmark::State& state)
{
    const auto target = outputPath();
    for (auto _ : state) {
        auto document = platform::PdfDocument::create(target, benchOptions());
        if (!document) {
            state.SkipWithError(document.error().c_str());
            return;
        }
        for (int page = 1; page <= kPages; ++page) {
            (*document)->beginPage(platform::kA4Portrait);
            drawPage(platform::PdfPageAccess::context(**document), page);
            (*document)->addOutline("Seite " + std::to_string(page), 1, page, 56);
            (*document)->endPage();
        }
        if (const platform::Status status = (*document)->finish(); !status) {
            state.SkipWithError(status.error().c_str());
            return;
        }
    }
    state.counters["pages_per_s"] = benchmark::Counter(double(kPages) * double(state.iterations()),
                                                       benchmark::Counter::kIsRate);
    state.counters["peak_MiB"] = peakMemoryMiB();
    std::filesystem::remove(target);
}
BENCHMARK(BM_PdfDocument100Pages)->Unit(benchmark::kMillisecond);

// The same document in its two stages, timed apart: cairo drawing and writing, then the
// finishing pass over cairo's output.
void BM_FinishingPassShare(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const auto target = outputPath();
    auto profile = platform::readWholeFile(benchOptions().outputIntentProfile);
    if (!profile) {
        state.SkipWithError(profile.error().c_str());
        return;
    }
    double drawing = 0;
    double finishing = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        std::string cairoOutput;
        cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
            [](void* closure, const unsigned char* data, unsigned int length) {
                static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data),
                                                           length);
                return CAIRO_STATUS_SUCCESS;
            },
            &cairoOutput, platform::kA4Portrait.width, platform::kA4Portrait.height);
        for (int page = 1; page <= kPages; ++page) {
            cairo_t* cr = cairo_create(surface);
            drawPage(cr, page);
            cairo_show_page(cr);
            cairo_destroy(cr);
        }
        cairo_surface_finish(surface);
        cairo_surface_destroy(surface);
        const auto drawn = Clock::now();

        platform::PdfAFinishing settings;
        settings.info = benchOptions().info;
        settings.date = testsupport::kFixedDate;
        settings.outputIntentProfile = *profile;
        auto file = platform::AtomicFile::create(target);
        if (!file || !platform::finishPdfA3b(cairoOutput, settings, **file) || !(*file)->commit()) {
            state.SkipWithError("finishing pass failed");
            return;
        }
        const auto finished = Clock::now();
        drawing += std::chrono::duration<double>(drawn - start).count();
        finishing += std::chrono::duration<double>(finished - drawn).count();
    }
    state.counters["finish_share_pct"] = 100.0 * finishing / (drawing + finishing);
    state.counters["finish_ms"] = 1000.0 * finishing / double(state.iterations());
    std::filesystem::remove(target);
}
BENCHMARK(BM_FinishingPassShare)->Unit(benchmark::kMillisecond);

} // namespace
