#include "platform/canvas/internal/LineSlice.h"

#include "platform/canvas/internal/FontCache.h"

#include <hb-ot.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

namespace {

constexpr std::string_view kFractionSlash = "\xE2\x81\x84"; // U+2044

// Scripts that harfbuzz shapes one cluster at a time: what comes before or after a cluster
// changes none of its glyphs (no joining, reordering or syllable forms).
constexpr std::array kClusterScripts = {
    PANGO_SCRIPT_LATIN,    PANGO_SCRIPT_GREEK, PANGO_SCRIPT_CYRILLIC, PANGO_SCRIPT_ARMENIAN,
    PANGO_SCRIPT_GEORGIAN, PANGO_SCRIPT_HAN,   PANGO_SCRIPT_HIRAGANA, PANGO_SCRIPT_KATAKANA,
    PANGO_SCRIPT_BOPOMOFO, PANGO_SCRIPT_COMMON};

// Font features whose lookups may change a glyph for its neighbours without merging their
// clusters.
constexpr std::array kContextualFeatures = {HB_TAG('c', 'a', 'l', 't'), HB_TAG('c', 'l', 'i', 'g'),
                                            HB_TAG('r', 'c', 'l', 't'), HB_TAG('c', 'u', 'r', 's'),
                                            HB_TAG('d', 'i', 's', 't'), HB_TAG('c', 's', 'w', 'h')};

// The characters pango's itemizer gives no font of their own: they take the font of the run
// they stand in, so at a line's start they would take another.
bool takesNeighbourFont(gunichar c)
{
    const GUnicodeType type = g_unichar_type(c);
    return type == G_UNICODE_CONTROL ||
           (type == G_UNICODE_FORMAT &&
            !((c >= 0x600 && c <= 0x6FF) || c == 0x70F || c == 0x8E2)) ||
           type == G_UNICODE_SURROGATE || type == G_UNICODE_LINE_SEPARATOR ||
           type == G_UNICODE_PARAGRAPH_SEPARATOR ||
           (type == G_UNICODE_SPACE_SEPARATOR && c != 0x1680) || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xE0100 && c <= 0xE01EF);
}

// Characters that attach to the one before them.
bool attaches(gunichar c)
{
    const GUnicodeType type = g_unichar_type(c);
    return type == G_UNICODE_NON_SPACING_MARK || type == G_UNICODE_SPACING_MARK ||
           type == G_UNICODE_ENCLOSING_MARK || type == G_UNICODE_FORMAT;
}

bool hasContextualFeatures(hb_face_t* face)
{
    for (const hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
        unsigned int start = 0;
        std::array<hb_tag_t, 64> tags{};
        while (true) {
            unsigned int count = tags.size();
            const unsigned int total =
                hb_ot_layout_table_get_feature_tags(face, table, start, &count, tags.data());
            for (unsigned int i = 0; i < count; ++i) {
                if (std::ranges::find(kContextualFeatures, tags[i]) != kContextualFeatures.end())
                    return true;
            }
            start += count;
            if (count == 0 || start >= total)
                break;
        }
    }
    return false;
}

// Whether the font shapes a cluster alike whatever stands beside it; kept on the font.
bool shapesClustersAlone(PangoFont* font)
{
    static const GQuark quark = g_quark_from_static_string("taviro-shapes-clusters-alone");
    if (const gpointer known = g_object_get_qdata(G_OBJECT(font), quark))
        return GPOINTER_TO_INT(known) == 1;
    hb_font_t* hbFont = pango_font_get_hb_font(font);
    const bool alone = hbFont != nullptr && !hasContextualFeatures(hb_font_get_face(hbFont));
    g_object_set_qdata(G_OBJECT(font), quark, GINT_TO_POINTER(alone ? 1 : 2));
    return alone;
}

bool drawableRun(const PangoGlyphItem* run)
{
    const PangoAnalysis& analysis = run->item->analysis;
    if (analysis.level != 0 || analysis.gravity != PANGO_GRAVITY_SOUTH ||
        (analysis.flags & PANGO_ANALYSIS_FLAG_CENTERED_BASELINE) != 0 || analysis.font == nullptr)
        return false;
    if (run->y_offset != 0 || run->start_x_offset != 0 || run->end_x_offset != 0)
        return false;
    if (std::ranges::find(kClusterScripts, static_cast<PangoScript>(analysis.script)) ==
        kClusterScripts.end())
        return false;
    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(analysis.font));
    if (scaled == nullptr || cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS)
        return false;
    return shapesClustersAlone(analysis.font);
}

// The first glyph of the run whose cluster starts at or after byte `offset` (relative to the
// run's item); the run's glyph count when none does.
int firstGlyphFrom(const PangoGlyphString* glyphs, int offset)
{
    const int* begin = glyphs->log_clusters;
    const int* end = begin + glyphs->num_glyphs;
    return static_cast<int>(std::lower_bound(begin, end, offset) - begin);
}

// The characters of the line are what the line's own shaping would see: no control
// characters (they were turned into zero-width spaces), a first character with a font of its
// own that attaches to nothing, and no attaching character just after the line.
bool cleanEdges(const char* text, int length, int begin, int end)
{
    for (const char* p = text + begin; p < text + end; p = g_utf8_next_char(p)) {
        if (g_utf8_get_char(p) == kZeroWidthSpace)
            return false;
    }
    const gunichar first = g_utf8_get_char(text + begin);
    if (takesNeighbourFont(first) || attaches(first))
        return false;
    if (end < length) {
        // A control character after the line (a line feed) stands for nothing that attaches.
        const gunichar after = g_utf8_get_char(text + end);
        if (attaches(after) && after != kZeroWidthSpace)
            return false;
    }
    return true;
}

// Whether the line's own script runs, as pango's itemizer finds them in the line alone, are
// those of the paragraph's runs over the line: an edge of a run of another script would split
// or join runs differently.
bool sameScripts(const char* text, const LineSlice& slice)
{
    std::unique_ptr<PangoScriptIter, decltype(&pango_script_iter_free)> iter(
        pango_script_iter_new(text + slice.runs.front().textStart,
                              slice.runs.back().textEnd - slice.runs.front().textStart),
        &pango_script_iter_free);
    const char* lineStart = text + slice.runs.front().textStart;
    auto run = slice.runs.begin();
    do {
        const char* start = nullptr;
        const char* end = nullptr;
        PangoScript script = PANGO_SCRIPT_INVALID_CODE;
        pango_script_iter_get_range(iter.get(), &start, &end, &script);
        const int from = static_cast<int>(start - lineStart) + slice.runs.front().textStart;
        const int to = static_cast<int>(end - lineStart) + slice.runs.front().textStart;
        if (run == slice.runs.end() || run->textStart != from)
            return false;
        while (run != slice.runs.end() && run->textEnd <= to) {
            if (run->run->item->analysis.script != script)
                return false;
            ++run;
        }
        if (run != slice.runs.end() && run->textStart < to)
            return false;
    } while (pango_script_iter_next(iter.get()));
    return run == slice.runs.end();
}

// Spaces at the line's end stay in the run of the character before them, as they do in the
// line alone; in the paragraph pango may have moved them into the next run.
bool trailingSpacesStay(const char* text, const LineSlice& slice)
{
    const LineRun& last = slice.runs.back();
    const char* p = text + last.textEnd;
    while (p > text + last.textStart) {
        const char* previous = g_utf8_prev_char(p);
        if (!takesNeighbourFont(g_utf8_get_char(previous)))
            return true;
        p = previous;
    }
    return false;
}

} // namespace

std::optional<LineSlice> sliceLine(PangoLayout* paragraph, int begin, int end)
{
    const char* text = pango_layout_get_text(paragraph);
    const int length = static_cast<int>(std::char_traits<char>::length(text));
    if (begin < 0 || end > length || begin >= end || pango_layout_get_line_count(paragraph) != 1)
        return std::nullopt;
    // Harfbuzz shapes the digits on both sides of a fraction slash as a fraction, however far
    // they reach.
    if (std::string_view(text, static_cast<std::size_t>(length)).find(kFractionSlash) !=
            std::string_view::npos ||
        !cleanEdges(text, length, begin, end))
        return std::nullopt;
    PangoLayoutLine* line = pango_layout_get_line_readonly(paragraph, 0);
    if (line == nullptr)
        return std::nullopt;

    LineSlice slice;
    int x = 0;
    int top = 0;
    for (GSList* node = line->runs; node != nullptr; node = node->next) {
        auto* run = static_cast<PangoGlyphItem*>(node->data);
        const PangoItem* item = run->item;
        const int from = std::max(begin, item->offset);
        const int to = std::min(end, item->offset + item->length);
        if (from >= to)
            continue;
        if (!drawableRun(run))
            return std::nullopt;
        const PangoGlyphString* glyphs = run->glyphs;
        const int first = firstGlyphFrom(glyphs, from - item->offset);
        const int last = firstGlyphFrom(glyphs, to - item->offset);
        // Both edges start a cluster of the run (or end the run).
        if (first >= glyphs->num_glyphs || glyphs->log_clusters[first] != from - item->offset)
            return std::nullopt;
        if (last < glyphs->num_glyphs ? glyphs->log_clusters[last] != to - item->offset
                                      : to != item->offset + item->length)
            return std::nullopt;
        int width = 0;
        for (int i = first; i < last; ++i) {
            if ((glyphs->glyphs[i].glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0)
                return std::nullopt;
            width += glyphs->glyphs[i].geometry.width;
        }
        PangoRectangle logical{};
        pango_glyph_string_extents_range(run->glyphs, first, last, item->analysis.font, nullptr,
                                         &logical);
        top = std::min(top, logical.y);
        slice.runs.push_back({run, first, last, from, to, x});
        x += width;
    }
    if (slice.runs.empty() || slice.runs.front().textStart != begin ||
        slice.runs.back().textEnd != end)
        return std::nullopt;
    if (!sameScripts(text, slice) || !trailingSpacesStay(text, slice))
        return std::nullopt;
    // The line's layout puts its baseline below its top by the tallest ascent of its runs.
    slice.baseline = -top;
    return slice;
}

void showLineSlice(cairo_t* cr, PangoLayout* paragraph, const LineSlice& slice)
{
    const char* text = pango_layout_get_text(paragraph);
    const bool hadCurrentPoint = cairo_has_current_point(cr) != 0;
    double left = 0.0;
    double top = 0.0;
    cairo_get_current_point(cr, &left, &top);
    const bool withText = cairo_surface_has_show_text_glyphs(cairo_get_target(cr)) != 0;
    const double baseline = top + static_cast<double>(slice.baseline) / PANGO_SCALE;

    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> clusters;
    for (const LineRun& run : slice.runs) {
        const PangoGlyphString* shaped = run.run->glyphs;
        const double runLeft = left + static_cast<double>(run.x) / PANGO_SCALE;
        glyphs.clear();
        clusters.clear();
        int position = 0;
        for (int i = run.firstGlyph; i < run.endGlyph; ++i) {
            const PangoGlyphInfo& glyph = shaped->glyphs[i];
            if (glyph.glyph != PANGO_GLYPH_EMPTY) {
                const double gx =
                    runLeft + static_cast<double>(position + glyph.geometry.x_offset) / PANGO_SCALE;
                const double gy =
                    glyph.geometry.y_offset == 0
                        ? baseline
                        : baseline + static_cast<double>(glyph.geometry.y_offset) / PANGO_SCALE;
                glyphs.push_back({glyph.glyph, gx, gy});
            }
            position += glyph.geometry.width;
        }
        // Clusters as pango's glyph item iterator finds them: glyphs of one cluster value, the
        // bytes up to the next cluster's start, empty glyphs not counted.
        if (withText) {
            const int base = run.run->item->offset;
            int start = run.textStart;
            for (int i = run.firstGlyph; i < run.endGlyph;) {
                const int cluster = shaped->log_clusters[i];
                int next = i;
                int counted = 0;
                while (next < run.endGlyph && shaped->log_clusters[next] <= cluster) {
                    if (shaped->glyphs[next].glyph != PANGO_GLYPH_EMPTY)
                        ++counted;
                    ++next;
                }
                const int stop =
                    next < run.endGlyph ? base + shaped->log_clusters[next] : run.textEnd;
                clusters.push_back({stop - start, counted});
                start = stop;
                i = next;
            }
        }
        cairo_save(cr);
        cairo_set_scaled_font(
            cr, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(run.run->item->analysis.font)));
        if (withText)
            cairo_show_text_glyphs(cr, text + run.textStart, run.textEnd - run.textStart,
                                   glyphs.data(), static_cast<int>(glyphs.size()), clusters.data(),
                                   static_cast<int>(clusters.size()),
                                   static_cast<cairo_text_cluster_flags_t>(0));
        else
            cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
        cairo_restore(cr);
    }
    if (hadCurrentPoint)
        cairo_move_to(cr, left, top);
    else
        cairo_new_sub_path(cr);
}

} // namespace platform
