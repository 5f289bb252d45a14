#include "platform/rows_across.hpp"

#include <algorithm>
#include <cmath>

#include "platform/sampling.hpp"

namespace platform {
namespace {

using engine::Affine;
using engine::Box;
using sampling::Tap;

// Texel row r of src filtered across into out: columns index a row whose first texel is transparent
// and stands for those outside the picture, followed by the texels from lo.
void filterAcross(Uint32* out, const SDL_Surface& src, int r, int lo, int hi,
                  const std::vector<blend::Sample>& columns) {
  static thread_local std::vector<Uint32> texels;
  texels.resize(static_cast<std::size_t>(hi - lo + 2));
  texels[0] = 0;
  std::copy_n(sampling::row(src, r) + lo, hi - lo + 1, texels.begin() + 1);
  blend::sampleRow(out, texels.data(), columns.data(), static_cast<int>(columns.size()));
}

}  // namespace

RowsAcross::RowsAcross(int rows, int width)
    : rows_(std::max(rows, 1)),
      width_(std::max(width, 1)),
      pixels_(new (std::nothrow) Uint32[static_cast<std::size_t>(rows_) * width_]),
      done_(static_cast<std::size_t>(rows_), State::Pending) {}

const Uint32* RowsAcross::row(int r, const SDL_Surface& src) {
  Uint32* out = pixels_.get() + static_cast<std::size_t>(r) * width_;
  State& state = done_[static_cast<std::size_t>(r)];
  std::unique_lock lock(mutex_);
  filled_.wait(lock, [&] { return state != State::Filling; });
  if (state == State::Done) return out;
  state = State::Filling;
  lock.unlock();
  filterAcross(out, src, r, lo_, hi_, columns_);
  lock.lock();
  state = State::Done;
  filled_.notify_all();
  return out;
}

void squareQuad(SDL_Surface& dst, const SDL_Surface& src, const Affine& m, const Box& local, SDL_FRect uv,
                SDL_Color color, SDL_Point origin, RowsAcross* kept) {
  const sampling::Part part = sampling::partOf(src, uv);
  const double kx = uv.w * src.w / local.width(), ky = uv.h * src.h / local.height();
  // Texel places are counted from the quad's own corner, so the quad moved by whole pixels samples
  // just the same.
  const Box b = m.apply(local);
  const int left = static_cast<int>(std::floor(b.left)), top = static_cast<int>(std::floor(b.top));
  const int right = static_cast<int>(std::ceil(b.right)), bottom = static_cast<int>(std::ceil(b.bottom));
  const double fx = b.left - left, fy = b.top - top, stepU = kx / m.a, stepV = ky / m.d;
  const double startU = m.a < 0 ? part.u1 : part.u0, startV = m.d < 0 ? part.v1 : part.v0;
  const SDL_Rect& c = dst.clip_rect;
  const int x0 = std::max(c.x + origin.x, left), x1 = std::min(c.x + c.w + origin.x, right);
  const int y0 = std::max(c.y + origin.y, top), y1 = std::min(c.y + c.h + origin.y, bottom);
  if (x0 >= x1 || y0 >= y1) return;
  if (kept && (!kept->ok() || kept->rows_ != src.h || kept->width_ != right - left)) kept = nullptr;

  // The columns: all of the quad's when its rows are kept, else those inside the clip.
  static thread_local std::vector<blend::Sample> own;
  std::vector<blend::Sample>& columns = kept ? kept->columns_ : own;
  int first = 0, lo = src.w, hi = -1;
  std::unique_lock<std::mutex> finding;
  if (kept) finding = std::unique_lock(kept->mutex_);
  if (kept && kept->ready_) {
    first = kept->first_, lo = kept->lo_, hi = kept->hi_;
  } else {
    static thread_local std::vector<Tap> taps;
    taps.clear();
    const int from = kept ? left : x0, to = kept ? right : x1;
    for (int x = from; x < to; ++x) {
      const double u = startU + (x - left + 0.5 - fx) * stepU;
      if (u < part.u0 || u >= part.u1) continue;  // the columns inside the part are side by side
      if (taps.empty()) first = x - left;
      const Tap t = sampling::tapAt(u, part.loX, part.hiX, src.w, part.whole);
      if (t.keepFirst) lo = std::min(lo, t.first), hi = std::max(hi, t.first);
      if (t.keepSecond) lo = std::min(lo, t.second), hi = std::max(hi, t.second);
      taps.push_back(t);
    }
    columns.clear();
    if (hi >= lo)
      for (const Tap& t : taps)
        columns.push_back(blend::Sample::of(t.keepFirst ? t.first - lo + 1 : 0,
                                            t.keepSecond ? t.second - lo + 1 : 0, t.weight));
    if (kept) kept->ready_ = true, kept->first_ = first, kept->lo_ = lo, kept->hi_ = hi;
  }
  if (kept) finding.unlock();
  const int n = static_cast<int>(columns.size());
  // The output columns drawn, and where the first of them lies in a row filtered across.
  const int from = std::max(x0, left + first), to = std::min(x1, left + first + n);
  if (from >= to) return;
  const int offset = from - (left + first);

  // A row filtered across: kept, or in one of two rows of this call.
  static thread_local std::vector<Uint32> spare[2];
  int spareRow[2] = {-1, -1};
  auto across = [&](int r, int other) -> const Uint32* {
    if (kept) return kept->row(r, src);
    for (int k = 0; k < 2; ++k)
      if (spareRow[k] == r) return spare[k].data();
    const int k = spareRow[0] == other ? 1 : 0;
    spare[k].resize(columns.size());
    filterAcross(spare[k].data(), src, r, lo, hi, columns);
    spareRow[k] = r;
    return spare[k].data();
  };
  const blend::Modulate modulate = blend::modulateBy(color);
  for (int y = y0; y < y1; ++y) {
    const double v = startV + (y - top + 0.5 - fy) * stepV;
    if (v < part.v0 || v >= part.v1) continue;
    const Tap r = sampling::tapAt(v, part.loY, part.hiY, src.h, part.whole);
    const Uint32* a = across(r.first, r.second) + offset;
    const Uint32* z = across(r.second, r.first) + offset;
    Uint32* d = sampling::row(dst, y - origin.y) + (from - origin.x);
    blend::lerpOver(d, a, z, to - from, r.keepFirst, r.keepSecond, r.weight, modulate);
  }
}

}  // namespace platform
