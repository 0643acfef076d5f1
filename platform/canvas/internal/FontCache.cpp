#include "platform/canvas/internal/FontCache.h"

#include "platform/canvas/FontMetrics.h"
#include "platform/canvas/internal/FontTables.h"
#include "platform/text/Utf8.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// Enough for the distinct strings of several pages of a safety data sheet; the oldest
// layouts are dropped first.
constexpr std::size_t kMaxLayouts = 4096;
// Of those, the paragraphs kept for drawing their lines, whose layouts are the largest: enough
// for the paragraphs of a long document, laid out in full before its first page is drawn.
constexpr std::size_t kMaxLineSources = 1024;
// How many layouts of texts measured afresh wait for keepForDrawing or keepLinesForDrawing.
constexpr std::size_t kRecentlyMeasured = 4;
static_assert(kRecentlyMeasured < kMaxLayouts);
// The subpixel orders cairo knows, CAIRO_SUBPIXEL_ORDER_DEFAULT to CAIRO_SUBPIXEL_ORDER_VBGR.
constexpr int kSubpixelOrders = 5;

std::string fontKey(const FontDesc& font)
{
    return font.face + '\x1f' + std::to_string(font.charset) + '\x1f' +
           std::to_string(font.height) + '\x1f' + std::to_string(font.weight) + '\x1f' +
           (font.italic ? 'i' : '-') + (font.underline ? 'u' : '-');
}

int pangoToPixels(double pangoUnits)
{
    return static_cast<int>(std::lround(pangoUnits / PANGO_SCALE));
}

bool breaksOrControls(gunichar c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// The code point at pos and its length in bytes: an invalid UTF-8 byte is one replacement
// character, a NUL byte a character of its own (glib would read it as the end of the text).
std::pair<gunichar, std::size_t> codePointAt(std::string_view utf8, std::size_t pos)
{
    if (utf8[pos] == '\0')
        return {0, 1};
    const gunichar c =
        g_utf8_get_char_validated(utf8.data() + pos, static_cast<gssize>(utf8.size() - pos));
    if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2))
        return {kReplacementCharacter, 1};
    return {c, static_cast<std::size_t>(g_utf8_skip[static_cast<unsigned char>(utf8[pos])])};
}

// The byte offset just after each code point of the text.
std::vector<std::size_t> codePointEnds(std::string_view utf8)
{
    std::vector<std::size_t> ends;
    ends.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        pos += codePointAt(utf8, pos).second;
        ends.push_back(pos);
    }
    return ends;
}

// The text pango shapes: one code point for each code point of the input, so that widths map
// back by index. Control characters and line or paragraph separators become zero-width spaces
// (the caller breaks lines itself; a separator would make pango start a second line) and
// invalid UTF-8 bytes become replacement characters, one for each byte.
struct SanitizedText {
    std::string text;
    std::size_t codePoints = 0;
};

// The code point pango shapes for the one at pos, and the input bytes it stands for.
std::pair<gunichar, std::size_t> shapedCodePointAt(std::string_view utf8, std::size_t pos)
{
    auto [c, length] = codePointAt(utf8, pos);
    return {breaksOrControls(c) ? kZeroWidthSpace : c, length};
}

SanitizedText sanitize(std::string_view utf8)
{
    SanitizedText result;
    result.text.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size(); ++result.codePoints) {
        const auto [c, length] = shapedCodePointAt(utf8, pos);
        char buffer[6];
        result.text.append(buffer, static_cast<std::size_t>(g_unichar_to_utf8(c, buffer)));
        pos += length;
    }
    return result;
}

// Width of each character in pango units, in logical order; a cluster of several characters
// (a ligature, a conjunct) shares its width evenly among them.
std::vector<int> characterWidths(PangoLayout* layout, std::size_t characterCount)
{
    std::vector<int> widths(characterCount, 0);
    const char* text = pango_layout_get_text(layout);
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
    if (!line)
        return widths;
    for (GSList* node = line->runs; node; node = node->next) {
        auto* run = static_cast<PangoGlyphItem*>(node->data);
        const auto first =
            static_cast<std::size_t>(g_utf8_pointer_to_offset(text, text + run->item->offset));
        std::vector<int> runWidths(static_cast<std::size_t>(run->item->num_chars));
        pango_glyph_item_get_logical_widths(run, text, runWidths.data());
        for (std::size_t i = 0; i < runWidths.size() && first + i < characterCount; ++i)
            widths[first + i] = runWidths[i];
    }
    return widths;
}

// cairo keeps one scaled font per face, size and set of font options for the whole process,
// with one lock over its glyph cache, so threads drawing in the same fonts queue at that lock
// for every run of glyphs. The caches of different threads set different subpixel orders:
// cairo tells their fonts apart by it, while grayscale antialiasing, the only kind drawn
// here, never reads it, so every thread draws the same pixels and PDF operators.
cairo_subpixel_order_t subpixelOrderOfNextCache()
{
    static std::atomic<int> caches{0};
    return static_cast<cairo_subpixel_order_t>(caches.fetch_add(1) % kSubpixelOrders);
}

} // namespace

FontCache& FontCache::forThisThread()
{
    thread_local FontCache cache;
    return cache;
}

FontCache::FontCache() : m_fontMap(pango_cairo_font_map_new())
{
    m_context.reset(pango_font_map_create_context(m_fontMap.get()));
    CairoFontOptions options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_subpixel_order(options.get(), subpixelOrderOfNextCache());
    pango_cairo_context_set_font_options(m_context.get(), options.get());
    pango_context_set_round_glyph_positions(m_context.get(), FALSE);
}

const ResolvedFont& FontCache::resolve(std::string_view face, int charset)
{
    auto key = std::make_pair(std::string(face), charset);
    auto found = m_resolved.find(key);
    if (found == m_resolved.end())
        found = m_resolved.emplace(key, resolveFont(face, charset)).first;
    return found->second;
}

const FontCache::FontEntry& FontCache::fontEntry(const FontDesc& font, std::string_view key)
{
    auto found = m_fonts.find(key);
    if (found != m_fonts.end())
        return found->second;

    const ResolvedFont& resolved = resolve(font.face, font.charset);
    const FaceAlias* alias = findFaceAlias(font.face);
    const FontKind kind = alias ? alias->kind : FontKind::Sans;
    const std::string families = resolved.family + ',' + std::string(fallbackFamilies(kind));

    FontEntry entry;
    entry.description.reset(pango_font_description_new());
    pango_font_description_set_family(entry.description.get(), families.c_str());
    pango_font_description_set_absolute_size(entry.description.get(),
                                             std::max(font.height, 1) * double(PANGO_SCALE));
    pango_font_description_set_weight(entry.description.get(),
                                      static_cast<PangoWeight>(std::clamp(font.weight, 100, 1000)));
    pango_font_description_set_style(entry.description.get(),
                                     font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    if (!resolved.language.empty())
        entry.language = pango_language_from_string(resolved.language.c_str());
    return m_fonts.emplace(std::string(key), std::move(entry)).first->second;
}

GObjectHandle<PangoLayout> FontCache::makeLayout(const FontEntry& entry, bool underline,
                                                 std::string_view sanitized)
{
    GObjectHandle<PangoLayout> layout(pango_layout_new(m_context.get()));
    pango_layout_set_single_paragraph_mode(layout.get(), TRUE);
    pango_layout_set_font_description(layout.get(), entry.description.get());
    PangoAttrListHandle attributes(pango_attr_list_new());
    if (entry.language)
        pango_attr_list_insert(attributes.get(), pango_attr_language_new(entry.language));
    if (underline)
        pango_attr_list_insert(attributes.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    // Without kerning, as the documents were measured before: every character keeps its own
    // advance, so the width up to a character does not depend on the one after it.
    pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("kern 0"));
    pango_layout_set_attributes(layout.get(), attributes.get());
    pango_layout_set_text(layout.get(), sanitized.data(), static_cast<int>(sanitized.size()));
    return layout;
}

ShapedText& FontCache::cached(const FontDesc& font, std::string_view utf8, bool forDrawing)
{
    // The line's key starts with its font's key, which also finds the font's description.
    std::string key = lineKey(font, utf8);
    const std::size_t fontKeyLength = lineFontKey(font).size();
    const std::string_view fontPart = std::string_view(key).substr(0, fontKeyLength);
    if (auto found = m_layoutIndex.find(key); found != m_layoutIndex.end()) {
        m_layouts.splice(m_layouts.begin(), m_layouts, found->second);
        ShapedText& shaped = found->second->second;
        // Shaping is deterministic: the layout made now has the glyphs the extent was
        // measured from.
        if (forDrawing && !shaped.layout)
            shaped.layout =
                makeLayout(fontEntry(font, fontPart), font.underline, sanitize(utf8).text);
        return shaped;
    }

    const SanitizedText sanitized = sanitize(utf8);
    ShapedText shaped;
    shaped.layout = makeLayout(fontEntry(font, fontPart), font.underline, sanitized.text);
    PangoLayout* layout = shaped.layout.get();
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    shaped.height = pangoToPixels(logical.height);

    const std::vector<int> widths = characterWidths(layout, sanitized.codePoints);
    shaped.advances.reserve(widths.size());
    long long sum = 0;
    int previous = 0;
    for (int width : widths) {
        sum += width;
        previous = std::max(previous, pangoToPixels(static_cast<double>(sum)));
        shaped.advances.push_back(previous);
    }
    shaped.width = previous;
    GObjectHandle<PangoLayout> measuredLayout;
    if (!forDrawing)
        measuredLayout = std::move(shaped.layout);

    m_layouts.emplace_front(std::move(key), std::move(shaped));
    m_layoutIndex.emplace(m_layouts.front().first, m_layouts.begin());
    if (m_layouts.size() > kMaxLayouts) {
        const auto oldest = std::prev(m_layouts.end());
        if (&oldest->second == m_linesEntry) {
            m_linesKey.clear();
            m_linesEntry = nullptr;
        }
        if (oldest->second.forLines)
            m_lineSources.erase(oldest->second.linesPosition);
        std::erase_if(m_measured, [&](const Measured& measured) { return measured.entry == oldest; });
        m_layoutIndex.erase(oldest->first);
        m_layouts.pop_back();
    }
    if (!forDrawing) {
        m_measured.push_front({m_layouts.begin(), std::move(measuredLayout)});
        if (m_measured.size() > kRecentlyMeasured)
            m_measured.pop_back();
    }
    return m_layouts.front().second;
}

const std::string& FontCache::lineFontKey(const FontDesc& font)
{
    // Lines come in runs of one font: its key is built once for the run.
    if (!m_lineFontKey.empty() && font == m_lineFont)
        return m_lineFontKey;
    m_lineFont = font;
    m_lineFontKey = fontKey(font);
    return m_lineFontKey;
}

std::string FontCache::lineKey(const FontDesc& font, std::string_view utf8)
{
    std::string key = lineFontKey(font);
    key += '\x1e';
    key.append(utf8);
    return key;
}

ShapedText* FontCache::keepMeasured(const std::string& key)
{
    const auto found = std::ranges::find_if(
        m_measured, [&](const Measured& measured) { return measured.entry->first == key; });
    if (found == m_measured.end())
        return nullptr;
    ShapedText& shaped = found->entry->second;
    if (!shaped.layout)
        shaped.layout = std::move(found->layout);
    m_measured.erase(found);
    return &shaped;
}

void FontCache::keepForDrawing(const FontDesc& font, std::string_view utf8)
{
    keepMeasured(lineKey(font, utf8));
}

void FontCache::keepLinesForDrawing(const FontDesc& font, std::string_view utf8)
{
    // A text measured before may have kept its layout for drawing it whole.
    const std::string key = lineKey(font, utf8);
    ShapedText* shaped = keepMeasured(key);
    if (shaped == nullptr) {
        if (const auto found = m_layoutIndex.find(key); found != m_layoutIndex.end())
            shaped = &found->second->second;
    }
    if (shaped == nullptr || shaped->forLines || !shaped->layout)
        return;
    shaped->forLines = true;
    shaped->linesPosition = m_lineSources.insert(m_lineSources.end(), shaped);
    if (m_lineSources.size() > kMaxLineSources)
        releaseLineSource(*m_lineSources.front());
    // The shaped text has a code point for each code point of the text, of another length
    // where sanitize replaced one.
    std::vector<std::uint32_t> offsets(utf8.size() + 1, 0);
    bool replaced = false;
    std::uint32_t shapedPos = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto [c, length] = shapedCodePointAt(utf8, pos);
        char buffer[6];
        const auto shapedLength = static_cast<std::size_t>(g_unichar_to_utf8(c, buffer));
        replaced = replaced || shapedLength != length;
        for (std::size_t i = 0; i < length; ++i)
            offsets[pos + i] = shapedPos;
        shapedPos += static_cast<std::uint32_t>(shapedLength);
        pos += length;
    }
    offsets[utf8.size()] = shapedPos;
    if (replaced)
        shaped->shapedOffsets = std::move(offsets);
    m_linesKey.clear();
    m_linesEntry = nullptr;
}

void FontCache::releaseLineSource(ShapedText& shaped)
{
    m_lineSources.erase(shaped.linesPosition);
    shaped.forLines = false;
    shaped.layout.reset();
    shaped.shapedOffsets = {};
}

const ShapedText* FontCache::linesSource(const FontDesc& font, std::string_view paragraph)
{
    const std::string& fontKey = lineFontKey(font);
    const bool same = m_linesKey.size() == fontKey.size() + 1 + paragraph.size() &&
                      m_linesKey.starts_with(fontKey) &&
                      std::string_view(m_linesKey).substr(fontKey.size() + 1) == paragraph;
    if (!same) {
        m_linesKey = lineKey(font, paragraph);
        const auto found = m_layoutIndex.find(m_linesKey);
        m_linesEntry = found == m_layoutIndex.end() ? nullptr : &found->second->second;
        if (m_linesEntry != nullptr)
            m_layouts.splice(m_layouts.begin(), m_layouts, found->second);
    }
    if (m_linesEntry == nullptr || !m_linesEntry->forLines)
        return nullptr;
    // Used now: the last to be given up.
    m_lineSources.splice(m_lineSources.end(), m_lineSources, m_linesEntry->linesPosition);
    return m_linesEntry;
}

TextExtent FontCache::measure(const FontDesc& font, std::string_view utf8)
{
    const ShapedText& shaped = cached(font, utf8, false);
    return TextExtent{shaped.width, shaped.height, shaped.advances, codePointEnds(utf8)};
}

double FontCache::xHeightPerEm(const FontDesc& font)
{
    // Measured large, where a pixel is a thousandth of the em; the size does not change the
    // proportions of an unhinted outline.
    constexpr int kMessHoehe = 1000;
    FontDesc gross = font;
    gross.height = kMessHoehe;
    gross.italic = false;
    gross.underline = false;
    const std::string key = fontKey(gross);
    if (auto found = m_xHeights.find(key); found != m_xHeights.end())
        return found->second;
    const GObjectHandle<PangoLayout> layout = makeLayout(fontEntry(gross, key), false, "x");
    PangoRectangle ink{};
    pango_layout_get_extents(layout.get(), &ink, nullptr);
    const double anteil = std::max(ink.height, 0) / double(PANGO_SCALE) / kMessHoehe;
    m_xHeights.emplace(key, anteil);
    return anteil;
}

double xHeightPerEm(const FontDesc& font)
{
    return FontCache::forThisThread().xHeightPerEm(font);
}

const ShapedText& FontCache::shapeForDrawing(const FontDesc& font, std::string_view utf8)
{
    return cached(font, utf8, true);
}

} // namespace platform
