#pragma once
// Quads square to the output are filtered in two passes: each texel row across, as the quad's columns
// sample it, then down, each output row blending the two rows it falls between. The rows filtered
// across follow only from where the columns lie, counted in whole pixels from the quad's left edge, so a
// quad that moves or stretches up and down alone, such as a curtain, can keep them from frame to frame:
// RowsAcross holds them, each filtered the first time it is needed, and texel rows that are the same as
// the one above share theirs. Drawn with them or without, every pixel comes out the same. Threads
// drawing other parts of a frame may use one at the same time.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "draw/blend.hpp"
#include "draw/sdl.hpp"
#include "engine/geometry.hpp"

namespace draw {

class RowsAcross;

// Draws the quad, which is square to the output, as textureQuad does.
void squareQuad(SDL_Surface& dst, const SDL_Surface& src, const engine::Affine& m, const engine::Box& local,
                SDL_FRect uv, SDL_Color color, SDL_Point origin, RowsAcross* kept);

// Where the columns of such a quad sample a texel row: the first of them that lies inside the part
// drawn, counted from the quad's left edge, each one's sample in a row whose first texel is transparent
// and stands for those outside the picture, followed by the texels from lo to hi.
struct Columns {
  int first = 0, lo = 0, hi = -1;
  std::vector<blend::Sample> samples;
};

class RowsAcross {
 public:
  // For the quad drawn from src under m. Its pixels are not cleared, so memory is touched only as
  // rows are filtered.
  RowsAcross(const SDL_Surface& src, const engine::Affine& m, const engine::Box& local, SDL_FRect uv);
  bool ok() const { return pixels_ != nullptr; }
  std::size_t bytes() const { return static_cast<std::size_t>(slots_) * columns_.samples.size() * 4; }

 private:
  friend void squareQuad(SDL_Surface&, const SDL_Surface&, const engine::Affine&, const engine::Box&,
                         SDL_FRect, SDL_Color, SDL_Point, RowsAcross*);
  enum class State : char { Pending, Filling, Done };
  // Texel row r filtered across, by this thread or another one.
  const Uint32* row(int r, const SDL_Surface& src);

  int width_, height_;  // of the quad in pixels, and of the texture in texel rows
  Columns columns_;
  std::vector<int> slot_;  // each texel row's row of pixels_
  int slots_ = 0;
  std::unique_ptr<Uint32[]> pixels_;
  std::vector<State> done_;  // of each row of pixels_
  std::mutex mutex_;         // over done_
  std::condition_variable filled_;
};

}  // namespace draw
