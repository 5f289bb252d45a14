#pragma once
// Quads square to the output are filtered in two passes: each texel row across, as the quad's columns
// sample it, then down, each output row blending the two rows it falls between. The rows filtered
// across follow only from where the columns lie, counted in whole pixels from the quad's left edge, so a
// quad that moves or stretches up and down alone, such as a curtain, can keep them from frame to frame:
// RowsAcross holds them, each filtered the first time it is needed. Drawn with them or without, every
// pixel comes out the same. Threads drawing other parts of a frame may use one at the same time.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/geometry.hpp"
#include "platform/blend.hpp"
#include "platform/sdl.hpp"

namespace platform {

class RowsAcross;

// Draws the quad, which is square to the output, as textureQuad does.
void squareQuad(SDL_Surface& dst, const SDL_Surface& src, const engine::Affine& m, const engine::Box& local,
                SDL_FRect uv, SDL_Color color, SDL_Point origin, RowsAcross* kept);

class RowsAcross {
 public:
  // For a texture rows texels high under a quad width pixels wide. Its pixels are not cleared, so
  // memory is touched only as rows are filtered.
  RowsAcross(int rows, int width);
  bool ok() const { return pixels_ != nullptr; }
  std::size_t bytes() const { return static_cast<std::size_t>(rows_) * width_ * 4; }

 private:
  friend void squareQuad(SDL_Surface&, const SDL_Surface&, const engine::Affine&, const engine::Box&,
                         SDL_FRect, SDL_Color, SDL_Point, RowsAcross*);
  enum class State : char { Pending, Filling, Done };
  // The row, filtered across by this thread or another one.
  const Uint32* row(int r, const SDL_Surface& src);

  int rows_, width_;
  std::unique_ptr<Uint32[]> pixels_;
  std::vector<State> done_;
  std::mutex mutex_;  // over done_ and the columns while they are found
  std::condition_variable filled_;
  // The columns, found by the first quad drawn: first is the one from the quad's left edge that
  // samples columns[0], and lo the first texel they sample.
  bool ready_ = false;
  int first_ = 0, lo_ = 0, hi_ = -1;
  std::vector<blend::Sample> columns_;
};

}  // namespace platform
