#pragma once

#include <cairo.h>

namespace platform {

class PdfDocument;

// Drawing access to the open page of a PdfDocument, for the canvas that draws on it.
// The context is borrowed: valid from beginPage() to endPage(), in PDF units with the
// origin at the top left corner.
class PdfPageAccess {
public:
    static cairo_t* context(PdfDocument& document);
};

} // namespace platform
