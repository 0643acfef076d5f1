// The phrase look-up is the most frequent call of document layout: it should
// cost two array reads and no allocation. Locale conventions are asked per
// document and per formatted value.
#include "core/PhraseCatalogue.h"
#include "core/TLocaleRes.h"

#include <benchmark/benchmark.h>

namespace {

void LoadStringOverAllPhrases(benchmark::State& state)
{
    core::TLocaleRes res;
    res.SetLocale("de-DE");
    for (auto _ : state) {
        for (int phrase = 0; phrase < core::kPhraseCount; ++phrase)
            benchmark::DoNotOptimize(res.LoadString(phrase));
    }
    state.SetItemsProcessed(state.iterations() * core::kPhraseCount);
}
BENCHMARK(LoadStringOverAllPhrases);

void ConventionsOfAKnownLocale(benchmark::State& state)
{
    const core::TLocaleRes res;
    for (auto _ : state) {
        benchmark::DoNotOptimize(res.GetDecimalSeparator("en-US"));
        benchmark::DoNotOptimize(res.GetDateFormat("de-DE"));
    }
}
BENCHMARK(ConventionsOfAKnownLocale);

void ConventionsOfAnUnknownLocale(benchmark::State& state)
{
    const core::TLocaleRes res;
    for (auto _ : state)
        benchmark::DoNotOptimize(res.GetDecimalSeparator("de_AT"));
}
BENCHMARK(ConventionsOfAnUnknownLocale);

} // namespace
