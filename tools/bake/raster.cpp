/*
 * Converts between drawing units and pixels at kPixelsPerUnit, and writes finished surfaces as PNG
 * or JPEG. Drawing code asks newSurface for a canvas, draws through unitContext and hands the
 * result to save, so it need not deal in pixels.
 */
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cmath>

#include "bake.hpp"

namespace bake {

Surface newSurface(double wUnits, double hUnits) {
  const int w = static_cast<int>(std::lround(wUnits * kPixelsPerUnit));
  const int h = static_cast<int>(std::lround(hUnits * kPixelsPerUnit));
  // Sizes are rounded to the nearest pixel, and a side that rounds to 0 still gets one, so that
  // there is a pixel to draw on.
  return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(w, 1), std::max(h, 1)));
}

Context unitContext(const Surface& s) {
  Context cr(cairo_create(s.get()));
  cairo_scale(cr.get(), kPixelsPerUnit, kPixelsPerUnit);
  return cr;
}

double widthUnits(const Surface& s) {
  return cairo_image_surface_get_width(s.get()) / kPixelsPerUnit;
}
double heightUnits(const Surface& s) {
  return cairo_image_surface_get_height(s.get()) / kPixelsPerUnit;
}

namespace {

void saveJpeg(const Surface& s, const fs::path& file) {
  // Cairo may hold back drawing; it must be flushed before the pixels are read directly.
  cairo_surface_flush(s.get());
  const int w = cairo_image_surface_get_width(s.get());
  const int h = cairo_image_surface_get_height(s.get());
  const int stride = cairo_image_surface_get_stride(s.get());
  const unsigned char* src = cairo_image_surface_get_data(s.get());
  GdkPixbuf* pb = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, w, h);
  const int dstStride = gdk_pixbuf_get_rowstride(pb);
  unsigned char* dst = gdk_pixbuf_get_pixels(pb);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const auto* p = reinterpret_cast<const uint32_t*>(src + y * stride) + x;
      // Half-transparent red stored as alpha 128, red 128 becomes 128 + 127 = 255 in red and 0 +
      // 127 = 127 in green and blue. The min below keeps a sum over 255 from wrapping round to a
      // dark value.
      const unsigned a = *p >> 24;
      // Premultiplied colour over white.
      const unsigned r = ((*p >> 16) & 0xff) + (255 - a);
      const unsigned g = ((*p >> 8) & 0xff) + (255 - a);
      const unsigned b = (*p & 0xff) + (255 - a);
      unsigned char* q = dst + y * dstStride + x * 3;
      q[0] = static_cast<unsigned char>(std::min(r, 255u));
      q[1] = static_cast<unsigned char>(std::min(g, 255u));
      q[2] = static_cast<unsigned char>(std::min(b, 255u));
    }
  }
  GError* err = nullptr;
  const bool ok = gdk_pixbuf_save(pb, file.c_str(), "jpeg", &err, "quality", "88", nullptr);
  g_object_unref(pb);
  if (!ok) {
    std::string reason = err ? err->message : "cannot write JPEG";
    if (err) g_error_free(err);
    throw SourceError(file.string(), reason);
  }
}

}  // namespace

void save(const Surface& s, const fs::path& file) {
  fs::create_directories(file.parent_path());
  // The picture is written beside its final place and then renamed, so that a write that fails or
  // is cut short leaves no half picture under the real name. The format is chosen from `file`, as
  // the temporary name ends in ".part".
  const fs::path tmp = file.string() + ".part";
  if (file.extension() == ".jpg") {
    saveJpeg(s, tmp);
  } else if (cairo_surface_write_to_png(s.get(), tmp.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw SourceError(file.string(), "cannot write PNG");
  }
  fs::rename(tmp, file);
}

}  // namespace bake
