/*
 * Has librsvg draw a drawing's SVG through cairo straight into the memory of the returned bitmap.
 */
#include "render.h"

#include <librsvg/rsvg.h>

namespace kolvash::bake {

Bitmap render(const Drawing& drawing, int width, int height) {
  // The pixels start at zero, which is transparent, and stay so where nothing is drawn.
  Bitmap bitmap{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)};
  GError* error = nullptr;
  if (auto* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()),
                                               drawing.svg.size(), &error)) {
    auto* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, width, height, width * 4);
    auto* pen = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    rsvg_handle_render_document(handle, pen, &viewport, &error);
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
  }
  // Set by either parsing or drawing. The message is copied before the error that owns it is
  // freed.
  if (error) {
    const auto message = drawing.name + ": " + error->message;
    g_error_free(error);
    throw std::runtime_error(message);
  }
  return bitmap;
}

}  // namespace kolvash::bake
