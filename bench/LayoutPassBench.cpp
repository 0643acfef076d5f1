// The layout pass over a long document of mixed text: headings, titled field lines and
// running text at 600 dpi, as a safety data sheet lays them out. After the first iteration
// the font cache holds every text, as it does for the print pass after the layout pass.
#include "layout/TOutput.h"
#include "platform/canvas/ImageSurface.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string absatzText(int i)
{
    std::string text = "Abschnitt " + std::to_string(i) + ": ";
    for (int w = 0; w < 6 + i % 40; ++w)
        text += (w % 7 == 0 ? "Schutzhandschuhe/Schutzkleidung "
                            : "Gefahrstoff-Verordnung (GefStoffV) ");
    if (i % 5 == 0)
        text += "\n\nNeuer Absatz mit {dec 1234.5} mg/kg.";
    return text;
}

// Body: a chapter every 40 paragraphs, a section every 8, otherwise titled field text.
void binden(layout::TOutput& out, const std::vector<std::string>& texte, int absaetze)
{
    out.SetOnChapter([](layout::IOutput& s) {
        auto& o = static_cast<layout::TOutput&>(s);
        o.TextLeft(o.Tabs().tabLinks, o.Chapter(), o.FontKapitel());
        o.VerticalSpace(o.KapitelHeight());
    });
    out.SetOnSection([](layout::IOutput& s) {
        auto& o = static_cast<layout::TOutput&>(s);
        o.TextLeft(o.Tabs().tabLinks, o.Section(), o.FontAbschnitt());
        o.VerticalSpace(o.AbschnittHeight());
    });
    out.SetOnBody([&out, &texte, absaetze](layout::IOutput&, core::TParagraph& p) {
        if (p % 40 == 0)
            out.SetChapter("Kapitel " + std::to_string(p / 40 + 1));
        else if (p % 8 == 0)
            out.SetSection("Abschnitt " + std::to_string(p));
        out.SetTitle("Feld " + std::to_string(p));
        out.MultilineLeft(out.Tabs().tabLinks, out.FontFeld(), out.Tabs().tab50, out.FontInhalt(),
                          out.Tabs().tabRechts, texte[static_cast<std::size_t>(p) % texte.size()],
                          out.FeldHeight() / 2);
        p = p + 1 < absaetze ? p + 1 : -1;
    });
}

void BM_LayoutPassHundredPages(benchmark::State& state)
{
    auto surface = platform::ImageSurface::create({{4960, 7016}, 600, 600}).value();
    layout::TOutput out;
    out.SetEinstellungen(nullptr);
    out.SetCanvas(&surface->canvas());
    // Every paragraph its own text: no measurement repeats within one pass.
    std::vector<std::string> texte;
    for (int i = 0; i < 2000; ++i)
        texte.push_back(absatzText(i));
    // Enough paragraphs for about 100 pages at 10 point.
    int absaetze = 1;
    binden(out, texte, absaetze);
    while (out.DoCalcLayoutNow() && out.MaxPage() < 100) {
        absaetze += 50;
        binden(out, texte, absaetze);
    }
    int pages = 0;
    for (auto _ : state) {
        out.CalcLayout();
        if (!out.DoCalcLayoutNow()) {
            state.SkipWithError("layout failed");
            break;
        }
        pages += out.MaxPage();
    }
    state.counters["pages"] = out.MaxPage();
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LayoutPassHundredPages)->Unit(benchmark::kMillisecond);

} // namespace
