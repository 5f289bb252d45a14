#pragma once
// The pixel arithmetic of the CPU drawing, on premultiplied 0xAARRGGBB words: a pixel at a time, and
// whole rows four pixels at a time where the processor has SSE2. Both give the same pixels bit for bit:
// every channel is a product of at most 255 x 256 and fits 16 bits, so no lane carries into the next.

#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace draw::blend {

// Two channels at a time: each byte of 0x00ff00ff lanes has room to be multiplied by up to 256.
inline Uint32 scale(Uint32 p, Uint32 k) {  // k from 0 to 256
  const Uint32 rb = ((p & 0xff00ff) * k >> 8) & 0xff00ff;
  const Uint32 ag = ((p >> 8 & 0xff00ff) * k) & 0xff00ff00;
  return rb | ag;
}
inline Uint32 lerp(Uint32 a, Uint32 b, Uint32 w) {  // w from 0 to 256
  const Uint32 rb = (((a & 0xff00ff) * (256 - w) + (b & 0xff00ff) * w) >> 8) & 0xff00ff;
  const Uint32 ag = ((a >> 8 & 0xff00ff) * (256 - w) + (b >> 8 & 0xff00ff) * w) & 0xff00ff00;
  return rb | ag;
}
// Premultiplied s over d. A transparent s leaves d as it is; an opaque one replaces it.
inline void over(Uint32& d, Uint32 s) {
  const Uint32 keep = 255 - (s >> 24);
  d = s + scale(d, keep + (keep >> 7));
}

// Multiplies each channel of a premultiplied pixel by its own factor from 0 to 256.
struct Modulate {
  Uint32 r, g, b, a;
  bool none() const { return r == 256 && g == 256 && b == 256 && a == 256; }
  Uint32 operator()(Uint32 p) const {
    return ((p >> 24) * a >> 8) << 24 | (((p >> 16) & 0xff) * r >> 8) << 16 |
           (((p >> 8) & 0xff) * g >> 8) << 8 | ((p & 0xff) * b >> 8);
  }
};
inline Modulate modulateBy(SDL_Color c) {
  auto k = [](Uint32 v) { return v + (v >> 7); };  // 255 -> 256
  const Uint32 a = k(c.a);
  return {k(c.r) * a >> 8, k(c.g) * a >> 8, k(c.b) * a >> 8, a};
}

#if defined(__SSE2__)
// Four pixels of s over four of d, s multiplied by the factors in k (16-bit lanes, blue first) unless
// plain.
inline __m128i over4(__m128i d, __m128i s, __m128i k, bool plain) {
  const __m128i zero = _mm_setzero_si128();
  if (!plain) {
    const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), k), 8);
    const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), k), 8);
    s = _mm_packus_epi16(lo, hi);
  }
  const __m128i keep = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(s, 24));
  const __m128i f = _mm_add_epi32(keep, _mm_srli_epi32(keep, 7));
  const __m128i f2 = _mm_or_si128(f, _mm_slli_epi32(f, 16));  // the factor in both halves of a pixel
  const __m128i dlo =
      _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(f2, f2)), 8);
  const __m128i dhi =
      _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(f2, f2)), 8);
  return _mm_add_epi8(s, _mm_packus_epi16(dlo, dhi));
}
inline __m128i factors(const Modulate& m) {
  const short b = static_cast<short>(m.b), g = static_cast<short>(m.g), r = static_cast<short>(m.r),
              a = static_cast<short>(m.a);
  return _mm_setr_epi16(b, g, r, a, b, g, r, a);
}
#endif

// n pixels of s over d, s multiplied by m.
inline void overRow(Uint32* d, const Uint32* s, int n, const Modulate& m) {
  const bool plain = m.none();
  int i = 0;
#if defined(__SSE2__)
  const __m128i k = factors(m);
  for (; i + 4 <= n; i += 4) {
    const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    auto* dst = reinterpret_cast<__m128i*>(d + i);
    _mm_storeu_si128(dst, over4(_mm_loadu_si128(dst), src, k, plain));
  }
#endif
  for (; i < n; ++i) over(d[i], plain ? s[i] : m(s[i]));
}

#if defined(__SSE2__)
// a's weighing 256 - w and b's w, in the 16-bit lanes of two pixels.
inline __m128i lerp2(__m128i a, __m128i b, __m128i w) {
  const __m128i full = _mm_set1_epi16(256);
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, _mm_sub_epi16(full, w)), _mm_mullo_epi16(b, w)), 8);
}
#endif

// Where an output pixel samples a row of texels: between two of them, the second weighing weight of
// 256. The weight is also kept in four 16-bit lanes.
struct Sample {
  int first = 0, second = 0;
  Uint32 weight = 0;
  unsigned long long lanes = 0;
  static Sample of(int first, int second, Uint32 weight) {
    const unsigned long long w = weight;
    return {first, second, weight, w | w << 16 | w << 32 | w << 48};
  }
};

// Each of n pixels of out gets the texels of t it samples.
inline void sampleRow(Uint32* out, const Uint32* t, const Sample* samples, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  for (; i + 4 <= n; i += 4) {
    const Sample* s = samples + i;
    const __m128i pa = _mm_setr_epi32(static_cast<int>(t[s[0].first]), static_cast<int>(t[s[1].first]),
                                      static_cast<int>(t[s[2].first]), static_cast<int>(t[s[3].first]));
    const __m128i pb = _mm_setr_epi32(static_cast<int>(t[s[0].second]), static_cast<int>(t[s[1].second]),
                                      static_cast<int>(t[s[2].second]), static_cast<int>(t[s[3].second]));
    const __m128i wlo =
        _mm_set_epi64x(static_cast<long long>(s[1].lanes), static_cast<long long>(s[0].lanes));
    const __m128i whi =
        _mm_set_epi64x(static_cast<long long>(s[3].lanes), static_cast<long long>(s[2].lanes));
    const __m128i lo = lerp2(_mm_unpacklo_epi8(pa, zero), _mm_unpacklo_epi8(pb, zero), wlo);
    const __m128i hi = lerp2(_mm_unpackhi_epi8(pa, zero), _mm_unpackhi_epi8(pb, zero), whi);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i) out[i] = lerp(t[samples[i].first], t[samples[i].second], samples[i].weight);
}

// n pixels blended from two rows, a's weighing 256 - w and b's w, multiplied by m and put over d; a
// pixel of a row whose keep is 0 counts as transparent.
inline void lerpOver(Uint32* d, const Uint32* a, const Uint32* b, int n, Uint32 keepA, Uint32 keepB, Uint32 w,
                     const Modulate& m) {
  const bool plain = m.none();
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), ka = _mm_set1_epi32(static_cast<int>(keepA)),
                kb = _mm_set1_epi32(static_cast<int>(keepB)), wb = _mm_set1_epi16(static_cast<short>(w)),
                k = factors(m);
  for (; i + 4 <= n; i += 4) {
    const __m128i pa = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i)), ka);
    const __m128i pb = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i)), kb);
    const __m128i lo = lerp2(_mm_unpacklo_epi8(pa, zero), _mm_unpacklo_epi8(pb, zero), wb);
    const __m128i hi = lerp2(_mm_unpackhi_epi8(pa, zero), _mm_unpackhi_epi8(pb, zero), wb);
    auto* dst = reinterpret_cast<__m128i*>(d + i);
    _mm_storeu_si128(dst, over4(_mm_loadu_si128(dst), _mm_packus_epi16(lo, hi), k, plain));
  }
#endif
  for (; i < n; ++i) {
    const Uint32 p = lerp(a[i] & keepA, b[i] & keepB, w);
    over(d[i], plain ? p : m(p));
  }
}

// The texels at a and a + 1 of one row, and at b and b + 1 of the next, blended across by wx and then
// down by wy.
inline Uint32 bilinear(const Uint32* a, const Uint32* b, Uint32 wx, Uint32 wy) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i across = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(256 - wx)),
                                            _mm_set1_epi16(static_cast<short>(wx)));
  __m128i top =
      _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a)), zero), across);
  __m128i bottom =
      _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(b)), zero), across);
  top = _mm_srli_epi16(_mm_add_epi16(top, _mm_srli_si128(top, 8)), 8);
  bottom = _mm_srli_epi16(_mm_add_epi16(bottom, _mm_srli_si128(bottom, 8)), 8);
  const __m128i down = lerp2(top, bottom, _mm_set1_epi16(static_cast<short>(wy)));
  return static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(down, zero)));
#else
  return lerp(lerp(a[0], a[1], wx), lerp(b[0], b[1], wx), wy);
#endif
}

// One premultiplied colour over n pixels.
inline void overFill(Uint32* d, Uint32 p, int n) {
  int i = 0;
  if (p >> 24 == 255) {
    for (; i < n; ++i) d[i] = p;
    return;
  }
#if defined(__SSE2__)
  const __m128i src = _mm_set1_epi32(static_cast<int>(p)), none = _mm_set1_epi16(256);
  for (; i + 4 <= n; i += 4) {
    auto* dst = reinterpret_cast<__m128i*>(d + i);
    _mm_storeu_si128(dst, over4(_mm_loadu_si128(dst), src, none, true));
  }
#endif
  for (; i < n; ++i) over(d[i], p);
}

}  // namespace draw::blend
