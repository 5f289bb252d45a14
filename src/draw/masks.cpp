/*
 * Draws a group through a mask: the group goes into pixels of its own, each pixel is weighed by
 * the mask's luminance at the same place, and the result is kept in the texture cache. A cache hit
 * skips all of that. While the content is drawn, the shared output's target size stands for the
 * small surface, and it has to be put back before draw returns. Nothing is returned when the mask
 * has no pixels or no size, its box misses the target, or the group's pixels cannot be made or
 * read back.
 */
#include "draw/masks.hpp"

#include <algorithm>
#include <cmath>

#include "draw/keys.hpp"

namespace draw {
namespace {

using engine::Affine;
using engine::Box;

// From 0 to 1, with the colour weighed by its alpha: opaque white gives 1, white at alpha 51 gives
// 0.2, and black or transparent gives 0.
double luminance(Uint32 p) {
  const double a = (p >> 24) / 255.0;
  return a * (0.299 * ((p >> 16) & 0xff) + 0.587 * ((p >> 8) & 0xff) + 0.114 * (p & 0xff)) / 255.0;
}

// The mask's luminance at (u, v) in its pixels, filtered; black outside it.
double sampleMask(const SDL_Surface& s, double u, double v) {
  // Texel centres lie at halves, so u = 2.5 becomes 2.0 and reads texel 2 alone, while u = 0
  // becomes -0.5 and mixes texel 0 half and half with the black outside.
  u -= 0.5, v -= 0.5;
  const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
  const double fx = u - x0, fy = v - y0;
  auto at = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= s.w || y >= s.h) return 0.0;
    return luminance(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch)[x]);
  };
  return (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
         (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
}

}  // namespace

const SDL_Surface* Masks::maskSurface(const std::string& path) {
  // A picture that did not decode is kept as null, so it is not tried again until the map is
  // cleared. The map owns the surfaces: clearing it ends the pointers handed out before.
  if (auto it = masks_.find(path); it != masks_.end()) return it->second.get();
  constexpr std::size_t kMaskPictures = 16;  // masks are few; past this, decode them again
  if (masks_.size() >= kMaskPictures) masks_.clear();
  return masks_.emplace(path, pictures_.decode(path)).first->second.get();
}

std::optional<Masks::Masked> Masks::draw(
    const FrameList::Command& c, std::string_view snapshot, const Affine& view,
    const std::function<void(SDL_Surface* into, const Affine& view)>& content) {
  const auto& mask = *static_cast<const engine::Group&>(*c.object).mask;
  const SDL_Surface* maskPixels = maskSurface(mask.path);
  if (!maskPixels || mask.width <= 0 || mask.height <= 0) return std::nullopt;
  // The rightmost applies first: a point in the mask's own units, with the origin at its centre,
  // is scaled, placed in the group, then taken to the target.
  const Affine mm = view * c.m * Affine::translate(mask.x, mask.y) * Affine::scale(mask.xScale, mask.yScale);
  const Box box = mm.apply(Box::of(-mask.width / 2, -mask.height / 2, mask.width / 2, mask.height / 2));
  // Rounded outward to whole pixels and clipped to the target: a box from -3.2 to 100.4 gives 0 to
  // 101, or less on a narrower target.
  const int x0 = std::max(0, static_cast<int>(std::floor(box.left)));
  const int y0 = std::max(0, static_cast<int>(std::floor(box.top)));
  const int x1 = std::min(output_.targetWidth, static_cast<int>(std::ceil(box.right)));
  const int y1 = std::min(output_.targetHeight, static_cast<int>(std::ceil(box.bottom)));
  const int w = x1 - x0, h = y1 - y0;
  if (w <= 0 || h <= 0) return std::nullopt;

  std::string key = "mask:";
  // The clipped box is part of the key because the same group under the same view keeps another
  // part of itself on a target of another size.
  put(key, std::hash<std::string_view>{}(snapshot)), put(key, snapshot.size()), put(key, view), put(key, x0),
      put(key, y0);
  put(key, w), put(key, h);
  if (auto* hit = textures_.cache().find(key)) return Masked{hit, x0, y0, x1, y1};

  // The group's own pixels, premultiplied.
  SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kPixelFormat));
  if (!pixels) return std::nullopt;
  SDL_FillRect(pixels.get(), nullptr, 0);
  const int prevW = output_.targetWidth, prevH = output_.targetHeight;
  // Content drawn below must clip to this surface, as a masked group inside it does above by these
  // fields. Each way out from here restores them.
  output_.targetWidth = w, output_.targetHeight = h;
  if (output_.cpu) {
    content(pixels.get(), Affine::translate(-x0, -y0) * view);
  } else {
    // Blending onto transparent black leaves the colour multiplied by alpha, as wanted here.
    SDL_Renderer* sdl = output_.sdl;
    TexturePtr target(SDL_CreateTexture(sdl, kPixelFormat, SDL_TEXTUREACCESS_TARGET, w, h));
    // The target before may itself be the texture of an outer masked group, so it is put back
    // rather than the window.
    SDL_Texture* previous = SDL_GetRenderTarget(sdl);
    bool read = false;
    if (target && SDL_SetRenderTarget(sdl, target.get()) == 0) {
      SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
      SDL_RenderClear(sdl);
      content(nullptr, Affine::translate(-x0, -y0) * view);
      // Has to come before the target is switched back, since it reads whatever is the current
      // target.
      read = SDL_RenderReadPixels(sdl, nullptr, kPixelFormat, pixels->pixels, pixels->pitch) == 0;
    }
    SDL_SetRenderTarget(sdl, previous);
    if (!read) {
      output_.targetWidth = prevW, output_.targetHeight = prevH;
      return std::nullopt;
    }
  }
  output_.targetWidth = prevW, output_.targetHeight = prevH;

  // From a pixel of the small surface back to the mask's own units, whose origin is the mask's
  // centre; hence the half width and height added below.
  const Affine toMask = (Affine::translate(-x0, -y0) * mm).inverse();
  // Texels per unit: a picture 200 texels wide shown 100 units wide gives 2, so q.x = -50 reads u
  // = 0 and q.x = 0 reads u = 100.
  const double ux = maskPixels->w / mask.width, vy = maskPixels->h / mask.height;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch);
    for (int x = 0; x < w; ++x) {
      const Uint32 p = row[x];
      // Nothing to show here, and the division by alpha below relies on it being above 0.
      if (!(p >> 24)) continue;
      const auto q = toMask.apply(engine::Point{x + 0.5, y + 0.5});
      const double shown = sampleMask(*maskPixels, (q.x + mask.width / 2) * ux, (q.y + mask.height / 2) * vy);
      auto scaled = [&](int shift) {
        return static_cast<Uint32>(((p >> shift) & 0xff) * shown + 0.5) << shift;
      };
      const Uint32 a = static_cast<Uint32>((p >> 24) * shown + 0.5);
      if (output_.premultiplied) {
        row[x] = a << 24 | scaled(16) | scaled(8) | scaled(0);
      } else {
        // Textures are straight alpha here: divide the colour out.
        auto straight = [&](int shift) {
          // Divided by the alpha from before the mask, as the mask must thin the alpha and leave
          // the colour: 50 at alpha 100 gives (12750 + 50) / 100 = 128. The cap holds colour that
          // rounding left above its alpha.
          const Uint32 v = (p >> shift) & 0xff, pa = p >> 24;
          return std::min<Uint32>(255, (v * 255 + pa / 2) / pa) << shift;
        };
        row[x] = a << 24 | straight(16) | straight(8) | straight(0);
      }
    }
  }
  return Masked{textures_.store(key, std::move(pixels), 1, 0, 0, output_.premultiplied), x0, y0, x1, y1};
}

}  // namespace draw
