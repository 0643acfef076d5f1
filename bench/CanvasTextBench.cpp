// Text measuring and drawing as a safety data sheet uses them: thousands of short strings,
// many repeated (labels, phrase texts), in a handful of fonts.
#include "platform/canvas/ImageSurface.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

const platform::FontDesc kContent{"Arial", 0, 83, 400, false, false};

std::vector<std::string> phraseLines(int count)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        lines.push_back("P" + std::to_string(280 + i) +
                        " Schutzhandschuhe/Schutzkleidung/Augenschutz tragen. Zeile " +
                        std::to_string(i));
    return lines;
}

std::unique_ptr<platform::ImageSurface> page()
{
    return platform::ImageSurface::create({{4960, 7016}, 600, 600}).value();
}

// The same lines measured again, as the layout pass and the print pass do.
void BM_MeasureRepeatedLines(benchmark::State& state)
{
    auto surface = page();
    platform::Canvas& canvas = surface->canvas();
    canvas.setFont(kContent);
    const auto lines = phraseLines(200);
    for (auto _ : state) {
        for (const std::string& line : lines)
            benchmark::DoNotOptimize(canvas.measureText(line).width);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(lines.size()));
}
BENCHMARK(BM_MeasureRepeatedLines);

// Lines never seen before: every call shapes.
void BM_MeasureNewLines(benchmark::State& state)
{
    auto surface = page();
    platform::Canvas& canvas = surface->canvas();
    canvas.setFont(kContent);
    long serial = 0;
    for (auto _ : state) {
        const std::string line =
            "Enthält Natriumhydroxid, Charge " + std::to_string(++serial) + ". Reizt die Augen.";
        benchmark::DoNotOptimize(canvas.measureText(line).width);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MeasureNewLines);

// A page of 120 text lines drawn at 600 dpi.
void BM_DrawTextPage(benchmark::State& state)
{
    auto surface = page();
    platform::Canvas& canvas = surface->canvas();
    canvas.setFont(kContent);
    const auto lines = phraseLines(120);
    for (auto _ : state) {
        int y = 300;
        for (const std::string& line : lines) {
            canvas.drawText(472, y, line, platform::TextAlign::Left);
            y += 55;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(lines.size()));
}
BENCHMARK(BM_DrawTextPage)->Unit(benchmark::kMillisecond);

} // namespace
