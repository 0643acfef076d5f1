#pragma once

#include "core/Result.h"
#include "layout/IOutput.h"
#include "layout/TDruckStatus.h"

#include <memory>

namespace core {
class IniSettings;
} // namespace core

namespace platform {
class Canvas;
class PictureLibrary;
} // namespace platform

namespace layout {

struct PrintRecord;

// The layout engine as its owner sees it: the printers' face and what only the one who owns
// the engine does (the canvas drawn on, the settings and pictures, the layout and print
// passes). Front ends hold the engine class itself; generators that try a layout and tests
// of documents hold it through this face, made by makeOutputEngine.
class OutputEngine : public IOutput {
public:
    // Borrows the canvas, which must outlive its use by the engine; nullptr detaches it.
    virtual void SetCanvas(platform::Canvas* canvas) = 0;
    virtual platform::Canvas* Canvas() const = 0;
    virtual void SetPixelsPerMmX(float value) = 0;
    // Also moves the vertical cursor to 0.
    virtual void SetPixelsPerMmY(float value) = 0;
    // The settings read at every font reset and print-locale change; borrowed.
    virtual void SetEinstellungen(core::IniSettings* settings) = 0;
    // The program's pictures by resource number; borrowed.
    virtual void SetPictureLibrary(platform::PictureLibrary* library) = 0;
    // While set, the print passes append what they draw to the record; borrowed.
    virtual void SetPrintRecord(PrintRecord* record) = 0;
    // Whether the print pass takes the lines the layout pass broke a text into, and draws the
    // lines of a text from the shaping that measured it (both on by default; see TOutput).
    virtual void SetLineBreakReuse(bool on) = 0;
    virtual void SetLineGlyphReuse(bool on) = 0;
    // Which cells of the sheet are printed (1 to 121; see TGenericOutput).
    virtual TDruckStatus GetSeiteDrucken(int i) const = 0;
    virtual void SetSeiteDrucken(int i, TDruckStatus state) = 0;
    // Runs the layout pass now (fitting to FitOnNPages pages when set).
    virtual core::Status DoCalcLayoutNow() = 0;
    // The print pass of one sheet (1-based; 0 draws nothing); runs the layout first when due.
    virtual core::Status SetActiveSheet(int sheet) = 0;
};

// The engine behind the face a generator was given, for the one who attached it; nullptr for
// none.
inline OutputEngine* engineOf(IOutput* face)
{
    return dynamic_cast<OutputEngine*>(face);
}

// A layout engine of its own with no canvas yet.
std::unique_ptr<OutputEngine> makeOutputEngine();

} // namespace layout
