#pragma once

#include "platform/canvas/CanvasTypes.h"
#include "platform/canvas/FontResolver.h"
#include "platform/canvas/TextExtent.h"
#include "platform/internal/CairoHandles.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

// What pango shapes in place of a control character, a line or a paragraph separator: the
// caller breaks lines itself, and a separator would make pango start a second line.
inline constexpr gunichar kZeroWidthSpace = 0x200B;

struct ShapedText;
// Texts kept for drawing their lines, oldest first.
using LineSources = std::list<ShapedText*>;

// A line of text shaped by pango: its width, height and the width up to each code point, and
// the layout to draw it once it was drawn. The byte offsets of the code points are not kept:
// they follow from the text.
struct ShapedText {
    GObjectHandle<PangoLayout> layout;
    int width = 0;
    int height = 0;
    std::vector<int> advances;
    // Whether the layout is kept to draw the lines of the text from it, and where the text
    // stands among those kept.
    bool forLines = false;
    LineSources::iterator linesPosition;
    // Where each byte of the text stands in the text pango shaped, when a control character or
    // an invalid byte made the two differ; empty when they are the same.
    std::vector<std::uint32_t> shapedOffsets;

    std::size_t shapedOffset(std::size_t byte) const
    {
        return shapedOffsets.empty() ? byte : shapedOffsets[byte];
    }
};

// Font descriptions and shaped lines, cached per thread. Every canvas of a thread measures
// through the same pango context, whose font options are fixed (no hinting, unhinted metrics,
// unrounded glyph positions): a line measures the same on an image, a PDF or a printer
// surface, and the same in the layout pass as in the print pass.
class FontCache {
public:
    static FontCache& forThisThread();

    FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The extent of a line. Only the extent is kept: most measured texts (a whole paragraph,
    // a table cell's words) are never drawn as they stand, and a layout takes several times
    // the memory of its extent.
    TextExtent measure(const FontDesc& font, std::string_view utf8);
    // Keeps the layout that measured this text in this font, when it was one of the last few
    // texts measured afresh, for drawing the text: it will not be shaped a second time.
    void keepForDrawing(const FontDesc& font, std::string_view utf8);
    // Keeps the layout that measured this text in this font, as keepForDrawing does or when the
    // text kept it before, for drawing the text's lines from it: a paragraph measured as one
    // line and broken by the caller is not shaped again line by line. A bounded number of texts
    // are kept so; beyond it the one used longest ago gives up its layout.
    void keepLinesForDrawing(const FontDesc& font, std::string_view utf8);
    // The paragraph kept by keepLinesForDrawing, with its layout; nullptr when it was not kept
    // or is no longer. Valid until the next call.
    const ShapedText* linesSource(const FontDesc& font, std::string_view paragraph);
    // The shaped line with its layout, kept for drawing it again; valid until the next call.
    const ShapedText& shapeForDrawing(const FontDesc& font, std::string_view utf8);
    const ResolvedFont& resolve(std::string_view face, int charset);
    // The ink height of "x" over the font's height (see FontMetrics.h).
    double xHeightPerEm(const FontDesc& font);

private:
    struct FontEntry {
        PangoFontDescriptionHandle description;
        PangoLanguage* language = nullptr;
    };
    using LayoutList = std::list<std::pair<std::string, ShapedText>>;

    // The description of `font`, whose key is `key`.
    const FontEntry& fontEntry(const FontDesc& font, std::string_view key);
    GObjectHandle<PangoLayout> makeLayout(const FontEntry& entry, bool underline,
                                          std::string_view sanitized);
    ShapedText& cached(const FontDesc& font, std::string_view utf8, bool forDrawing);
    // The entry of the line with this key (see lineKey) given back the layout that measured
    // it, when it was one of the last few texts measured afresh; nullptr otherwise.
    ShapedText* keepMeasured(const std::string& key);
    // Gives up the layout of a text kept for its lines.
    void releaseLineSource(ShapedText& shaped);
    // The key of `font`, kept for the next line in the same font.
    const std::string& lineFontKey(const FontDesc& font);
    // The key of a line of text in `font`: the font's key, a separator and the text.
    std::string lineKey(const FontDesc& font, std::string_view utf8);

    GObjectHandle<PangoFontMap> m_fontMap;
    GObjectHandle<PangoContext> m_context;
    std::map<std::pair<std::string, int>, ResolvedFont> m_resolved;
    std::map<std::string, FontEntry, std::less<>> m_fonts;
    std::map<std::string, double, std::less<>> m_xHeights;
    // Most recently used first; the index points into the list and views its keys.
    LayoutList m_layouts;
    std::unordered_map<std::string_view, LayoutList::iterator> m_layoutIndex;
    FontDesc m_lineFont;
    std::string m_lineFontKey;
    // The layouts of the last few texts measured afresh, newest first, until keepForDrawing or
    // keepLinesForDrawing takes one or newer ones push it out: a caller may measure a label or
    // a hyphen between measuring a text and deciding how to draw it.
    struct Measured {
        LayoutList::iterator entry;
        GObjectHandle<PangoLayout> layout;
    };
    std::deque<Measured> m_measured;
    // The paragraph whose lines are being drawn: its key and its entry (nullptr when it was not
    // kept for its lines), so that each further line of it finds it without a lookup.
    std::string m_linesKey;
    ShapedText* m_linesEntry = nullptr;
    LineSources m_lineSources;
};

} // namespace platform
