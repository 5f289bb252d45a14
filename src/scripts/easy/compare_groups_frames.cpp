#include "scripts/easy/compare_groups.hpp"

#include <algorithm>

#include "sources/builders.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

constexpr double kSquareRoom = 0.74;  // of a square picture's width: inside its border and clear margin

GroupFrame frame(App& app, int count) {
  GroupFrame t;
  t.g = app.engine.display.group();
  t.g->anchorChildren = true;
  t.count = count;
  return t;
}

// Centres the pictures on their frame, at the given scale. Measured in the block's own units: the
// frame centres its content, so on the stage the block's box would already carry the shift the block
// itself causes.
void centreOnFrame(engine::Group& block, double scale = 1) {
  const auto b = block.localBounds();
  block.setScale(scale);
  block.x = -scale * b.center().x, block.y = -scale * b.center().y;
}

}  // namespace

GroupFrame choiceTile(App& app, const Path& picture, int count, double scale) {
  auto& display = app.engine.display;
  const auto& imgs = app.imgs();
  GroupFrame t = frame(app, count);
  auto bg = display.image(t.g.get(), imgs.bgchon);
  bg->tint = engine::Color::rgb255(255, 0, 255);
  display.rect(t.g.get(), -2, -2, bg->width - 24, bg->height - 24, engine::Color::rgb255(247, 126, 255));
  display.image(t.g.get(), imgs.vienchon);
  auto block = display.group(t.g.get());
  for (int i = 0; i < count; ++i) {
    auto img = display.image(block.get(), picture);
    img->setScale(scale * app.global.dxSacle, scale * app.global.dySacle);
    const double w = img->contentBounds().width();
    img->x = 70 * (i % 3) + w, img->y = 60 * (i / 3 + 1);
    img->alpha = 0;
    t.arrhinh.push_back(img);
  }
  centreOnFrame(*block);
  t.num = app.number().createtronnum(t.count, 70);
  t.num->y = -bg->height / 2 + 10;
  t.num->alpha = 0;
  t.g->insert(t.num);
  t.press = t.num;
  return t;
}

GroupFrame pinkSquare(App& app, const Path& picture, int count, double scale) {
  auto& display = app.engine.display;
  const auto& g = app.global;
  GroupFrame t = frame(app, count);
  auto square = app.builders().createshape(5, {.color = {255, 100, 255}});
  if (square) t.g->insert(square);
  auto block = display.group(t.g.get());
  double x = 0, y = 0, w = 0, h = 0;
  for (int i = 0; i < count; ++i) {
    auto img = display.image(block.get(), picture, x, y);
    img->setScale(scale * g.dxSacle, scale * g.dySacle);
    const auto size = img->contentBounds();
    w = size.width(), h = size.height();
    x += w + 10;
    if (i % 3 == 2) x = 0, y += h + 10;
    t.arrhinh.push_back(img);
  }
  // A full square of three rows of three must stand inside the border; every square takes that one
  // scale, so that no square's pictures look bigger than another's.
  const double room = square ? kSquareRoom * square->contentWidth() : 0;
  const double full = std::max(3 * w + 20, 3 * h + 20);
  centreOnFrame(*block, room > 0 && full > room ? room / full : 1);
  t.press = t.g;
  return t;
}

}  // namespace mirevo
