/*
 * Works out a copy's pixels in square tiles, so that tiles no frame asks for cost nothing. fill
 * claims each pending tile under the mutex, filters it with the mutex released, then records
 * whether it holds anything; blit afterwards blends just the tiles recorded as filled.
 */
#include "draw/copy_tiles.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "draw/canvas.hpp"

namespace draw {

std::shared_ptr<SDL_Surface> CopyTiles::blank(int width, int height) {
  width = std::max(width, 1), height = std::max(height, 1);
  // Large blocks come straight from the system, whose pages cost nothing until they are written.
  void* pixels = std::malloc(static_cast<std::size_t>(width) * height * 4);
  if (!pixels) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, kPixelFormat);
  if (!s) {
    std::free(pixels);
    return nullptr;
  }
  // SDL does not free pixels it was handed, so the deleter does, reading their pointer before the
  // surface holding it goes.
  return {s, [](SDL_Surface* surface) {
            void* owned = surface->pixels;
            SDL_FreeSurface(surface);
            std::free(owned);
          }};
}

// Tile counts round up: a width of 130 gives (130 + 63) / 64 = 3 columns, the last 2 pixels wide.
// pending_ must stay declared before state_, which takes its size from it.
CopyTiles::CopyTiles(const engine::Affine& m, const engine::Box& local, SDL_FRect uv, int x, int y, int width,
                     int height)
    : m_(m),
      local_(local),
      uv_(uv),
      x_(x),
      y_(y),
      width_(width),
      height_(height),
      columns_((width + kTile - 1) / kTile),
      rows_((height + kTile - 1) / kTile),
      pending_(columns_ * rows_),
      state_(static_cast<std::size_t>(pending_), State::Pending) {}

template <class Each>
void CopyTiles::eachTile(const PixelRect& part, Each each) const {
  const PixelRect inside = part.cut({0, 0, width_, height_});
  if (inside.empty()) return;
  for (int ty = inside.y0 / kTile; ty <= (inside.y1 - 1) / kTile; ++ty)
    for (int tx = inside.x0 / kTile; tx <= (inside.x1 - 1) / kTile; ++tx)
      each(static_cast<std::size_t>(ty) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(tx),
           SDL_Rect{tx * kTile, ty * kTile, std::min(kTile, width_ - tx * kTile),
                    std::min(kTile, height_ - ty * kTile)});
}

bool CopyTiles::whole() const {
  const std::lock_guard lock(mutex_);
  return pending_ == 0;
}

void CopyTiles::fill(SDL_Surface& copy, const SDL_Surface* source, const PixelRect& part) {
  std::unique_lock lock(mutex_);
  if (!pending_ || !source) return;
  // Each tile is claimed under the lock and filtered outside it.
  eachTile(part, [&](std::size_t i, const SDL_Rect& r) {
    filled_.wait(lock, [&] { return state_[i] != State::Filling; });
    if (state_[i] != State::Pending) return;
    state_[i] = State::Filling;
    lock.unlock();
    auto row = [&](int j) {
      return reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy.pixels) + j * copy.pitch) + r.x;
    };
    // The memory from blank is uninitialised and textureQuad blends over what is there, so the
    // tile is zeroed first.
    for (int j = r.y; j < r.y + r.h; ++j) std::memset(row(j), 0, static_cast<std::size_t>(r.w) * 4);
    SDL_Surface tile = clippedView(copy, r);
    textureQuad(tile, *source, m_, local_, uv_, {255, 255, 255, 255}, {x_, y_});
    bool clear = true;
    for (int j = r.y; j < r.y + r.h && clear; ++j) {
      const Uint32* p = row(j);
      for (int k = 0; k < r.w; ++k) clear &= p[k] == 0;
    }
    // The lock must be held again before the state changes, and still be held on return, because
    // the next tile's wait relies on it.
    lock.lock();
    state_[i] = clear ? State::Clear : State::Filled;
    --pending_;
    filled_.notify_all();
  });
}

void CopyTiles::blit(SDL_Surface& target, const SDL_Surface& copy, int x, int y, SDL_Color color) const {
  const SDL_Rect& c = target.clip_rect;
  // The clip rectangle is moved into the copy's pixels: a clip from 100 with the copy at 80 starts
  // at 20. Tiles not yet filled are skipped, so fill has to come first.
  eachTile({c.x - x, c.y - y, c.x + c.w - x, c.y + c.h - y}, [&](std::size_t i, const SDL_Rect& r) {
    if (state_[i] == State::Filled) blitPremultiplied(target, copy, x, y, color, &r);
  });
}

}  // namespace draw
