/*
 * Holds one table as a pugixml document whose root table element contains row elements of cell
 * elements, and keeps m_rowCount, m_colCount and the list of row nodes in step with that document.
 * SetXML takes either a table text, parsed and checked, or any other text, which textEinpacken
 * wraps as the only cell of a one-row, one-column table. XML gives the reverse, returning the bare
 * cell text for a 1x1 table. Cells are addressed by column through zellenDerZeile, which spreads a
 * cell with colspan over the columns it covers. MultiBerechnen runs Berechnen over several texts
 * on a scratch document and then restores the current one.
 */
#include "layout/TXmlTabelle.h"

#include "core/Logging.h"
#include "layout/internal/XmlParseOptions.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <system_error>
#include <utility>

namespace layout {

namespace {

// The shortest table text: the declaration every writer puts first is 56
// characters long, and no table fits in the three that remain.
constexpr std::size_t kMindestlaenge = 59;

// More columns than a page has pixels across cannot print; the bound keeps a
// damaged `cols` from sizing the layout arrays to gigabytes.
constexpr int kMaxSpalten = 1000;

// The fallback document: one column and no rows, which textEinpacken then fills with a row and a
// cell.
constexpr std::string_view kLeereTabelle =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\r\n"
    "<table border=\"0\" cols=\"1\" space=\"0\">\r\n"
    "</table>\r\n";

struct Zeilenname {
    std::string_view name;
    XmlTabelleZeilenart art;
};
// Element names of the row kinds; any other name counts as other.
constexpr Zeilenname kZeilennamen[] = {
    {"header", XmlTabelleZeilenart::header},
    {"minimum", XmlTabelleZeilenart::minimum},
    {"row", XmlTabelleZeilenart::row},
};

// An attribute as a decimal integer, or the default when absent or not a number.
int intAttribut(pugi::xml_node node, const char* name, int fallback)
{
    const std::string_view value = node.attribute(name).value();
    int number = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    // An absent attribute reads as an empty value and so also gives the fallback; "+3" or "3 " are
    // not numbers here.
    if (value.empty() || ec != std::errc{} || end != value.data() + value.size())
        return fallback;
    return number;
}

int colspan(pugi::xml_node cell)
{
    // A colspan of 0 or below counts as 1, so every cell covers at least one column.
    return std::max(1, intAttribut(cell, "colspan", 1));
}

// The text of an element: its text and CDATA sections, nested ones included,
// joined. Walks without recursion, so deep nesting cannot exhaust the stack.
std::string elementText(pugi::xml_node element)
{
    std::string text;
    pugi::xml_node node = element.first_child();
    while (node) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            text += node.value();
        // Descends first; at a node without children it climbs until a node with a next sibling is
        // found, or back to the element, which ends the walk. For <c>a<b>x</b>y</c> the order is
        // a, b, x, y, giving "axy".
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != element && !node.next_sibling())
            node = node.parent();
        if (node == element)
            break;
        node = node.next_sibling();
    }
    return text;
}

// Counts element children only, so index 1 is the second cell even with text between cells; a
// negative index or a null row gives a null node.
pugi::xml_node cellAt(pugi::xml_node row, int index)
{
    if (index < 0)
        return {};
    pugi::xml_node cell = row.first_child();
    for (int i = 0; cell; cell = cell.next_sibling()) {
        if (cell.type() != pugi::node_element)
            continue;
        if (i++ == index)
            return cell;
    }
    return {};
}

pugi::xml_node lastCell(pugi::xml_node row)
{
    for (pugi::xml_node node = row.last_child(); node; node = node.previous_sibling()) {
        if (node.type() == pugi::node_element)
            return node;
    }
    return {};
}

void appendEmptyCell(pugi::xml_node row)
{
    row.append_child("text").append_attribute("type").set_value("content");
}

void setElementText(pugi::xml_node element, std::string_view text)
{
    // All children go, text and nested markup alike; an empty text leaves the element empty rather
    // than holding an empty CDATA section.
    while (element.first_child())
        element.remove_child(element.first_child());
    if (!text.empty())
        element.append_child(pugi::node_cdata).set_value(text.data(), text.size());
}

} // namespace

struct TXmlTabelle::Impl {
    pugi::xml_document document;
    pugi::xml_node table;
    std::vector<pugi::xml_node> rows; // the row elements of `table`, in order

    // Rebuilt after each parse; SetRowCount then keeps it matching the document, so row(i) and
    // rows.back() stay valid.
    void collectRows()
    {
        rows.clear();
        for (pugi::xml_node node : table.children()) {
            if (node.type() == pugi::node_element)
                rows.push_back(node);
        }
    }
    pugi::xml_node row(int index) const
    {
        // An out-of-range index gives a null node rather than failing.
        if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
            return {};
        return rows[static_cast<std::size_t>(index)];
    }
};

TXmlTabelle::TXmlTabelle() : m_impl(std::make_unique<Impl>())
{
    // Starts as a one-cell table holding an empty text.
    SetXML("");
}

TXmlTabelle::~TXmlTabelle() = default;

bool TXmlTabelle::IstXmlTabelle(std::string_view AText)
{
    // Only a text starting with "<?" and at least kMindestlaenge characters long is taken as table
    // XML; a 40-character "<?xml" text is treated as prose.
    if (AText.size() < 2 || AText[0] != '<' || AText[1] != '?')
        return false;
    // Counted in UTF-16 code units: a lead byte starts one character, a
    // four-byte sequence is a surrogate pair.
    std::size_t units = 0;
    for (const char c : AText) {
        const auto byte = static_cast<unsigned char>(c);
        // Continuation bytes add nothing; the loop returns once the bound is reached, so a long
        // text is not counted to its end.
        if ((byte & 0xC0) != 0x80)
            units += byte >= 0xF0 ? 2 : 1;
        if (units >= kMindestlaenge)
            return true;
    }
    return false;
}

void TXmlTabelle::SetXML(std::string_view AText)
{
    if (!IstXmlTabelle(AText)) {
        textEinpacken(AText);
        return;
    }
    Impl& impl = *m_impl;
    // Cleared before parsing; every failure below rebuilds the document through textEinpacken, so
    // the text is kept as one cell rather than lost.
    impl.document.reset();
    const pugi::xml_parse_result parsed =
        impl.document.load_buffer(AText.data(), AText.size(), kXmlParseOptions, pugi::encoding_utf8);
    if (!parsed) {
        core::logEntry(core::TMessageId::msgError, "xml table text is not well-formed at byte " +
                                                       std::to_string(parsed.offset) + ": " +
                                                       parsed.description());
        textEinpacken(AText);
        return;
    }
    impl.table = impl.document.document_element();
    if (std::string_view(impl.table.name()) != "table") {
        textEinpacken(AText);
        return;
    }
    // cols comes from the attribute, not from counting cells, so rows may hold more or fewer cells
    // than m_colCount.
    const int cols = intAttribut(impl.table, "cols", 1);
    if (cols < 1 || cols > kMaxSpalten) {
        core::logEntry(core::TMessageId::msgError, "xml table text: cols " + std::to_string(cols) +
                                                       " is outside 1 to " +
                                                       std::to_string(kMaxSpalten));
        textEinpacken(AText);
        return;
    }
    impl.collectRows();
    m_rahmen = intAttribut(impl.table, "border", 0);
    m_colCount = cols;
    m_rowCount = static_cast<int>(impl.rows.size());
    // A well-formed table without rows still counts as no table, though its counts are kept.
    m_istTabelle = m_rowCount >= 1;
}

void TXmlTabelle::textEinpacken(std::string_view AText)
{
    Impl& impl = *m_impl;
    impl.document.reset();
    const bool loaded = impl.document.load_buffer(kLeereTabelle.data(), kLeereTabelle.size(),
                                                  kXmlParseOptions, pugi::encoding_utf8);
    assert(loaded && "the empty table text is well-formed");
    (void)loaded;
    impl.table = impl.document.document_element();
    impl.rows.clear();
    // Counts are zeroed so the next two calls build from nothing: SetRowCount adds the row with no
    // cells since m_colCount is 0, then SetColCount gives it one cell; in the other order the cell
    // would go to no row.
    m_istTabelle = false;
    m_rahmen = 0;
    m_rowCount = 0;
    m_colCount = 0;
    SetRowCount(1);
    SetColCount(1);
    setElementText(cellAt(impl.row(0), 0), AText);
}

std::string TXmlTabelle::XML()
{
    // A 1x1 table gives back only its cell text, so wrapped prose comes back as the same prose;
    // markup inside that single cell is lost.
    if (m_rowCount == 1 && m_colCount == 1)
        return CellTextForIndex(0, 0);
    pugi::xml_attribute cols = m_impl->table.attribute("cols");
    if (!cols)
        cols = m_impl->table.append_attribute("cols");
    // cols is rewritten from m_colCount so column changes are saved; format_raw writes no
    // indentation or line breaks.
    cols.set_value(m_colCount);
    std::ostringstream out;
    m_impl->document.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return std::move(out).str();
}

void TXmlTabelle::SetColCount(int AColCount)
{
    AColCount = std::max(AColCount, 0);
    // Each step removes the last element cell of every row; a row already without cells is left as
    // it is.
    for (; m_colCount > AColCount; --m_colCount) {
        for (pugi::xml_node row : m_impl->rows) {
            if (pugi::xml_node cell = lastCell(row))
                row.remove_child(cell);
        }
    }
    for (; m_colCount < AColCount; ++m_colCount) {
        for (pugi::xml_node row : m_impl->rows)
            appendEmptyCell(row);
    }
}

void TXmlTabelle::SetRowCount(int ARowCount)
{
    ARowCount = std::max(ARowCount, 0);
    Impl& impl = *m_impl;
    for (; m_rowCount > ARowCount; --m_rowCount) {
        impl.table.remove_child(impl.rows.back());
        impl.rows.pop_back();
    }
    for (; m_rowCount < ARowCount; ++m_rowCount) {
        pugi::xml_node row = impl.table.append_child("row");
        // A new row gets m_colCount empty cells.
        for (int c = 0; c < m_colCount; ++c)
            appendEmptyCell(row);
        impl.rows.push_back(row);
    }
}

core::Result<XmlTabelleZelle> TXmlTabelle::GetIndexForCol(int ACol, int ARow) const
{
    if (!m_impl->row(ARow))
        return core::Error{"TXmlTabelle.GetCells: RowCount falsch."};
    const std::vector<XmlTabelleZelle> spalten = zellenDerZeile(ARow);
    if (ACol < 0 || static_cast<std::size_t>(ACol) >= spalten.size())
        return core::Error{"TXmlTabelle.GetCells: ColCount falsch."};
    return spalten[static_cast<std::size_t>(ACol)];
}

std::string TXmlTabelle::CellTextForIndex(int AIndex, int ARow) const
{
    return elementText(cellAt(m_impl->row(ARow), AIndex));
}

core::Result<std::string> TXmlTabelle::GetCells(int ACol, int ARow) const
{
    const core::Result<XmlTabelleZelle> cell = GetIndexForCol(ACol, ARow);
    if (!cell)
        return core::Error{cell.error()};
    // A column covered by a colspan from its left has no text of its own.
    if (cell->span == 0)
        return std::string();
    return CellTextForIndex(cell->index, ARow);
}

core::Status TXmlTabelle::SetCells(int ACol, int ARow, std::string_view AText)
{
    const core::Result<XmlTabelleZelle> cell = GetIndexForCol(ACol, ARow);
    if (!cell)
        return core::Error{cell.error()};
    // Writing to a covered column changes nothing and still reports success.
    if (cell->span > 0)
        setElementText(cellAt(m_impl->row(ARow), cell->index), AText);
    return core::Status::success();
}

std::vector<XmlTabelleZelle> TXmlTabelle::zellenDerZeile(int ARow) const
{
    std::vector<XmlTabelleZelle> columns;
    const pugi::xml_node row = m_impl->row(ARow);
    int index = 0;
    for (pugi::xml_node cell = row.first_child();
         cell && static_cast<int>(columns.size()) < m_colCount; cell = cell.next_sibling()) {
        if (cell.type() != pugi::node_element)
            continue;
        // Spans are cut at the table width and the walk stops once m_colCount columns are filled.
        // With 4 columns and cells A colspan 2, B, C colspan 5: A gives {0,2},{0,0}, B gives
        // {1,1}, C is cut to 1 and gives {2,1}, and any further cell is ignored; a row with too
        // few cells gives fewer entries.
        const int span = std::min(colspan(cell), m_colCount - static_cast<int>(columns.size()));
        columns.push_back({index, span});
        // Covered columns point at the spanning cell with span 0.
        columns.insert(columns.end(), static_cast<std::size_t>(span - 1),
                       XmlTabelleZelle{index, 0});
        ++index;
    }
    return columns;
}

int TXmlTabelle::zellenzahl(int ARow) const
{
    int anzahl = 0;
    for (pugi::xml_node node : m_impl->row(ARow).children())
        anzahl += node.type() == pugi::node_element ? 1 : 0;
    return anzahl;
}

XmlTabelleZeilenart TXmlTabelle::zeilenart(int ARow) const
{
    // A row out of range has an empty name and so is other.
    const std::string_view name = m_impl->row(ARow).name();
    for (const Zeilenname& entry : kZeilennamen) {
        if (entry.name == name)
            return entry.art;
    }
    return XmlTabelleZeilenart::other;
}

int TXmlTabelle::zeilenFont(XmlTabelleZeilenart AArt, bool AErsteZelleLeer) const
{
    // Header rows take one font; other rows take one of two, chosen by whether the first cell is
    // empty.
    if (AArt == XmlTabelleZeilenart::header)
        return m_layout.hf;
    return AErsteZelleLeer ? m_layout.cf2 : m_layout.cf;
}

int TXmlTabelle::tabellenAttribut(const char* AName, int ADefault) const
{
    return intAttribut(m_impl->table, AName, ADefault);
}

void TXmlTabelle::AssignTo(TXmlTabelle& ATabelle) const
{
    // Copies only the layout values, not the table contents.
    m_layout.AssignTo(ATabelle.m_layout);
}

void TXmlTabelle::MultiBerechnen(IOutput& AOutput, int ALinks, int ATitleFont, int AMitte,
                                 int AHeaderFont, int AContentFont, int ARechts,
                                 const core::StringArray& AInhalte)
{
    // The document itself is put aside, not its text: reading XML of a one-cell
    // table gives only the cell text, which would come back as prose.
    std::unique_ptr<Impl> gespeichert = std::exchange(m_impl, std::make_unique<Impl>());
    // SetXML overwrites these counts, so they are saved with the document and put back after the
    // loop.
    const bool istTabelle = m_istTabelle;
    const int rahmen = m_rahmen;
    const int colCount = m_colCount;
    const int rowCount = m_rowCount;
    for (const std::string& inhalt : AInhalte) {
        SetXML(inhalt);
        Berechnen(AOutput, ALinks, ATitleFont, AMitte, AHeaderFont, AContentFont, ARechts);
    }
    // The current table and its counts are restored as they were before the call, whatever the
    // texts held.
    m_impl = std::move(gespeichert);
    m_istTabelle = istTabelle;
    m_rahmen = rahmen;
    m_colCount = colCount;
    m_rowCount = rowCount;
}

} // namespace layout
