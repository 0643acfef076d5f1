#pragma once

#include <cairo.h>

#include <string>

namespace pdftest {

// A cairo write function that appends what cairo writes to the std::string in `closure`.
inline cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace pdftest
