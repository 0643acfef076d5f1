#pragma once

#include "core/Result.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace layout {

// The value callbacks of the template expander: a count or a text for a name.
using TGetIntegerValue = std::function<int(const std::string& AName)>;
using TGetStringValue = std::function<std::string(const std::string& AName)>;

// A template expander. It loads an XML template from the program's HTML resources, expands it
// into a content document (an element with mult="i=3" is repeated three times with counter i
// holding 0, 1, 2; an element with data="key_i" gets the text OnGetStringValue gives for the key
// with the counter's value put in) and writes the content as an XML dump, an HTML page or a
// tab-separated text. An element `zone` with class="table" is a table zone of `row` elements
// for the exports. DTDs and external entities are never loaded; every text from the callbacks
// is escaped where it enters XML, HTML or the tab-separated text.
class TXmlLayout {
public:
    TXmlLayout();
    ~TXmlLayout();
    TXmlLayout(const TXmlLayout&) = delete;
    TXmlLayout& operator=(const TXmlLayout&) = delete;

    TGetIntegerValue OnGetIntegerValue;
    TGetStringValue OnGetStringValue;

    // The folder of the program's HTML resources; a template is the file of its name there.
    std::filesystem::path RessourcenOrdner;

    // Loads the template ResName (a plain file name: no folder part, not "." or "..") from
    // RessourcenOrdner. A missing file or malformed XML fails naming the template and leaves
    // the template as it was.
    core::Status LoadTemplate(std::string_view ResName);
    // Expands the template into the content; the content's previous state is dropped.
    void TemplateToContent();
    // The content has no page form and no text export of its own; both do nothing.
    void ContentToPages();
    void ExportTxt(const std::filesystem::path& AFileName);

    // Saves the template or the content as XML.
    core::Status DumpTemplate(const std::filesystem::path& AFileName) const;
    core::Status DumpContent(const std::filesystem::path& AFileName) const;
    // Writes the tree under ANode, one line per node: an element as "ELEMENT " and its name,
    // any other node as its name ("#text", "#cdata-section", "#comment", ...), a blank and its
    // text; each level indented by three more blanks than its parent.
    static core::Status DumpNodes(const pugi::xml_node& ANode, const std::filesystem::path& AFileName);
    // The content as an HTML page that uses the style sheet "taviroexport.css".
    core::Status ExportHtml(const std::filesystem::path& AFileName) const;
    // The content as text: a row per line with its cells separated by tabs; a cell holding a
    // tab, a line break or a quote is quoted, its quotes doubled.
    core::Status ExportCsv(const std::filesystem::path& AFileName) const;

    const pugi::xml_document& TemplateXml() const;
    const pugi::xml_document& ContentXml() const;

private:
    struct Dokumente;
    std::unique_ptr<Dokumente> m_dokumente;
};

} // namespace layout
