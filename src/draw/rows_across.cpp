#include "draw/rows_across.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "draw/sampling.hpp"

namespace draw {
namespace {

using engine::Affine;
using engine::Box;
using sampling::Tap;

// A quad square to the output, as both passes see it. Texel places are counted from the quad's own
// corner, so the quad moved by whole pixels samples just the same.
struct Square {
  Square(const SDL_Surface& src, const Affine& m, const Box& local, SDL_FRect uv)
      : part(sampling::partOf(src, uv)) {
    const double kx = uv.w * src.w / local.width(), ky = uv.h * src.h / local.height();
    const Box b = m.apply(local);
    left = static_cast<int>(std::floor(b.left)), top = static_cast<int>(std::floor(b.top));
    right = static_cast<int>(std::ceil(b.right)), bottom = static_cast<int>(std::ceil(b.bottom));
    fx = b.left - left, fy = b.top - top, stepU = kx / m.a, stepV = ky / m.d;
    startU = m.a < 0 ? part.u1 : part.u0, startV = m.d < 0 ? part.v1 : part.v0;
  }
  // The columns from the quad's left edge from to to.
  void columns(const SDL_Surface& src, int from, int to, Columns& out) const {
    static thread_local std::vector<Tap> taps;
    taps.clear();
    out.first = 0, out.lo = src.w, out.hi = -1;
    for (int x = from; x < to; ++x) {
      const double u = startU + (x - left + 0.5 - fx) * stepU;
      if (u < part.u0 || u >= part.u1) continue;  // the columns inside the part are side by side
      if (taps.empty()) out.first = x - left;
      const Tap t = sampling::tapAt(u, part.loX, part.hiX, src.w, part.whole);
      if (t.keepFirst) out.lo = std::min(out.lo, t.first), out.hi = std::max(out.hi, t.first);
      if (t.keepSecond) out.lo = std::min(out.lo, t.second), out.hi = std::max(out.hi, t.second);
      taps.push_back(t);
    }
    out.samples.clear();
    if (out.hi >= out.lo)
      for (const Tap& t : taps)
        out.samples.push_back(blend::Sample::of(t.keepFirst ? t.first - out.lo + 1 : 0,
                                                t.keepSecond ? t.second - out.lo + 1 : 0, t.weight));
  }

  sampling::Part part;
  int left, top, right, bottom;
  double fx, fy, stepU, stepV, startU, startV;
};

// Texel row r of src filtered across into out.
void filterAcross(Uint32* out, const SDL_Surface& src, int r, const Columns& columns) {
  static thread_local std::vector<Uint32> texels;
  texels.resize(static_cast<std::size_t>(columns.hi - columns.lo) + 2);
  texels[0] = 0;
  std::copy_n(sampling::row(src, r) + columns.lo, columns.hi - columns.lo + 1, texels.begin() + 1);
  blend::sampleRow(out, texels.data(), columns.samples.data(), static_cast<int>(columns.samples.size()));
}

}  // namespace

RowsAcross::RowsAcross(const SDL_Surface& src, const Affine& m, const Box& local, SDL_FRect uv) {
  const Square q(src, m, local, uv);
  width_ = q.right - q.left, height_ = src.h;
  q.columns(src, q.left, q.right, columns_);
  if (columns_.samples.empty()) return;
  // Rows whose texels the columns sample are the same as the row above's filter the same.
  slot_.resize(static_cast<std::size_t>(src.h));
  const std::size_t span = static_cast<std::size_t>(columns_.hi - columns_.lo + 1) * 4;
  for (int r = 0; r < src.h; ++r) {
    const bool same = r > 0 && std::memcmp(sampling::row(src, r) + columns_.lo,
                                           sampling::row(src, r - 1) + columns_.lo, span) == 0;
    slot_[static_cast<std::size_t>(r)] = same ? slots_ - 1 : slots_++;
  }
  pixels_.reset(new (std::nothrow) Uint32[static_cast<std::size_t>(slots_) * columns_.samples.size()]);
  done_.assign(static_cast<std::size_t>(slots_), State::Pending);
}

const Uint32* RowsAcross::row(int r, const SDL_Surface& src) {
  const std::size_t slot = static_cast<std::size_t>(slot_[static_cast<std::size_t>(r)]);
  Uint32* out = pixels_.get() + slot * columns_.samples.size();
  std::unique_lock lock(mutex_);
  filled_.wait(lock, [&] { return done_[slot] != State::Filling; });
  if (done_[slot] == State::Done) return out;
  done_[slot] = State::Filling;
  lock.unlock();
  filterAcross(out, src, r, columns_);
  lock.lock();
  done_[slot] = State::Done;
  filled_.notify_all();
  return out;
}

void squareQuad(SDL_Surface& dst, const SDL_Surface& src, const Affine& m, const Box& local, SDL_FRect uv,
                SDL_Color color, SDL_Point origin, RowsAcross* kept) {
  const Square q(src, m, local, uv);
  const SDL_Rect& c = dst.clip_rect;
  const int x0 = std::max(c.x + origin.x, q.left), x1 = std::min(c.x + c.w + origin.x, q.right);
  const int y0 = std::max(c.y + origin.y, q.top), y1 = std::min(c.y + c.h + origin.y, q.bottom);
  if (x0 >= x1 || y0 >= y1) return;
  if (kept && (!kept->ok() || kept->height_ != src.h || kept->width_ != q.right - q.left)) kept = nullptr;

  // The columns: all of the quad's when its rows are kept, else those inside the clip.
  static thread_local Columns own;
  if (!kept) q.columns(src, x0, x1, own);
  const Columns& columns = kept ? kept->columns_ : own;
  const int n = static_cast<int>(columns.samples.size());
  // The output columns drawn, and where the first of them lies in a row filtered across.
  const int from = std::max(x0, q.left + columns.first), to = std::min(x1, q.left + columns.first + n);
  if (from >= to) return;
  const int offset = from - (q.left + columns.first);

  // A row filtered across: kept, or in one of two rows of this call.
  static thread_local std::vector<Uint32> spare[2];
  int spareRow[2] = {-1, -1};
  auto across = [&](int r, int other) -> const Uint32* {
    if (kept) return kept->row(r, src);
    for (int k = 0; k < 2; ++k)
      if (spareRow[k] == r) return spare[k].data();
    const int k = spareRow[0] == other ? 1 : 0;
    spare[k].resize(columns.samples.size());
    filterAcross(spare[k].data(), src, r, columns);
    spareRow[k] = r;
    return spare[k].data();
  };
  const blend::Modulate modulate = blend::modulateBy(color);
  for (int y = y0; y < y1; ++y) {
    const double v = q.startV + (y - q.top + 0.5 - q.fy) * q.stepV;
    if (v < q.part.v0 || v >= q.part.v1) continue;
    const Tap r = sampling::tapAt(v, q.part.loY, q.part.hiY, src.h, q.part.whole);
    const Uint32* a = across(r.first, r.second) + offset;
    const Uint32* z = across(r.second, r.first) + offset;
    Uint32* d = sampling::row(dst, y - origin.y) + (from - origin.x);
    blend::lerpOver(d, a, z, to - from, r.keepFirst, r.keepSecond, r.weight, modulate);
  }
}

}  // namespace draw
