#pragma once
// A copy of a quad filtered at the size and sub-pixel place it is drawn at, made a tile at a time: each
// tile is filtered the first time a frame draws it, so a picture that comes to rest costs in its first
// frames only the parts of it that are drawn again. Each tile filtered is marked clear when it holds
// nothing, and clear tiles are never blended.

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

  // An empty copy of the part uv of source drawn under m over local, whose top left pixel shows target
  // pixel (x, y). Its pixels are not cleared, so memory is touched only as tiles are filtered.
  static std::shared_ptr<SDL_Surface> blank(int width, int height);
  CopyTiles(std::shared_ptr<SDL_Surface> source, const engine::Affine& m, const engine::Box& local,
            SDL_FRect uv, int x, int y, int width, int height);

  // Filters the tiles of copy not yet filtered that meet part, in the copy's own pixels. Threads that
  // draw other parts of a frame may fill other tiles at the same time; a tile that another thread is
  // filtering is waited for.
  void fill(SDL_Surface& copy, const PixelRect& part);
  // Puts the tiles of copy that are not clear, within target's clip rectangle, over target with the
  // copy's top left corner at (x, y). The tiles there must be filtered.
  void blit(SDL_Surface& target, const SDL_Surface& copy, int x, int y, SDL_Color color) const;

 private:
  enum class State : char { Pending, Filling, Filled, Clear };
  template <class Each>
  void eachTile(const PixelRect& part, Each each) const;

  std::shared_ptr<SDL_Surface> source_;  // held until every tile is filtered
  engine::Affine m_;                     // the quad as it was when the copy was begun
  engine::Box local_;
  SDL_FRect uv_;
  int x_, y_;
  int width_, height_, columns_, rows_, pending_;
  std::vector<State> state_;
  std::mutex mutex_;  // over the states and pending_
  std::condition_variable filled_;
};

}  // namespace draw
