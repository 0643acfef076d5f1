/*
 * Expands a loaded XML template into a content tree and writes either tree out as XML, HTML or
 * tab-separated text. LoadTemplate parses a named resource file into the template document.
 * TemplateToContent walks that document with an Expander, which repeats elements by their mult
 * attribute and keeps the loop counters by name. It also puts the counters into each data key and
 * fills the element with the string callback's text for that key. The HTML and tab-separated
 * exports and DumpContent read only the content tree, so TemplateToContent must run after
 * LoadTemplate and before them, or they write an empty tree.
 */
#include "layout/TXmlLayout.h"

#include "core/ControlCharacters.h"
#include "layout/internal/XmlParseOptions.h"
#include "platform/file/AtomicFile.h"

#include <pugixml.hpp>

#include <charconv>
#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

namespace layout {

namespace {

// Read limit passed to readWholeFile for a template: 16 shifted left by 20 bits, i.e. 16 MiB.
constexpr std::uintmax_t kMaxTemplateBytes = 16u << 20;

using Zaehler = std::map<std::string, int, std::less<>>;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A decimal count, or nothing when the text is not one.
std::optional<int> zahl(std::string_view text)
{
    int value = 0;
    // from_chars takes no leading blank or '+', so "3" gives 3 while " 3" or "3x" give nothing;
    // "-2" parses, and a negative count makes the copy loop run zero times.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// The texts of every text and CDATA node under the node, in document order.
std::string innererText(const pugi::xml_node& node)
{
    // A text or CDATA node is its own text; an element contributes the joined texts of its whole
    // subtree.
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
        return node.value();
    std::string text;
    for (pugi::xml_node child : node.children())
        text += innererText(child);
    return text;
}

// Replaces the five characters special in HTML text and attribute values, e.g. a<"b" becomes
// a&lt;&quot;b&quot;.
std::string htmlEscaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

// A cell of the tab-separated text; quoted when it would otherwise split a cell or a line.
std::string csvZelle(std::string_view rawText)
{
    // Tabs and line breaks stand quoted; other control characters are escaped.
    const std::string text = core::escapeControlCharacters(rawText, "\t\r\n");
    // A cell without tab, line break or quote is written as it is; otherwise it is wrapped in
    // quotes with each quote doubled, so he said "hi" becomes "he said ""hi""".
    if (text.find_first_of("\t\r\n\"") == std::string::npos)
        return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

bool istTabellenzone(const pugi::xml_node& node)
{
    return node.type() == pugi::node_element && std::string_view(node.name()) == "zone" &&
           std::string_view(node.attribute("class").value()) == "table";
}

bool istZeile(const pugi::xml_node& node)
{
    return node.type() == pugi::node_element && std::string_view(node.name()) == "row";
}

// Declared ahead because htmlKinder and htmlZeilen call each other.
void htmlZeilen(const pugi::xml_node& node, std::vector<std::string>& lines);

void htmlKinder(const pugi::xml_node& node, std::vector<std::string>& lines)
{
    for (pugi::xml_node child : node.children())
        htmlZeilen(child, lines);
}

void htmlZeilen(const pugi::xml_node& node, std::vector<std::string>& lines)
{
    // Each text or CDATA node becomes a paragraph line of its own; comments and other non-element
    // nodes write nothing.
    switch (node.type()) {
    case pugi::node_pcdata:
    case pugi::node_cdata:
        lines.push_back("<p>" + htmlEscaped(node.value()) + "</p>");
        return;
    case pugi::node_element:
        break;
    default:
        return;
    }
    // A table zone becomes a table and a row a tr; any other element adds no markup and only
    // passes its children through.
    if (istTabellenzone(node)) {
        lines.emplace_back("<table>");
        htmlKinder(node, lines);
        lines.emplace_back("</table>");
    } else if (istZeile(node)) {
        std::string tr = "<tr";
        // Only the row's data attribute is carried to the tr, escaped; its other attributes are
        // dropped.
        for (pugi::xml_attribute attribute : node.attributes()) {
            if (std::string_view(attribute.name()) == "data")
                tr += std::string(" data=\"") + htmlEscaped(attribute.value()) + "\"";
        }
        lines.push_back(tr + ">");
        // Every child node of the row, not only elements, is wrapped in a td, and its content
        // follows the same rules, so a cell's text appears as a paragraph inside the td.
        for (pugi::xml_node cell : node.children()) {
            lines.emplace_back("<td>");
            htmlZeilen(cell, lines);
            lines.emplace_back("</td>");
        }
        lines.emplace_back("</tr>");
    } else {
        htmlKinder(node, lines);
    }
}

void csvText(const pugi::xml_node& node, std::string& out)
{
    // Text outside any row is written as one cell followed by a blank, so loose texts run together
    // on one line.
    switch (node.type()) {
    case pugi::node_pcdata:
    case pugi::node_cdata:
        out += csvZelle(node.value());
        out += ' ';
        return;
    case pugi::node_element:
        break;
    default:
        return;
    }
    // A row is one line: each child's whole text, flattened by innererText and escaped, with tabs
    // between.
    if (istZeile(node)) {
        bool first = true;
        for (pugi::xml_node cell : node.children()) {
            if (!first)
                out += '\t';
            first = false;
            out += csvZelle(innererText(cell));
        }
        out += '\n';
        return;
    }
    // A table zone is framed by line breaks so its first row and the text after the zone start on
    // new lines.
    const bool zone = istTabellenzone(node);
    if (zone)
        out += '\n';
    for (pugi::xml_node child : node.children())
        csvText(child, out);
    if (zone)
        out += '\n';
}

void dumpZeilen(const pugi::xml_node& node, int tiefe, std::string& out)
{
    // Three blanks per level, so a node at depth 2 starts with six blanks.
    out.append(static_cast<std::size_t>(tiefe) * 3, ' ');
    switch (node.type()) {
    case pugi::node_element:
        out += std::string("ELEMENT ") + node.name();
        break;
    case pugi::node_document:
        // The document node shows the joined text of the whole tree; its children are then listed
        // one by one below it.
        out += "#document " + innererText(node);
        break;
    case pugi::node_pcdata:
        out += std::string("#text ") + node.value();
        break;
    case pugi::node_cdata:
        out += std::string("#cdata-section ") + node.value();
        break;
    case pugi::node_comment:
        out += std::string("#comment ") + node.value();
        break;
    default:
        out += std::string(node.name()) + " " + node.value();
    }
    out += '\n';
    for (pugi::xml_node child : node.children())
        dumpZeilen(child, tiefe + 1, out);
}

core::Status speichern(const pugi::xml_document& document, const std::filesystem::path& file)
{
    std::ostringstream text;
    // Indented by two blanks per level and encoded as UTF-8 before the text is handed to
    // writeFileAtomically.
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return platform::writeFileAtomically(file, text.str());
}

// Expands template nodes into the content, with the loop counters of the enclosing elements.
class Expander {
public:
    // Holds references to the callbacks, so an Expander must not outlive the members it was given;
    // TemplateToContent keeps it local.
    Expander(const TGetIntegerValue& integer, const TGetStringValue& string)
        : m_integer(integer),
          m_string(string)
    {
    }

    // einmal is set only for the root, which may be copied at most once; children are always
    // expanded with it cleared.
    void knoten(const pugi::xml_node& vorlage, pugi::xml_node ziel, bool einmal)
    {
        switch (vorlage.type()) {
        case pugi::node_pcdata:
            ziel.append_child(pugi::node_pcdata).set_value(vorlage.value());
            return;
        case pugi::node_cdata:
            ziel.append_child(pugi::node_cdata).set_value(vorlage.value());
            return;
        case pugi::node_element:
            element(vorlage, ziel, einmal);
            return;
        default:
            return;
        }
    }

private:
    void element(const pugi::xml_node& vorlage, pugi::xml_node ziel, bool einmal)
    {
        std::string zaehlerName;
        int anzahl = 1;
        // mult="name=value": the part before '=' names the counter, the part after is a decimal
        // count or else a name asked of OnGetIntegerValue, with 0 when no callback is set. E.g.
        // mult="i=lines" gives as many copies as the callback returns for "lines".
        if (pugi::xml_attribute mult = vorlage.attribute("mult")) {
            const std::string_view text = mult.value();
            const std::size_t gleich = text.find('=');
            zaehlerName = std::string(text.substr(0, gleich));
            const std::string_view wert =
                gleich == std::string_view::npos ? std::string_view() : text.substr(gleich + 1);
            if (std::optional<int> n = zahl(wert))
                anzahl = *n;
            else
                anzahl = m_integer ? m_integer(std::string(wert)) : 0;
            // Registered before the loop so keys in the copies can find it; after the loop the
            // counter keeps the value it last had, which keys of later siblings will see.
            m_zaehler[zaehlerName] = anzahl;
        }
        // For the root, mult="i=3" still yields one copy, while mult="i=0" yields none and leaves
        // the content empty.
        if (einmal)
            anzahl = std::min(anzahl, 1);
        for (int i = 0; i < anzahl; ++i) {
            if (!zaehlerName.empty())
                m_zaehler[zaehlerName] = i;
            // Each copy takes every attribute except mult, so the content has no repetition markup
            // left.
            pugi::xml_node kopie = ziel.append_child(vorlage.name());
            for (pugi::xml_attribute attribute : vorlage.attributes()) {
                if (std::string_view(attribute.name()) != "mult")
                    kopie.append_attribute(attribute.name()).set_value(attribute.value());
            }
            // The copied data attribute is overwritten with the resolved key, and the callback's
            // text for that key becomes the copy's first child, ahead of the template's own
            // children; without a string callback the key stays as written and no text is added.
            if (pugi::xml_attribute data = vorlage.attribute("data"); data && m_string) {
                const std::string schluessel = aufgeloest(data.value());
                kopie.attribute("data").set_value(schluessel.c_str());
                kopie.append_child(pugi::node_pcdata).set_value(m_string(schluessel).c_str());
            }
            for (pugi::xml_node child : vorlage.children())
                knoten(child, kopie, false);
        }
    }

    // The first part of the key stays; each further part that names a counter and does not
    // begin with a digit becomes the counter's current value.
    std::string aufgeloest(std::string_view key) const
    {
        std::string result;
        std::size_t start = 0;
        bool first = true;
        for (;;) {
            // With counter i at 2, "price_i_1" gives "price_2_1": the digit part "1" stays, and a
            // first part "i" would stay too even though it names a counter.
            const std::size_t end = key.find('_', start);
            const std::string_view teil = key.substr(start, end - start);
            if (!first)
                result += '_';
            const auto counter = m_zaehler.find(teil);
            if (!first && !teil.empty() && !isDigit(teil.front()) && counter != m_zaehler.end())
                result += std::to_string(counter->second);
            else
                result += teil;
            first = false;
            // The last part has no '_' after it, so find gives npos, substr takes the rest and the
            // loop ends.
            if (end == std::string_view::npos)
                return result;
            start = end + 1;
        }
    }

    const TGetIntegerValue& m_integer;
    const TGetStringValue& m_string;
    Zaehler m_zaehler;
};

} // namespace

struct TXmlLayout::Dokumente {
    pugi::xml_document templateXml;
    pugi::xml_document contentXml;
};

TXmlLayout::TXmlLayout()
    : m_dokumente(std::make_unique<Dokumente>())
{
}

TXmlLayout::~TXmlLayout() = default;

core::Status TXmlLayout::LoadTemplate(std::string_view ResName)
{
    const std::filesystem::path name(ResName);
    // Accepts only a single file name; "sub/a.xml" or an absolute path differs from its filename()
    // and is rejected, so the read stays in RessourcenOrdner.
    if (ResName.empty() || name != name.filename() || ResName == "." || ResName == "..")
        return core::Error{"layout template \"" + std::string(ResName) + "\": not a template name"};
    core::Result<std::string> text = platform::readWholeFile(RessourcenOrdner / name,
                                                             kMaxTemplateBytes);
    if (!text)
        return core::Error{"layout template \"" + std::string(ResName) + "\": " + text.error()};
    // Parsed into a local document first, so a parse failure leaves the current template as it
    // was; reset(loaded) then copies it in.
    pugi::xml_document loaded;
    const pugi::xml_parse_result parsed =
        loaded.load_buffer(text->data(), text->size(), kXmlParseOptions, pugi::encoding_utf8);
    if (!parsed)
        return core::Error{"layout template \"" + std::string(ResName) +
                           "\": " + parsed.description() + " at byte " +
                           std::to_string(parsed.offset)};
    m_dokumente->templateXml.reset(loaded);
    return core::Status::success();
}

void TXmlLayout::TemplateToContent()
{
    pugi::xml_document& content = m_dokumente->contentXml;
    // Cleared first, so a template without a root element gives an empty content.
    content.reset();
    const pugi::xml_node root = m_dokumente->templateXml.document_element();
    if (!root)
        return;
    Expander expander(OnGetIntegerValue, OnGetStringValue);
    // A document has one root element, so the root is never repeated.
    expander.knoten(root, content, true);
}

void TXmlLayout::ContentToPages() {}

void TXmlLayout::ExportTxt(const std::filesystem::path& /*AFileName*/) {}

core::Status TXmlLayout::DumpTemplate(const std::filesystem::path& AFileName) const
{
    return speichern(m_dokumente->templateXml, AFileName);
}

core::Status TXmlLayout::DumpContent(const std::filesystem::path& AFileName) const
{
    return speichern(m_dokumente->contentXml, AFileName);
}

core::Status TXmlLayout::DumpNodes(const pugi::xml_node& ANode,
                                   const std::filesystem::path& AFileName)
{
    std::string out;
    // A null node writes an empty file.
    if (ANode)
        dumpZeilen(ANode, 0, out);
    return platform::writeFileAtomically(AFileName, out);
}

core::Status TXmlLayout::ExportHtml(const std::filesystem::path& AFileName) const
{
    std::vector<std::string> lines = {
        "<html>",
        "<head>",
        "<title>" + htmlEscaped(AFileName.string()) + "</title>",
        R"(<link rel="stylesheet" type="text/css" href="taviroexport.css" />)",
        "</head>",
        "<body>",
    };
    // With an empty content the root is a null node, for which htmlZeilen writes nothing, leaving
    // an empty body.
    htmlZeilen(m_dokumente->contentXml.document_element(), lines);
    lines.emplace_back("</body>");
    lines.emplace_back("</html>");
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    return platform::writeFileAtomically(AFileName, out);
}

core::Status TXmlLayout::ExportCsv(const std::filesystem::path& AFileName) const
{
    std::string out;
    csvText(m_dokumente->contentXml.document_element(), out);
    return platform::writeFileAtomically(AFileName, out);
}

const pugi::xml_document& TXmlLayout::TemplateXml() const
{
    return m_dokumente->templateXml;
}

const pugi::xml_document& TXmlLayout::ContentXml() const
{
    return m_dokumente->contentXml;
}

} // namespace layout
