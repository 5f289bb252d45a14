#include "draw/textures.hpp"

#include <algorithm>
#include <cmath>

#include "draw/canvas.hpp"
#include "draw/keys.hpp"
#include "draw/raster.hpp"

namespace draw {

using engine::Affine;
using engine::Box;

Textures::Textures(const Output& output, Pictures& pictures, std::size_t budget)
    : output_(output), pictures_(pictures), cache_(budget) {}

const SDL_Point* Textures::madeSize(const std::string& key) const {
  const auto known = levelSizes_.find(key);
  return known == levelSizes_.end() ? nullptr : &known->second;
}

CachedTexture* Textures::store(const std::string& key, SurfacePtr surface, double scale, int originX,
                               int originY, bool premultiplied) {
  CachedTexture entry;
  if (surface && output_.premultiplied && !premultiplied) premultiply(*surface);
  if (surface && output_.cpu) {
    entry.width = surface->w, entry.height = surface->h;
    entry.pixels = std::move(surface);
  } else if (surface) {
    entry.texture.reset(SDL_CreateTextureFromSurface(output_.sdl, surface.get()));
    if (entry.texture) {
      SDL_SetTextureBlendMode(entry.texture.get(),
                              output_.premultiplied ? premultipliedBlend() : SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
      entry.width = surface->w, entry.height = surface->h;
    }
  }
  entry.scale = scale, entry.originX = originX, entry.originY = originY;
  return cache_.put(key, std::move(entry));
}

Textures::PicturePlan Textures::plan(const engine::Image& img, const Affine& m) {
  PicturePlan p;
  const auto size = pictures_.picture(img.path);
  if (!size.ok || img.width <= 0 || img.height <= 0) return p;
  p.pw = size.width * kPixelsPerUnit, p.ph = size.height * kPixelsPerUnit;
  p.part = img.frame ? Box::of(img.frame->left * kPixelsPerUnit, img.frame->top * kPixelsPerUnit,
                               img.frame->right * kPixelsPerUnit, img.frame->bottom * kPixelsPerUnit)
                     : Box::of(0, 0, p.pw, p.ph);
  // Texels per output pixel along the more shrunk axis picks the half-size copy to draw from: the
  // nearest in scale, so that no copy is shrunk much more than 1.4 times, and its edge stays soft.
  const double sx = img.width * scaleX(m), sy = img.height * scaleY(m);
  const double shrink = std::max(p.part.width() / sx, p.part.height() / sy);
  // The file by the size on the stage, not on the output, so that its edge is as wide on any screen.
  const double stageShrink =
      std::max(p.part.width() * output_.unitX / sx, p.part.height() * output_.unitY / sy);
  p.path = pictures_.drawnFrom(img.path, stageShrink);
  p.level = levelOf(shrink, p.pw, p.ph);
  p.key = levelKey(p.path, p.level);
  p.ok = true;
  return p;
}

// A level is drawn at 0.625 to 1.25 of its size: enlarged more (a picture at 0.65 of its size from
// the level made for a half, 1.3 times), its edges show soft beside those drawn from a larger level;
// shrunk more, a thin line falls between the samples and fades.
constexpr double kMostEnlarged = 1.25;

int Textures::levelOf(double shrink, double pw, double ph) {
  const int level = shrink > 1 ? static_cast<int>(std::floor(std::log2(shrink * kMostEnlarged))) : 0;
  return std::min(level, static_cast<int>(std::log2(std::max(1.0, std::min(pw, ph)))));
}

std::string Textures::levelKey(const std::string& path, int level) {
  return "pic:" + path + '@' + std::to_string(level);
}

std::size_t Textures::pictureLevelBytes(const std::string& path, int level) {
  const SDL_Point size = levelSize(path, level);
  return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4;
}

SDL_Point Textures::levelSize(const std::string& path, int level) {
  if (const auto known = levelSizes_.find(levelKey(path, level)); known != levelSizes_.end())
    return known->second;
  const auto size = pictures_.picture(path);
  if (!size.ok) return {0, 0};
  int w = static_cast<int>(std::lround(size.width * kPixelsPerUnit));
  int h = static_cast<int>(std::lround(size.height * kPixelsPerUnit));
  for (int i = 0; i < level; ++i) w = std::max(1, (w + 1) / 2), h = std::max(1, (h + 1) / 2);
  return {w + 2 * kPad, h + 2 * kPad};
}

void Textures::keepPictureLevel(const std::string& path, int level, SurfacePtr prepared,
                                std::optional<SDL_Rect> opaque) {
  const std::string key = levelKey(path, level);
  if (cache_.contains(key)) return;
  storeLevel(key, std::move(prepared), output_.premultiplied, opaque);
  cache_.spare(key, true);
}

CachedTexture* Textures::storeLevel(const std::string& key, SurfacePtr surface, bool premultiplied,
                                    std::optional<SDL_Rect> opaque) {
  auto* tex = store(key, std::move(surface), 1, 0, 0, premultiplied);
  if (opaque && tex->pixels) tex->opaque = *opaque, tex->opaqueFound = true;
  if (tex->valid()) levelSizes_[key] = {tex->width, tex->height};
  return tex;
}

SurfacePtr Textures::decodeLevel(const std::string& path, int level) const {
  SurfacePtr s = pictures_.decode(path);
  for (int i = 0; i < level && s; ++i) s = halve(*s);
  return s ? padAndBleed(*s) : nullptr;
}

CachedTexture* Textures::pictureLevel(const std::string& key, const std::string& path, int level) {
  if (auto* hit = cache_.find(key)) return hit;
  cache_.makeRoom(pictureLevelBytes(path, level) + pictureLevelBytes(path, 0));
  if (pictureMade) pictureMade(path, level);
  return storeLevel(key, decodeLevel(path, level), false, std::nullopt);
}

void Textures::layout(const engine::Image& img, const PicturePlan& p, int w, int h, Box& local,
                      SDL_FRect& uv) {
  const double cw = w - 2 * kPad, ch = h - 2 * kPad;  // the picture in this copy
  const double fx = cw / p.pw, fy = ch / p.ph;
  local = img.localBounds();
  if (img.frame) {
    uv = {static_cast<float>((kPad + p.part.left * fx) / w), static_cast<float>((kPad + p.part.top * fy) / h),
          static_cast<float>(p.part.width() * fx / w), static_cast<float>(p.part.height() * fy / h)};
  } else {
    // The whole texture, pad included, so the edge fades out inside it.
    const double ex = kPad * img.width / cw, ey = kPad * img.height / ch;
    local = Box::of(local.left - ex, local.top - ey, local.right + ex, local.bottom + ey);
    uv = {0, 0, 1, 1};
  }
}

void Textures::decodeTogether(std::vector<LevelJob>& jobs, LazyWorkers& helpers) {
  if (jobs.size() < 2) return;
  const std::size_t others = std::min<std::size_t>(jobs.size(), drawingThreads()) - 1;
  // Room first: the cache and the pictures being decoded for it stay within its budget together,
  // the levels made and, for each thread, a picture decoded whole in hand.
  std::size_t incoming = 0;
  std::vector<std::size_t> whole;
  for (const auto& job : jobs) {
    incoming += pictureLevelBytes(job.path, job.level);
    whole.push_back(pictureLevelBytes(job.path, 0));
  }
  std::sort(whole.rbegin(), whole.rend());
  for (std::size_t k = 0; k <= others; ++k) incoming += whole[k];
  cache_.makeRoom(incoming);
  if (pictureMade)
    for (const auto& job : jobs) pictureMade(job.path, job.level);
  auto decode = [&](std::size_t i) {
    SurfacePtr s = decodeLevel(jobs[i].path, jobs[i].level);
    if (s && output_.premultiplied) premultiply(*s);
    if (s && output_.cpu) jobs[i].opaque = opaquePart(*s);
    jobs[i].surface = std::move(s);
  };
  Workers* workers = others > 0 ? helpers.get() : nullptr;
  if (workers)
    workers->run(jobs.size(), decode);
  else
    for (std::size_t i = 0; i < jobs.size(); ++i) decode(i);
  for (auto& job : jobs) storeLevel(job.key, std::move(job.surface), output_.premultiplied, job.opaque);
}

}  // namespace draw
