// A 100-page document laid out and written as PDF/A-3b through the PDF print job: pages per
// second, peak memory, and the share of the finishing pass (target: under 20 % of the
// total).

#include "core/IniSettings.h"
#include "layout/TDruckvorgangPdf.h"
#include "layout/TOutput.h"
#include "layout/TOutputInstructions.h"
#include "testsupport/FixedClock.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kJobPages = 100;
constexpr int kLinesPerPage = 50;

// One chapter per page, each of 50 lines of running text.
class HundredPages : public layout::TOutputInstructions {
public:
    HundredPages() : TOutputInstructions(nullptr) { m_titel = "Benchmark"; }
    void SetAusgabe(layout::IOutput* a) override
    {
        if (a != nullptr)
            a->SetOnBody([this](layout::IOutput&, core::TParagraph& p) { line(p); });
        TOutputInstructions::SetAusgabe(a);
    }
    void DoFooter(layout::IOutput&) override {}

private:
    void line(core::TParagraph& p)
    {
        layout::IOutput& a = *Ausgabe();
        if (p % kLinesPerPage == 0)
            a.SetContentEntry("Kapitel " + std::to_string(p / kLinesPerPage + 1), 1);
        a.TextLeft(a.Tabs().tabLinks,
                   "Zeile " + std::to_string(p) +
                       ": Bei Berührung mit der Haut sofort mit viel Wasser abwaschen (H314).",
                   a.FontInhalt());
        a.VerticalSpace(a.InhaltHeight());
        ++p;
        if (p == kJobPages * kLinesPerPage)
            p = core::kKeinParagraph;
        else if (p % kLinesPerPage == 0)
            a.RequestNewPage();
    }
};

void BM_PdfJobHundredPages(benchmark::State& state)
{
    const auto target = std::filesystem::temp_directory_path() /
                        ("taviro-bench-job-" + std::to_string(::getpid()) + ".pdf");
    double finishing = 0;
    double total = 0;
    for (auto _ : state) {
        HundredPages document;
        layout::PdfJobOptions options;
        options.datum = testsupport::kFixedDate;
        options.autor = "Benchmark";
        layout::TDruckvorgangPdf job(nullptr, options);
        const auto start = std::chrono::steady_clock::now();
        auto result = job.InstruktionDrucken(document, target, 1, 1, 0);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!result) {
            state.SkipWithError(result.error().c_str());
            break;
        }
        finishing += std::chrono::duration<double>(job.AbschlussDauer()).count();
    }
    std::filesystem::remove(target);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["pages_per_s"] =
        benchmark::Counter(static_cast<double>(kJobPages) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["finish_share_pct"] = total > 0 ? 100.0 * finishing / total : 0.0;
}
BENCHMARK(BM_PdfJobHundredPages)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
