#pragma once

#include "core/Result.h"
#include "core/TDatenKonverter.h"
#include "layout/IOutput.h"
#include "layout/TFonts.h"
#include "layout/TGenericOutput.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/canvas/ShapedText.h"
#include "platform/canvas/TextExtent.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace core {
class ILocaleRes;
class IniSettings;
enum class TMessageId : std::uint8_t;
} // namespace core

namespace platform {
class Picture;
class PictureLibrary;
} // namespace platform

namespace layout {

class BrokenLines;

// The layout engine. A document generator attaches handlers to the events; the layout pass
// (DoCalcLayoutNow) runs the whole document without drawing and records where every page
// starts; the print pass (SetActiveSheet) draws one sheet, restarting the generator at each
// page's first paragraph. Both passes measure through the same canvas, so they break lines
// and pages identically. The output device is any canvas (image surface, PDF page, printer
// stream) with its DeviceCaps; the engine borrows it.
class TOutput : public TGenericOutput {
public:
    TOutput();
    ~TOutput() override;

    void SetCanvas(platform::Canvas* canvas) override;
    // The settings read at every font reset and print-locale change ("Taviro Options");
    // borrowed; nullptr reads every default. Starts as the program's settings object.
    void SetEinstellungen(core::IniSettings* settings) override { m_settings = settings; }
    // The program's pictures by resource number; borrowed. A document that asks for one of them
    // that cannot be drawn (no library, a file missing or broken) is refused, naming it.
    void SetPictureLibrary(platform::PictureLibrary* library) override { m_pictures = library; }
    // While set, the print passes append every page, text and word-wrapped block they draw
    // and every paragraph that begins elsewhere than the layout put it; borrowed.
    void SetPrintRecord(PrintRecord* record) override { m_record = record; }
    // On (the default), a text the engine broke into lines once is not measured and broken
    // again on the same font and width: the print pass takes the lines the layout pass
    // found. Off, every text is measured and broken afresh (the same lines, only slower).
    void SetLineBreakReuse(bool on) override { m_lineBreakReuse = on; }
    // On (the default), the lines of a text measured as a whole are drawn from the shaping
    // that measured it, where the canvas can draw them so exactly as it draws each line shaped
    // on its own. Off, every line is shaped as it is drawn (the same output, only slower).
    void SetLineGlyphReuse(bool on) override { m_lineGlyphReuse = on; }
    void AssignTo(TGenericOutput& other) const override;

    // --- passes --------------------------------------------------------------------------
    // Runs the layout pass now (fitting to FitOnNPages pages when set). Fails, naming the
    // paragraph, when a body handler returns its own paragraph number again.
    core::Status DoCalcLayoutNow() override;
    // The print pass of one sheet (1-based; 0 draws nothing); runs the layout first when due.
    core::Status SetActiveSheet(int sheet) override;
    ShownBand shownBand() const override;
    int FitOnNPages() const override { return m_fitOnNPages; }
    void SetFitOnNPages(int value) override;
    // A text the last layout pass leaves for the viewer; the engine does not use it.
    std::string Hint;

    // --- fonts ---------------------------------------------------------------------------
    TFonts& Fonts() override { return m_fonts; }
    // How many fonts at the start of Fonts() the engine keeps as its standard fonts.
    int StandardFontAnzahl() const override { return m_standardFonts; }
    int AddFont(const TFontInfo& x) { return m_fonts.AddFont(x); }
    int FontKapitel() const override { return m_fontKapitel; }
    int FontAbschnitt() const override { return m_fontAbschnitt; }
    int FontInhalt() const override { return m_fontInhalt; }
    int FontInhaltFett() const override { return m_fontInhaltFett; }
    int FontFeld() const override { return m_fontFeld; }
    int FontFeldFett() const override { return m_fontFeldFett; }
    int KapitelHeight() const override { return m_kapitelHeight; }
    int AbschnittHeight() const override { return m_abschnittHeight; }
    int InhaltHeight() const override { return m_inhaltHeight; }
    int FeldHeight() const override { return m_feldHeight; }
    double InhaltPoints() const { return m_inhaltPoints; }
    int SchriftStartfaktor() const { return m_schriftStartfaktor; }
    void SetSchriftStartfaktor(int percent) override;
    int ZoomProzent() const { return m_zoomProzent; }
    void SetZoomProzent(int percent);
    int GrafikgroesseMm() const override { return m_grafikgroesseMm; }
    void SetGrafikgroesseMm(int mm) override;
    int GrafikgroessePixelX() const override { return m_grafikgroessePixelX; }
    int GrafikGroessePixelY() const override { return m_grafikGroessePixelY; }
    // Sets the pictogram's width and height in pixels directly (labels size it from the
    // sheet); the next font computation sets it from the millimetre size again.
    void SetGrafikgroessePixel(int x, int y) override;
    // Font sizes back to the settings' defaults; fires OnFontReset.
    void SchriftenZuruecksetzen();
    // One shrink step of all standard fonts; false (and no change) when the content font
    // would fall below 3 points, or below the smallest printed size when one is set and the
    // heading fonts have shrunk to the content font's size (they approach it once the content
    // font stands at that smallest size).
    bool SchriftenVerkleinern();
    // The smallest x-height in millimetres of the sheet a standard font may print at (0: none)
    // and a clause naming whose minimum it is ("as CLP asks of packages above 3 l up to 50 l"),
    // which the refusal gives after the minimum.
    // Fonts that would print smaller keep the size that reaches it; a layout fitted to
    // FitOnNPages that still does not fit with the content font at that size fails, naming
    // the label sheet format, the rule and the minimum.
    void SetMinimumXHeight(double mm, std::string rule = {}) override
    {
        m_minimumXHeightMm = mm;
        m_minimumXHeightRule = std::move(rule);
    }
    double MinimumXHeightMm() const override { return m_minimumXHeightMm; }
    // The last layout failed because its content does not fit the sheet's cell with the text at
    // MinimumXHeightMm(): a sheet with fewer, larger cells may hold it.
    bool SheetTooSmall() const { return m_sheetTooSmall; }
    // The smallest whole point size a standard font may print at: the one whose x-height
    // reaches MinimumXHeightMm() in the font table's standard face, upright and bold alike; 0
    // without a minimum.
    int MinimumFontPoints() const;
    // The x-height in millimetres of font i as it prints (0 for no font).
    double XHeightMm(int i) const override;
    // Every measured line is at least this multiple of its font's size high, so lines of text
    // stand that far apart (0: as high as the face's own line).
    void SetMindestZeilenabstand(double faktor) override { m_mindestZeilenabstand = faktor; }
    double MindestZeilenabstand() const { return m_mindestZeilenabstand; }
    // A generator that must not be printed as it stands says why while it is laid out (from
    // any of its handlers); the layout then fails with that reason. Each layout starts without.
    void Verweigern(std::string grund) override
    {
        if (m_verweigerung.empty())
            m_verweigerung = std::move(grund);
    }
    // A document that is not laid out on a label sheet format names its own format in that
    // refusal, with the advice that ends it (both empty: the label sheet format).
    void SetRefusedFormat(std::string format, std::string advice) override
    {
        m_refusedFormat = std::move(format);
        m_refusalAdvice = std::move(advice);
    }
    // Asked before each shrink step of a fitted layout whether the generator's pictograms are
    // still above their minimum: then BilderFaktor() falls by a step and the layout is tried
    // again before any font shrinks. BilderFaktor() is 1 at the start of each layout.
    std::function<bool()> OnBilderVerkleinern;
    double BilderFaktor() const override { return m_bilderFaktor; }
    // Asked when the pictograms are at their minimum and a fitted layout still does not fit:
    // whether the generator can set its text beside its pictures. Then TextBesidePictures()
    // turns true and the layout is tried again before a font shrinks; after each font step the
    // pictures stand above the text again first. False at the start of each layout.
    std::function<bool()> OnTextBesidePictures;
    bool TextBesidePictures() const override { return m_textBesidePictures; }
    // Asked when a fitted layout still does not fit with its fonts at their smallest: whether
    // the generator can set its text in columns. Then TextInColumns() turns true and the layout
    // is tried again with the pictures above the text (never beside it). False at the start of
    // each layout and again after the page grows.
    std::function<bool()> OnTextInColumns;
    bool TextInColumns() const override { return m_textInColumns; }
    // What of a fitted document runs past its page and by how many pixels, said by its
    // generator in the layout pass. The refusal of a document that cannot be fitted names the
    // report that came closest among the arrangements tried at the size it ended with.
    void ReportOverflow(int pixels, std::string what) override;
    // Asked when a fitted layout still does not fit with its fonts at their smallest: whether
    // the generator can make its page larger by one more step. Then Enlargement() rises by
    // one and the layout is tried again with the fonts as they are, the text above the pictures
    // first. 0 at the start of each layout.
    std::function<bool()> OnEnlargePage;
    int Enlargement() const override { return m_enlargement; }
    // A picture at the left of the text area that the text flows beside: every line of
    // MultilineLeft and TextLeft that starts left of the area's right edge and overlaps it
    // vertically moves right by the area's right edge less the text area's left edge (tabLinks);
    // lines below it keep the whole width. The body that draws the picture sets the area and
    // clears it; every page starts without one.
    // The print pass records the area with what it draws.
    void SetTextFloat(const platform::DevRect& area) override;
    void ClearTextFloat() override { m_textFloat.reset(); }
    // The top of the last line a word-wrapped text was set on (a code set on a line of its own
    // before its text counts as one), in the layout pass as in the print pass; measuring alone
    // (MultilineHoehe) leaves it. A generator compares it with the foot of a text float to see
    // whether a text it began beside the float went on below it.
    int LastLineTop() const override { return m_lastLineTop; }
    // Builds or resizes the six standard fonts for the current sizes and the pages per sheet.
    void SchriftenBerechnen() override;
    // Print locale: face and character set from the settings, separators for the converter.
    void SetDruckLand(const std::string& ALand, const core::ILocaleRes* ALocaleRes) override;
    const std::string& DruckLand() const { return m_druckLand; }
    // Drops the pens and brushes callers added and the fonts after the standard ones.
    void ClearLists();
    // The converter's string parameters 0 to n - 1; the others are cleared.
    void SetStringParams(const std::vector<std::string>& params) override;
    core::TDatenKonverter& MyDatenKonverter() override { return m_konverter; }
    TNotifyEvent OnFontReset;

    // --- text ----------------------------------------------------------------------------
    int Breite(std::string_view s, int i) override;
    int Hoehe(std::string_view s, int i) override;
    int MaxWortbreite(std::string_view s, int i) override;
    int MaxZifferwortbreite(std::string_view s, int i) override;
    void TextLeft(int links, std::string_view ls, int i) override;
    void TextCenter(int mitte, std::string_view ms, int i) override;
    void TextRight(int rechts, std::string_view rs, int i) override;
    // As TextRight; when it draws it reports the text's right edge (x0 = x1 = rechts) and its
    // top and bottom, else leaves the four values as they were.
    void TextRightDim(int rechts, std::string_view rs, int i, int& x0, int& y0, int& x1,
                      int& y1) override;
    // Draws text in the current font at (x, y), the top of the line; centred text, the lines
    // of multi-line output and TextRightDim go through here, TextLeft and TextRight do not.
    // A derived engine that writes text elsewhere replaces it.
    virtual void TextAusgeben(int x, int y, std::string_view text, platform::TextAlign align);
    void TextFgColor(platform::Colorref color) override;
    void TextBgColor(std::optional<platform::Colorref> color) override;
    // Places the pending title at links and clears it; on a line of its own when it does not
    // end half a millimetre before mitte.
    void TitleLeft(int links, int tf, int mitte, int cf) override;
    // The text laid out by the buffer form of MultilineLeft; any length.
    const std::string& Input() const { return m_input; }
    void SetInput(std::string text) override { m_input = std::move(text); }
    // Lays out Input word-wrapped between mitte and rechts (centred when asked) with the
    // pending title at links; false when nothing was printed.
    bool MultilineLeft(int links, int tf, int mitte, int cf, int rechts, bool ACenter) override;
    bool MultilineLeft(int links, int tf, int mitte, int cf, int rechts, std::string_view AInput,
                       int ASpace) override;
    // As MultilineLeft without a title or space after it, each line after the first starting at
    // folgend: a numbered heading that wraps keeps its number hanging at links.
    bool MultilineHanging(int links, int folgend, int font, int rechts,
                          std::string_view text) override;
    // Moves the cursor by the height the text would take, drawing nothing.
    bool MultilineHoehe(std::string_view s, int ALeft, int AFont, int ARight) override;
    // Measures an XML table text between ALinks and ARechts and prints rows abZeile to
    // bisZeile with pen p and brush b; answers the table printer's result (the row to
    // go on with), or 0 without doing anything for a text that is no table text.
    int XmlTabelle(int ALinks, int ATitleFont, int AMitte, int AHeaderFont, int AContentFont,
                   int AContentFont2, int ARechts, std::string_view ATable, int p, int b,
                   int abZeile, int bisZeile) override;

    void SetTableCells(bool cells) override { m_tabellenZelle = cells; }
    const std::string& GetHint() const override { return Hint; }
    void SetHint(std::string hint) override { Hint = std::move(hint); }
    void SetOnFontReset(TNotifyEvent handler) override { OnFontReset = std::move(handler); }
    void SetOnBilderVerkleinern(std::function<bool()> handler) override
    {
        OnBilderVerkleinern = std::move(handler);
    }
    void SetOnTextBesidePictures(std::function<bool()> handler) override
    {
        OnTextBesidePictures = std::move(handler);
    }
    void SetOnTextInColumns(std::function<bool()> handler) override
    {
        OnTextInColumns = std::move(handler);
    }
    void SetOnSeiteVergroessern(std::function<bool()> handler) override
    {
        OnEnlargePage = std::move(handler);
    }

    // --- drawing -------------------------------------------------------------------------
    // Pens and brushes by number; the standard ones may be recoloured by documents.
    platform::Pen& pen(int p) override;
    platform::Brush& brush(int b) override;
    int AddPen(const TPenInfo& x) override;
    int AddBrush(const TBrushInfo& x) override;
    // Print pending headings, shift the rectangle down by their height, then draw (print pass
    // only). With korr the rectangle is relative to the physical sheet.
    void Linie(platform::DevRect& re, int p, bool korr = false) override;
    void Rechteck(platform::DevRect& re, int p, int b, bool korr = false) override;
    void Ellipse(platform::DevRect& re, int p, int b, bool korr = false) override;
    // Draw in the print pass only, without headings or shifting.
    void DrawRectangle(int X1, int Y1, int X2, int Y2, int p, int b) override;
    void DrawLine(int X1, int Y1, int X2, int Y2, int p) override;
    // Stretches the picture over re, then frames re unless the pen is clear.
    void Grafik(const platform::DevRect& re, const platform::Picture& gr, platform::RasterOp mode,
                int p, int b) override;
    // A picture resource; white parts leave the background as it is. A picture that cannot be
    // drawn refuses the layout (see SetPictureLibrary) and is skipped.
    void GrafikGif(platform::DevRect& re, int id, int p, int b) override;
    // Fits a picture into re keeping its proportions: centred, or at the right with
    // position 1. re ends as the drawn rectangle.
    void GrafikProportional(platform::DevRect& re, const platform::Picture& picture, int p, int b,
                            int position) override;
    void GrafikGifProportional(platform::DevRect& re, int id, int p, int b, int position) override;
    // A picture carried as Base64 text (the QR code of a product record); nothing for an
    // empty text, and for one that cannot be decoded, which is reported under `name`.
    void GrafikQRProportional(platform::DevRect& re, std::string_view base64, int p, int b,
                              int position, std::string_view name) override;
    // Logs a picture, or a text, that cannot be drawn, once per document.
    void BildfehlerMelden(core::TMessageId id, const std::string& text);
    // The program's picture `id`; nullptr, and the layout refused naming it, when it cannot be
    // drawn. Borrowed from the library.
    const platform::Picture* bibliotheksBild(int id);
    // The picture number of a transport label code; -1 for a code without one.
    int RessourceFuerGefahrzettel(char AGefahrzettel, int AColorOffset) override;
    // The NFPA 704 diamond in re, whose top and bottom count from the cursor; the cursor ends
    // below it. False and nothing drawn when rot, blau or gelb is empty.
    bool GefahrenDiamant(platform::DevRect re, std::string_view rot, std::string_view blau,
                         std::string_view gelb, std::string_view weiss) override;
    bool GefahrenDiamantDirekt(const platform::DevRect& re, std::string_view rot,
                               std::string_view blau, std::string_view gelb,
                               std::string_view weiss);
    // The HMIS block at re's left and top; re gets its size. False and nothing drawn when
    // blau, rot or orange is empty.
    bool Hmis(platform::DevRect& re, std::string_view stern, std::string_view blau,
              std::string_view rot, std::string_view orange, std::string_view weiss,
              int AFont) override;
    bool HmisDirekt(platform::DevRect& re, std::string_view stern, std::string_view blau,
                    std::string_view rot, std::string_view orange, std::string_view weiss,
                    int AFont);
    // Sets re's right and bottom from its left and top to the size of the HMIS block; q gets
    // the size of one value box.
    void HmisMasse(platform::DevRect& re, Point& q, int AFont);
    void HmisMasse(platform::DevRect& re, int AFont) override;

protected:
    void SchriftenNachSeitenmass() override;
    // Off for an engine whose output holds the characters themselves (a text file): no font
    // draws them, and a character no font draws is no reason to refuse the document.
    bool m_zeichenPruefen = true;
    // The multi-line output behind MultilineLeft and MultilineHoehe (zeichnen false: measure
    // only); lays out Input. A derived engine that writes text elsewhere replaces it.
    virtual bool multilineAusgabe(int links, int tf, int mitte, int cf, int rechts, bool center,
                                  bool zeichnen);

private:
    // While MultilineHanging runs: how far right of the first line the lines after it start.
    int m_folgeEinzug = 0;
    // The texts broken into lines since the layout last began (see SetLineBreakReuse).
    std::unique_ptr<BrokenLines> m_brokenLines;
    bool m_lineBreakReuse = true;
    bool m_lineGlyphReuse = true;
    // While multilineAusgabe hands a line of Input to TextAusgeben: Input as the canvas shaped
    // it and the line's bytes in it, so that the canvas may draw the line from that shaping.
    struct ParagraphLine {
        const platform::ShapedText* paragraph = nullptr;
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    std::optional<ParagraphLine> m_paragraphLine;
    // The headings and field label set but not yet printed when a paragraph starts.
    struct PendingHeadings {
        std::string chapter;
        std::string section;
        std::string subSection;
        std::string title;
        SectionFill sectionFill = SectionFill::none;
        core::TParagraph sectionParagraph = core::kKeinParagraph;
        bool empty() const
        {
            return chapter.empty() && section.empty() && subSection.empty() && title.empty() &&
                   sectionFill == SectionFill::none;
        }
    };
    PendingHeadings pendingHeadings() const;
    void setPendingHeadings(const PendingHeadings& headings);

    // A paragraph taller than the room a page has for it is not drawn past the page's foot: it
    // goes on on the next page, where it runs again as it ran before, shifted up so that the
    // first line or picture the page before could not hold stands at the top of the body.
    // What each page shows of it is what has its top on that page (the window of
    // TGenericOutput); rules and areas are cut to that part of the page.
    struct Continuation {
        core::TParagraph para = core::kKeinParagraph;
        int offset = 0; // from where the paragraph starts to the top of what the page shows
        // What was pending when the paragraph started, so that it runs as it ran then.
        int space = 0;
        bool pageStart = false;
        PendingHeadings headings;
    };
    // The pages that go on with a paragraph, by page; filled by the layout pass.
    std::unordered_map<int, Continuation> m_continuations;
    // The layout pass's search for where a paragraph running over the foot is cut: at the top
    // of the first line or picture that does not fit above the foot. At the top of a page the
    // first thing is shown even when it does not fit, so every page shows something.
    struct CutSearch {
        bool active = false;
        bool force = false;
        bool shown = false;
        bool bodyShown = false; // something other than a heading was shown
        int cut = kNoLimit;
    };
    CutSearch m_cutSearch;
    // Whether a line or picture from oben to unten stands on this page; in the layout pass it
    // also finds the cut.
    bool zeigen(int oben, int unten);
    // The same for a single text in font i at the cursor; it is measured only near the foot.
    bool textZeigen(std::string_view text, int i);
    // Starts a page that goes on with a paragraph: the cursor above the body by the distance
    // shown before and the paragraph's pending state; answers whether the page goes on with one.
    bool startContinuation(int page);
    // Appends a paragraph's entry to the paragraph list and indexes its first one.
    void addParagraphEntry(const TParagraphEntry& entry);
    // Whether the paragraph just laid out, which ran over the foot, goes on on the next page.
    bool shouldSplit(const TParagraphEntry& entry, const CutSearch& search) const;
    // Draws a rule, frame or area from oben to unten, cut to the part of the page a paragraph
    // running over pages shows there.
    void ausschnittZeichnen(int oben, int unten, const std::function<void()>& zeichnen);

    // Passes.
    core::Status layoutDurchlauf();
    core::Status koerperDurchlauf(int& restart);
    // False at the page limit: the pass ends on the current page, and the layout fails when
    // contentLeft says something was still to go on the next page.
    bool naechsteSeite(bool contentLeft);
    core::TParagraph seitenanfangSuchen(core::TParagraph a);
    void seiteBeginnen();
    // The fitted document needs more than its pages, or its last page runs into the footer.
    bool passtNicht() const;
    // Why the content does not fit the label sheet format with the smallest printed size.
    std::string zuKleinesFormat() const;
    void fussMessen();
    void druckeSeite(int zellenIndex, int page);
    // Logs a paragraph that the print pass reaches elsewhere than the layout pass put it.
    void layoutPositionPruefen(core::TParagraph p) const;

    // Text.
    void selectFont(int i);
    platform::TextExtent messen(std::string_view text, int i);
    // How far a line from x at y, hoehe high, moves right to stand beside the text float.
    int floatEinzug(int x, int y, int hoehe) const;
    int breitestesWort(std::string_view s, int i, bool nurMitZiffer);
    // Font `font` smaller by `punkte` points, kept in the font table; -1 when there is no such
    // font or it would fall below the tables' smallest size.
    int kleinereSchrift(int font, int punkte);
    // Width of the widest line and sum of the line heights.
    platform::DevSize textBlockGroesse(std::string_view text, int i);
    void zeichneText(int x, int y, std::string_view text, int i, platform::TextAlign align);
    // Notes a text drawn in font i for the print record; `block` indexes the record's blocks.
    void aufzeichnen(int x, int y, std::string_view text, int i, platform::TextAlign align,
                     int block = -1);
    void zeichneTextFarbig(int x, int y, std::string_view text, int i, platform::TextAlign align,
                           platform::Colorref color);
    void hmisZeile(const platform::DevRect& re, const Point& q, int zeile, std::string_view label,
                   std::string_view wert, std::string_view stern, int AFont);
    platform::DevRect korrigiert(platform::DevRect re, bool korr) const;
    int standardFont(int nummer, double punkte, int gewicht);
    // Fails, naming the print locale, the script and the package of fonts that draws it, when
    // no installed font draws the characters of the print locale's language in the content
    // font, and says so when no font is installed at all: the text would print as boxes.
    core::Status schriftenPruefen();
    // Refuses the layout when a text measured in font i holds a character no installed font
    // draws (c; 0 for none); in the print pass, where a text is drawn that the layout pass did
    // not measure, reports it once per document.
    void zeichenPruefen(char32_t c, int i);
    // Why the document is not made: character c, measured in font i, would print as a box.
    std::string unlesbarGrund(char32_t c, int i) const;

    TFonts m_fonts;
    std::optional<platform::FontDesc> m_canvasFont; // last font set on the canvas
    core::TDatenKonverter m_konverter;
    core::IniSettings* m_settings = nullptr;
    platform::PictureLibrary* m_pictures = nullptr;
    // The picture errors reported for the current document: the layout and the print passes
    // meet a broken picture each, the reader should see it once. Emptied when a document's
    // layout starts.
    std::unordered_set<std::string> m_gemeldeteBildfehler;
    PrintRecord* m_record = nullptr;
    bool m_tabellenZelle = false; // a table prints its cells
    std::vector<platform::Pen> m_pens;
    std::vector<platform::Brush> m_brushes;

    int m_fitOnNPages = 0;
    std::unordered_map<core::TParagraph, RLayoutPos> m_layoutPos;
    // The index of each paragraph's first entry in the paragraph list, so that the print pass
    // finds an entry in constant time, however long the document.
    std::unordered_map<core::TParagraph, std::size_t> m_paragraphIndex;
    // What the layout pass found pending when each page began (pages without any left out),
    // so that the print pass starts every page, also a page printed alone, with the same.
    std::unordered_map<int, PendingHeadings> m_pageHeadings;

    int m_fontKapitel = -1;
    int m_fontAbschnitt = -1;
    int m_fontInhalt = -1;
    int m_fontInhaltFett = -1;
    int m_fontFeld = -1;
    int m_fontFeldFett = -1;
    int m_gefahrenFont = -1;
    int m_standardFonts = 0;
    double m_kapitelPoints = 14.0;
    double m_abschnittPoints = 11.0;
    double m_inhaltPoints = 10.0;
    double m_feldPoints = 7.0;
    double m_inhaltDefaultPoints = 10.0;
    double m_kapitelFaktor = 1.4;
    double m_abschnittFaktor = 1.1;
    double m_feldFaktor = 0.7;
    double m_schriftenKleinerFaktor = 1.0;
    double m_minimumXHeightMm = 0.0;
    std::string m_minimumXHeightRule;
    bool m_sheetTooSmall = false;
    double m_mindestZeilenabstand = 0.0;
    std::string m_refusedFormat;
    std::string m_verweigerung;
    std::string m_refusalAdvice;
    double m_bilderFaktor = 1.0;
    bool m_textBesidePictures = false;
    bool m_textInColumns = false;
    int m_enlargement = 0;
    struct Overflow {
        int pixels = 0;
        std::string what;
    };
    std::optional<Overflow> m_overflow;
    // A pass that only tells whether the content fits on FitOnNPages pages stops at the first
    // page beyond them: a label that does not fit is tried again at a smaller size many times,
    // and what its further pages hold decides nothing. m_passCut says the last pass stopped so.
    bool m_fitTrial = false;
    bool m_passCut = false;
    // The last pass ran into the page limit with content left: the document is refused, since
    // a cut document (a list without its total) must not pass for a whole one.
    bool m_pageLimitReached = false;
    std::optional<platform::DevRect> m_textFloat;
    int m_lastLineTop = 0;
    int m_schriftStartfaktor = 100;
    int m_zoomProzent = 100;
    int m_grafikAktuellMm = 15;
    int m_grafikgroesseMm = 15;
    int m_grafikgroessePixelX = 0;
    int m_grafikGroessePixelY = 0;
    int m_kapitelHeight = 0;
    int m_abschnittHeight = 0;
    int m_inhaltHeight = 0;
    int m_feldHeight = 0;
    std::string m_druckLand;
};

} // namespace layout
