#pragma once

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>
#include <poppler/cpp/poppler-toc.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// A text of the PDF reader as UTF-8.
inline std::string utf8(const poppler::ustring& text)
{
    const poppler::byte_array bytes = text.to_utf8();
    return std::string(bytes.begin(), bytes.end());
}

// Runs of white space become one blank, so a heading wrapped over two lines reads as one.
inline std::string collapsed(const std::string& text)
{
    std::string result;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
        if (!blank)
            result += c;
        else if (!result.empty() && result.back() != ' ')
            result += ' ';
    }
    return result;
}

// A text as compared across the reader's lines: without blanks and line breaks, so that a
// wording reads the same wherever the layout breaks it.
inline std::string withoutBlanks(std::string_view text)
{
    std::string result;
    for (const char c : text) {
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t' && c != '\f' && c != '\v')
            result += c;
    }
    return result;
}

// Opens a PDF file to read its text, glyph boxes or outline, or to render it; null when it cannot
// be read. For every page it shows, poppler builds colour transforms from the output-intent ICC
// profile that each PDF/A file carries: that took three quarters of the time of reading a sheet's
// text back, and nothing read here depends on it (the pages draw in device colours). The reader
// therefore renames the catalogue's /OutputIntents key in its copy of the bytes, to a name of the
// same length so that every offset of the file stays valid.
inline std::unique_ptr<poppler::document> openPdf(const std::filesystem::path& datei)
{
    std::ifstream in(datei, std::ios::binary | std::ios::ate);
    if (!in)
        return nullptr;
    poppler::byte_array bytes(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return nullptr;
    constexpr std::string_view key = "/OutputIntents";
    auto it = bytes.begin();
    while ((it = std::search(it, bytes.end(), key.begin(), key.end())) != bytes.end()) {
        it += static_cast<std::ptrdiff_t>(key.size());
        *(it - 1) = 'X';
    }
    return std::unique_ptr<poppler::document>(poppler::document::load_from_data(&bytes));
}

// The text of each page of a PDF file as the reader extracts it; empty when the file cannot be
// read.
inline std::vector<std::string> pdfSeitenTexte(const std::filesystem::path& datei)
{
    const std::unique_ptr<poppler::document> pdf = openPdf(datei);
    std::vector<std::string> seiten;
    for (int i = 0; pdf && i < pdf->pages(); ++i) {
        std::unique_ptr<poppler::page> seite(pdf->create_page(i));
        const poppler::byte_array utf8 = seite->text().to_utf8();
        seiten.emplace_back(utf8.begin(), utf8.end());
    }
    return seiten;
}

// The text of all pages, one after the other, each ending with a line break.
inline std::string pdfText(const std::filesystem::path& datei)
{
    std::string text;
    for (const std::string& seite : pdfSeitenTexte(datei))
        text += seite + '\n';
    return text;
}

// The words of a PDF file whose boxes reach more than half a point beyond a line, as `beyond`
// measures a box (positive: beyond it), each as "page N: \"word\" ends X pt <where>"; `nur`
// picks the words to look at (all when it is empty). Empty also when the file cannot be read
// (which the text read from it shows).
inline std::vector<std::string>
pdfWordsBeyond(const std::filesystem::path& datei,
               const std::function<double(const poppler::rectf&)>& beyond, std::string_view where,
               const std::function<bool(const std::string&)>& nur = {})
{
    constexpr double kTolerancePt = 0.5;
    const std::unique_ptr<poppler::document> pdf = openPdf(datei);
    std::vector<std::string> words;
    for (int i = 0; pdf && i < pdf->pages(); ++i) {
        std::unique_ptr<poppler::page> seite(pdf->create_page(i));
        for (const poppler::text_box& box : seite->text_list()) {
            const std::string word = utf8(box.text());
            const double distance = beyond(box.bbox());
            if (distance > kTolerancePt && (!nur || nur(word))) {
                words.push_back("page " + std::to_string(i + 1) + ": \"" + word + "\" ends " +
                                std::to_string(distance) + " pt " + std::string(where));
            }
        }
    }
    return words;
}

// The words of a PDF file whose boxes end more than half a point right of `rightPt` points from
// their page's left edge, as pdfWordsBeyond names them.
inline std::vector<std::string> pdfWordsPast(const std::filesystem::path& datei, double rightPt)
{
    return pdfWordsBeyond(
        datei, [rightPt](const poppler::rectf& box) { return box.right() - rightPt; },
        "past the edge");
}

// The words of a PDF file whose boxes reach more than half a point below `bottomPt` points from
// their page's top edge, as pdfWordsBeyond names them; `nur` picks the words to look at.
inline std::vector<std::string>
pdfWordsBelow(const std::filesystem::path& datei, double bottomPt,
              const std::function<bool(const std::string&)>& nur = {})
{
    return pdfWordsBeyond(
        datei, [bottomPt](const poppler::rectf& box) { return box.bottom() - bottomPt; },
        "below the line", nur);
}

// An entry of a PDF file's outline: its depth (1 for the entries at the top) and its title,
// blanks collapsed.
struct OutlineEntry {
    int level = 0;
    std::string title;
};

// Every entry of a PDF file's outline, each before the entries below it, in the file's order.
// Empty when the file cannot be read or has no outline.
inline std::vector<OutlineEntry> pdfOutline(const std::filesystem::path& datei)
{
    std::vector<OutlineEntry> entries;
    const std::unique_ptr<poppler::document> dokument = openPdf(datei);
    if (!dokument)
        return entries;
    std::unique_ptr<poppler::toc> toc(dokument->create_toc());
    if (!toc)
        return entries;
    const std::function<void(const poppler::toc_item&, int)> walk =
        [&](const poppler::toc_item& item, int level) {
            for (const poppler::toc_item* child : item.children()) {
                entries.push_back({level, collapsed(utf8(child->title()))});
                walk(*child, level + 1);
            }
        };
    walk(*toc->root(), 1);
    return entries;
}

// The text of each page's band from `topPt` to `bottomPt` points below the page's top edge (the
// body between a document's header and its foot), the pages one after the other, each ending
// with a line break; empty when the file cannot be read.
inline std::string pdfTextBetween(const std::filesystem::path& datei, double topPt, double bottomPt)
{
    const std::unique_ptr<poppler::document> pdf = openPdf(datei);
    std::string text;
    for (int i = 0; pdf && i < pdf->pages(); ++i) {
        std::unique_ptr<poppler::page> seite(pdf->create_page(i));
        const poppler::rectf band(0, topPt, seite->page_rect().width(), bottomPt - topPt);
        text += utf8(seite->text(band)) + '\n';
    }
    return text;
}

// The titles of the second outline level (below one entry per sheet), blanks collapsed: the
// chapter headings of a safety data sheet. Empty when the file cannot be read or has no outline.
inline std::vector<std::string> pdfKapitelTitel(const std::filesystem::path& datei)
{
    std::vector<std::string> titel;
    for (OutlineEntry& entry : pdfOutline(datei)) {
        if (entry.level == 2)
            titel.push_back(std::move(entry.title));
    }
    return titel;
}

} // namespace testsupport
