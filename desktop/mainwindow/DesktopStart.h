#pragma once

#include "core/Result.h"
#include "desktop/mainwindow/DesktopOptions.h"

#include <functional>
#include <memory>

class QWidget;

namespace desktop {

class TTaviroForm;

// Start-up up to the running main window: the settings object, the main window
// and its InitForm. The main window is the ribbon desktop (TDesktop8Form) when
// "Desktop8" in "Taviro Options" is on, else the classic desktop. A failure is
// an error "BootPosition: <step>: <reason>".
core::Result<std::unique_ptr<TTaviroForm>> startDesktop(DesktopOptions options);

// The program: start-up, the message loop, the exit code. A start-up failure
// shows the "BootPosition" box and ends the program. `shown`, when set, is
// called once the message loop has taken the shown main window in (a start-up
// measurement ends the program there).
int runDesktop(int argc, char** argv, std::function<void(QWidget& window)> shown = {});

} // namespace desktop
