#include "draw/quads.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "draw/copy_tiles.hpp"
#include "draw/damage.hpp"
#include "draw/keys.hpp"
#include "draw/raster.hpp"

namespace draw {
namespace {

using engine::Affine;
using engine::Box;
using Kind = engine::DisplayObject::Kind;

// Scales rounded up to steps of about 9%, so a growing object reuses its texture for a while, and is
// drawn a little smaller than rasterised rather than larger.
double quantize(double s) {
  return s <= 0 ? 0 : std::exp2(std::ceil(std::log2(s) * 8) / 8);
}

// Shapes and texts are rasterised no larger than this on a side.
constexpr double kMaxRaster = 4096;
constexpr int kMaxFontPixels = 512;

SDL_Color colorOf(engine::Color c, double alpha) {
  auto byte = [](double v) { return static_cast<Uint8>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(alpha)};
}

Rgba rgba(engine::Color c, double a) {
  return {c.r, c.g, c.b, a};
}

// The raster scale for a shape extent units wide under m: quantised, and capped.
double shapeScale(const Affine& m, double extent) {
  double s = quantize(std::max(scaleX(m), scaleY(m)));
  if (extent * s > kMaxRaster) s = kMaxRaster / extent;
  return s;
}

}  // namespace

std::string copyKey(const Output& output, const std::string& source, const Affine& m, const Box& local,
                    SDL_FRect uv, int& x, int& y) {
  if (!output.cpu || m.b != 0 || m.c != 0) return {};
  const Box box = m.apply(local);
  const int left = static_cast<int>(std::floor(box.left)), top = static_cast<int>(std::floor(box.top));
  // Only what lies on the target: a curtain drawn open has a tenth of itself there.
  const PixelRect part =
      PixelRect{left, top, static_cast<int>(std::ceil(box.right)), static_cast<int>(std::ceil(box.bottom))}
          .cut({0, 0, output.targetWidth, output.targetHeight});
  if (part.empty()) return {};
  x = part.x0, y = part.y0;
  // All that its pixels follow from, and nothing of where it lies in whole pixels.
  std::string key = "copy:" + source;
  put(key, m.a), put(key, m.d), put(key, box.left - left), put(key, box.top - top);
  put(key, local.left), put(key, local.top), put(key, local.right), put(key, local.bottom);
  put(key, uv.x), put(key, uv.y), put(key, uv.w), put(key, uv.h);
  put(key, part.x0 - left), put(key, part.y0 - top), put(key, part.x1 - left), put(key, part.y1 - top);
  return key;
}

std::string Quads::knownCopyKey(const engine::Image& img, const Textures::PicturePlan& p, const Affine& m,
                                Box& local, SDL_FRect& uv, int& x, int& y) const {
  const SDL_Point* known = textures_.madeSize(p.key);
  if (!output_.cpu || !known) return {};
  Textures::layout(img, p, known->x, known->y, local, uv);
  return copyKey(output_, p.key, m, local, uv, x, y);
}

bool Quads::copyAtHand(const engine::Image& img, const Textures::PicturePlan& p, const Affine& m) const {
  Box local;
  SDL_FRect uv;
  int x = 0, y = 0;
  const std::string copy = knownCopyKey(img, p, m, local, uv, x, y);
  const CachedTexture* made = copy.empty() ? nullptr : textures_.cache().peek(copy);
  return made && (!made->tiles || made->tiles->whole() || textures_.cache().contains(p.key));
}

void Quads::prefetch(const FrameList& frame, const std::vector<char>& wanted,
                     const std::function<bool(std::size_t command)>& leftOut, LazyWorkers& helpers) {
  std::vector<Textures::LevelJob> jobs;
  std::unordered_set<std::string> asked;
  const auto& commands = frame.commands();
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const FrameList::Command& c = commands[i];
    if (!wanted[i] || c.op != FrameList::Op::Leaf || c.object->kind() != Kind::Image) continue;
    const auto& img = static_cast<const engine::Image&>(*c.object);
    Textures::PicturePlan p = textures_.plan(img, c.m);
    if (!p.ok || !asked.insert(p.key).second) continue;
    // One drawn from its copy needs no decoding. Its picture, kept for when it changes more or for the
    // copy's tiles not yet filtered, adds nothing to the room the frame needs.
    const bool fromCopy = copyAtHand(img, p, c.m);
    if (textures_.cache().find(p.key, fromCopy ? TextureCache::Use::Unneeded : TextureCache::Use::Needed) ||
        fromCopy)
      continue;
    // Nor, on the CPU, one wholly off the output or under opaque pieces: it is left out until it shows.
    if (leftOut && leftOut(i)) continue;
    jobs.push_back({std::move(p.key), p.path, p.level, nullptr});
  }
  textures_.decodeTogether(jobs, helpers);
}

Quad Quads::of(const FrameList::Command& c, const Affine& m) {
  switch (c.object->kind()) {
    case Kind::Image:
      return imageQuad(static_cast<const engine::Image&>(*c.object), m, colorOf(c.tint, c.alpha));
    case Kind::Text: {
      const auto& t = static_cast<const engine::Text&>(*c.object);
      return textQuad(t, m, colorOf(t.edged ? c.tint : t.color * c.tint, c.alpha));
    }
    case Kind::Rect:
      return rectQuad(static_cast<const engine::Rect&>(*c.object), m, colorOf(c.tint, c.alpha));
    case Kind::Circle:
      return circleQuad(static_cast<const engine::Circle&>(*c.object), m, colorOf(c.tint, c.alpha));
    case Kind::Line: {
      const auto& l = static_cast<const engine::Line&>(*c.object);
      return lineQuad(l, m, colorOf(l.color * c.tint, c.alpha));
    }
    case Kind::Group:
      break;
  }
  return {};
}

Quad Quads::imageQuad(const engine::Image& img, const Affine& m, SDL_Color color) {
  const Textures::PicturePlan p = textures_.plan(img, m);
  if (!p.ok) return {};
  const std::string& key = p.key;
  Quad q;
  q.shows = true, q.m = m, q.color = color, q.source = key;
  // A whole copy at the drawn size needs no look at its picture, which may then leave the cache. One
  // not yet whole is drawn with its picture, made again if the cache has let it go.
  if (const std::string copy = knownCopyKey(img, p, m, q.local, q.uv, q.x, q.y); !copy.empty())
    if (const CachedTexture* made = textures_.cache().find(copy)) {
      if (!made->tiles || made->tiles->whole()) {
        q.copy = made;
        return q;
      }
      q.texture = textures_.cache().find(key, TextureCache::Use::Unneeded);
      if (!q.texture) q.texture = textures_.pictureLevel(key, p.path, p.level);
      // Storing the picture may have let the copy go.
      if (q.texture->valid() && (q.copy = textures_.cache().find(copy))) return q;
    }
  if (!q.texture) q.texture = textures_.pictureLevel(key, p.path, p.level);
  if (!q.texture || !q.texture->valid()) return {};
  Textures::layout(img, p, q.texture->width, q.texture->height, q.local, q.uv);
  return q;
}

Quad Quads::textured(const CachedTexture* texture, const Affine& m, const Box& local, SDL_Color color) {
  Quad q;
  q.shows = true, q.texture = texture, q.m = m, q.local = local, q.color = color;
  return q;
}

Quad Quads::textQuad(const engine::Text& text, const Affine& m, SDL_Color color) {
  if (text.text.empty() || text.size <= 0) return {};
  const int pixels = std::clamp(static_cast<int>(std::lround(text.size * std::max(scaleX(m), scaleY(m)))), 1,
                                kMaxFontPixels);
  const std::string file = pictures_.fontFile(text.font).string();
  auto wide = [&](double units) {
    return std::max(1, static_cast<int>(std::lround(units * pixels / text.size)));
  };
  const int outline = text.edged ? 0 : text.outline > 0 ? wide(text.outline) : 0;
  const int band = text.edged ? wide(engine::kEdgeBand) : 0, line = text.edged ? wide(engine::kEdgeLine) : 0;
  std::string key =
      "text:" + file + '@' + std::to_string(pixels) + 'o' + std::to_string(outline) + ':' + text.text;
  if (text.edged) put(key, text.color), key += 'e' + std::to_string(band) + ',' + std::to_string(line);
  auto* tex = textures_.cache().find(key);
  if (!tex) {
    SurfacePtr s;
    if (TTF_Font* font = pictures_.font(text.font, pixels)) {
      // White, so the colour and the tint come from the vertices; the outline is dark, so that a tint
      // leaves it dark.
      const auto byte = [](double c) { return static_cast<Uint8>(std::lround(c * 255)); };
      const SDL_Color white{255, 255, 255, 255},
          ink{byte(engine::kInk.r), byte(engine::kInk.g), byte(engine::kInk.b), 255};
      auto print = [&](SDL_Color colour) {
        SurfacePtr out;
        if (text.text.find('\n') != std::string::npos) {
          TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
          out.reset(TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), colour, 0));
        } else {
          out.reset(TTF_RenderUTF8_Blended(font, text.text.c_str(), colour));
        }
        return out;
      };
      SurfacePtr raw = print(text.edged ? colorOf(text.color, 1) : white);
      if (raw && text.edged) {
        // The font is shared: its outline is set only while this text is printed. The ink reaches
        // out by the band and the line, the band over it by the band alone, the letters on top.
        TTF_SetFontOutline(font, band + line);
        SurfacePtr back = print(ink);
        TTF_SetFontOutline(font, band);
        SurfacePtr light = print(white);
        TTF_SetFontOutline(font, 0);
        if (back && light) {
          SDL_SetSurfaceBlendMode(light.get(), SDL_BLENDMODE_BLEND);
          SDL_SetSurfaceBlendMode(raw.get(), SDL_BLENDMODE_BLEND);
          SDL_Rect inBand{line, line, light->w, light->h},
              inLetters{band + line, band + line, raw->w, raw->h};
          SDL_BlitSurface(light.get(), nullptr, back.get(), &inBand);
          SDL_BlitSurface(raw.get(), nullptr, back.get(), &inLetters);
          raw = std::move(back);
        }
      } else if (raw && outline > 0) {
        // The font is shared: its outline is set only while this text is printed.
        TTF_SetFontOutline(font, outline);
        SurfacePtr back = print(ink);
        TTF_SetFontOutline(font, 0);
        if (back) {
          SDL_SetSurfaceBlendMode(raw.get(), SDL_BLENDMODE_BLEND);
          SDL_Rect at{outline, outline, raw->w, raw->h};
          SDL_BlitSurface(raw.get(), nullptr, back.get(), &at);
          raw = std::move(back);
        }
      }
      if (raw) s.reset(SDL_ConvertSurfaceFormat(raw.get(), kPixelFormat, 0));
      if (s) s = padAndBleed(*s);
    }
    tex = textures_.store(key, std::move(s), pixels / text.size);
  }
  if (!tex->valid()) return {};
  const double hw = tex->width / tex->scale / 2, hh = tex->height / tex->scale / 2;
  return textured(tex, m, Box::of(-hw, -hh, hw, hh), color);
}

Quad Quads::rectQuad(const engine::Rect& rect, const Affine& m, SDL_Color color) {
  if (rect.width <= 0 || rect.height <= 0) return {};
  if (rect.cornerRadius <= 0 && rect.strokeWidth <= 0 && !rect.edged && m.b == 0 && m.c == 0) {
    // Square to the output: its edges need no smoothing.
    const SDL_Color fill =
        colorOf(rect.fill * engine::Color{color.r / 255.0, color.g / 255.0, color.b / 255.0},
                rect.fillAlpha * color.a / 255.0);
    Quad q;
    q.shows = true, q.m = m, q.local = rect.localBounds(), q.uv = {0, 0, 0, 0}, q.color = fill;
    return q;
  }
  const double sw = std::max(rect.strokeWidth, 0.0);
  const double edge = rect.edged ? engine::kEdgeBand + engine::kEdgeLine : 0;
  const double s = shapeScale(m, std::max(rect.width, rect.height) + sw + 2 * edge);
  std::string key = "rect:";
  put(key, rect.width), put(key, rect.height), put(key, rect.cornerRadius), put(key, sw), put(key, rect.fill);
  put(key, rect.fillAlpha), put(key, rect.stroke), put(key, rect.edged), put(key, s);
  auto* tex = textures_.cache().find(key);
  if (!tex) {
    const EdgeWidths widths =
        rect.edged ? EdgeWidths{engine::kEdgeBand * s, engine::kEdgeLine * s} : EdgeWidths{};
    tex = textures_.store(key,
                          rasterRoundedRect(rect.width * s, rect.height * s, rect.cornerRadius * s, sw * s,
                                            rgba(rect.fill, rect.fillAlpha), rgba(rect.stroke, 1), widths),
                          s);
  }
  if (!tex->valid()) return {};
  const double hw = tex->width / s / 2, hh = tex->height / s / 2;
  return textured(tex, m, Box::of(-hw, -hh, hw, hh), color);
}

Quad Quads::circleQuad(const engine::Circle& circle, const Affine& m, SDL_Color color) {
  if (circle.radius <= 0) return {};
  const double sw = std::max(circle.strokeWidth, 0.0), d = 2 * circle.radius;
  const double s = shapeScale(m, d + sw);
  std::string key = "circle:";
  put(key, circle.radius), put(key, sw), put(key, circle.fill), put(key, circle.fillAlpha),
      put(key, circle.stroke);
  put(key, s);
  auto* tex = textures_.cache().find(key);
  if (!tex)
    tex = textures_.store(key,
                          rasterRoundedRect(d * s, d * s, circle.radius * s, sw * s,
                                            rgba(circle.fill, circle.fillAlpha), rgba(circle.stroke, 1)),
                          s);
  if (!tex->valid()) return {};
  const double h = tex->width / s / 2;
  return textured(tex, m, Box::of(-h, -h, h, h), color);
}

Quad Quads::lineQuad(const engine::Line& line, const Affine& m, SDL_Color color) {
  if (line.points.empty() || line.strokeWidth <= 0) return {};
  const Box bounds = line.localBounds();
  const double s = shapeScale(m, std::max(bounds.width(), bounds.height()) + line.strokeWidth);
  std::string key = "line:";
  put(key, line.strokeWidth), put(key, s);
  for (auto p : line.points) put(key, p.x), put(key, p.y);
  auto* tex = textures_.cache().find(key);
  if (!tex) {
    std::vector<engine::Point> pts;
    pts.reserve(line.points.size());
    for (auto p : line.points) pts.push_back({p.x * s, p.y * s});
    auto r = rasterPolyline(pts, line.strokeWidth * s, {1, 1, 1, 1});
    tex = textures_.store(key, std::move(r.surface), s, r.originX, r.originY);
  }
  if (!tex->valid()) return {};
  const Box local = Box::of(tex->originX / s, tex->originY / s, (tex->originX + tex->width) / s,
                            (tex->originY + tex->height) / s);
  return textured(tex, m, local, color);
}

}  // namespace draw
