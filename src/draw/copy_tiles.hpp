#pragma once
// A copy of a quad filtered at the size and sub-pixel place it is drawn at, made a tile at a time: each
// tile is filtered the first time a frame draws it, so a picture that comes to rest costs in its first
// frames only the parts of it that are drawn again. Each tile filtered is marked clear when it holds
// nothing, and clear tiles are never blended.
//
// The copy does not hold the texture it is filtered from: a frame that draws it before it is whole
// hands the texture in. Tiles under something opaque may never be drawn, and a copy that held its
// texture until then would keep pixels that the cache has let go and no longer counts.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "draw/damage.hpp"
#include "draw/sdl.hpp"
#include "engine/geometry.hpp"

namespace draw {

class CopyTiles {
 public:
  static constexpr int kTile = 64;

  // An empty copy's pixels. They are not cleared, so memory is touched only as tiles are filtered.
  static std::shared_ptr<SDL_Surface> blank(int width, int height);
  // The tiles of a copy of the part uv of a texture drawn under m over local, whose top left pixel
  // shows target pixel (x, y).
  CopyTiles(const engine::Affine& m, const engine::Box& local, SDL_FRect uv, int x, int y, int width,
            int height);

  // Every tile is filtered: the copy needs its texture no more.
  bool whole() const;
  // Filters from source the tiles of copy not yet filtered that meet part, in the copy's own pixels;
  // source is the texture the copy was begun from, and may be null only once the copy is whole.
  // Threads that draw other parts of a frame may fill other tiles at the same time; a tile that another
  // thread is filtering is waited for.
  void fill(SDL_Surface& copy, const SDL_Surface* source, const PixelRect& part);
  // Puts the filtered tiles of copy that are not clear, within target's clip rectangle, over target
  // with the copy's top left corner at (x, y).
  void blit(SDL_Surface& target, const SDL_Surface& copy, int x, int y, SDL_Color color) const;

 private:
  enum class State : char { Pending, Filling, Filled, Clear };
  template <class Each>
  void eachTile(const PixelRect& part, Each each) const;

  engine::Affine m_;  // the quad as it was when the copy was begun
  engine::Box local_;
  SDL_FRect uv_;
  int x_, y_;
  int width_, height_, columns_, rows_, pending_;
  std::vector<State> state_;
  mutable std::mutex mutex_;  // over the states and pending_
  std::condition_variable filled_;
};

}  // namespace draw
