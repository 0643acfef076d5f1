#pragma once

#include <string>
#include <string_view>

namespace layout {

// The narrow view of the layout engine through which the XML table printer and
// other helpers measure and print. Positions are canvas pixels; font numbers
// index the engine's font table, pen and brush numbers its pen and brush lists.
class IOutput {
public:
    virtual ~IOutput() = default;

    // Width of the converted text in font i; 0 for an empty text.
    virtual int Breite(std::string_view s, int i) = 0;
    // Height of the converted text in font i (the sum of its lines); 0 for an empty text.
    virtual int Hoehe(std::string_view s, int i) = 0;
    // Width of the widest word of the converted text in font i; 0 for an empty text.
    virtual int MaxWortbreite(std::string_view s, int i) = 0;
    // Width of the widest word holding a digit (an identifier, a range with its unit, a hazard
    // class with its code) in font i; 0 when there is none.
    virtual int MaxZifferwortbreite(std::string_view s, int i) = 0;
    // Device pixels per millimetre; the argument is not used.
    virtual float GetRealPixelsPerMmX(float AMm) = 0;
    virtual float GetRealPixelsPerMmY(float AMm) = 0;
    // The pending title printed before the next text.
    virtual std::string GetTitle() = 0;
    virtual void SetTitle(const std::string& t) = 0;
    // The vertical cursor.
    virtual int GetVerticalPos() = 0;
    virtual void SetVerticalPos(int APos) = 0;
    // The top of the page footer: the lowest position text may reach.
    virtual int GetPageFooterPos() = 0;
    // Ends the page after the current paragraph.
    virtual void RequestNewPage() = 0;
    // Moves the cursor down by v pixels.
    virtual void VerticalSpace(int v) = 0;
    // Prints the pending headings; answers how far the cursor moved.
    virtual int Ueberschrift() = 0;
    // Whether the texts printed from now on are the cells of a table; only a record of what
    // was printed tells them apart (see PrintRecord).
    virtual void SetTableCells(bool) {}
    // Prints a text with its left edge at `links` in font i (print pass only).
    virtual void TextLeft(int links, std::string_view ls, int i) = 0;
    // Multi-line output of AInput with label font tf and content font cf; true
    // when at least one line was handled.
    virtual bool MultilineLeft(int links, int tf, int mitte, int cf, int rechts,
                               std::string_view AInput, int ASpace) = 0;
    virtual void DrawRectangle(int X1, int Y1, int X2, int Y2, int p, int b) = 0;
    virtual void DrawLine(int X1, int Y1, int X2, int Y2, int p) = 0;
};

} // namespace layout
