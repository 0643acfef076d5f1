#pragma once

#include "core/Result.h"

#include <QRect>

#include <optional>

namespace core {
class IniSettings;
}

namespace desktop {

// Where the product search dialog stood and how large it was, kept in section "Taviro Options"
// as four integers ("SelectLeft", "SelectTop", "SelectWidth", "SelectHeight"), so any screen
// size survives. The older single-number form (width + height / 1000 in "SelectSize", left +
// top / 1000 in "SelectPos") is still read when the integers are missing; it cannot carry a
// height or top of 1000 pixels or more, so it is never written.
std::optional<QRect> readSearchDialogGeometry(core::IniSettings& settings);
core::Status writeSearchDialogGeometry(core::IniSettings& settings, const QRect& window);

// The stored rectangle made to fit the work area: no wider or higher than it, and moved left
// and up, then right and down, until it lies inside it.
QRect insideWorkArea(QRect window, const QRect& arbeitsbereich);

} // namespace desktop
