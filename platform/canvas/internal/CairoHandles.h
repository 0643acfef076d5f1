#pragma once

#include "platform/internal/CairoHandles.h"

#include <glib-object.h>
#include <pango/pango.h>

#include <memory>

namespace platform {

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

} // namespace platform
