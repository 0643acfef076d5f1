// The statements of a label across its width, beside its pictograms or in two columns below
// them, each whole in one column, and what a label that cannot be fitted says about what does
// not fit.
#include "documents/labels/TOutputInstructionsEtikett.h"

#include "layout/IOutput.h"
#include "layout/Rundung.h"
#include "productdata/TKundenStammdaten.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace documents {

namespace {

// The gap between the two columns of statements.
constexpr double kColumnGapMm = 4.0;

std::ptrdiff_t ownStatements(const std::vector<productdata::TKundenKennzeichnung>& statements)
{
    return std::count_if(statements.begin(), statements.end(),
                         [](const auto& statement) { return !statement.AusRohstoff; });
}

} // namespace

TextColumn TOutputInstructionsEtikett::wholeWidth() const
{
    const layout::TabPositionen& tabs = Ausgabe()->Tabs();
    return {tabs.tabLinks, tabs.tab50, tabs.tabRechts};
}

std::pair<TextColumn, TextColumn> TOutputInstructionsEtikett::columns() const
{
    const TextColumn whole = wholeWidth();
    const int wholeWidthPx = std::max(whole.right - whole.left, 1);
    const int width = (wholeWidthPx - mmX(kColumnGapMm)) / 2;
    const int codes =
        layout::rundeGerade(static_cast<double>(whole.text - whole.left) * width / wholeWidthPx);
    return {TextColumn{whole.left, whole.left + codes, whole.left + width},
            TextColumn{whole.right - width, whole.right - width + codes, whole.right}};
}

bool TOutputInstructionsEtikett::columnsPossible() const
{
    layout::IOutput* out = Ausgabe();
    const productdata::TKundenStammdaten* daten = Daten();
    if (out == nullptr || daten == nullptr ||
        ownStatements(daten->GhsHSaetze) + ownStatements(daten->GhsPSaetze) < 2)
        return false;
    // Codes print in the field or the content font, as the label chooses.
    int widestCode = 0;
    for (const auto* statements : {&daten->GhsHSaetze, &daten->GhsPSaetze}) {
        for (const productdata::TKundenKennzeichnung& statement : *statements) {
            const std::string code = statement.Name + "  ";
            widestCode = std::max({widestCode, out->Breite(code, out->FontFeld()),
                                   out->Breite(code, out->FontInhalt())});
        }
    }
    const TextColumn first = columns().first;
    return 2 * widestCode <= first.right - first.left;
}

void TOutputInstructionsEtikett::addStatementPieces(
    std::vector<StatementPiece>& pieces,
    const std::vector<productdata::TKundenKennzeichnung>& statements, std::string_view field,
    int codeFont)
{
    if (statementsAsRunningText()) {
        pieces.push_back({0, false,
                          [this, &statements, field, codeFont](const TextColumn& c) {
                              SaetzeMitNummernDrucken(c.left, "", codeFont, c.text, statements,
                                                      Ausgabe()->FontInhalt(), c.right, field);
                          },
                          true});
        return;
    }
    for (const productdata::TKundenKennzeichnung& statement : statements) {
        pieces.push_back({abstandVorSatz(statement, field, Ausgabe()->FontInhalt()), false,
                          [this, statement, field, codeFont](const TextColumn& c) {
                              SaetzeMitNummernDrucken(c.left, "", codeFont, c.text, {statement},
                                                      Ausgabe()->FontInhalt(), c.right, field);
                          }});
    }
}

// Measures each piece in the column (the layout pass draws nothing) and answers how many
// pieces the first column takes: as many as leave the taller of the two columns lowest, the
// first column the longer one where two choices tie.
std::size_t TOutputInstructionsEtikett::firstColumnPieces(const std::vector<StatementPiece>& pieces,
                                                          const TextColumn& column)
{
    layout::IOutput* out = Ausgabe();
    if (pieces.size() < 2)
        return pieces.size();
    const int top = out->Vertical();
    std::vector<int> heights;
    for (const StatementPiece& piece : pieces) {
        const int before = out->Vertical();
        if (piece.print)
            piece.print(column);
        heights.push_back(out->Vertical() - before);
    }
    out->SetVertical(top);
    // What a column holds from piece `from` up to `to`, without the gap before its first.
    const auto columnHeight = [&](std::size_t from, std::size_t to) {
        int height = 0;
        for (std::size_t i = from; i < to; ++i)
            height += heights[i] + (i > from ? pieces[i].gapBefore : 0);
        return height;
    };
    std::size_t best = pieces.size();
    int lowest = columnHeight(0, pieces.size());
    for (std::size_t split = pieces.size() - 1; split >= 1; --split) {
        if (pieces[split - 1].keepWithNext)
            continue;
        const int taller = std::max(columnHeight(0, split), columnHeight(split, pieces.size()));
        if (taller < lowest) {
            lowest = taller;
            best = split;
        }
    }
    return best;
}

void TOutputInstructionsEtikett::printStatements(const std::vector<StatementPiece>& pieces,
                                                 std::size_t block)
{
    layout::IOutput* out = Ausgabe();
    const auto printRange = [&](std::size_t from, std::size_t to, const TextColumn& column) {
        for (std::size_t i = from; i < to; ++i) {
            if (i > from && pieces[i].gapBefore > 0)
                out->VerticalSpace(pieces[i].gapBefore);
            if (pieces[i].print)
                pieces[i].print(column);
        }
    };
    if (!out->TextInColumns()) {
        printAcross(pieces, block);
        return;
    }
    const auto [left, right] = columns();
    if (m_columnSplits.size() <= block)
        m_columnSplits.resize(block + 1, pieces.size());
    if (out->Layout() == layout::TLayout::lyTesting)
        m_columnSplits[block] = firstColumnPieces(pieces, left);
    const std::size_t split = std::min(m_columnSplits[block], pieces.size());
    const int top = out->Vertical();
    printRange(0, split, left);
    const int leftBottom = out->Vertical();
    out->SetVertical(top);
    printRange(split, pieces.size(), right);
    out->SetVertical(std::max(leftBottom, out->Vertical()));
}

void TOutputInstructionsEtikett::printAcross(const std::vector<StatementPiece>& pieces,
                                             std::size_t block)
{
    layout::IOutput* out = Ausgabe();
    if (m_piecesBelow.size() <= block)
        m_piecesBelow.resize(block + 1, pieces.size());
    std::size_t& below = m_piecesBelow[block];
    if (out->Layout() != layout::TLayout::lyTesting) {
        printAcrossFrom(pieces, std::min(below, pieces.size()), false);
        return;
    }
    // The layout pass draws nothing: it prints the pieces beside the pictograms, and again
    // from the first that would not stand whole there when there is one.
    const int top = out->Vertical();
    const std::size_t torn = printAcrossFrom(pieces, pieces.size(), true);
    below = torn;
    if (torn == pieces.size())
        return;
    while (below > 0 && pieces[below - 1].keepWithNext)
        --below;
    out->SetVertical(top);
    printAcrossFrom(pieces, below, false);
}

std::size_t TOutputInstructionsEtikett::printAcrossFrom(const std::vector<StatementPiece>& pieces,
                                                        std::size_t below, bool find)
{
    layout::IOutput* out = Ausgabe();
    const TextColumn column = wholeWidth();
    const bool beside = out->TextBesidePictures();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Across the whole width every gap stands, also one before the first piece.
        if (pieces[i].gapBefore > 0)
            out->VerticalSpace(pieces[i].gapBefore);
        if (i == below && beside && out->Vertical() < m_piktogrammeUnten)
            out->SetVertical(m_piktogrammeUnten);
        if (!pieces[i].print)
            continue;
        const int start = out->Vertical();
        pieces[i].print(column);
        // A line of this piece set at or below the pictograms' foot.
        if (find && beside && !pieces[i].runningText && start < m_piktogrammeUnten &&
            out->LastLineTop() >= std::max(start, m_piktogrammeUnten))
            return i;
    }
    return pieces.size();
}

void TOutputInstructionsEtikett::reportOverflow(int bodyTop)
{
    layout::IOutput* out = Ausgabe();
    const int overflow = out->Vertical() - out->FooterTop();
    if (overflow <= 0)
        return;
    const double pixelsPerMm = out->PixelsPerMmY();
    const auto mm = [&](int pixels) { return static_cast<int>(std::ceil(pixels / pixelsPerMm)); };
    // The class measures a pictogram by its red frame, which spans kRahmenAnteil of the square.
    const double frameMm =
        out->GrafikgroessePixelX() / out->PixelsPerMmX() * kRahmenAnteil / std::sqrt(2.0);
    // The pictograms alone are too high when even their arrangement across the whole width,
    // their lowest, is higher than the room.
    std::vector<int> pictures;
    for (const PiktogrammPlatz& platz : gefbitmap.plaetze)
        pictures.push_back(platz.bildId);
    const layout::TabPositionen& tabs = out->Tabs();
    const int lowest =
        piktogrammeAnordnen(pictures, out->GrafikgroessePixelX(), out->GrafikGroessePixelY(),
                            tabs.tabRechts - tabs.tabLinks)
            .hoehe;
    const int room = out->FooterTop() - bodyTop;
    char pictograms[64];
    std::snprintf(pictograms, sizeof pictograms, "%zu pictogram%s of %.0f mm", pictures.size(),
                  pictures.size() == 1 ? "" : "s", std::floor(frameMm));
    char what[240];
    if (!pictures.empty() && lowest > room) {
        std::snprintf(what, sizeof what,
                      "its %s %s at least %d mm high, %d mm more than the label has between its "
                      "heading and its foot",
                      pictograms, pictures.size() == 1 ? "stands" : "stand", mm(lowest),
                      mm(lowest - room));
    } else if (!pictures.empty()) {
        std::snprintf(what, sizeof what, "with its %s its text runs %d mm past the label's foot",
                      pictograms, mm(overflow));
    } else {
        std::snprintf(what, sizeof what, "its text runs %d mm past the label's foot", mm(overflow));
    }
    out->ReportOverflow(overflow, what);
}

} // namespace documents
