#pragma once

#include "layout/TOutputInstructionsListe.h"

#include <cstdint>
#include <memory>
#include <string>

namespace documents {

class TPunkte;

// The printable list of a points calculation: a header with the regime, the date and page
// numbers, one row per product (id, name, quantity, factor, points) with a gap after every
// fifth row, and the bold total. Landscape; it uses the engine's normal font size and
// collects no export lines.
class TPunkteOutput : public layout::TOutputInstructionsListe {
public:
    explicit TPunkteOutput(core::IniSettings* settings);

    // The calculation printed; shared with the window that edits it, so a preview stays
    // valid after that window is closed. The document shows the rows and sums of the moment
    // it is laid out.
    std::shared_ptr<const TPunkte> Punkte;

    void SetAusgabe(layout::TOutput* AAusgabe) override;
    void DoHeader(layout::TGenericOutput& Sender);
    void DoBody(layout::TGenericOutput& Sender, core::TParagraph& Paragraph);

    std::uint16_t blockzaehler = 0;

private:
    std::string phrase(int nummer) const;
    std::string mengeText(double menge) const;
    void zeileDrucken(layout::TOutput& out, std::size_t index);
    void summeDrucken(layout::TOutput& out);
};

} // namespace documents
