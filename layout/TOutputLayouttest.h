#pragma once

#include "core/Globals.h"

#include <string>

namespace layout {

class TGenericOutput;
class TOutput;

// The layout test page: prints the engine's geometry values and marks the sheet's physical
// corners, diagonals, gutters and printable area, so that a user can check how pages sit on
// a printer or on label stock. One page; on label stock one cell per page.
class TOutputLayouttest {
public:
    // Binds the document to the engine (init and body handlers) and asks for one page.
    // The engine must outlive the binding.
    void Binden(TOutput& ausgabe);
    // Pixels per inch of the screen the preview shows on; printed as a value only.
    int ScreenPPI = 96;

private:
    void DoInit(TGenericOutput& sender);
    void DoBody(TGenericOutput& sender, core::TParagraph& Par);
    void blattMarken(TOutput& out);
    void seitenRahmen(TOutput& out);
    void zeile(TOutput& out, const std::string& text);
    void werteZeilen(TOutput& out);
    void blattWerteZeilen(TOutput& out);

    TOutput* m_ausgabe = nullptr;
};

} // namespace layout
