#pragma once

namespace layout {

class TOutput;

// The sheets a job prints for logical pages vonSeite to bisSeite (0 or less: to the last
// page) of a laid-out engine, and the number of pages the progress counts.
struct SheetRange {
    int erstesBlatt = 0;
    int letztesBlatt = 0;
    int seiten = 0;
};
SheetRange Blattbereich(const TOutput& ausgabe, int vonSeite, int bisSeite);

} // namespace layout
