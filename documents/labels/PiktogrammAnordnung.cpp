#include "documents/labels/PiktogrammAnordnung.h"

#include "layout/Rundung.h"

#include <algorithm>

namespace documents {

std::vector<int> piktogrammReihen(int anzahl, int perRow, int perRow2)
{
    if (anzahl <= 0)
        return {0, 0};
    std::vector<int> reihen;
    for (int rest = anzahl; rest > 0;) {
        const int platz = reihen.size() % 2 == 0 ? perRow : perRow2;
        reihen.push_back(std::min(platz, rest));
        rest -= reihen.back();
    }
    const std::size_t n = reihen.size();
    if (n >= 2 && reihen[n - 2] >= reihen[n - 1] + 2) {
        --reihen[n - 2];
        ++reihen[n - 1];
    }
    return reihen;
}

PiktogrammAnordnung piktogrammeAnordnen(std::span<const int> bildIds, int gx, int gy, int breite)
{
    PiktogrammAnordnung a;
    const int gapX = gx / 10;
    const int gapY = gy / 10;
    const int verfuegbar = gapX + breite;
    int perRow = gapX + gx > 0 ? verfuegbar / (gapX + gx) : 1;
    if (perRow < 1) {
        perRow = 1;
        a.zuWenigBreite = true;
    }
    const int perRow2 = (gapX + gx) * perRow + gx / 2 < verfuegbar ? perRow : perRow - 1;
    const int anzahl = static_cast<int>(bildIds.size());
    a.reihen = piktogrammReihen(anzahl, perRow, perRow2);
    const int r1 = a.reihen[0];
    const int r2 = a.reihen.size() >= 2 ? a.reihen[1] : 0;
    a.breite = a.reihen.size() >= 2 && r2 >= r1 && r2 > 0 ? (gapX + gx) * r2 + gx / 2
                                                          : (gapX + gx) * r1 - gapX;
    if (anzahl == 0) {
        a.breite = 0;
        return a;
    }
    const double zeilen = static_cast<double>(a.reihen.size());
    a.hoehe = layout::rundeGerade(zeilen * (gapY + gy) / 2.0 + gy / 2.0 - gapY / 2.0);
    const int schrittY = (gapY + gy) / 2;
    std::size_t bild = 0;
    for (std::size_t r = 0; r < a.reihen.size(); ++r) {
        const int x0 = r % 2 == 1 ? (gapX + gx) / 2 : 0;
        const int y0 = static_cast<int>(r) * schrittY;
        for (int k = 0; k < a.reihen[r] && bild < bildIds.size(); ++k, ++bild) {
            const int x = x0 + k * (gx + gapX);
            a.plaetze.push_back({{x, y0, x + gx, y0 + gy}, bildIds[bild]});
        }
    }
    return a;
}

} // namespace documents
