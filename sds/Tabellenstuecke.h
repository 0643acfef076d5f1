#pragma once

#include <functional>
#include <vector>

namespace sds {

// The row bookkeeping of a table that consecutive paragraph kinds print in pieces, so that it
// can break across pages. Piece k (from 1) prints from the row where piece k-1 stopped up to
// the row recorded for piece k+1 (-1: as far as the page allows) and records the row it
// reached; the last piece prints to the end. The layout pass records the rows; the print pass
// finds them and breaks the table at the same rows.
class Tabellenstuecke {
public:
    // A table printed by AStuecke pieces (at least 1).
    explicit Tabellenstuecke(int AStuecke);

    // Prints piece AStueck. ADrucken gets the first row and the row to stop before (-1 for no
    // limit) and answers the row the next piece starts with. The first piece of a layout pass
    // forgets the rows of the last pass first.
    void stueckDrucken(int AStueck, bool ALayoutDurchlauf,
                       const std::function<int(int abZeile, int bisZeile)>& ADrucken);

    // The row piece AStueck (2 to the last) starts with; -1 when not yet recorded.
    int zeile(int AStueck) const;
    int stuecke() const { return static_cast<int>(m_zeilen.size()) + 1; }

    // The rows of the table, when known: a later piece that would start past them has nothing
    // left to print and calls nothing.
    void tabellenZeilenSetzen(int AZeilen) { m_tabellenZeilen = AZeilen; }

private:
    std::vector<int> m_zeilen; // entry k-2 holds the start row of piece k
    int m_tabellenZeilen = -1; // -1: not known
};

} // namespace sds
