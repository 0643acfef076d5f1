#pragma once

#include "documents/labels/PiktogrammAnordnung.h"
#include "layout/TOutputInstructionsBlatt.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace documents {

// The outer diameter class of a gas cylinder; the options dialog offers the first three.
enum class TSchulteretikettGroesse : std::uint8_t {
    schMinDurchmesser0,       // D < 75 mm
    schMinDurchmesser75,      // 75 mm <= D < 180 mm
    schMinDurchmesser180,     // 180 mm <= D
    schMinDurchmesser180plus, // a larger class
};

// The band of a diameter class in mm: pictogram size, width, and its height; and the class's
// name as the options offer it.
struct SchulterMasse {
    int piktogrammMm;
    int breiteMm;
    int hoeheMm;
    const char* name;
};
SchulterMasse schulterMasse(TSchulteretikettGroesse groesse);

// The shoulder label of a gas cylinder: a landscape band 50 mm below the sheet's top edge,
// centred, as wide as the diameter class asks, with the transport labels straddling its top
// edge, the signal word and numbers below them, product and supplier on the left, UN number,
// statements and label texts on the right, in a dotted orange frame. One label per sheet. Its
// text keeps the x-height of the cylinder's capacity class, as every label of the same
// package; a band that cannot hold its content so grows in height as far as the sheet allows.
class TOutputSchulteretikett : public layout::TOutputInstructionsBlatt {
public:
    explicit TOutputSchulteretikett(core::IniSettings* settings);
    ~TOutputSchulteretikett() override;

    void TitelAktualisieren() override;
    void SetAusgabe(layout::IOutput* AAusgabe) override;
    void DoInit(layout::IOutput& Sender) override;
    void DoBody(layout::IOutput& Sender, core::TParagraph& Par);
    // Arranges one transport label per code character in a row; the labels overlap by a fifth
    // of a cell when the codes equal the road-transport codes.
    void TransportSymboleZeichnen(std::string_view symbole, std::string_view vergleichsSymbole);
    const PiktogrammAnordnung& Symbole() const { return SymboleBitmap; }
    // The cylinder's water capacity or filling mass ("33 l", "11 kg") for this label; empty:
    // the package size kept for the product. A size readPackageSize refuses changes nothing.
    core::Status SetGebindegroesse(std::string value);
    // The litres the label's text is classed by, as the other labels of the same package: the
    // water capacity, or the filling mass through the product's density; a cylinder of unknown
    // size is held to the class its diameter class allows (up to 3 l below 75 mm, else up to
    // 50 l).
    double zylinderLiter() const;

    TSchulteretikettGroesse SchulteretikettGroesse = TSchulteretikettGroesse::schMinDurchmesser180;

protected:
    PiktogrammAnordnung SymboleBitmap;
    bool FontReset = false;

private:
    void linkeSpalteDrucken(int links, int rechts, const std::vector<std::string>& nummern,
                            int namensFont);
    void rechteSpalteDrucken(int rechts, int leftEnd, int centreBottom, int leftBottom, int gap,
                             bool kompakt);
    int mmX(double mm) const;
    // The band's height in mm after `schritte` steps of growth, and the most the sheet allows.
    int bandHoeheMm(int schritte) const;
    int hoechsteBandHoeheMm() const;
    // The package size the label is classed by: its own, else the one kept for the product.
    std::string gebindegroesse() const;
    // Hands the engine the smallest x-height of the cylinder's class and the line spacing of
    // the labels; answers whether the x-height changed.
    bool textMindestmassSetzen();

    std::string m_gebindegroesse;
    bool m_groesseFehltGemeldet = false;
};

} // namespace documents
