/*
 * Sets text through Pango in one bold family, either to measure it or to paint it on a cairo
 * context. Measuring and drawing build the same layout with the same unhinted font settings, so a
 * measured box fits what is drawn. Pango places text by the top of its layout, while callers give
 * a baseline, and the conversion happens here. The font should be checked before text is made,
 * since a missing family is silently replaced by another.
 */
#include "text.hpp"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <mutex>

namespace bake {
namespace {

constexpr const char* kFamily = "Andika";

// Owns the Pango layout and, when no target is given, a tiny surface and context that exist just
// so that text can be measured.
struct Layout {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  PangoLayout* layout = nullptr;

  Layout(cairo_t* target, const std::string& text, double size) {
    if (!target) {
      surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
      cr = cairo_create(surface);
      target = cr;
    }
    layout = pango_cairo_create_layout(target);
    cairo_font_options_t* opts = cairo_font_options_create();
    // Hinting would snap shapes and advances to whole pixels, and sizes would then depend on the
    // scale.
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), opts);
    cairo_font_options_destroy(opts);
    // Pango does not notice changes to the context by itself; without this call the layout could
    // keep using the old font options.
    pango_layout_context_changed(layout);
    PangoFontDescription* fd = pango_font_description_new();
    pango_font_description_set_family(fd, kFamily);
    pango_font_description_set_weight(fd, PANGO_WEIGHT_BOLD);
    // An absolute size ignores the screen's resolution. Pango counts in 1/PANGO_SCALE units, so 40
    // is passed as 40960.
    pango_font_description_set_absolute_size(fd, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, fd);
    pango_font_description_free(fd);
    pango_layout_set_text(layout, text.c_str(), -1);
  }
  ~Layout() {
    g_object_unref(layout);
    // Both stay null when the caller supplied the context, which is then left alone.
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
  }
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;

  double baseline() const { return pango_layout_get_baseline(layout) / double(PANGO_SCALE); }
};

}  // namespace

Ink measure(const std::string& text, double size) {
  Layout l(nullptr, text, size);
  PangoRectangle ink, logical;
  pango_layout_get_extents(l.layout, &ink, &logical);
  const double s = PANGO_SCALE;
  // Moves the origin from the layout's top to the baseline: with the baseline at 42 and ink
  // starting at 12, y is -30.
  return {ink.x / s, ink.y / s - l.baseline(), ink.width / s, ink.height / s};
}

double advance(const std::string& text, double size) {
  Layout l(nullptr, text, size);
  PangoRectangle ink, logical;
  pango_layout_get_extents(l.layout, &ink, &logical);
  // The logical width, unlike the ink, counts the space around the letters, so a blank has a width
  // too.
  return logical.width / double(PANGO_SCALE);
}

void drawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& st) {
  Layout l(cr, text, st.size);
  cairo_save(cr);
  cairo_move_to(cr, x, y - l.baseline());
  pango_cairo_layout_path(cr, l.layout);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (st.outline > 0) {
    // Centred on the contour, under the fill: what shows of it lies outside the letters.
    cairo_set_line_width(cr, 2 * st.outline);
    cairo_set_source_rgb(cr, st.outlineColour.r, st.outlineColour.g, st.outlineColour.b);
    // Keeps the path, which the fill below uses again to cover the inner half of the stroke.
    cairo_stroke_preserve(cr);
  }
  const Ink ink = measure(text, st.size);
  // The gradient spans the ink of this very text: baseline 100, ink y -30 and height 38 run it
  // from 70 to 108.
  cairo_pattern_t* grad = cairo_pattern_create_linear(0, y + ink.y, 0, y + ink.y + ink.h);
  cairo_pattern_add_color_stop_rgb(grad, 0, st.top.r, st.top.g, st.top.b);
  cairo_pattern_add_color_stop_rgb(grad, 1, st.bottom.r, st.bottom.g, st.bottom.b);
  cairo_set_source(cr, grad);
  cairo_fill(cr);
  cairo_pattern_destroy(grad);
  cairo_restore(cr);
}

void checkFont(const fs::path& fontFile) {
  // The file is registered with fontconfig on the first call; later calls just repeat the checks.
  static std::once_flag once;
  std::call_once(once, [&] {
    if (fs::exists(fontFile))
      FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(fontFile.c_str()));
  });
  if (!fs::exists(fontFile)) throw SourceError(fontFile.string(), "font missing (install fonts-sil-andika)");
  PangoFontMap* map = pango_cairo_font_map_get_default();
  PangoContext* ctx = pango_font_map_create_context(map);
  PangoFontDescription* fd = pango_font_description_from_string("Andika Bold 20");
  // Fontconfig answers with the nearest font it has, so getting one proves little. The family of
  // the loaded font is compared instead, and stays empty if none was loaded.
  PangoFont* font = pango_font_map_load_font(map, ctx, fd);
  std::string family;
  if (font) {
    PangoFontDescription* got = pango_font_describe(font);
    family = pango_font_description_get_family(got) ? pango_font_description_get_family(got) : "";
    pango_font_description_free(got);
    g_object_unref(font);
  }
  pango_font_description_free(fd);
  g_object_unref(ctx);
  if (family != kFamily) throw SourceError(fontFile.string(), "Andika Bold is not available to fontconfig");
}

}  // namespace bake
