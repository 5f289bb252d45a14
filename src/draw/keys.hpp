#pragma once
// Keys made of what a drawing follows from: the bytes of each value appended in turn. The frame's
// snapshot (frame_list.hpp) and the texture cache's keys are made so, and many of them hold how large
// a transform draws.

#include <cmath>
#include <string>
#include <type_traits>

#include "engine/geometry.hpp"

namespace draw {

template <class T>
void put(std::string& s, const T& v) {
  static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
  s.append(reinterpret_cast<const char*>(&v), sizeof v);
}
inline void put(std::string& s, const std::string& v) {
  put(s, v.size());
  s += v;
}
inline void put(std::string& s, const engine::Color& c) {
  put(s, c.r), put(s, c.g), put(s, c.b);
}
inline void put(std::string& s, const engine::Affine& m) {
  put(s, m.a), put(s, m.b), put(s, m.c), put(s, m.d), put(s, m.tx), put(s, m.ty);
}

// Pixels per own unit along each axis of m.
inline double scaleX(const engine::Affine& m) {
  return std::hypot(m.a, m.b);
}
inline double scaleY(const engine::Affine& m) {
  return std::hypot(m.c, m.d);
}

}  // namespace draw
