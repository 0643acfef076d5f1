#pragma once

#include "platform/canvas/CanvasTypes.h"
#include "platform/canvas/FontResolver.h"
#include "platform/canvas/TextExtent.h"
#include "platform/internal/CairoHandles.h"

#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace platform {

// A line of text shaped by pango, ready to measure or draw.
struct ShapedText {
    GObjectHandle<PangoLayout> layout;
    TextExtent extent;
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

    // The shaped line; valid until the next call on this cache.
    const ShapedText& shape(const FontDesc& font, std::string_view utf8);
    const ResolvedFont& resolve(std::string_view face, int charset);

private:
    struct FontEntry {
        PangoFontDescriptionHandle description;
        PangoLanguage* language = nullptr;
    };
    using LayoutList = std::list<std::pair<std::string, ShapedText>>;

    const FontEntry& fontEntry(const FontDesc& font);
    ShapedText makeShapedText(const FontEntry& font, bool underline, std::string_view utf8);

    GObjectHandle<PangoFontMap> m_fontMap;
    GObjectHandle<PangoContext> m_context;
    std::map<std::pair<std::string, int>, ResolvedFont> m_resolved;
    std::map<std::string, FontEntry> m_fonts;
    // Most recently used first; the index points into the list.
    LayoutList m_layouts;
    std::unordered_map<std::string, LayoutList::iterator> m_layoutIndex;
};

} // namespace platform
