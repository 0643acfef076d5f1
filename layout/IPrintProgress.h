#pragma once

#include <string>

namespace layout {

// The progress window of an interactive print as the print job drives it: shown without
// waiting when the job starts, a step for each sheet, and a Cancel button the job asks about
// before each sheet. The desktop's message dialog is one; tests record the steps.
class IPrintProgress {
public:
    virtual ~IPrintProgress() = default;
    // Shows `message` with only a Cancel button and a bar of `steps` steps at its start.
    virtual void progressBegin(const std::string& message, int steps) = 0;
    // Shows `message` and moves the bar one step on; lets the window handle what is pending,
    // so that a Cancel pressed while the last sheet was drawn counts now.
    virtual void progressStep(const std::string& message) = 0;
    // Whether Cancel was pressed since progressBegin.
    virtual bool progressCancelled() const = 0;
};

} // namespace layout
