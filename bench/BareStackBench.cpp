// The ceiling of our own drawing stack: pango lays out and cairo draws dense 9 pt text pages of
// a safety data sheet's structure (16 sections, each a heading, running text and one small
// table) into a PDF surface, and nothing else: no engine, no generator, no finishing pass.
// BM_SdbSampleDeliveryToPdf's pages per second are read against this benchmark's.

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kSections = 16;
// A4 in PDF points, with the sheets' margins of about 20 mm.
constexpr double kPageWidth = 595.28;
constexpr double kPageHeight = 841.89;
constexpr double kMargin = 56.0;
constexpr double kBodyWidth = kPageWidth - 2 * kMargin;
constexpr double kParagraphGap = 3.0;
constexpr int kTableColumns = 3;
constexpr int kTableRows = 4;

const char* const kSentences[] = {
    "Bei Berührung mit der Haut sofort mit viel Wasser und Seife abwaschen. ",
    "Kontaminierte Kleidung ausziehen und vor erneutem Tragen waschen. ",
    "Nach Einatmen an die frische Luft bringen und in einer Position ruhigstellen, "
    "die das Atmen erleichtert. ",
    "Behälter dicht verschlossen an einem gut belüfteten Ort aufbewahren (P403+P233). ",
    "Schutzhandschuhe aus Nitrilkautschuk, Schichtdicke 0,4 mm, Durchbruchzeit > 480 min. ",
    "Verursacht schwere Verätzungen der Haut und schwere Augenschäden (H314). ",
};

// The running text of one section: a few paragraphs of several sentences each.
std::vector<std::string> sectionParagraphs(int section)
{
    std::vector<std::string> paragraphs;
    const int count = 8 + section % 4;
    for (int p = 0; p < count; ++p) {
        std::string text = std::to_string(section) + "." + std::to_string(p + 1) + " ";
        for (int s = 0; s < 3 + (section + p) % 4; ++s)
            text += kSentences[(section * 7 + p * 3 + s) % std::size(kSentences)];
        paragraphs.push_back(std::move(text));
    }
    return paragraphs;
}

std::string cellText(int section, int row, int column)
{
    if (row == 0) {
        const char* const headings[] = {"Stoff", "CAS-Nr.", "Konzentration"};
        return headings[column];
    }
    const char* const cells[] = {"Natriumhydroxid", "1310-73-2", "10 - < 25 %"};
    return std::string(cells[column]) + " " + std::to_string(section * 10 + row);
}

// One document in the making: the current page and where its next line goes.
class Writer {
public:
    explicit Writer(cairo_surface_t* surface)
        : m_cr(cairo_create(surface)), m_layout(pango_cairo_create_layout(m_cr)),
          m_body(pango_font_description_from_string("Liberation Sans 9")),
          m_heading(pango_font_description_from_string("Liberation Sans Bold 11"))
    {
        pango_layout_set_width(m_layout, pango_units_from_double(kBodyWidth));
        pango_layout_set_wrap(m_layout, PANGO_WRAP_WORD_CHAR);
    }
    ~Writer()
    {
        pango_font_description_free(m_heading);
        pango_font_description_free(m_body);
        g_object_unref(m_layout);
        cairo_destroy(m_cr);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void heading(const std::string& text) { block(m_heading, text); }
    void paragraph(const std::string& text) { block(m_body, text); }

    // A framed table whose rows do not split across pages.
    void table(int section)
    {
        const double columnWidth = kBodyWidth / kTableColumns;
        pango_layout_set_font_description(m_layout, m_body);
        pango_layout_set_width(m_layout, pango_units_from_double(columnWidth - 4));
        for (int row = 0; row < kTableRows; ++row) {
            double rowHeight = 0;
            std::vector<std::string> texts;
            for (int column = 0; column < kTableColumns; ++column) {
                texts.push_back(cellText(section, row, column));
                pango_layout_set_text(m_layout, texts.back().c_str(), -1);
                int height = 0;
                pango_layout_get_pixel_size(m_layout, nullptr, &height);
                rowHeight = std::max(rowHeight, double(height) + 2);
            }
            if (m_y + rowHeight > kPageHeight - kMargin)
                newPage();
            for (int column = 0; column < kTableColumns; ++column) {
                const double left = kMargin + column * columnWidth;
                pango_layout_set_text(m_layout, texts[std::size_t(column)].c_str(), -1);
                cairo_move_to(m_cr, left + 2, m_y + 1);
                pango_cairo_show_layout(m_cr, m_layout);
                cairo_rectangle(m_cr, left, m_y, columnWidth, rowHeight);
            }
            cairo_set_line_width(m_cr, 0.5);
            cairo_stroke(m_cr);
            m_y += rowHeight;
        }
        m_y += kParagraphGap;
    }

    // Ends the last page; returns how many pages the document has.
    int finish()
    {
        cairo_show_page(m_cr);
        return m_pages;
    }

private:
    // A text over the body's width, line by line, so that a page break may fall between two
    // of its lines.
    void block(const PangoFontDescription* font, const std::string& text)
    {
        pango_layout_set_width(m_layout, pango_units_from_double(kBodyWidth));
        pango_layout_set_font_description(m_layout, font);
        pango_layout_set_text(m_layout, text.c_str(), -1);
        placeLines(kMargin);
        m_y += kParagraphGap;
    }

    void placeLines(double left)
    {
        PangoLayoutIter* iter = pango_layout_get_iter(m_layout);
        do {
            PangoRectangle logical;
            pango_layout_iter_get_line_extents(iter, nullptr, &logical);
            const double height = pango_units_to_double(logical.height);
            if (m_y + height > kPageHeight - kMargin)
                newPage();
            const double baseline = pango_units_to_double(pango_layout_iter_get_baseline(iter)) -
                                    pango_units_to_double(logical.y);
            cairo_move_to(m_cr, left, m_y + baseline);
            pango_cairo_show_layout_line(m_cr, pango_layout_iter_get_line_readonly(iter));
            m_y += height;
        } while (pango_layout_iter_next_line(iter));
        pango_layout_iter_free(iter);
    }

    void newPage()
    {
        cairo_show_page(m_cr);
        ++m_pages;
        m_y = kMargin;
    }

    cairo_t* m_cr;
    PangoLayout* m_layout;
    PangoFontDescription* m_body;
    PangoFontDescription* m_heading;
    double m_y = kMargin;
    int m_pages = 1;
};

cairo_status_t discard(void* closure, const unsigned char*, unsigned int length)
{
    *static_cast<std::size_t*>(closure) += length;
    return CAIRO_STATUS_SUCCESS;
}

int writeDocument(std::size_t& bytes)
{
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(discard, &bytes, kPageWidth, kPageHeight);
    int pages = 0;
    {
        Writer writer(surface);
        for (int section = 1; section <= kSections; ++section) {
            writer.heading("ABSCHNITT " + std::to_string(section) +
                           ": Angaben zur Sicherheit und zum Umgang");
            for (const std::string& text : sectionParagraphs(section))
                writer.paragraph(text);
            writer.table(section);
        }
        pages = writer.finish();
    }
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return pages;
}

void BM_BareStackTextPagesToPdf(benchmark::State& state)
{
    double pages = 0;
    std::size_t bytes = 0;
    for (auto _ : state)
        pages += writeDocument(bytes);
    state.counters["pages"] = pages / static_cast<double>(state.iterations());
    state.counters["pages_per_s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareStackTextPagesToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
