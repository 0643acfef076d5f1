#include "desktop/preview/OutputView.h"

#include <cmath>

namespace desktop {

namespace {

struct ZoomStufe {
    int abBreite; // the step applies to screens wider than this
    int pixelProMm;
};
constexpr ZoomStufe kStufen[] = {{1100, 6}, {900, 5}, {700, 4}};
constexpr int kKleinsteStufe = 3;
// Screen pixels per millimetre at 96 pixels per inch, which the engine counts as 100 %.
constexpr double kPixelProMmBei100 = 3.77;

std::string entry(int von, int bis)
{
    if (von == bis)
        return " " + std::to_string(von) + " ";
    return " " + std::to_string(von) + "-" + std::to_string(bis) + " ";
}

} // namespace

int PixelsPerMmForScreen(int screenWidth)
{
    for (const ZoomStufe& stufe : kStufen) {
        if (screenWidth > stufe.abBreite)
            return stufe.pixelProMm;
    }
    return kKleinsteStufe;
}

int ZoomPercentFor(int pixelProMm)
{
    return static_cast<int>(std::lround(pixelProMm * 100 / kPixelProMmBei100));
}

std::vector<std::string> PageListEntries(int printPagesPerSheet, int maxPage)
{
    std::vector<std::string> entries;
    const int n = printPagesPerSheet < 1 ? 1 : printPagesPerSheet;
    for (int erste = 1; erste <= maxPage; erste += n) {
        const int letzte = erste + n - 1 < maxPage ? erste + n - 1 : maxPage;
        entries.push_back(entry(erste, letzte));
    }
    return entries;
}

} // namespace desktop
