#pragma once

#include "layout/TFontInfo.h"
#include "platform/canvas/CanvasTypes.h"

#include <string>
#include <vector>

namespace layout {

// The engine's font table: font numbers index its entries. Sizes are points; a font becomes
// a canvas font of height round(Size x PixelsPerInch / 72) device pixels.
class TFonts {
public:
    // Appends a copy of x and answers its number; -1 (and no entry) for a character set
    // outside 0 to 255.
    int AddFont(const TFontInfo& x);
    // The first entry whose Ident equals that of info, else a new one.
    int FindFont(const TFontInfo& info);
    // The entry itself; i must be a font number.
    TFontInfo& GetFont(int i);
    const TFontInfo& GetFont(int i) const;
    int FontCount() const { return static_cast<int>(m_fontListe.size()); }
    bool IstFont(int i) const { return i >= 0 && i < FontCount(); }
    // Deletes entries from the end until AMin remain.
    void Clear(int AMin);
    // False and no change when i is no font number or newsize is above 99 points.
    bool ResizeFont(int i, int newsize);
    // Font i becomes faktor times the size of font j; false when j is no font number.
    bool ResizeFontTo(int i, int j, double faktor);
    // Gives entry AIndex the table's standard face and character set.
    void SetFaceCharset(int AIndex);
    // Takes a face and character set as the standard and gives the first ATo entries the new
    // ones when either changed. A face that does not offer the character set is replaced by
    // one that does. Answers whether face or character set changed.
    bool SetStandardFont(const std::string& AFace, int ACharset, int ATo);

    const std::string& FontFaceName() const { return m_faceName; }
    int FontCharset() const { return m_charset; }
    int PixelsPerInch() const { return m_pixelsPerInch; }
    void SetPixelsPerInch(int value) { m_pixelsPerInch = value; }

    // The canvas font of entry i.
    platform::FontDesc FontDesc(int i) const;

private:
    std::vector<TFontInfo> m_fontListe;
    std::string m_faceName = "Times New Roman";
    int m_charset = 0;
    int m_pixelsPerInch = 0;
};

} // namespace layout
