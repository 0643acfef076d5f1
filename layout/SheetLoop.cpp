#include "layout/SheetLoop.h"

#include "layout/TOutput.h"

#include <string>

namespace layout {

namespace {

// Takes the canvas back from the engine on every way out.
class CanvasLoan {
public:
    explicit CanvasLoan(TOutput& engine) : m_engine(engine) {}
    ~CanvasLoan() { m_engine.SetCanvas(nullptr); }
    CanvasLoan(const CanvasLoan&) = delete;
    CanvasLoan& operator=(const CanvasLoan&) = delete;
    void lend(platform::Canvas* canvas) { m_engine.SetCanvas(canvas); }

private:
    TOutput& m_engine;
};

} // namespace

core::Result<PrintOutcome> drawSheets(TOutput& engine, PageSurface& pages, const SheetRun& run,
                                        const SheetProgress& progress)
{
    const auto report = [&progress](int sheet, int sheets, int copy, int copies) {
        if (progress)
            progress(sheet, sheets, copy, copies);
    };
    CanvasLoan loan(engine);
    auto first = pages.firstPage();
    if (!first)
        return core::Error{first.error()};
    loan.lend(*first);
    if (auto status = engine.DoCalcLayoutNow(); !status)
        return core::Error{status.error()};
    const SheetRange range = Blattbereich(engine, run.vonSeite, run.bisSeite);
    const int sheets = range.letztesBlatt - range.erstesBlatt + 1;
    report(0, sheets, 0, run.copies);

    bool firstSheet = true;
    for (int copy = 1; copy <= run.copies && !engine.abgebrochen; ++copy) {
        for (int sheet = range.erstesBlatt; sheet <= range.letztesBlatt && !engine.abgebrochen;
             ++sheet) {
            if (!firstSheet) {
                loan.lend(nullptr);
                auto next = pages.nextPage();
                if (!next)
                    return core::Error{next.error()};
                if (*next == nullptr)
                    return PrintOutcome::Cancelled;
                loan.lend(*next);
            }
            firstSheet = false;
            report(sheet - range.erstesBlatt + 1, sheets, copy, run.copies);
            if (auto status = engine.SetActiveSheet(sheet); !status)
                return core::Error{"sheet " + std::to_string(sheet) + ": " + status.error()};
            if (auto status = pages.sheetDrawn(sheet); !status)
                return core::Error{status.error()};
        }
    }
    return engine.abgebrochen ? PrintOutcome::Cancelled : PrintOutcome::Printed;
}

} // namespace layout
