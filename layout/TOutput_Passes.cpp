#include "layout/TOutput.h"

#include "layout/SperreGuard.h"

#include "core/Debug.h"
#include "core/IniReadScope.h"
#include "core/Logging.h"
#include "core/WaitCursor.h"
#include "layout/RDruckformat.h"
#include "layout/Rundung.h"
#include "layout/internal/BrokenLines.h"

#include <algorithm>
#include <cstdio>

namespace layout {

namespace {

// The step by which the pictograms of a fitted layout shrink before its fonts do.
constexpr double kBilderSchritt = 0.05;

std::string formatiert(const char* format, int a, int b, int c, int d = 0, int e = 0)
{
    char zeile[200];
    std::snprintf(zeile, sizeof zeile, format, a, b, c, d, e);
    return zeile;
}

} // namespace

core::Status TOutput::DoCalcLayoutNow()
{
    // The pass reads the settings files at every paragraph: it looks at them on disk once.
    const core::IniReadScope settingsRead;
    m_gemeldeteBildfehler.clear();
    m_sheetTooSmall = false;
    // The lines of the last layout stay until the next one: its print passes read them.
    m_brokenLines->clear();
    do {
        m_layout = TLayout::lyTesting;
        SeitenmassBerechnen(-1);
        // Paragraph 0 first: a generator that asks for a new layout from its font-reset
        // handler is not heard while a pass starts, so the layout cannot restart for ever.
        m_paragraph = 0;
        m_bilderFaktor = 1.0;
        m_textBesidePictures = false;
        m_textInColumns = false;
        m_enlargement = 0;
        m_overflow.reset();
        m_verweigerung.clear();
        SchriftenZuruecksetzen();
        if (auto status = schriftenPruefen(); !status) {
            m_layout = TLayout::lyNotTested;
            return status;
        }
        if (auto status = layoutDurchlauf(); !status) {
            m_layout = TLayout::lyNotTested;
            return status;
        }
        if (!m_verweigerung.empty()) {
            m_layout = TLayout::lyNotTested;
            return core::Error{m_verweigerung};
        }
        while (m_fitOnNPages > 0 && m_layout == TLayout::lyTesting && passtNicht()) {
            m_paragraph = 0;
            // Pictures shrink to their minimum first, then the text tries to stand beside
            // them, and only then a font shrinks, with the text above the pictures again. With
            // the fonts at their smallest the text tries columns below the pictures, then the
            // page grows, where the generator can grow it. What ran over is kept from the
            // trials at the size the layout ends with.
            if (OnBilderVerkleinern && OnBilderVerkleinern())
                m_bilderFaktor -= kBilderSchritt;
            else if (!m_textBesidePictures && !m_textInColumns && OnTextBesidePictures &&
                     OnTextBesidePictures())
                m_textBesidePictures = true;
            else if (SchriftenVerkleinern()) {
                m_textBesidePictures = false;
                m_overflow.reset();
            } else if (!m_textInColumns && OnTextInColumns && OnTextInColumns()) {
                m_textInColumns = true;
                m_textBesidePictures = false;
            } else if (OnEnlargePage && OnEnlargePage()) {
                // The larger page tries the text above the pictures again first.
                ++m_enlargement;
                m_textBesidePictures = false;
                m_textInColumns = false;
                m_overflow.reset();
            } else {
                break;
            }
            m_fitTrial = true;
            const core::Status status = layoutDurchlauf();
            m_fitTrial = false;
            if (!status) {
                m_layout = TLayout::lyNotTested;
                return status;
            }
        }
        if (m_fitOnNPages > 0 && m_layout == TLayout::lyTesting && MinimumFontPoints() > 0 &&
            passtNicht()) {
            m_layout = TLayout::lyNotTested;
            m_sheetTooSmall = true;
            return core::Error{zuKleinesFormat()};
        }
        // The last size tried stands although it does not fit: its pages are laid out whole.
        if (m_passCut) {
            m_paragraph = 0;
            if (auto status = layoutDurchlauf(); !status) {
                m_layout = TLayout::lyNotTested;
                return status;
            }
        }
    } while (m_layout != TLayout::lyTesting);
    // Checked on the layout that stands: a label's trial sizes may run long before one fits.
    if (m_pageLimitReached) {
        m_layout = TLayout::lyNotTested;
        return core::Error{"layout: the document needs more than " + std::to_string(kMaxSeiten) +
                           " pages, the most one document may have; it is not made"};
    }
    core::DebugAusgabe(formatiert("FVertical %d, PageFooter %d, FeldHeight %d", m_vertical,
                                  m_footerTop, m_feldHeight));
    m_layout = TLayout::lyTested;
    if (core::Logging())
        core::Logging()->SetJobInfoFeld(0, "");
    return {};
}

TOutput::PendingHeadings TOutput::pendingHeadings() const
{
    return {m_chapter, m_section, m_subSection, m_title, m_sectionFill, m_sectionParagraph};
}

void TOutput::setPendingHeadings(const PendingHeadings& headings)
{
    m_chapter = headings.chapter;
    m_section = headings.section;
    m_subSection = headings.subSection;
    m_title = headings.title;
    m_sectionFill = headings.sectionFill;
    m_sectionParagraph = headings.sectionParagraph;
}

bool TOutput::passtNicht() const
{
    return m_maxPage > m_fitOnNPages || m_vertical > m_footerTop;
}

std::string TOutput::zuKleinesFormat() const
{
    char mindestmass[64];
    std::snprintf(mindestmass, sizeof mindestmass, "an x-height of at least %.1f mm (%d pt)",
                  m_minimumXHeightMm, MinimumFontPoints());
    const std::string passt =
        ": the label's content does not fit on one label with text of " + std::string(mindestmass) +
        (m_minimumXHeightRule.empty() ? std::string() : ", " + m_minimumXHeightRule) +
        (m_overflow ? ": " + m_overflow->what : std::string()) + "; ";
    if (!m_refusedFormat.empty())
        return m_refusedFormat + passt + m_refusalAdvice;
    const RDruckformat& format = PrintFormatTable()[static_cast<std::size_t>(DruckformatIndex())];
    // A sheet of one label has the largest label there is: no format holds more of it.
    const bool groesstes = format.spalten * format.zeilen == 1;
    return "label sheet format " + std::to_string(DruckformatIndex()) + " (" +
           std::string(format.name) + ", " + druckformatText(format) + ")" + passt +
           (groesstes ? "no label sheet format holds the label"
                      : "choose a format with fewer, larger labels");
}

void TOutput::ReportOverflow(int pixels, std::string what)
{
    if (m_layout != TLayout::lyTesting || pixels <= 0)
        return;
    if (!m_overflow || pixels < m_overflow->pixels)
        m_overflow = Overflow{pixels, std::move(what)};
}

void TOutput::seiteBeginnen()
{
    m_textFloat.reset();
    if (m_onInit) {
        // A handler cannot re-enter itself: it is detached while it runs.
        TNotifyEvent handler = std::move(m_onInit);
        m_onInit = nullptr;
        handler(*this);
        if (!m_onInit)
            m_onInit = std::move(handler);
    }
}

void TOutput::fussMessen()
{
    m_vertical = 0;
    if (m_onFooter) {
        SperreGuard sperre(UeberschriftSperre);
        m_onFooter(*this);
    }
    m_footerTop = rundeGerade(static_cast<float>(m_realBottomMm) * m_pixelsPerMmY) - m_vertical -
                  m_physGutterPx.Top;
}

core::Status TOutput::layoutDurchlauf()
{
    const auto warten = core::WarteCursor();
    m_paragraphListe.clear();
    m_paragraphIndex.clear();
    m_layoutPos.clear();
    m_pageHeadings.clear();
    m_continuations.clear();
    abgebrochen = false;
    m_activePage = 1;
    m_pageStart.assign(m_pageStart.size(), core::kKeinParagraph);
    m_pageStart[1] = 0;
    int restart = 0;
    m_passCut = false;
    m_pageLimitReached = false;
    while (m_paragraph != core::kKeinParagraph) {
        if (m_fitTrial && m_activePage > m_fitOnNPages) {
            m_passCut = true;
            break;
        }
        SeitenmassBerechnen(m_activePage);
        m_paragraph = m_pageStart[static_cast<std::size_t>(m_activePage)];
        seiteBeginnen();
        fussMessen();
        {
            // The page head prints no pending heading: in the print pass it cannot either.
            SperreGuard sperre(UeberschriftSperre);
            InitPage(m_activePage);
        }
        m_headerBottom = m_vertical;
        m_seitenanfang = true;
        startContinuation(m_activePage);
        if (const PendingHeadings offen = pendingHeadings(); !offen.empty())
            m_pageHeadings[m_activePage] = offen;
        if (auto status = koerperDurchlauf(restart); !status)
            return status;
    }
    if (m_pageStart[static_cast<std::size_t>(m_activePage)] == core::kKeinParagraph) {
        m_maxPage = m_activePage - 1;
    } else {
        m_pageStart[static_cast<std::size_t>(m_activePage) + 1] = core::kKeinParagraph;
        m_maxPage = m_activePage;
    }
    return {};
}

void TOutput::addParagraphEntry(const TParagraphEntry& entry)
{
    m_paragraphIndex.try_emplace(entry.para, m_paragraphListe.size());
    m_paragraphListe.push_back(entry);
}

bool TOutput::startContinuation(int page)
{
    const auto continuation = m_continuations.find(page);
    if (continuation == m_continuations.end())
        return false;
    const Continuation& f = continuation->second;
    m_vertical -= f.offset;
    m_space = f.space;
    m_seitenanfang = f.pageStart;
    setPendingHeadings(f.headings);
    return true;
}

bool TOutput::zeigen(int oben, int unten)
{
    if (!inWindow(oben))
        return false;
    CutSearch& search = m_cutSearch;
    if (!search.active)
        return true;
    if (oben >= search.cut)
        return false;
    if (unten > m_footerTop && (search.shown || !search.force)) {
        search.cut = oben;
        return false;
    }
    search.shown = true;
    if (m_textRole != TextRole::chapter && m_textRole != TextRole::section)
        search.bodyShown = true;
    return true;
}

IOutput::ShownBand TOutput::shownBand() const
{
    ShownBand band;
    if (m_windowTop != -kNoLimit)
        band.top = m_windowTop;
    // Once the layout pass has found the cut, nothing from it on shows on this page.
    const int bottom = std::min(m_windowBottom, m_cutSearch.active ? m_cutSearch.cut : kNoLimit);
    if (bottom != kNoLimit)
        band.bottom = bottom;
    return band;
}

bool TOutput::shouldSplit(const TParagraphEntry& entry, const CutSearch& search) const
{
    // A paragraph that a page can hold moves to the next page whole; one taller than a page's
    // room goes on from the first thing that did not fit, when more than its headings fit. One
    // that asked for the next page itself (a table printed in pieces) breaks where it chose.
    return m_vertical > m_footerTop && !m_neueSeite && search.cut != kNoLimit &&
           search.bodyShown && entry.height > m_footerTop - m_headerBottom;
}

core::Status TOutput::koerperDurchlauf(int& restart)
{
    if (!m_onBody) {
        m_paragraph = core::kKeinParagraph;
        return {};
    }
    m_neueSeite = m_paragraph < 0;
    // What each paragraph of the page found pending: the next page starts with what its first
    // paragraph found, not with what a paragraph that overflowed here printed or set.
    std::vector<std::pair<core::TParagraph, PendingHeadings>> vorAbsatz;
    // The page's first paragraph goes on from the page before: it has its entry there.
    bool fortgesetzt = m_continuations.contains(m_activePage);
    while (m_vertical <= m_footerTop && !m_neueSeite) {
        const core::TParagraph p = m_paragraph;
        const bool weiter = std::exchange(fortgesetzt, false);
        vorAbsatz.emplace_back(p, pendingHeadings());
        const Continuation anfang{p, 0, m_space, m_seitenanfang, pendingHeadings()};
        linkAction.clear();
        linkHint.clear();
        TParagraphEntry entry;
        entry.para = p;
        entry.vert = m_vertical;
        if (!weiter)
            m_layoutPos[p] = {m_activePage, p, m_vertical};
        m_cutSearch = {.active = true, .force = weiter || m_seitenanfang};
        if (weiter)
            m_windowTop = m_headerBottom;
        m_onBody(*this, m_paragraph);
        const CutSearch search = std::exchange(m_cutSearch, {});
        m_windowTop = -kNoLimit;
        if (m_paragraph == p) {
            // Without this the pass would ask for the same paragraph for ever.
            return core::Error{"layout: the body handler left paragraph " + std::to_string(p) +
                               " unchanged on page " + std::to_string(m_activePage)};
        }
        entry.height = m_vertical - entry.vert;
        entry.space = m_space;
        entry.linkAction = linkAction;
        entry.linkHint = linkHint;
        if (entry.linkAction.empty() && core::DebuggerAktiv()) {
            // Under a debugger every paragraph of the preview tells where it was laid out.
            entry.linkAction = std::to_string(p);
            entry.linkHint = formatiert("Paragraph %d: Vertical %d, Height %d, Space %d", p,
                                        entry.vert, entry.height, entry.space);
        }
        if (shouldSplit(entry, search)) {
            if (!weiter)
                addParagraphEntry(entry);
            restart = p;
            m_neueSeite = false;
            if (!naechsteSeite(true))
                return {};
            m_pageStart[static_cast<std::size_t>(m_activePage)] = p;
            m_paragraph = p;
            Continuation& f = m_continuations[m_activePage];
            f = anfang;
            f.offset = search.cut - entry.vert;
            return {};
        }
        if (m_paragraph < 0)
            m_neueSeite = true;
        const bool passt = m_vertical <= m_footerTop;
        if (passt && !weiter)
            addParagraphEntry(entry);
        else if (!passt)
            m_seitenanfang = true;
        if (entry.height != 0) {
            m_seitenanfang = false;
            // A paragraph going on from the page before cannot move with the next one.
            if (m_vertical == m_chapterVertical && !weiter)
                restart = p;
            else if (passt)
                restart = m_paragraph;
        }
    }
    const core::TParagraph seitenStart = m_pageStart[static_cast<std::size_t>(m_activePage)];
    if (m_vertical > m_footerTop) {
        m_neueSeite = false;
        if (!naechsteSeite(true))
            return {};
        const core::TParagraph von = restart > seitenStart ? restart : m_paragraph;
        m_paragraph = seitenanfangSuchen(von);
    } else if (m_neueSeite) {
        if (!naechsteSeite(m_paragraph != core::kKeinParagraph))
            return {};
        m_paragraph = seitenanfangSuchen(m_paragraph);
    } else {
        return {};
    }
    m_pageStart[static_cast<std::size_t>(m_activePage)] = m_paragraph;
    const auto erster = std::find_if(vorAbsatz.begin(), vorAbsatz.end(),
                                     [&](const auto& v) { return v.first == m_paragraph; });
    if (erster != vorAbsatz.end())
        setPendingHeadings(erster->second);
    return {};
}

bool TOutput::naechsteSeite(bool contentLeft)
{
    m_seitenanfang = true;
    if (m_activePage >= kMaxSeiten) {
        core::DebugAusgabe("Zu hohe Seitenzahl!");
        m_pageLimitReached = m_pageLimitReached || contentLeft;
        m_paragraph = core::kKeinParagraph;
        return false;
    }
    ++m_activePage;
    return true;
}

core::TParagraph TOutput::seitenanfangSuchen(core::TParagraph a)
{
    if (a < 0)
        return a;
    // An empty list means no paragraph fitted yet (the first one overflowed its page): the
    // document goes on with the paragraph asked for.
    if (m_paragraphListe.empty())
        return a;
    auto it = m_paragraphListe.rbegin();
    while (it != m_paragraphListe.rend() && it->para > a)
        ++it;
    if (it == m_paragraphListe.rend() || it->para != a)
        return a;
    // Headings-only paragraphs (height 0) move to the next page with the one that follows.
    auto index = static_cast<std::size_t>(m_paragraphListe.rend() - it) - 1;
    core::TParagraph ergebnis = a;
    while (index > 1 && m_paragraphListe[index - 1].height == 0) {
        --index;
        ergebnis = m_paragraphListe[index].para;
    }
    return ergebnis;
}

core::Status TOutput::SetActiveSheet(int sheet)
{
    if (m_layout == TLayout::lyNotTested) {
        if (auto status = DoCalcLayoutNow(); !status)
            return status;
    }
    if (sheet <= 0)
        return {};
    m_activePage = SheetToPage(sheet);
    callNotify(OnClearHyperlinks);
    const int n = m_druckseitenProBlatt;
    for (int i = (sheet - 1) * n + 1; i <= sheet * n; ++i) {
        int page = i;
        if (page > m_maxPage) {
            // Short documents fill the sheet: one page on every cell, two pages alternately.
            if (m_maxPage == 1)
                page = 1;
            else if (m_maxPage == 2)
                page = (i - 1) % 2 + 1;
            else
                break;
        }
        druckeSeite(i, page);
    }
    return {};
}

void TOutput::layoutPositionPruefen(core::TParagraph p) const
{
    const auto pos = m_layoutPos.find(p);
    if (pos == m_layoutPos.end()) {
        core::logEntry(core::TMessageId::msgSoftware, "Layoutwert für Paragraph " +
                                                          std::to_string(p) +
                                                          " wurde nicht gespeichert!");
        return;
    }
    const RLayoutPos& layout = pos->second;
    if (layout.Page == m_activePage && layout.VPos == m_vertical)
        return;
    if (m_record != nullptr)
        m_record->mismatches.push_back({p, layout.Page, layout.VPos, m_activePage, m_vertical});
    core::logEntry(core::TMessageId::msgVerbose,
                   formatiert("Layoutwert für Paragraph %d unterschiedlich: Layout = %d:%d, "
                              "Druck = %d:%d",
                              p, layout.Page, layout.VPos, m_activePage, m_vertical));
    core::DebugAusgabe(formatiert("Layoutwerte Paragraph %d: ANALYSE Seite %d, VPos %d / DRUCK "
                                  "Seite %d, VPos %d",
                                  p, layout.Page, layout.VPos, m_activePage, m_vertical));
}

void TOutput::druckeSeite(int zellenIndex, int page)
{
    const core::IniReadScope settingsRead;
    const auto seitenIndex = static_cast<std::size_t>(page);
    {
        SperreGuard sperre(UeberschriftSperre);
        m_activePage = page;
        m_paragraph = m_pageStart[seitenIndex];
        SeitenmassBerechnen(zellenIndex);
        seiteBeginnen();
        m_layout = TLayout::lyTesting;
        fussMessen();
        m_layout = TLayout::lyTested;
        if (m_record != nullptr)
            m_record->pages.push_back({page, m_footerTop});
        InitPage(page);
    }
    const auto offen = m_pageHeadings.find(page);
    setPendingHeadings(offen != m_pageHeadings.end() ? offen->second : PendingHeadings{});
    m_neueSeite = false;
    m_seitenanfang = true;
    const int koerperOben = m_vertical;
    bool fortgesetzt = startContinuation(page);
    // The page's last paragraph goes on on the next page: the page shows it down to the cut.
    const auto naechste = m_continuations.find(page + 1);
    const core::TParagraph ende = m_pageStart[seitenIndex + 1];
    const bool endetGeteilt = naechste != m_continuations.end();
    if (m_onBody) {
        while (m_paragraph != core::kKeinParagraph && !abgebrochen && !m_neueSeite) {
            const core::TParagraph p = m_paragraph;
            const bool geteilt = endetGeteilt && p == ende;
            if (p == ende && !geteilt)
                break;
            const bool weiter = std::exchange(fortgesetzt, false);
            linkAction.clear();
            linkHint.clear();
            const auto index = weiter ? m_paragraphIndex.end() : m_paragraphIndex.find(p);
            const auto eintrag =
                index == m_paragraphIndex.end()
                    ? m_paragraphListe.end()
                    : m_paragraphListe.begin() + static_cast<std::ptrdiff_t>(index->second);
            if (eintrag != m_paragraphListe.end())
                eintrag->vert = m_vertical;
            if (!weiter)
                layoutPositionPruefen(p);
            const int start = m_vertical;
            if (weiter)
                m_windowTop = koerperOben;
            if (geteilt)
                m_windowBottom = start + naechste->second.offset;
            m_onBody(*this, m_paragraph);
            const int oben = std::max(start, m_windowTop);
            const int unten = std::min(m_vertical, m_windowBottom);
            m_windowTop = -kNoLimit;
            m_windowBottom = kNoLimit;
            if (m_paragraph == p) {
                core::logEntry(core::TMessageId::msgSoftware,
                               "Layout Paragraph " + std::to_string(p) + " unchanged!");
                m_paragraph = core::kKeinParagraph;
            }
            if (eintrag != m_paragraphListe.end()) {
                eintrag->height = m_vertical - eintrag->vert;
                eintrag->linkAction = linkAction;
                eintrag->linkHint = linkHint;
            }
            if ((eintrag != m_paragraphListe.end() || weiter) && !linkAction.empty() &&
                OnAddHyperlink && unten > oben)
                OnAddHyperlink(*this, {m_tabs.tabLinks, oben, m_tabs.tabRechts, unten}, linkAction,
                               linkHint);
            if (m_vertical != start)
                m_seitenanfang = false;
            if (geteilt)
                break;
        }
    }
    m_vertical = m_footerTop;
    if (!abgebrochen && m_onFooter) {
        SperreGuard sperre(UeberschriftSperre);
        callNotify(m_onFooter, TextRole::footer);
    }
}

} // namespace layout
