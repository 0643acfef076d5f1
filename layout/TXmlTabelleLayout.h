#pragma once

#include <vector>

namespace layout {

// One width per table column, in device pixels.
using TLayoutPixArray = std::vector<int>;

// The measured column layout of an XML table text. All widths and positions are
// device pixels; the font numbers index the engine's font table.
struct TXmlTabelleLayout {
    TLayoutPixArray brmin; // minimum width
    TLayoutPixArray brmax; // maximum width
    TLayoutPixArray br;    // final width
    TLayoutPixArray ln;    // natural widths summed; after measuring, the shrinkable amount

    int Durchschnitt = 0;           // average column width
    int SummeUeberDurchschnitt = 0; // shrinkable amount of the wider-than-average columns
    int Summe = 0;                  // table width
    int SummeUeberMinimum = 0;      // sum of the widths above the minimums
    int links = 0;                  // left edge of the call
    int mitte = 0;                  // label end of the call
    int rechts = 0;                 // right edge of the call
    int tf = 0;                     // title font
    int hf = 0;                     // header font
    int cf = 0;                     // content font
    int cf2 = 0;                    // content font of rows that continue a record
    int TabelleLinks = 0;           // left edge of the table
    int hspace = 0;                 // column gap
    bool WorteGanz = true;          // every word of every cell fits whole in its column

    // Empties the arrays and zeroes every number except hf and cf2.
    void Leeren();
    // Copies the whole layout into ALayout, so a second table prints with the
    // same columns and fonts without measuring.
    void AssignTo(TXmlTabelleLayout& ALayout) const;
};

} // namespace layout
