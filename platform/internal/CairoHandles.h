#pragma once

#include <cairo.h>
#include <glib-object.h>
#include <pango/pango.h>

#include <memory>
#include <string>

namespace platform {

// Owns a C handle and frees it once with its library's destroy function.
template <class T, void (*Destroy)(T*)> struct CallDestroy {
    void operator()(T* handle) const noexcept { Destroy(handle); }
};
template <class T, void (*Destroy)(T*)>
using UniqueHandle = std::unique_ptr<T, CallDestroy<T, Destroy>>;

using CairoSurface = UniqueHandle<cairo_surface_t, cairo_surface_destroy>;
using CairoContext = UniqueHandle<cairo_t, cairo_destroy>;
using CairoFontOptions = UniqueHandle<cairo_font_options_t, cairo_font_options_destroy>;
using PangoFontDescriptionHandle = UniqueHandle<PangoFontDescription, pango_font_description_free>;
using PangoAttrListHandle = UniqueHandle<PangoAttrList, pango_attr_list_unref>;

struct GObjectUnref {
    void operator()(void* object) const noexcept { g_object_unref(object); }
};
// Pango layouts, contexts, font maps, pixbufs and SVG handles.
template <class T> using GObjectHandle = std::unique_ptr<T, GObjectUnref>;

struct GErrorFree {
    void operator()(GError* error) const noexcept { g_error_free(error); }
};
using GErrorHandle = std::unique_ptr<GError, GErrorFree>;

// A cairo write function for stream surfaces: appends the bytes to the std::string given as
// the closure, which must outlive the surface.
inline cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace platform
