#pragma once

#include "platform/canvas/Canvas.h"

#include <cairo.h>

#include <memory>

namespace platform {

// A canvas that draws through cr, for back-ends that own their cairo surface (PDF, printer
// stream). cr is borrowed and must outlive the canvas; its user space must be device pixels
// (a PDF back-end at 600 dpi first scales by 72/600). The canvas leaves cr's saved-state depth
// as it found it once every save() has been restored.
std::unique_ptr<Canvas> createCairoCanvas(cairo_t* cr, const DeviceCaps& caps);

} // namespace platform
