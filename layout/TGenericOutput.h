#pragma once

#include "core/Globals.h"
#include "layout/OutputEngine.h"
#include "layout/OutputTypes.h"
#include "layout/PrintRecord.h"
#include "layout/TDruckStatus.h"
#include "layout/TParagraphEntry.h"
#include "layout/TabPositionen.h"
#include "platform/canvas/CanvasTypes.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Canvas;
}

namespace layout {

// Counts what is drawn while it lives as `role` (see PrintRecord), and puts the role before
// it back when it ends.
class TextRoleScope {
public:
    TextRoleScope(TextRole& current, TextRole role) : m_current(current), m_before(current)
    {
        m_current = role;
    }
    ~TextRoleScope() { m_current = m_before; }
    TextRoleScope(const TextRoleScope&) = delete;
    TextRoleScope& operator=(const TextRoleScope&) = delete;

private:
    TextRole& m_current;
    TextRole m_before;
};

// The geometry half of the layout engine and its vertical cursor with the pending headings.
// A physical A4 sheet carries one logical page or, on label stock, a grid of cells; the
// geometry of the page last given to SeitenmassBerechnen is what every getter describes.
// Pixels are canvas pixels: on a printer the origin is the printable area's top-left corner.
class TGenericOutput : public OutputEngine {
public:
    TGenericOutput();
    ~TGenericOutput() override;
    TGenericOutput(const TGenericOutput&) = delete;
    TGenericOutput& operator=(const TGenericOutput&) = delete;

    // --- device ---------------------------------------------------------------------------
    // Borrows the canvas, which must outlive its use by the engine; nullptr detaches it. A
    // printer canvas gives resolution, sheet and printable offsets; any other canvas gets the
    // sheet from the resolution the owner set before (or, when none was set, the canvas's).
    void SetCanvas(platform::Canvas* canvas) override;
    platform::Canvas* Canvas() const override { return m_canvas; }
    bool IstDrucker() const { return m_caps.isPrinter; }
    // The caps of the canvas drawn on (empty without one).
    const platform::DeviceCaps& Caps() const override { return m_caps; }

    float PixelsPerMmX() const override { return m_pixelsPerMmX; }
    float PixelsPerMmY() const override { return m_pixelsPerMmY; }
    void SetPixelsPerMmX(float value) override;
    // Also moves the vertical cursor to 0.
    void SetPixelsPerMmY(float value) override;
    // The millimetre of spacing inside one logical page: the resolution over the pages per sheet.
    float RealPixelsPerMmX() const override
    {
        return m_pixelsPerMmX / static_cast<float>(m_seitenProBlatt);
    }
    float RealPixelsPerMmY() const override
    {
        return m_pixelsPerMmY / static_cast<float>(m_seitenProBlatt);
    }

    // --- sheet format and cells ----------------------------------------------------------
    int DruckformatIndex() const override { return m_druckformatIndex; }
    // 0 to 15; the current index and values outside the table are ignored. Renews the grid
    // (skipped cells become printable again) and makes the layout due.
    void SetDruckformatIndex(int index) override;
    const std::string& DruckformatHint() const { return m_druckformatHint; }
    // Fills items with the list text of every format and selects the default one.
    int InitPagesPerSheet(std::vector<std::string>& items);
    int SeitenProBlatt() const override { return m_seitenProBlatt; }
    int DruckseitenProBlatt() const { return m_druckseitenProBlatt; }
    int AnzSpalten() const override { return m_anzSpalten; }
    int AnzZeilen() const override { return m_anzZeilen; }

    TPrinterOrientation Orientierung() const override { return m_orientierung; }
    void SetOrientierung(TPrinterOrientation value) override;
    TPrinterOrientation BlattOrientierung() const { return m_blattOrientierung; }
    // Rebuilds the cells of the sheet for the current format and orientations.
    void DruckseitenErneuern() override;

    // Cell numbers 1 to 121; anything else reads dsNichtVorh and is ignored when written.
    // Only dsDrucken and dsNichtDrucken switch into each other. Callers keep at least one
    // printed cell: the page mapping divides by their number.
    TDruckStatus GetSeiteDrucken(int i) const override;
    void SetSeiteDrucken(int i, TDruckStatus state) override;

    // Copies orientation, format and cell states into another engine.
    virtual void AssignTo(TGenericOutput& other) const;

    // --- page geometry -------------------------------------------------------------------
    // Borders of a whole sheet in mm, in this argument order; recomputes the last page.
    void SetPageBorderMm(std::uint32_t ATop, std::uint32_t ALeft, std::uint32_t ABottom,
                         std::uint32_t ARight) override;
    std::uint32_t BorderTopMm() const override { return m_borderTopMm; }
    std::uint32_t BorderLeftMm() const override { return m_borderLeftMm; }
    std::uint32_t BorderBottomMm() const override { return m_borderBottomMm; }
    std::uint32_t BorderRightMm() const override { return m_borderRightMm; }

    // Computes the geometry of page n (-1: the last computed page again).
    void SeitenmassBerechnen(int n);
    int SeitenmassNummer() const { return m_seitenmassNummer; }

    const TabPositionen& Tabs() const override { return m_tabs; }
    // Whether a document laid out on this engine's device lands where it does on `other`'s:
    // the same sheet and margins in pixels, resolution, print format, orientation and pages
    // per sheet, as the last canvas set on each gave them.
    bool SameDeviceGeometry(const TGenericOutput& other) const;
    Point PhysSizePx() const { return m_physSizePx; }
    Margins PhysGutterPx() const { return m_physGutterPx; }
    Point PhysPrintAreaPx() const { return m_physPrintAreaPx; }
    Point SheetSizeMm() const override { return m_sheetSizeMm; }
    Point SheetSizePx() const { return m_sheetSizePx; }
    Margins SheetGutterMm() const { return m_sheetGutterMm; }
    Point SheetPrintAreaMm() const override { return m_sheetPrintAreaMm; }
    Point SheetPrintAreaPx() const { return m_sheetPrintAreaPx; }
    Point PagePrintAreaPx() const { return m_pagePrintAreaPx; }
    Point PageSizePx() const { return m_pageSizePx; }
    platform::DevRect PagePositionPx() const override { return m_pagePositionPx; }
    Margins PageBorderMm() const { return m_pageBorderMm; }
    std::uint32_t RealTopMm() const { return m_realTopMm; }
    std::uint32_t RealBottomMm() const { return m_realBottomMm; }
    std::uint32_t RealLeftMm() const { return m_realLeftMm; }
    std::uint32_t RealRightMm() const { return m_realRightMm; }
    int InternalIndex() const { return m_internalIndex; }
    // The physical sheet's edges in canvas pixels.
    int RealTop() const { return -m_physGutterPx.Top; }
    int RealLeft() const { return -m_physGutterPx.Left; }
    int RealRight() const;
    int RealBottom() const;

    // --- pages and sheets ----------------------------------------------------------------
    int ActivePage() const override { return m_activePage; }
    int MaxPage() const override { return m_maxPage; }
    int PageToSheet(int page) const;
    int SheetToPage(int sheet) const;
    int ActiveSheet() const { return PageToSheet(m_activePage); }
    int MaxSheet() const override { return PageToSheet(m_maxPage); }
    // The cell number (1 to 121) of the current page.
    int ActiveIndex() const override;

    // --- vertical cursor -----------------------------------------------------------------
    int Vertical() const override { return m_vertical; }
    void SetVertical(int value) override { m_vertical = value; }
    // Whole mm from the physical sheet's top edge.
    int VerticalMm() const;
    void SetVerticalMm(int mm);
    void VerticalSpace(int v) override;
    void VerticalSpaceMm(double mm) override;
    // The cursor becomes the cell's top plus that fraction of the cell's height.
    void VerticalProz(double AProz) override;
    // Pending space before the next printed line: the larger of the pending and the given value.
    int Space() const override { return m_space; }
    void SetSpace(int value) override;
    int HeaderBottom() const override { return m_headerBottom; }
    int FooterTop() const override { return m_footerTop; }
    bool Seitenanfang() const override { return m_seitenanfang; }
    // Cursor to the text area's top, no pending space, then the header handler.
    void InitPage(int APageNo);

    // --- pending headings ----------------------------------------------------------------
    // The pending chapter, "##" replaced by its running number when chapter numbers are on.
    std::string Chapter() const override;
    void SetChapter(const std::string& value) override;
    const std::string& Section() const override { return m_section; }
    void SetSection(const std::string& value) override;
    const std::string& SubSection() const override { return m_subSection; }
    void SetSubSection(const std::string& value) override;
    const std::string& Title() const override { return m_title; }
    void SetTitle(const std::string& value) override { m_title = value; }
    bool ShowChapterNums() const override { return m_showChapterNums; }
    void SetShowChapterNums(bool value) override;
    bool ForceSection = false;
    // While above 0 pending headings are not printed.
    int UeberschriftSperre = 0;
    bool TrennungNachVorschlag = false;
    bool LayoutError = false;
    // Prints the pending space and headings; answers how far the cursor moved.
    int Ueberschrift() override;
    // An outline entry; announced to OnSetContentEntry in the print pass only.
    void SetContentEntry(const std::string& AText, std::uint8_t ALevel) override;
    const std::string& ContentText() const override { return m_contentText; }
    std::uint8_t ContentLevel() const override { return m_contentLevel; }

    // --- paragraphs ----------------------------------------------------------------------
    TLayout Layout() const override { return m_layout; }
    // Marks the layout due, except while the first page of a layout pass starts.
    void CalcLayout() override;
    core::TParagraph Paragraph() const override { return m_paragraph; }
    void SetParagraph(core::TParagraph value) { m_paragraph = value; }
    // The first paragraph of the active page.
    core::TParagraph PageStart() const override;
    // The page ends after the running paragraph.
    void RequestNewPage() override { m_neueSeite = true; }
    bool NeueSeite() const { return m_neueSeite; }
    std::string linkAction;
    std::string linkHint;
    // A print job sets it to cancel; the body loop stops at the next paragraph.
    bool abgebrochen = false;
    const std::vector<TParagraphEntry>& ParagraphListe() const override { return m_paragraphListe; }

    // --- the printers' face over the fields above ----------------------------------------
    float GetRealPixelsPerMmX(float) override { return RealPixelsPerMmX(); }
    float GetRealPixelsPerMmY(float) override { return RealPixelsPerMmY(); }
    std::string GetTitle() override { return Title(); }
    int GetVerticalPos() override { return Vertical(); }
    void SetVerticalPos(int APos) override { SetVertical(APos); }
    int GetPageFooterPos() override { return FooterTop(); }
    bool GetForceSection() const override { return ForceSection; }
    void SetForceSection(bool value) override { ForceSection = value; }
    int GetUeberschriftSperre() const override { return UeberschriftSperre; }
    void SetUeberschriftSperre(int value) override { UeberschriftSperre = value; }
    bool GetTrennungNachVorschlag() const override { return TrennungNachVorschlag; }
    void SetTrennungNachVorschlag(bool value) override { TrennungNachVorschlag = value; }
    const std::string& GetLinkAction() const override { return linkAction; }
    void SetLinkAction(std::string action) override { linkAction = std::move(action); }
    const std::string& GetLinkHint() const override { return linkHint; }
    void SetLinkHint(std::string hint) override { linkHint = std::move(hint); }
    void SetOnSetContentEntry(TNotifyEvent handler) override
    {
        OnSetContentEntry = std::move(handler);
    }
    void SetOnEmptyHeading(TNotifyEvent handler) override { OnEmptyHeading = std::move(handler); }
    void SetOnClearHyperlinks(TNotifyEvent handler) override
    {
        OnClearHyperlinks = std::move(handler);
    }
    void SetOnAddHyperlink(THyperlinkEvent handler) override
    {
        OnAddHyperlink = std::move(handler);
    }

    // --- events (assigning one makes the layout due) ------------------------------------
    void SetOnInit(TNotifyEvent handler) override;
    void SetOnHeader(TNotifyEvent handler) override;
    void SetOnChapter(TNotifyEvent handler) override;
    void SetOnSection(TNotifyEvent handler) override;
    void SetOnBody(TParagraphEvent handler) override;
    void SetOnFooter(TNotifyEvent handler) override;
    TNotifyEvent OnSetContentEntry;
    // See SetOnEmptyHeading.
    TNotifyEvent OnEmptyHeading;
    TNotifyEvent OnClearHyperlinks;
    THyperlinkEvent OnAddHyperlink;

    // Whether drawing operations draw now: a valid layout and a canvas.
    bool Zeichnen() const override { return m_layout == TLayout::lyTested && m_canvas != nullptr; }

protected:
    // Fonts follow the pages per sheet; a printer canvas recomputes them for every page.
    virtual void SchriftenNachSeitenmass() {}

    // Cell walk of one page: the k-th printed cell (from 0), or 0 when there is none.
    int zelleFuerSeite(int page) const;
    void blattOrientierungBerechnen();
    void berechneTabs(float top, float bottom, float left, float right);
    void callNotify(const TNotifyEvent& handler);
    // Calls the handler with what it draws counted as `role` (page head, foot or heading).
    void callNotify(const TNotifyEvent& handler, TextRole role);
    // Tells the document that the heading just printed has nothing under it.
    void reportEmptyHeading();
    // A field line had no text: under a pending section without a sub-heading, the section's
    // own field came up empty.
    void noteEmptyField();
    // Text is printed under the headings (not by a heading, header or foot).
    void noteText();

    platform::Canvas* m_canvas = nullptr;
    platform::DeviceCaps m_caps;
    // What the text drawn now belongs to; set while a header, footer or heading handler runs.
    TextRole m_textRole = TextRole::body;
    int m_headingCalls = 0; // calls of the chapter and section handlers so far
    float m_pixelsPerMmX = 0.0f;
    float m_pixelsPerMmY = 0.0f;

    int m_druckformatIndex = -1;
    std::string m_druckformatHint;
    int m_seitenProBlatt = 1;
    int m_druckseitenProBlatt = 1;
    int m_anzSpalten = 1;
    int m_anzZeilen = 1;
    TPrinterOrientation m_orientierung = TPrinterOrientation::poPortrait;
    TPrinterOrientation m_blattOrientierung = TPrinterOrientation::poPortrait;
    TDruckSeite m_zellen{};

    std::uint32_t m_borderTopMm = 15;
    std::uint32_t m_borderBottomMm = 20;
    std::uint32_t m_borderLeftMm = 20;
    std::uint32_t m_borderRightMm = 20;

    Point m_physSizePx;
    Margins m_physGutterPx;
    Point m_physPrintAreaPx;
    Point m_sheetSizeMm;
    Point m_sheetSizePx;
    Margins m_sheetGutterMm;
    Point m_sheetPrintAreaMm;
    Point m_sheetPrintAreaPx;
    Point m_pagePrintAreaPx;
    Point m_pageSizePx;
    platform::DevRect m_pagePositionPx;
    Margins m_pageBorderMm;
    std::uint32_t m_realTopMm = 0;
    std::uint32_t m_realBottomMm = 0;
    std::uint32_t m_realLeftMm = 0;
    std::uint32_t m_realRightMm = 0;
    TabPositionen m_tabs;
    int m_seitenmassNummer = 1;
    int m_internalIndex = 0;

    int m_activePage = 0;
    int m_maxPage = 0;
    int m_vertical = 0;
    int m_space = 0;
    bool m_seitenanfang = true;
    int m_headerBottom = 0;
    int m_footerTop = 0;
    bool m_neueSeite = false;
    // While a paragraph that runs over the foot of a page is drawn, what it places with its top
    // above m_windowTop or from m_windowBottom on stands on another page (see TOutput).
    static constexpr int kNoLimit = std::numeric_limits<int>::max();
    int m_windowTop = -kNoLimit;
    int m_windowBottom = kNoLimit;
    bool inWindow(int oben) const { return oben >= m_windowTop && oben < m_windowBottom; }

    std::string m_chapter;
    std::string m_section;
    std::string m_subSection;
    std::string m_title;
    // What the last section has had of its own: text, or nothing known against it (none); a
    // field line of its own that had no text while it was pending (emptyField); printed after
    // that with no text under it yet, beside a picture column say (printedWithoutText); and
    // then a sub-heading set, which heads what follows rather than the section's own text
    // (subSectionAfterEmptyField): the section then stands with nothing under it.
    enum class SectionFill : std::uint8_t {
        none,
        emptyField,
        printedWithoutText,
        subSectionAfterEmptyField
    };
    SectionFill m_sectionFill = SectionFill::none;
    // The paragraph that set the pending section: only a field line of that paragraph is the
    // section's own (a heading-only paragraph leaves its section to those that follow).
    core::TParagraph m_sectionParagraph = core::kKeinParagraph;
    bool m_showChapterNums = false;
    std::vector<std::string> m_chapterNummern;
    int m_chapterVertical = 0;
    std::string m_contentText;
    std::uint8_t m_contentLevel = 0;
    // Saved and put back around the printing of pending headings; owned by the text half.
    std::string m_input;

    TLayout m_layout = TLayout::lyNotTested;
    core::TParagraph m_paragraph = 0;
    // First paragraph of pages 1 to kMaxSeiten + 1 (index = page).
    std::vector<core::TParagraph> m_pageStart;
    std::vector<TParagraphEntry> m_paragraphListe;

    TNotifyEvent m_onInit;
    TNotifyEvent m_onHeader;
    TNotifyEvent m_onChapter;
    TNotifyEvent m_onSection;
    TParagraphEvent m_onBody;
    TNotifyEvent m_onFooter;
};

} // namespace layout
