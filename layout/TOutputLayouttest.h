#pragma once

#include "layout/TOutputInstructionsBlatt.h"

#include "core/Globals.h"

#include <string>

namespace layout {

class TOutput;

// The layout test page: prints the engine's geometry values and marks the sheet's physical
// corners, diagonals, gutters and printable area, so that a user can check how pages sit on
// a printer or on label stock. One page; on label stock one cell per page.
class TOutputLayouttest : public TOutputInstructionsBlatt {
public:
    explicit TOutputLayouttest(core::IniSettings* settings);

    // Binds the document to the engine (init and body handlers only) and asks for one page.
    // The engine must outlive the binding.
    void SetAusgabe(IOutput* AAusgabe) override;
    // Clears the pending title; the page keeps the engine's orientation, so it shows the
    // sheet as the printer or label stock has it.
    void DoInit(IOutput& sender) override;
    // The page prints the zoom it is drawn at.
    bool DruecktZoom() const override { return true; }
    // Pixels per inch of the screen the preview shows on; printed as a value only.
    int ScreenPPI = 96;

    void DoBody(IOutput& sender, core::TParagraph& Par);

private:
    void blattMarken(TOutput& out);
    void seitenRahmen(TOutput& out);
    void zeile(TOutput& out, const std::string& text);
    void werteZeilen(TOutput& out);
    void blattWerteZeilen(TOutput& out);
};

} // namespace layout
