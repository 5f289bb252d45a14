// Fraction pictures: a figure cut in two, three or four equal pieces, and the cut that parts them
// with a line of sparks along each cut.

#include <cmath>

#include "engine/engine.hpp"
#include "sources/builders.hpp"
#include "state/app.hpp"

namespace mirevo {

using engine::Point;

namespace {
constexpr double kSparkStep = 7;  // between the sparks along a cut
constexpr auto kDrift = std::chrono::milliseconds(150);

// The point at distance len from `from` on the way to `to`.
Point towards(Point from, Point to, double len) {
  const double d = std::hypot(to.x - from.x, to.y - from.y);
  if (d == 0) return from;
  return {from.x + (to.x - from.x) / d * len, from.y + (to.y - from.y) / d * len};
}
}  // namespace

FractionPictureRef Builders::phanso(int parts, const engine::GroupRef& sparks, FractionOptions o) {
  if (parts < 2 || parts > 4) {
    app_.engine.log.line("phanso: no picture of " + std::to_string(parts) + " parts");
    return nullptr;
  }
  const auto& pictures = app_.imgs().phanso;  // the whole figure, then a half, a third, a quarter
  const auto colour = engine::Color::rgb255(o.cmau.r, o.cmau.g, o.cmau.b);
  auto f = std::make_shared<FractionPicture>(app_, sparks);
  f->mau = app_.engine.display.image(f.get(), pictures[0]);
  f->mau->tint = colour;
  f->mau->alpha = 0;

  const auto& path = pictures[static_cast<std::size_t>(parts - 1)];
  const auto& edge = app_.imgs().pieceEdge[static_cast<std::size_t>(parts - 2)];
  for (int i = 0; i < parts; ++i) {
    auto piece = std::make_shared<FractionPiece>();
    piece->edge = app_.engine.display.image(piece.get(), edge);
    piece->body = app_.engine.display.image(piece.get(), path);
    piece->body->tint = colour;
    const PiecePlace& at = kPiecePlaces[static_cast<std::size_t>(parts - 2)][static_cast<std::size_t>(i)];
    piece->x = at.x, piece->y = at.y;
    piece->setScale(at.xScale, at.yScale);
    piece->rotation = at.rotation;
    piece->id = i + 1;
    f->insert(piece);
    f->arr.push_back(piece);
  }
  scaleTo(*f, o.size);
  return f;
}

void FractionPicture::spark(Point at, engine::Color colour, double ms) {
  auto group = sparks_.lock();
  if (!group) return;
  const Point p = group->stageTransform().inverse().apply(at);
  auto bit = app_.engine.display.image(group.get(), app_.imgs().eff[0], p.x, p.y);
  bit->tint = colour;
  bit->setScale(0.5 * app_.global.dxSacle, 0.5 * app_.global.dySacle);
  auto& random = app_.engine.random;
  std::weak_ptr<engine::Image> weak = bit;
  bit->tween = app_.engine.tweens.to(bit, {.rotation = random.between(15, 30) * 10.0, .alpha = 0.0},
                                     engine::fromMs(ms), engine::Easing::Linear, [weak] {
                                       if (auto b = weak.lock()) b->removeSelf();
                                     });
}

void FractionPicture::run() {
  // The whole figure's box: the pieces' edges reach past it.
  const engine::Box box = mau->contentBounds();
  const Point c = box.center();
  auto& random = app_.engine.random;
  auto pale = [&random] {
    const int r = random.between(10, 20) * 10, g = random.between(15, 20) * 10,
              b = random.between(10, 20) * 10;
    return engine::Color::rgb255(r, g, b);
  };
  // A line of sparks from the centre towards a point; each lasts a little longer than the last.
  auto ray = [&](Point to) {
    const int n = static_cast<int>(std::floor((c.y - box.top) / kSparkStep));
    for (int i = 1; i <= n; ++i) spark(towards(c, to, kSparkStep * i), pale(), 90 + 30 * i);
  };
  auto drift = [this](std::size_t piece, double byX, double byY) {
    auto& p = arr[piece];
    p->tween = app_.engine.tweens.to(p, {.x = p->x + byX, .y = p->y + byY}, kDrift);
  };

  if (arr.size() == 2) {
    const int n = static_cast<int>(std::floor(box.width() / kSparkStep)) + 10;
    for (int i = 1; i <= n; ++i) {
      const auto yellowish = engine::Color::rgb255(255, 255, random.between(10, 20) * 10);
      spark({c.x, box.top + kSparkStep * i - 30}, yellowish, 90 + 12 * i);
    }
    drift(0, -3, 0), drift(1, 3, 0);
  } else if (arr.size() == 3) {
    const double low = box.bottom - box.height() / 3.4;
    ray({c.x, box.top}), ray({box.right, low}), ray({box.left, low});
    drift(0, -4, 0), drift(1, 4, 0), drift(2, 0, 6);
  } else if (arr.size() == 4) {
    ray({c.x, box.top}), ray({c.x, box.bottom}), ray({box.right, c.y}), ray({box.left, c.y});
    drift(0, -3, -3), drift(1, 3, -3), drift(2, 3, 3), drift(3, -3, 3);
  }
}

}  // namespace mirevo
