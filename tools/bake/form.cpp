#include "form.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <regex>

#include "mask.hpp"
#include "svg.hpp"

namespace bake {
namespace {

constexpr const char* kDefTags[] = {"linearGradient", "radialGradient"};

// How far the light is cut off a piece, in units: a tenth of its size, within limits, so that a
// head gets a broad shaded side and an ear a narrow one.
double shadeDepth(double areaUnits) {
  return std::clamp(0.1 * std::sqrt(areaUnits), 1.5, 5.0);
}

// The shaded side is the light's shadow of a part's outline: a point of the part is in shade
// when the point a little up and to the left of it lies outside the part. Holes the part leaves
// for the parts painted over it (a face's eyes) count as part, so they cast no shade of their own.
struct Coverage {
  int width = 0, height = 0;
  std::vector<uint8_t> alpha;
  uint8_t at(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? 0 : alpha[static_cast<std::size_t>(y) * width + x];
  }
};

Coverage coverageOf(const Surface& s) {
  Coverage c;
  c.width = cairo_image_surface_get_width(s.get());
  c.height = cairo_image_surface_get_height(s.get());
  const int stride = cairo_image_surface_get_stride(s.get());
  const unsigned char* data = cairo_image_surface_get_data(s.get());
  c.alpha.resize(static_cast<std::size_t>(c.width) * c.height);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x)
      c.alpha[static_cast<std::size_t>(y) * c.width + x] =
          static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24);
  return c;
}

// The pixels of the part that count as drawn, for finding its pieces and its holes.
Mask drawn(const Coverage& part) {
  Mask m(part.width, part.height);
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = part.alpha[i] >= 128;
  return m;
}

// The part with its holes filled, and solid through: only what the page reaches from the border
// stays as it is.
Coverage withHolesFilled(const Coverage& part) {
  Coverage solid = part;
  const Mask inside = drawn(part), holes = holesOf(inside);
  for (std::size_t i = 0; i < solid.alpha.size(); ++i)
    if (inside[i] || holes[i]) solid.alpha[i] = 255;
  return solid;
}

// The solid sampled `by` pixels down and to the right of each point, between pixels linearly.
double solidAt(const Coverage& solid, double x, double y) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const double fx = x - x0, fy = y - y0;
  const double top = solid.at(x0, y0) * (1 - fx) + solid.at(x0 + 1, y0) * fx;
  const double bottom = solid.at(x0, y0 + 1) * (1 - fx) + solid.at(x0 + 1, y0 + 1) * fx;
  return (top * (1 - fy) + bottom * fy) / 255.0;
}

struct Rgb {
  double r, g, b;
};

// The colour of a part that may take form: one plain, opaque fill.
bool plainFill(const std::string& element, Rgb& colour) {
  static const std::regex fill(R"re(fill="#([0-9a-fA-F]{6})")re");
  std::smatch m;
  if (element.find("opacity") != std::string::npos || !std::regex_search(element, m, fill)) return false;
  const unsigned long v = std::stoul(m[1].str(), nullptr, 16);
  colour = {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
  return true;
}

// The pieces of a part (one element may draw many apart, as a giraffe's patches): each pixel's
// piece, or -1 off the part. A rim pixel, under half covered, joins a piece it touches.
std::vector<int> piecesWithRims(const Coverage& part, int& count) {
  const int w = part.width, h = part.height;
  const Pieces pieces = piecesOf(drawn(part));
  std::vector<int> piece = pieces.of;
  count = pieces.count();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int i = y * w + x;
      if (piece[i] >= 0 || part.alpha[i] == 0) continue;
      for (int dy = -1; dy <= 1 && piece[i] < 0; ++dy)
        for (int dx = -1; dx <= 1 && piece[i] < 0; ++dx) {
          const uint8_t a = part.at(x + dx, y + dy);
          if (a >= 128) piece[i] = piece[(y + dy) * w + x + dx];
        }
    }
  return piece;
}

// How much of each pixel of the part is on its shaded side, as a mask; none if no piece has one.
Surface shadedSide(const Coverage& part) {
  int count = 0;
  const std::vector<int> piece = piecesWithRims(part, count);
  std::vector<double> area(count, 0), shaded(count, 0);
  for (std::size_t i = 0; i < piece.size(); ++i)
    if (piece[i] >= 0) area[piece[i]] += part.alpha[i] / 255.0;
  std::vector<double> by(count, 0);
  for (int c = 0; c < count; ++c)
    by[c] = shadeDepth(area[c] / (kPixelsPerUnit * kPixelsPerUnit)) * kPixelsPerUnit * std::sqrt(0.5);
  const Coverage solid = withHolesFilled(part);
  std::vector<double> amount(piece.size(), 0);
  for (int y = 0; y < part.height; ++y)
    for (int x = 0; x < part.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * part.width + x;
      if (piece[i] < 0) continue;
      const double b = by[piece[i]];
      amount[i] = part.alpha[i] / 255.0 * (1 - solidAt(solid, x + b, y + b));
      shaded[piece[i]] += amount[i];
    }
  // A small piece stays flat, and so does a thin one, which would be shaded nearly all over (a
  // stripe, a leg, a whisker).
  std::vector<char> takesForm(count, 0);
  bool any = false;
  for (int c = 0; c < count; ++c) {
    takesForm[c] = area[c] >= kLeastFormSide * kLeastFormSide * kPixelsPerUnit * kPixelsPerUnit &&
                   shaded[c] <= 0.5 * area[c];
    any = any || takesForm[c];
  }
  if (!any) return nullptr;
  Surface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, part.width, part.height));
  const int stride = cairo_image_surface_get_stride(mask.get());
  unsigned char* data = cairo_image_surface_get_data(mask.get());
  for (int y = 0; y < part.height; ++y)
    for (int x = 0; x < part.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * part.width + x;
      data[y * stride + x] =
          piece[i] >= 0 && takesForm[piece[i]] ? static_cast<unsigned char>(std::lround(amount[i] * 255)) : 0;
    }
  cairo_surface_mark_dirty(mask.get());
  return mask;
}

}  // namespace

void splitElements(const std::string& body, const std::string& name, FlatDrawing& into) {
  std::size_t at = body.find('<');
  while (at != std::string::npos) {
    std::size_t nameEnd = body.find_first_of(" />", at + 1);
    const std::string tag = body.substr(at + 1, nameEnd - at - 1);
    const std::size_t startEnd = body.find('>', at);
    if (startEnd == std::string::npos) throw SourceError(name, "an element of the drawing does not close");
    std::size_t end = startEnd + 1;
    if (body[startEnd - 1] != '/') {
      const std::size_t closing = body.find("</" + tag + ">", startEnd);
      if (closing == std::string::npos) throw SourceError(name, "the drawing's <" + tag + "> does not close");
      end = closing + tag.size() + 3;
    }
    const std::string element = body.substr(at, end - at);
    if (std::find(std::begin(kDefTags), std::end(kDefTags), tag) != std::end(kDefTags))
      into.defs += element;
    else
      into.elements.push_back(element);
    at = body.find('<', end);
  }
}

Surface renderWithForm(const FlatDrawing& drawing, const fs::path& name) {
  Surface canvas = renderSvg(drawing.open + drawing.close, name);
  Context cr(cairo_create(canvas.get()));
  for (const std::string& element : drawing.elements) {
    Surface part = renderSvg(drawing.open + drawing.defs + element + drawing.close, name);
    cairo_set_source_surface(cr.get(), part.get(), 0, 0);
    cairo_paint(cr.get());
    Rgb colour{};
    if (!plainFill(element, colour)) continue;
    cairo_surface_flush(part.get());
    Surface shade = shadedSide(coverageOf(part));
    if (!shade) continue;
    cairo_set_source_rgb(cr.get(), colour.r * kShadeFactor, colour.g * kShadeFactor, colour.b * kShadeFactor);
    cairo_mask_surface(cr.get(), shade.get(), 0, 0);
  }
  cairo_surface_flush(canvas.get());
  return canvas;
}

}  // namespace bake
