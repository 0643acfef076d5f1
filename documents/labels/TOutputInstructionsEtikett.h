#pragma once

#include "documents/labels/LabelNote.h"
#include "documents/labels/LabelRegime.h"
#include "documents/labels/PiktogrammAnordnung.h"
#include "layout/TOutputInstructionsBlatt.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {
class TDatenKonverter;
}
namespace layout {
class IProduktLader;
class IOutput;
} // namespace layout

namespace documents {

// The base of the EU and the GHS label: one label is one logical page, fitted on it by
// shrinking the fonts. It holds what both labels share: the free label text of the settings
// (or of an order), the package size kept per product in the settings, the package volume
// class, the enlarged heading, the supplier footer and the interlocking arrangement of the
// product's GHS pictograms. Millimetres are millimetres of the printed sheet.
// The least space between a text and the UN number beside it on one line.
inline constexpr double kUnAbstandMm = 2.0;

// Where a label's statements stand, in pixels: their codes from `left`, their texts from
// `text`, both up to `right`.
struct TextColumn {
    int left = 0;
    int text = 0;
    int right = 0;
};

class TOutputInstructionsEtikett : public layout::TOutputInstructionsBlatt {
public:
    // settings: borrowed, may be null (every default then).
    explicit TOutputInstructionsEtikett(core::IniSettings* settings);
    ~TOutputInstructionsEtikett() override;

    void TitelAktualisieren() override;
    // Fits the label on one page and binds initialisation, footer and font reset; heirs add
    // header and body.
    void SetAusgabe(layout::IOutput* AAusgabe) override;
    void DoInit(layout::IOutput& Sender) override;
    void DoFooter(layout::IOutput& Sender) override;
    virtual void DoFontReset(layout::IOutput& Sender);

    const std::string& Gebindegroesse() const { return m_gebindegroesse; }
    // The package size as the label prints it: in the print locale's number format and unit
    // spelling (and US customary units beside it in the USA); as given when it names no amount.
    std::string mengeImDruckformat(const core::TDatenKonverter& konverter) const;
    // Gives the label its package size, which replaces the one kept for the product, and the
    // volume class the size names (a mass through the record's density), as a label made
    // afresh with that size takes it. A size readPackageSize refuses ("0 l", "1.000 l") is
    // refused and changes nothing; a text that names no amount is printed as it stands and
    // leaves the class. The settings keep the size
    // only once the label is written (keepAfterWriting) or the options dialog keeps it.
    core::Status SetGebindegroesse(std::string value);
    // Keeps the package size given to the label as its product's (keepPackageSize); nothing
    // when none was given.
    core::Status keepGivenPackageSize();
    core::Status keepAfterWriting() override { return keepGivenPackageSize(); }
    double GebindevolumenMax() const { return m_gebindevolumenMax; }
    // The upper limit in litres of the package volume class (0: no class); under the CLP family
    // also the largest labels per sheet and the minimum pictogram of the class.
    void SetGebindevolumenMax(double value);
    // The record's print locale chooses whether the volume class limits the sheet and the
    // pictograms.
    void SetDatenAnschrift(Datensatz AKundenDatensatz,
                           const productdata::TAnschriftDatensatz* AKundenAnschrift) override;
    // The heading's scale: "LabelHeaderSize" when not 0, else 1.3 with "LabelHeader", else 1.
    double GetUeberschriftFaktor() const;
    // Prints the engine's Input as the label heading between the two positions.
    void UeberschriftDrucken(int ALinks, int ARechts);
    // The entries of the list not taken from a raw material that pass the restriction field.
    static int HPSaetzeDruckenCount(const std::vector<productdata::TKundenKennzeichnung>& ASaetze,
                                    std::string_view AEinschraenkungFeld);
    // The supplemental EU hazard statements of the list that section 2 does not hold already,
    // so a statement flagged for both prints once.
    static std::vector<productdata::TKundenKennzeichnung>
    ergaenzendeSaetze(const std::vector<productdata::TKundenKennzeichnung>& ASaetze);
    // Arranges the product's GHS pictograms for the current page (those of the small-package
    // labelling up to 125 mL) into gefbitmap.
    void GefahrenKennzeichenRaute();
    // Draws the arrangement with its top-left corner at (x, y) (print pass only).
    void GefahrenbildZeichnen(int x, int y);
    // Places the pictograms at the current height: above the text from x, the text going on
    // `abstand` below them, or, when the engine sets the text beside the pictures, at the left
    // edge with the text flowing beside and below them until PiktogrammeBeenden.
    void PiktogrammeSetzen(int x, int abstand);
    // Ends the text beside the pictograms: the label goes on below both.
    void PiktogrammeBeenden();
    // The label has pictograms and at least one fits half its width, which leaves the other
    // half to the text beside them.
    bool textNebenPiktogrammenMoeglich() const;
    const PiktogrammAnordnung& Gefahrenbild() const { return gefbitmap; }

    // Whether the statements can stand in two columns: the label has at least two, and each
    // half of its text width holds the widest statement code whole with as much room again for
    // the text beside it. The engine asks when the fonts are at their smallest and the label
    // still does not fit.
    bool columnsPossible() const;
    // The label's text width as one column of statements.
    TextColumn wholeWidth() const;
    // The two halves of the text width with a gap between them; each keeps the share of its
    // width for the codes that the whole width keeps.
    std::pair<TextColumn, TextColumn> columns() const;
    // One piece of a block of statements: a statement, a list printed as one running text, a
    // heading or a space. `gapBefore` pixels stand before it unless it begins a column; a
    // piece that keeps with the next one never ends a column, nor stays beside the pictograms
    // when the next one moves below them. A running text flows on below the pictograms; any
    // other piece stands whole in one column. `print` may be empty.
    struct StatementPiece {
        int gapBefore = 0;
        bool keepWithNext = false;
        std::function<void(const TextColumn&)> print;
        bool runningText = false;
    };
    // Adds the statements of the list to the pieces: one piece each, set off by the space a
    // statement without a code takes before it, or the whole list as one piece when the
    // statements print as one running text. The list must outlive the pieces.
    void addStatementPieces(std::vector<StatementPiece>& pieces,
                            const std::vector<productdata::TKundenKennzeichnung>& statements,
                            std::string_view field, int codeFont);
    // Prints the pieces across the whole width, or, when the engine sets the text in columns,
    // in two columns side by side from the current height, in order, the first column taking
    // as many pieces as leave the taller column lowest; the label goes on below the taller.
    // Across the width beside the pictograms, a piece that would begin beside them and go on
    // below them moves below them whole, with the pieces before it that keep with it, and
    // every piece after it follows there. The layout pass chooses where the first column
    // ends and which piece moves, and the print pass keeps both; `block` numbers the blocks of
    // one label.
    void printStatements(const std::vector<StatementPiece>& pieces, std::size_t block);
    // At the end of the body begun at bodyTop: when it ran past the label's foot, tells the
    // engine what does not fit and by how much, the pictograms when they alone are higher
    // than the room between heading and foot, else the text.
    void reportOverflow(int bodyTop);

    // A label for the general public (a product not for professional users) under the CLP
    // family must name the nominal quantity (CLP Art. 17(1)(b)): without a package size its
    // layout is refused, naming the product, the regime's rule and where the size is given.
    // Any other label without a package size is laid out for the class of its own size, which
    // notes() then says.
    void mengeFehltPruefen();
    // The litres the label's text size is classed by: the package size when it names an
    // amount (a mass through the record's density), else the upper limit of the volume class,
    // else (no class: the package size is unknown) the class the label's size is made for.
    double gebindeLiter() const;
    // No package size and no volume class: the label's size chooses its class.
    bool sizeUnknown() const;
    // The CLP regime of the label's print locale, whose label rules of 2008 bind it (pictogram
    // and label sizes, small packages, nominal quantity); nullopt outside the CLP family.
    std::optional<ClpLabelRegime> clpRegime() const;
    // The regime whose minimum x-heights by package volume bind the label's text; nullopt
    // where the text is laid out legibly (a CLP regime without the EU's 2024 amendment too).
    std::optional<ClpLabelRegime> xHeightRegime() const;
    // Whether the label's pictograms take the minimum size of its volume class: under the CLP
    // family, whose label rules of 2008 bind the EU and the GHS label alike; outside it the
    // pictograms are sized by the label.
    bool pictogramsOfTheClass() const { return clpRegime().has_value(); }
    // The minimum frame edge in mm of the volume class's pictograms (0: none).
    int GhsSymbolgroesseMm() const { return m_ghsSymbolgroesseMm; }
    // What the label says about its last layout, as data (none before a layout stands): that
    // no package size is given and which class it is laid out for, and that its text had to go
    // below the x-height of its volume class, with both sizes and the regime. Every layout
    // answers anew; the front ends say each note once per layout.
    std::vector<LabelNote> notes() const;

    // Loads the further records of an order's print locales; borrowed, may be null (the order's
    // locales are then not loaded).
    void SetProduktLader(layout::IProduktLader* lader) { m_lader = lader; }

    // Printed above the supplier footer; from the settings at creation, from an order once.
    std::string Zusatztext;
    // Size of the waste-bin symbol as a fraction of a pictogram (EU label).
    double MuelltonneFaktor = 0.0;

protected:
    bool magic(char letter) const;
    // One millimetre of the printed sheet in pixels.
    int mmY(double mm) const;
    int mmX(double mm) const;
    // The minimum edge in millimetres of a pictogram's picture square: the one whose red
    // frame reaches the volume class's edge (klasseMm; 0: none) with a margin, or one from the
    // label's area (a fifteenth of it, at least 1 cm² per diamond).
    double piktogrammMindestkanteMm(int klasseMm) const;
    // The minimum frame edge in mm of the pictograms' class (0: none); without a package size
    // the pictograms take the class the text is held to.
    int symbolClassMm() const;

    PiktogrammAnordnung gefbitmap;
    bool Strassenanschrift = false;
    int FontGross = -1;
    bool FontReset = true;

private:
    // The limits of the volume class of GebindevolumenMax(): under the CLP family only.
    void klasseAnwenden();
    // Hands the engine the smallest x-height of the package's class and the line spacing;
    // answers whether the smallest x-height changed.
    bool textMindestmassSetzen();
    // The layout, at the class's x-height, tries the legibility floor (the engine's one step of
    // enlargement): a label outside the CLP family whose class has more.
    bool unterKlasseVersuchen();
    // The layout has gone on to the legibility floor.
    bool unterKlasse() const;
    // Hands the label the volume class its package size names; none where it names no amount.
    void klasseAusGroesse();
    void auftragUebernehmen();
    void fussAnschrift(layout::IOutput& out);
    std::size_t firstColumnPieces(const std::vector<StatementPiece>& pieces,
                                  const TextColumn& column);
    void printAcross(const std::vector<StatementPiece>& pieces, std::size_t block);
    // Prints the pieces across the width, those from `below` on below the pictograms; answers
    // the first piece before `below` that began beside the pictograms and went on below them,
    // when `find` asks for it (the pieces after it are then not printed), else pieces.size().
    std::size_t printAcrossFrom(const std::vector<StatementPiece>& pieces, std::size_t below,
                                bool find);
    void fussJapanImporteur(layout::IOutput& out, const std::string& strasse, std::string ort,
                            std::string telefon, const std::string& fax);

    std::string m_gebindegroesse;
    bool m_gebindegroesseGegeben = false; // given to this label, not read from the settings
    double m_gebindevolumenMax = 99999.9;
    int m_ghsSymbolgroesseMm = 0;
    layout::IProduktLader* m_lader = nullptr;
    bool m_auftragGelesen = false;
    bool m_gespeichertVerweigert = false;            // the refusal of the kept size is said
    std::optional<std::string> m_gespeichertGelesen; // the kept size as the last page read it
    int m_piktogrammeUnten = 0;
    // How many pieces of each block of statements the first column takes, by block.
    std::vector<std::size_t> m_columnSplits;
    // The first piece of each block that stands below the pictograms because it would not
    // stand whole beside them, by block; the block's size when none moves.
    std::vector<std::size_t> m_piecesBelow;
};

} // namespace documents
