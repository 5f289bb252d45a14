/*
 * Answers the mask questions with flood fills that keep their own stack on the heap, so that a
 * large area cannot exhaust the call stack. joinedToBorder seeds a fill from the four edges,
 * holesOf runs that on the inverted mask, and smallPieces picks from the pieces that piecesOf
 * gathers.
 */
#include "mask.hpp"

namespace bake {
namespace {

// Marks every pixel of `passable` joined to the seeds through `passable`, a pixel at a time.
template <class Seeds>
Mask spread(const Mask& passable, Seeds&& seeds) {
  Mask out(passable.width, passable.height);
  std::vector<std::size_t> todo;
  // A pixel is marked when pushed, not when popped, so it enters the stack at most once. Seeds
  // outside the picture or off the mask are dropped here, so callers need not check them.
  auto visit = [&](int x, int y) {
    if (!passable.inside(x, y)) return;
    if (const std::size_t k = passable.at(x, y); passable[k] && !out[k]) out[k] = 1, todo.push_back(k);
  };
  seeds(visit);
  while (!todo.empty()) {
    const std::size_t k = todo.back();
    todo.pop_back();
    const int x = static_cast<int>(k % passable.width), y = static_cast<int>(k / passable.width);
    visit(x - 1, y), visit(x + 1, y), visit(x, y - 1), visit(x, y + 1);
  }
  return out;
}

}  // namespace

Pieces piecesOf(const Mask& m) {
  Pieces p;
  p.of.assign(m.size(), -1);
  std::vector<std::size_t> todo;
  for (std::size_t start = 0; start < m.size(); ++start) {
    if (!m[start] || p.of[start] >= 0) continue;
    const int id = p.count();
    std::vector<std::size_t>& cells = p.cells.emplace_back();
    todo.push_back(start), p.of[start] = id;
    while (!todo.empty()) {
      const std::size_t k = todo.back();
      todo.pop_back();
      cells.push_back(k);
      const int x = static_cast<int>(k % m.width), y = static_cast<int>(k / m.width);
      for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
        if (m.inside(x + dx, y + dy))
          if (const std::size_t n = m.at(x + dx, y + dy); m[n] && p.of[n] < 0)
            p.of[n] = id, todo.push_back(n);
    }
  }
  return p;
}

Mask joinedToBorder(const Mask& open) {
  return spread(open, [&](auto&& visit) {
    for (int x = 0; x < open.width; ++x) visit(x, 0), visit(x, open.height - 1);
    for (int y = 0; y < open.height; ++y) visit(0, y), visit(open.width - 1, y);
  });
}

// In a 3 x 3 mask with only the middle off, the border reaches nothing of the inverted mask, so
// the middle comes back as a hole.
Mask holesOf(const Mask& m) {
  Mask off = m;
  for (char& v : off.on) v = !v;
  const Mask reached = joinedToBorder(off);
  for (std::size_t k = 0; k < off.size(); ++k) off[k] = off[k] && !reached[k];
  return off;
}

Mask smallPieces(const Mask& m, double most) {
  Mask out(m.width, m.height);
  for (const std::vector<std::size_t>& cells : piecesOf(m).cells)
    if (static_cast<double>(cells.size()) <= most)
      for (const std::size_t k : cells) out[k] = 1;
  return out;
}

}  // namespace bake
