#pragma once

#include "documents/labels/TOutputInstructionsEtikett.h"

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace documents {

// The label of a product in the GHS base format or a national format: heading, product number
// with the UN number, notice, rule, the red Japanese class line for products sold to Japan,
// the pictograms sized by the sheet, signal word, statements under their headings and the
// label texts, in the record's own language only.
class TEtikettGhsOutput : public TOutputInstructionsEtikett {
public:
    explicit TEtikettGhsOutput(core::IniSettings* settings);

    void SetAusgabe(layout::IOutput* AAusgabe) override;
    void DoInit(layout::IOutput& Sender) override;
    void DoHeader(layout::IOutput& Sender);
    void DoBody(layout::IOutput& Sender, core::TParagraph& Par);

    int FontKapitelFettRot() const { return m_fontKapitelFettRot; }
    // The pictogram edge in mm for a sheet of that size carrying that many labels.
    static double piktogrammKanteMm(int blattBreiteMm, int blattHoeheMm, int seitenProBlatt);

protected:
    int RatingsLinks = 0;
    int RatingsUnten = 0;

private:
    double blattKanteMm() const;
    double kleinsteKanteMm() const;
    // The edge in mm this layout draws the pictograms at: the sheet's, shrunk while the label
    // does not fit, down to the smallest.
    double gezeigteKanteMm() const;
    // Adds to the pieces the statements of the lists that pass their restriction field, under
    // the heading phrase (kept with the first of them) `abstand` below what stands before;
    // nothing at all when none passes. Answers whether it added them.
    bool saetzeHinzufuegen(
        std::vector<StatementPiece>& teile, int ueberschrift, int abstand,
        std::initializer_list<
            std::pair<const std::vector<productdata::TKundenKennzeichnung>*, std::string_view>>
            listen);

    int header_h = 0;
    int header_h2 = 0;
    std::string header_s1;
    std::string header_s2;
    int m_fontKapitelFettRot = -1;
    bool PdsclZeile = false;
};

} // namespace documents
