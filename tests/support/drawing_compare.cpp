/*
 * Holds two drawings of equal size against each other on the low three bytes of each pixel and
 * gathers the pixels that differ into patches. One comparison is lopsided: it measures the first
 * drawing against the range of the second's nearby pixels, then sorts patches by whether they have
 * a solid middle. The other goes pixel against pixel and keeps the largest patch. Both fill a map
 * of differing pixels before they flood it.
 */
#include "support/drawing_compare.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "draw/sdl.hpp"

namespace testing_support {
namespace {

// The pitch counts bytes and may exceed four times the width, so the row is found on a byte
// pointer before the cast. Nothing here checks x and y; callers keep them inside.
std::uint32_t at(const SDL_Surface& s, int x, int y) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch)[x];
}
int channel(std::uint32_t p, int k) {
  return static_cast<int>(p >> (8 * k) & 0xff);
}

// How far the pixel of a at (x, y) lies outside the range of b's pixels in reach, in its worst channel.
int outside(const SDL_Surface& a, const SDL_Surface& b, int x, int y, int reach) {
  const std::uint32_t p = at(a, x, y);
  int worst = 0;
  for (int k = 0; k < 3; ++k) {
    // Turned round at the start so that the first pixel sets both ends.
    int lo = 255, hi = 0;
    for (int j = std::max(0, y - reach); j <= std::min(b.h - 1, y + reach); ++j)
      for (int i = std::max(0, x - reach); i <= std::min(b.w - 1, x + reach); ++i) {
        const int v = channel(at(b, i, j), k);
        lo = std::min(lo, v), hi = std::max(hi, v);
      }
    const int v = channel(p, k);
    // At most one of the two is above 0: against a range of 100 to 140, both 150 and 90 give 10,
    // while 120 adds nothing.
    worst = std::max({worst, lo - v, v - hi});
  }
  return worst;
}

// A pixel within the tolerance of the other drawing's own pixel there lies within the range, which
// holds that pixel; only the others are held against the whole range.
int differenceAt(const SDL_Surface& filtered, const SDL_Surface& nearest, int x, int y, int reach,
                 int tolerance) {
  const std::uint32_t p = at(filtered, x, y), q = at(nearest, x, y);
  int plain = 0;
  for (int k = 0; k < 3; ++k) plain = std::max(plain, std::abs(channel(p, k) - channel(q, k)));
  return plain <= tolerance ? 0 : outside(filtered, nearest, x, y, reach);
}

}  // namespace

DrawingDifference compareDrawings(const SDL_Surface& a, const SDL_Surface& b, int tolerance, int reach) {
  DrawingDifference d;
  if (a.w != b.w || a.h != b.h)
    return {.largest = 255, .over = static_cast<std::size_t>(std::max(a.w * a.h, b.w * b.h))};
  // 0 is a pixel that agrees, 1 one that differs and is in no patch yet, 2 one already taken.
  // Taken pixels stay nonzero because core still asks about them during the flood.
  std::vector<unsigned char> differs(static_cast<std::size_t>(a.w) * static_cast<std::size_t>(a.h));
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) {
      const int v = differenceAt(a, b, x, y, reach, tolerance);
      differs[(static_cast<std::size_t>(y) * a.w + x)] = v > tolerance;
      // Noted whatever the tolerance, so largest can be above 0 while no pixel is counted. Of
      // equal values the first in row order keeps its place.
      if (v > d.largest) d.largest = v, d.x = x, d.y = y;
    }
  // A pixel at the core of a difference differs, and so do the 24 around it: a difference up to four
  // pixels thin, or smaller than five by five, has no core.
  auto differsAt = [&](int x, int y) {
    // Beyond the border counts as agreeing, so no pixel in the outer two rows or columns can be a
    // core.
    return x >= 0 && y >= 0 && x < a.w && y < a.h && differs[(static_cast<std::size_t>(y) * a.w + x)] != 0;
  };
  auto core = [&](int x, int y) {
    for (int j = -2; j <= 2; ++j)
      for (int i = -2; i <= 2; ++i)
        if (!differsAt(x + i, y + j)) return false;
    return true;
  };
  // Each patch of touching pixels that differ, found by a flood from its first pixel.
  std::vector<int> patch;
  for (std::size_t start = 0; start < differs.size(); ++start) {
    if (differs[start] != 1) continue;
    patch.assign(1, static_cast<int>(start));
    differs[start] = 2;
    bool cored = false;
    // The patch is the flood's queue as well as its result and grows while it is walked, hence an
    // index instead of an iterator. In a drawing 20 wide, entry 47 is x 7, y 2.
    for (std::size_t k = 0; k < patch.size(); ++k) {
      const int x = patch[k] % a.w, y = patch[k] / a.w;
      cored = cored || core(x, y);
      for (int j = std::max(0, y - 1); j <= std::min(a.h - 1, y + 1); ++j)
        for (int i = std::max(0, x - 1); i <= std::min(a.w - 1, x + 1); ++i)
          if (auto& seen = differs[(static_cast<std::size_t>(j) * a.w + i)]; seen == 1) {
            seen = 2;
            patch.push_back(j * a.w + i);
          }
    }
    if (cored) {
      // One core brings in the whole patch, fringes included: a 5 by 5 block adds 25 here, while a
      // 4 by 7 block adds 28 to thin.
      d.over += patch.size();
    } else {
      d.thin += patch.size();
      d.largestThin = std::max(d.largestThin, patch.size());
    }
  }
  return d;
}

CloseDifference compareClosely(const SDL_Surface& a, const SDL_Surface& b, int tolerance) {
  CloseDifference d;
  // Unequal sizes set only over; largest and largestPatch stay 0.
  if (a.w != b.w || a.h != b.h) return {.over = static_cast<std::size_t>(std::max(a.w * a.h, b.w * b.h))};
  std::vector<unsigned char> differs(static_cast<std::size_t>(a.w) * static_cast<std::size_t>(a.h));
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) {
      const std::uint32_t p = at(a, x, y), q = at(b, x, y);
      int v = 0;
      for (int k = 0; k < 3; ++k) v = std::max(v, std::abs(channel(p, k) - channel(q, k)));
      d.largest = std::max(d.largest, v);
      differs[(static_cast<std::size_t>(y) * a.w + x)] = v > tolerance;
      d.over += v > tolerance;
    }
  std::vector<int> patch;
  for (std::size_t start = 0; start < differs.size(); ++start) {
    if (differs[start] != 1) continue;
    patch.assign(1, static_cast<int>(start));
    differs[start] = 2;
    for (std::size_t k = 0; k < patch.size(); ++k) {
      const int x = patch[k] % a.w, y = patch[k] / a.w;
      for (int j = std::max(0, y - 1); j <= std::min(a.h - 1, y + 1); ++j)
        for (int i = std::max(0, x - 1); i <= std::min(a.w - 1, x + 1); ++i)
          if (auto& seen = differs[(static_cast<std::size_t>(j) * a.w + i)]; seen == 1) {
            seen = 2;
            patch.push_back(j * a.w + i);
          }
    }
    // Of equal patches the first found is kept, and patch[0] is its first pixel in row order.
    if (patch.size() > d.largestPatch) {
      d.largestPatch = patch.size();
      d.x = patch[0] % a.w, d.y = patch[0] / a.w;
    }
  }
  return d;
}

bool saveComparison(const SDL_Surface& a, const SDL_Surface& b, const std::string& path, int reach) {
  if (a.w != b.w || a.h != b.h) return false;
  draw::SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, a.w * 3, a.h, 32, draw::kPixelFormat));
  if (!out) return false;
  SDL_Rect left{0, 0, a.w, a.h}, middle{a.w, 0, a.w, a.h};
  SDL_BlitSurface(const_cast<SDL_Surface*>(&a), nullptr, out.get(), &left);
  SDL_BlitSurface(const_cast<SDL_Surface*>(&b), nullptr, out.get(), &middle);
  for (int y = 0; y < a.h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < a.w; ++x) {
      // Tolerance 0 lets faint differences through, and the factor makes them visible: 10 becomes
      // 40, and 64 or more is white.
      const auto v = static_cast<std::uint32_t>(std::min(255, differenceAt(a, b, x, y, reach, 0) * 4));
      row[2 * a.w + x] = 0xff000000u | v << 16 | v << 8 | v;
    }
  }
  return IMG_SavePNG(out.get(), path.c_str()) == 0;
}

}  // namespace testing_support
