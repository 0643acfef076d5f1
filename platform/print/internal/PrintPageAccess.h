#pragma once

#include <cairo.h>

namespace platform {

class PrintSession;

// Drawing access to the open page of a PrintSession, for the canvas that draws on it.
// The context is borrowed: valid from beginDocument() or newPage() to the next newPage(),
// abort() or endDocument(), in points with the origin at the top left corner.
class PrintPageAccess {
public:
    static cairo_t* context(PrintSession& session);
};

} // namespace platform
