#include "sources/number.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "sources/imgs.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {
// Two or three digits on a disc are made at this size, in percent of the small digit pictures, and
// then shrink to their row's width (below), to about 100.
constexpr double kRowDigitSize = 150;
// A lone digit stands a quarter taller than two digits; at 150 a "7" beside a "25" looked half as
// large again. Smaller still (118, as 100 to 85), the edge of the tiles' single digits no longer read
// on their colours.
constexpr double kLoneDigitSize = 125;
// How much of its picture a small digit's ink fills: of one picture's height, and of the width of a
// row of two or three pictures side by side (their sides are narrow, their tops and feet wide).
constexpr double kInkOfHeight = 0.73, kInkOfWidth = 0.92;
// How wide the ink of two or three digits may be, in heights of one digit's ink.
constexpr double kRowOfHeight = 1.1;

// Digits stand apart by their ink, not by their pictures' slots: a "1", whose stem stands well inside
// its foot, left a gap beside its neighbour that a "5" or a "9" did not. Between two digits the ink is
// kDigitGap of a digit picture's height apart, measured as the mean over the rows both ink of the
// room between them, each side's hollows counted no deeper than kHollowDepth (the open top of a 4, the
// bay of a 5 and the room beside the stem of a 1 count, but not all of their depth); nowhere are they
// closer than kClosestInk (the foot of a 1 beside its neighbour). The gap is that of a "5" and a "9"
// or a "6" and a "4", which sat tight in their slots.
constexpr double kDigitGap = 0.16, kHollowDepth = 0.1, kClosestInk = 0.045;

// The distance between the centres of two digit pictures of one set (a on the left, b), in their own
// units; side by side as their widths give where their ink is not known.
double digitAdvance(const engine::PictureSource::InkRows& a, double aWidth,
                    const engine::PictureSource::InkRows& b, double bWidth, double height) {
  const double sideBySide = aWidth / 2 + bWidth / 2;
  if (a.right.size() != b.left.size()) return sideBySide;
  std::vector<std::size_t> rows;
  double aRight = 0, bLeft = bWidth;
  for (std::size_t y = 0; y < a.right.size(); ++y) {
    if (a.right[y] < 0 || b.left[y] < 0) continue;
    rows.push_back(y);
    aRight = std::max(aRight, a.right[y]), bLeft = std::min(bLeft, b.left[y]);
  }
  if (rows.empty()) return sideBySide;
  const double depth = kHollowDepth * height;
  double hollows = 0, closest = bWidth + aWidth;
  for (const std::size_t y : rows) {
    hollows += std::min(aRight - a.right[y], depth) + std::min(b.left[y] - bLeft, depth);
    closest = std::min(closest, b.left[y] - a.right[y]);
  }
  hollows /= static_cast<double>(rows.size());
  // How far b's left side stands right of a's left side.
  const double shift =
      std::max(kDigitGap * height - (bLeft - aRight + hollows), kClosestInk * height - closest);
  return shift + bWidth / 2 - aWidth / 2;
}

engine::Color tintOf(const std::array<int, 3>& c) {
  return engine::Color::rgb255(c[0], c[1], c[2]);
}
}  // namespace

const std::vector<std::array<int, 3>>& Number::palette() {
  static const std::vector<std::array<int, 3>> colours = {
      {255, 110, 31}, {9, 194, 0}, {255, 40, 187}, {0, 192, 185}, {24, 138, 255}, {233, 25, 252},
      {255, 216, 0},  {255, 0, 0}, {146, 215, 22}, {0, 31, 221},  {255, 199, 88}, {54, 214, 248},
  };
  return colours;
}

void NumberImage::setColor(const Rgb& rgb) {
  if (num >= 100) return;
  const auto t = engine::Color::rgb255(rgb.r, rgb.g, rgb.b);
  if (donvi) donvi->tint = t;
  if (chuc) chuc->tint = t;
}

void NumberImage::setkc(double gap) {
  if (num >= 10 && num <= 99 && donvi) donvi->x += gap;
}

NumberImageRef Number::createnum(int n, NumberOptions o) {
  if (n >= 1000) {
    app_.engine.log.line("so > 999");
    return nullptr;
  }
  n = std::max(0, n);
  const DigitSet& set = o.img ? *o.img : app_.imgs().num;
  const auto tint = tintOf(o.color.value_or(std::array<int, 3>{255, 255, 255}));
  auto group = std::make_shared<NumberImage>();
  auto digit = [&](int d, double alpha) {
    auto img = std::make_shared<Digit>();
    group->insert(img);
    const auto size = app_.engine.display.pictureSize(set[d]);
    img->path = size.ok ? set[d] : std::string{};
    img->width = size.width, img->height = size.height;
    img->num = d;
    img->alpha = alpha;
    img->tint = tint;
    return img;
  };
  // The next digit's centre, right of the one before.
  auto after = [&](const DigitRef& left, const DigitRef& right) {
    return left->x + digitAdvance(app_.engine.display.inkRows(left->path), left->width,
                                  app_.engine.display.inkRows(right->path), right->width, left->height);
  };
  if (n < 10) {
    group->donvi = digit(n, o.alpha);
  } else if (n < 100) {
    group->chuc = digit(n / 10, o.alpha);
    group->donvi = digit(n % 10, o.alpha);
    group->donvi->x = after(group->chuc, group->donvi) + o.kc;
  } else {
    group->tram = digit(n / 100, 1);
    group->chuc = digit(n / 10 % 10, 1);
    group->donvi = digit(n % 10, 1);
    group->chuc->x = after(group->tram, group->chuc);
    group->donvi->x = after(group->chuc, group->donvi);
  }
  group->setScale(o.size / 100 * app_.global.dxSacle, o.size / 100 * app_.global.dySacle);
  group->dxScale = group->xScale;
  group->dyScale = group->yScale;
  group->num = n;
  group->anchorChildren = true;
  return group;
}

std::string Number::suffixOf(int n) {
  const int r = n % 10, teen = n % 100;
  // 11, 12 and 13 take "th" in every hundred, and so does every value from 11 to 20.
  if (teen >= 11 && teen <= 13) return "th";
  if ((n < 10 || n > 20) && r >= 1 && r <= 3) return r == 1 ? "st" : r == 2 ? "nd" : "rd";
  return "th";
}

engine::Point Number::suffixCentre(const engine::Box& number, double width, double height) {
  return {number.right + width / 2, number.top + height / 2};
}

OrdinalImageRef Number::createthutu(int n, const DigitSet* img) {
  auto group = std::make_shared<OrdinalImage>();
  group->lt = suffixOf(n);
  const int picture = group->lt == "st" ? 0 : group->lt == "nd" ? 1 : group->lt == "rd" ? 2 : 3;
  group->obj = createnum(n, {.img = img});
  if (!group->obj) return nullptr;
  group->insert(group->obj);
  auto& text = group->text;
  text = app_.engine.display.image(group.get(), app_.imgs().thutu[static_cast<std::size_t>(picture)]);
  app_.ScalseObj(*text);
  // Right after the digits and level with their top, by their ink: raised by the number's width
  // instead, the suffix would float above and away from these digit pictures, and placed by the
  // pictures' boxes it stood off by the room in both, most beside the stem of a 1 above its foot.
  const NumberImage& number = *group->obj;
  const engine::Affine place = number.localTransform();  // the number's own units to the ordinal's
  const engine::Point origin = place.apply(engine::Point{0, 0});
  const engine::Box letters = pictureInk(text->path, text->width, text->height);
  const double top = place.apply(inkOf(number)).top;
  const double bottom = top + letters.height() * text->yScale;
  const double beside =
      rightmostInk(*number.donvi, (top - origin.y) / number.yScale, (bottom - origin.y) / number.yScale);
  const double gap = kClosestInk * number.donvi->height * number.xScale;
  text->x = origin.x + beside * number.xScale + gap + (text->width / 2 - letters.left) * text->xScale;
  text->y = top + (text->height / 2 - letters.top) * text->yScale;
  group->num = std::to_string(n) + "or";
  group->anchorChildren = true;
  return group;
}

engine::Box Number::pictureInk(const std::string& path, double width, double height) {
  const auto rows = app_.engine.display.inkRows(path);
  engine::Box ink;
  for (std::size_t y = 0; y < rows.left.size(); ++y)
    if (rows.left[y] >= 0)
      ink.join(engine::Box::of(rows.left[y], static_cast<double>(y) * rows.rowHeight, rows.right[y],
                               static_cast<double>(y + 1) * rows.rowHeight));
  return ink.empty ? engine::Box::of(0, 0, width, height) : ink;
}

double Number::rightmostInk(const Digit& digit, double top, double bottom) {
  const auto rows = app_.engine.display.inkRows(digit.path);
  const double left = digit.x - digit.width / 2, above = digit.y - digit.height / 2;
  double right = -1;
  for (std::size_t y = 0; y < rows.right.size(); ++y) {
    const double at = above + (static_cast<double>(y) + 0.5) * rows.rowHeight;
    if (at >= top && at <= bottom && rows.right[y] >= 0) right = std::max(right, rows.right[y]);
  }
  return right < 0 ? digit.x + digit.width / 2 : left + right;
}

engine::Box Number::inkOf(const NumberImage& number) {
  engine::Box ink;
  for (const auto& d : {number.tram, number.chuc, number.donvi}) {
    if (!d) continue;
    const engine::Box own = pictureInk(d->path, d->width, d->height);
    const double left = d->x - d->width / 2, top = d->y - d->height / 2;
    ink.join(engine::Box::of(left + own.left, top + own.top, left + own.right, top + own.bottom));
  }
  return ink;
}

void Number::fitWidth(engine::DisplayObject& number, double width) {
  const double now = number.contentBounds().width();
  if (now <= width || now <= 0) return;
  number.xScale *= width / now, number.yScale *= width / now;
  // The effects grow and bounce a number back to its rest scale, which is now this one.
  if (number.dxScale) number.dxScale = number.xScale;
  if (number.dyScale) number.dyScale = number.yScale;
}

DiscNumberRef Number::disc(int n, double size, bool square, std::array<int, 3> colour) {
  auto group = std::make_shared<DiscNumber>();
  const auto& shape = app_.imgs().shape[square ? 4 : 0];
  auto part = [&](const std::string& path) {
    auto img = app_.engine.display.image(group.get(), path, 0, 0);
    img->setScale(0.6);
    app_.ScalseObj(*img);
    return img;
  };
  group->tron1 = part(shape[0]);
  group->tron2 = part(shape[1]);
  group->tron2->tint = tintOf(colour);
  group->built_ = group->current_ = colour;
  group->obj = createnum(n, {.size = n < 10 ? kLoneDigitSize : kRowDigitSize, .img = &app_.imgs().smallnum});
  if (group->obj && n >= 10) {
    // Two or three digits shrink until their row, were its pictures side by side, would be a little
    // wider than one digit is tall, so that they keep inside the disc's body much of the margin one
    // digit keeps above and below: at one digit's size they ran from rim to rim. Their ink stands
    // closer than that (by the gap between digits), which leaves more room at the sides; the size
    // does not follow the ink, so that every number of two digits has digits of one size. Any
    // smaller, the fruits' small discs lose their lines.
    double across = 0;
    for (const auto& d : {group->obj->tram, group->obj->chuc, group->obj->donvi})
      if (d) across += d->width;
    const double tall = group->obj->donvi->height;
    if (across > 0) {
      const double shrink = std::min(1.0, kRowOfHeight * kInkOfHeight * tall / (kInkOfWidth * across));
      group->obj->xScale *= shrink, group->obj->yScale *= shrink;
      group->obj->dxScale = group->obj->xScale, group->obj->dyScale = group->obj->yScale;
    }
  }
  if (group->obj) group->insert(group->obj);
  group->setScale(size / 100);
  group->dsize = size;
  group->num = n;
  group->square = square;
  group->anchorChildren = true;
  return group;
}

DiscNumberRef Number::createtronnum(int n, double size) {
  const auto& colours = palette();
  return disc(n, size, false, colours[static_cast<std::size_t>(app_.engine.random.between(0, 11))]);
}

DiscNumberRef Number::createvuongnum(int n, double size, std::optional<std::array<int, 3>> color) {
  const auto& colours = palette();
  auto drawn = colours[static_cast<std::size_t>(app_.engine.random.between(0, 11))];
  auto group = disc(n, size, true, color.value_or(drawn));
  group->x = 400, group->y = 240;
  return group;
}

Rgb DiscNumber::getcolor() const {
  const auto& c = square ? current_ : built_;
  return {c[0], c[1], c[2]};
}

void DiscNumber::setcolor(const Rgb& rgb) {
  tron2->tint = engine::Color::rgb255(rgb.r, rgb.g, rgb.b);
  if (square) current_ = {rgb.r, rgb.g, rgb.b};
}

void DiscNumber::default_() {
  setScale(dsize / 100);
  if (obj) obj->setColor({255, 255, 255});
  tron2->tint = tintOf(square ? current_ : built_);
  tron1->tint = {1, 1, 1};
}

NumberRowRef Number::createchuoinum(int n, double size) {
  auto row = std::make_shared<NumberRow>();
  row->thanh = app_.engine.display.rect(row.get(), 400, 340, 800, 10, {1, 0, 0});
  row->gnum = app_.engine.display.group(row.get());
  for (int i = 1; i <= n; ++i) {
    auto c = createtronnum(i, size);
    c->x = 72.0 * i + 40, c->y = 340;
    row->gnum->insert(c);
    row->arrnum.push_back(c);
  }
  row->num = n;
  row->anchorChildren = true;
  return row;
}

}  // namespace mirevo
