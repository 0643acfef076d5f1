#pragma once

#include "core/Globals.h"
#include "core/TDatenKonverter.h"
#include "layout/OutputTypes.h"
#include "layout/TFonts.h"
#include "layout/TParagraphEntry.h"
#include "layout/TabPositionen.h"
#include "platform/canvas/CanvasTypes.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class ILocaleRes;
} // namespace core

namespace platform {
class Picture;
} // namespace platform

namespace layout {

// The layout engine as the generators and printers of documents see it: what a printer may
// do on a sheet (texts, fields, tabs, sections, vertical space, pictures), the events it
// binds, and the page geometry and fonts it reads. The engine (TOutput) implements it; its
// owner (a front end, a print job, a test) holds the engine itself and drives the passes.
// Positions are canvas pixels; font numbers index the engine's font table, pen and brush
// numbers its pen and brush lists.
// The name a product's QR code picture is reported under, with the record field that carries
// it: "QR code of product 4711 (field QRCode)".
inline std::string qrCodeName(std::string_view kennung)
{
    return "QR code of product " + std::string(kennung) + " (field QRCode)";
}

class IOutput {
public:
    // The standard pens and brushes; the numbers index pen() and brush().
    enum StandardStift : int { NoPen, BlattPen, OrangePen, RotPen, TranspPen, kStandardStifte };
    enum StandardPinsel : int {
        OrangeBrush,
        RotBrush,
        SchwarzBrush,
        NoBrush,
        TranspBrush,
        kStandardPinsel
    };

    IOutput() = default;
    virtual ~IOutput() = default;
    IOutput(const IOutput&) = delete;
    IOutput& operator=(const IOutput&) = delete;

    // True for a text the table printer takes instead of the line breaker.
    static bool IstXmlTabellenText(std::string_view text);

    // --- the table printer's operations --------------------------------------------------
    // Width of the converted text in font i; 0 for an empty text.
    virtual int Breite(std::string_view s, int i) = 0;
    // Height of the converted text in font i (the sum of its lines); 0 for an empty text.
    virtual int Hoehe(std::string_view s, int i) = 0;
    // Width of the widest word of the converted text in font i; 0 for an empty text.
    virtual int MaxWortbreite(std::string_view s, int i) = 0;
    // Width of the widest word holding a digit (an identifier, a range with its unit, a hazard
    // class with its code) in font i; 0 when there is none.
    virtual int MaxZifferwortbreite(std::string_view s, int i) = 0;
    // Device pixels per millimetre; the argument is not used.
    virtual float GetRealPixelsPerMmX(float AMm) = 0;
    virtual float GetRealPixelsPerMmY(float AMm) = 0;
    // The pending title printed before the next text.
    virtual std::string GetTitle() = 0;
    virtual void SetTitle(const std::string& t) = 0;
    // The vertical cursor.
    virtual int GetVerticalPos() = 0;
    virtual void SetVerticalPos(int APos) = 0;
    // The top of the page footer: the lowest position text may reach.
    virtual int GetPageFooterPos() = 0;
    // Ends the page after the current paragraph.
    virtual void RequestNewPage() = 0;
    // Moves the cursor down by v pixels.
    virtual void VerticalSpace(int v) = 0;
    // Prints the pending space and headings; answers how far the cursor moved.
    virtual int Ueberschrift() = 0;
    // Whether the texts printed from now on are the cells of a table; only a record of what
    // was printed tells them apart (see PrintRecord).
    virtual void SetTableCells(bool) {}
    // Prints a text with its left edge at `links` in font i (print pass only).
    virtual void TextLeft(int links, std::string_view ls, int i) = 0;
    // Multi-line output of AInput with label font tf and content font cf; true
    // when at least one line was handled.
    virtual bool MultilineLeft(int links, int tf, int mitte, int cf, int rechts,
                               std::string_view AInput, int ASpace) = 0;
    // Draw in the print pass only, without headings or shifting.
    virtual void DrawRectangle(int X1, int Y1, int X2, int Y2, int p, int b) = 0;
    virtual void DrawLine(int X1, int Y1, int X2, int Y2, int p) = 0;

    // --- device and page geometry --------------------------------------------------------
    // The caps of the canvas drawn on (empty without one).
    virtual const platform::DeviceCaps& Caps() const = 0;
    virtual float PixelsPerMmX() const = 0;
    virtual float PixelsPerMmY() const = 0;
    // The millimetre of spacing inside one logical page: the resolution over the pages per sheet.
    virtual float RealPixelsPerMmX() const = 0;
    virtual float RealPixelsPerMmY() const = 0;
    // The label sheet format, 0 to 15 (see TGenericOutput).
    virtual int DruckformatIndex() const = 0;
    virtual void SetDruckformatIndex(int index) = 0;
    virtual int SeitenProBlatt() const = 0;
    virtual int AnzSpalten() const = 0;
    virtual int AnzZeilen() const = 0;
    // Rebuilds the cells of the sheet for the current format and orientations.
    virtual void DruckseitenErneuern() = 0;
    virtual TPrinterOrientation Orientierung() const = 0;
    virtual void SetOrientierung(TPrinterOrientation value) = 0;
    // Borders of a whole sheet in mm, in this argument order; recomputes the last page.
    virtual void SetPageBorderMm(std::uint32_t ATop, std::uint32_t ALeft, std::uint32_t ABottom,
                                 std::uint32_t ARight) = 0;
    virtual std::uint32_t BorderTopMm() const = 0;
    virtual std::uint32_t BorderLeftMm() const = 0;
    virtual std::uint32_t BorderBottomMm() const = 0;
    virtual std::uint32_t BorderRightMm() const = 0;
    // The named horizontal positions of the current page.
    virtual const TabPositionen& Tabs() const = 0;
    virtual Point SheetSizeMm() const = 0;
    virtual Point SheetPrintAreaMm() const = 0;
    virtual platform::DevRect PagePositionPx() const = 0;

    // --- pages ---------------------------------------------------------------------------
    virtual int ActivePage() const = 0;
    virtual int MaxPage() const = 0;
    virtual int MaxSheet() const = 0;
    // The cell number (1 to 121) of the current page.
    virtual int ActiveIndex() const = 0;
    virtual TLayout Layout() const = 0;
    // Marks the layout due, except while the first page of a layout pass starts.
    virtual void CalcLayout() = 0;
    // Whether drawing operations draw now: a valid layout and a canvas.
    virtual bool Zeichnen() const = 0;
    virtual core::TParagraph Paragraph() const = 0;
    // The first paragraph of the active page.
    virtual core::TParagraph PageStart() const = 0;
    virtual const std::vector<TParagraphEntry>& ParagraphListe() const = 0;
    // Fits the document onto that many pages (0: no fitting).
    virtual int FitOnNPages() const = 0;
    virtual void SetFitOnNPages(int value) = 0;
    // A text the last layout pass leaves for the viewer; the engine does not use it.
    virtual const std::string& GetHint() const = 0;
    virtual void SetHint(std::string hint) = 0;
    // The link of the paragraph now printed (action and the hint the viewer shows).
    virtual const std::string& GetLinkAction() const = 0;
    virtual void SetLinkAction(std::string action) = 0;
    virtual const std::string& GetLinkHint() const = 0;
    virtual void SetLinkHint(std::string hint) = 0;

    // --- vertical cursor -----------------------------------------------------------------
    virtual int Vertical() const = 0;
    virtual void SetVertical(int value) = 0;
    virtual void VerticalSpaceMm(double mm) = 0;
    // The cursor becomes the cell's top plus that fraction of the cell's height.
    virtual void VerticalProz(double AProz) = 0;
    // Pending space before the next printed line: the larger of the pending and the given value.
    virtual int Space() const = 0;
    virtual void SetSpace(int value) = 0;
    virtual int HeaderBottom() const = 0;
    virtual int FooterTop() const = 0;
    virtual bool Seitenanfang() const = 0;
    // Where what the paragraph now run places can still show on this page: a line or picture
    // whose top lies from `top` up to, not including, `bottom`. A paragraph taller than a page
    // runs again on each page it goes on on, shifted, and shows there only its part in this band;
    // in the layout pass the band ends, once found, where the paragraph is cut at the foot.
    // Nothing outside it draws or counts, so a generator may pass over it, moving the cursor as
    // far as drawing it would have.
    struct ShownBand {
        int top = std::numeric_limits<int>::min();
        int bottom = std::numeric_limits<int>::max();
        // Whether the paragraph goes on from the page before (its start stands there).
        bool goesOn() const { return top != std::numeric_limits<int>::min(); }
    };
    virtual ShownBand shownBand() const = 0;

    // --- pending headings ----------------------------------------------------------------
    // The pending chapter, "##" replaced by its running number when chapter numbers are on.
    virtual std::string Chapter() const = 0;
    virtual void SetChapter(const std::string& value) = 0;
    virtual const std::string& Section() const = 0;
    virtual void SetSection(const std::string& value) = 0;
    virtual const std::string& SubSection() const = 0;
    virtual void SetSubSection(const std::string& value) = 0;
    virtual const std::string& Title() const = 0;
    virtual bool ShowChapterNums() const = 0;
    virtual void SetShowChapterNums(bool value) = 0;
    // Whether a section heading that no text followed is printed when the next one replaces it.
    virtual bool GetForceSection() const = 0;
    virtual void SetForceSection(bool value) = 0;
    // While above 0 pending headings are not printed (see SperreGuard).
    virtual int GetUeberschriftSperre() const = 0;
    virtual void SetUeberschriftSperre(int value) = 0;
    // Whether words break only at the hyphenation points the text proposes.
    virtual bool GetTrennungNachVorschlag() const = 0;
    virtual void SetTrennungNachVorschlag(bool value) = 0;
    // An outline entry; announced to OnSetContentEntry in the print pass only.
    virtual void SetContentEntry(const std::string& AText, std::uint8_t ALevel) = 0;
    virtual const std::string& ContentText() const = 0;
    virtual std::uint8_t ContentLevel() const = 0;

    // --- events (assigning one of the first six makes the layout due) --------------------
    virtual void SetOnInit(TNotifyEvent handler) = 0;
    virtual void SetOnHeader(TNotifyEvent handler) = 0;
    virtual void SetOnChapter(TNotifyEvent handler) = 0;
    virtual void SetOnSection(TNotifyEvent handler) = 0;
    virtual void SetOnBody(TParagraphEvent handler) = 0;
    virtual void SetOnFooter(TNotifyEvent handler) = 0;
    virtual void SetOnSetContentEntry(TNotifyEvent handler) = 0;
    // Called when a heading is printed with nothing under it, so the document prints what
    // stands in for the text it has not got, under the heading and before what follows: a
    // chapter still pending when the next chapter is set; a section still pending when the
    // next heading replaces it (ForceSection); a section whose own field line had no text,
    // when a sub-heading set after that is printed with no text between them.
    virtual void SetOnEmptyHeading(TNotifyEvent handler) = 0;
    virtual void SetOnClearHyperlinks(TNotifyEvent handler) = 0;
    virtual void SetOnAddHyperlink(THyperlinkEvent handler) = 0;
    // Fired when the font sizes go back to the settings' defaults.
    virtual void SetOnFontReset(TNotifyEvent handler) = 0;
    // Asked before each shrink step of a fitted layout whether the pictograms are still above
    // their minimum (then BilderFaktor() falls by a step first).
    virtual void SetOnBilderVerkleinern(std::function<bool()> handler) = 0;
    // Asked when the pictograms are at their minimum: whether the text can stand beside them.
    virtual void SetOnTextBesidePictures(std::function<bool()> handler) = 0;
    // Asked when the fonts are at their smallest: whether the text can stand in columns.
    virtual void SetOnTextInColumns(std::function<bool()> handler) = 0;
    // Asked when the fonts are at their smallest: whether the page can grow by one more step.
    virtual void SetOnSeiteVergroessern(std::function<bool()> handler) = 0;

    // --- fonts and fitting ---------------------------------------------------------------
    virtual TFonts& Fonts() = 0;
    // How many fonts at the start of Fonts() the engine keeps as its standard fonts.
    virtual int StandardFontAnzahl() const = 0;
    virtual int FontKapitel() const = 0;
    virtual int FontAbschnitt() const = 0;
    virtual int FontInhalt() const = 0;
    virtual int FontInhaltFett() const = 0;
    virtual int FontFeld() const = 0;
    virtual int FontFeldFett() const = 0;
    virtual int KapitelHeight() const = 0;
    virtual int AbschnittHeight() const = 0;
    virtual int InhaltHeight() const = 0;
    virtual int FeldHeight() const = 0;
    virtual void SetSchriftStartfaktor(int percent) = 0;
    virtual int GrafikgroesseMm() const = 0;
    virtual void SetGrafikgroesseMm(int mm) = 0;
    virtual int GrafikgroessePixelX() const = 0;
    virtual int GrafikGroessePixelY() const = 0;
    // Sets the pictogram's width and height in pixels directly (labels size it from the
    // sheet); the next font computation sets it from the millimetre size again.
    virtual void SetGrafikgroessePixel(int x, int y) = 0;
    // Builds or resizes the six standard fonts for the current sizes and the pages per sheet.
    virtual void SchriftenBerechnen() = 0;
    // The smallest x-height in millimetres a standard font may print at (0: none) and the
    // clause naming whose minimum it is, given in the refusal (see TOutput).
    virtual void SetMinimumXHeight(double mm, std::string rule = {}) = 0;
    virtual double MinimumXHeightMm() const = 0;
    // The x-height in millimetres of font i as it prints (0 for no font).
    virtual double XHeightMm(int i) const = 0;
    // Every measured line is at least this multiple of its font's size high.
    virtual void SetMindestZeilenabstand(double faktor) = 0;
    // The layout fails with this reason (the first one given since the layout began).
    virtual void Verweigern(std::string grund) = 0;
    // A document not laid out on a label sheet format names its own format in that refusal,
    // with the advice that ends it.
    virtual void SetRefusedFormat(std::string format, std::string advice) = 0;
    virtual double BilderFaktor() const = 0;
    virtual bool TextBesidePictures() const = 0;
    virtual bool TextInColumns() const = 0;
    // What of a fitted document runs past its page and by how many pixels (layout pass only);
    // a refusal to fit names it (see TOutput).
    virtual void ReportOverflow(int pixels, std::string what) = 0;
    virtual int Enlargement() const = 0;
    // A picture at the left of the text area that the text flows beside (see TOutput).
    virtual void SetTextFloat(const platform::DevRect& area) = 0;
    virtual void ClearTextFloat() = 0;
    // The top of the last line a word-wrapped text was set on (see TOutput).
    virtual int LastLineTop() const = 0;
    // Print locale: face and character set from the settings, separators for the converter.
    virtual void SetDruckLand(const std::string& ALand, const core::ILocaleRes* ALocaleRes) = 0;
    // The converter's string parameters 0 to n - 1; the others are cleared.
    virtual void SetStringParams(const std::vector<std::string>& params) = 0;
    virtual core::TDatenKonverter& MyDatenKonverter() = 0;

    // --- text ----------------------------------------------------------------------------
    virtual void TextCenter(int mitte, std::string_view ms, int i) = 0;
    virtual void TextRight(int rechts, std::string_view rs, int i) = 0;
    // As TextRight; when it draws it reports the text's right edge (x0 = x1 = rechts) and its
    // top and bottom, else leaves the four values as they were.
    virtual void TextRightDim(int rechts, std::string_view rs, int i, int& x0, int& y0, int& x1,
                              int& y1) = 0;
    virtual void TextFgColor(platform::Colorref color) = 0;
    virtual void TextBgColor(std::optional<platform::Colorref> color) = 0;
    // Places the pending title at links and clears it; on a line of its own when it does not
    // end half a millimetre before mitte.
    virtual void TitleLeft(int links, int tf, int mitte, int cf) = 0;
    // The text laid out by the buffer form of MultilineLeft; any length.
    virtual void SetInput(std::string text) = 0;
    // Lays out the input word-wrapped between mitte and rechts (centred when asked) with the
    // pending title at links; false when nothing was printed.
    virtual bool MultilineLeft(int links, int tf, int mitte, int cf, int rechts, bool ACenter) = 0;
    // As MultilineLeft without a title or space after it, each line after the first starting at
    // folgend: a numbered heading that wraps keeps its number hanging at links.
    virtual bool MultilineHanging(int links, int folgend, int font, int rechts,
                                  std::string_view text) = 0;
    // Moves the cursor by the height the text would take, drawing nothing.
    virtual bool MultilineHoehe(std::string_view s, int ALeft, int AFont, int ARight) = 0;
    // Measures an XML table text between ALinks and ARechts and prints rows abZeile to
    // bisZeile with pen p and brush b; answers the table printer's result (the row to
    // go on with), or 0 without doing anything for a text that is no table text.
    virtual int XmlTabelle(int ALinks, int ATitleFont, int AMitte, int AHeaderFont,
                           int AContentFont, int AContentFont2, int ARechts,
                           std::string_view ATable, int p, int b, int abZeile, int bisZeile) = 0;

    // --- drawing -------------------------------------------------------------------------
    // Pens and brushes by number; the standard ones may be recoloured by documents.
    virtual platform::Pen& pen(int p) = 0;
    virtual platform::Brush& brush(int b) = 0;
    virtual int AddPen(const TPenInfo& x) = 0;
    virtual int AddBrush(const TBrushInfo& x) = 0;
    // Print pending headings, shift the rectangle down by their height, then draw (print pass
    // only). With korr the rectangle is relative to the physical sheet.
    virtual void Linie(platform::DevRect& re, int p, bool korr = false) = 0;
    virtual void Rechteck(platform::DevRect& re, int p, int b, bool korr = false) = 0;
    virtual void Ellipse(platform::DevRect& re, int p, int b, bool korr = false) = 0;
    // Stretches the picture over re, then frames re unless the pen is clear.
    virtual void Grafik(const platform::DevRect& re, const platform::Picture& gr,
                        platform::RasterOp mode, int p, int b) = 0;
    // A picture resource; white parts leave the background as it is. A picture that cannot be
    // drawn refuses the layout and is skipped.
    virtual void GrafikGif(platform::DevRect& re, int id, int p, int b) = 0;
    // Fits a picture into re keeping its proportions: centred, or at the right with
    // position 1. re ends as the drawn rectangle.
    virtual void GrafikProportional(platform::DevRect& re, const platform::Picture& picture, int p,
                                    int b, int position) = 0;
    virtual void GrafikGifProportional(platform::DevRect& re, int id, int p, int b,
                                       int position) = 0;
    // A picture carried as Base64 text (the QR code of a product record); nothing for an
    // empty text. One that cannot be decoded is reported under `name`, which says whose picture
    // it is and in which field ("QR code of product 4711 (field QRCode)").
    virtual void GrafikQRProportional(platform::DevRect& re, std::string_view base64, int p, int b,
                                      int position, std::string_view name) = 0;
    // The picture number of a transport label code; -1 for a code without one.
    virtual int RessourceFuerGefahrzettel(char AGefahrzettel, int AColorOffset) = 0;
    // The NFPA 704 diamond in re, whose top and bottom count from the cursor; the cursor ends
    // below it. False and nothing drawn when rot, blau or gelb is empty.
    virtual bool GefahrenDiamant(platform::DevRect re, std::string_view rot, std::string_view blau,
                                 std::string_view gelb, std::string_view weiss) = 0;
    // The HMIS block at re's left and top; re gets its size. False and nothing drawn when
    // blau, rot or orange is empty.
    virtual bool Hmis(platform::DevRect& re, std::string_view stern, std::string_view blau,
                      std::string_view rot, std::string_view orange, std::string_view weiss,
                      int AFont) = 0;
    // Sets re's right and bottom from its left and top to the size of the HMIS block.
    virtual void HmisMasse(platform::DevRect& re, int AFont) = 0;
};

} // namespace layout
