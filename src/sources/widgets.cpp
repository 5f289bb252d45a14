/*
 * Turns a count into a picture group whose parts stay reachable, so that they can be recoloured or
 * numbered later. Each builder refuses a bad count before it reaches a layout table, places the
 * parts at stage positions, and only then anchors the group, so that later scaling and turning
 * happen about the group's own anchor point. Domino carries its pip colour and alpha from call to
 * call, and BongBong its one string choice; pictures, sounds and random draws come from the shared
 * App. A bead string starts without numbers, which addnum puts in afterwards.
 */
#include "sources/widgets.hpp"

#include <cmath>
#include <numbers>

#include "engine/engine.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

engine::Color colour(const Rgb& c) {
  return engine::Color::rgb255(c.r, c.g, c.b);
}

// Puts an anchored group where its content already stands.
void anchorInPlace(engine::Group& g) {
  // The offset is read first and its negative becomes the group's position, which cancels the
  // shift that anchoring brings: an offset of (-400, -240) puts the group at (400, 240).
  const auto off = g.anchorOffset();
  g.anchorChildren = true;
  g.moveTo({-off.x, -off.y});
}

// Pip layouts by count: places in the order they are laid; a count with several has one drawn.
// Place 1 and 2: the middle of the upper and the lower half; 3 to 6: down the right side (top, above
// the middle line, below it, bottom); 7 to 10: the same down the left side.
const std::vector<std::vector<std::vector<int>>> kPipLayouts = {
    {{}},
    {{1}},
    {{3, 8}, {1, 2}},
    {{3, 1, 8}, {3, 8, 2}},
    {{7, 3, 4, 8}, {3, 8, 5, 10}, {3, 1, 8, 2}},
    {{3, 1, 8, 5, 10}},
    {{7, 3, 4, 8, 1, 2}, {7, 3, 4, 8, 5, 10}, {3, 1, 8, 5, 2, 10}},
    {{7, 3, 4, 8, 1, 5, 10}, {7, 3, 4, 8, 5, 2, 10}},
    {{7, 3, 4, 8, 1, 5, 2, 10}, {7, 3, 4, 8, 9, 5, 6, 10}},
    {{7, 3, 4, 8, 1, 9, 5, 6, 10}},
    {{7, 3, 4, 8, 1, 9, 5, 6, 10, 2}},
};

// The pip's width w sets the margins: with w = 40, edge is 35, so the pip's outer side stays 15
// inside the tile's left or right border. The same distance from the middle line keeps places 4
// and 5, or 8 and 9, clear of each other. Place 10 falls to the default case.
engine::Point pipPlace(int place, const engine::Box& tile, double w) {
  const auto c = tile.center();
  const double quarter = tile.height() / 4, edge = w / 2 + 15;
  const double right = tile.right - edge, left = tile.left + edge;
  switch (place) {
    case 1:
      return {c.x, c.y - quarter};
    case 2:
      return {c.x, c.y + quarter};
    case 3:
      return {right, tile.top + edge};
    case 4:
      return {right, c.y - edge};
    case 5:
      return {right, c.y + edge};
    case 6:
      return {right, tile.bottom - edge};
    case 7:
      return {left, tile.top + edge};
    case 8:
      return {left, c.y - edge};
    case 9:
      return {left, c.y + edge};
    default:
      return {left, tile.bottom - edge};
  }
}

// One balloon of a bunch: its centre, the tilt of the whole balloon, its string (1 to 8; 0 for the
// single balloon's string drawn at start) and a tilt of the string alone.
struct BalloonPlace {
  double x, y, tilt;
  int string;
  double stringTilt = 0;
};
// Shared by the bunches of five and six, so a change here moves both. The order matters: the first
// entry is balloon 1.
const std::vector<BalloonPlace> kFive = {
    {400, 250, 0, 4}, {360, 240, -12, 1}, {440, 240, 12, 2}, {370, 170, -3, 5}, {430, 170, 3, 6}};
const std::vector<BalloonPlace> kEight = {{385, 250, -2, 1},    {340, 240, -9, 1, -15}, {425, 250, 2, 2},
                                          {460, 240, 9, 2, 15}, {400, 180, 0, 3},       {365, 155, -5, 5},
                                          {435, 155, 5, 6},     {400, 95, 0, 7}};
// Returns exactly n places for n from 1 to 10, which cretebb relies on when it indexes them.
// Larger bunches reuse smaller ones: nine is the first seven of kEight plus two new tops, and ten
// is those nine plus one at y = 10.
std::vector<BalloonPlace> balloonPlaces(int n) {
  auto join = [](std::vector<BalloonPlace> a, std::vector<BalloonPlace> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  switch (n) {
    case 1:
      return {{400, 240, 0, 0}};
    case 2:
      return {{375, 240, -7, 1}, {425, 240, 7, 2}};
    case 3:
      return {{375, 240, -8, 1}, {425, 240, 8, 2}, {400, 170, 0, 3}};
    case 4:
      return {{400, 250, 0, 4}, {360, 240, -12, 1}, {440, 240, 12, 2}, {400, 170, 0, 3}};
    case 5:
      return kFive;
    case 6:
      return join(kFive, {{400, 95, 0, 7}});
    case 7:
      return {{385, 250, -2, 1}, {340, 240, -9, 1, -15}, {425, 250, 2, 2}, {460, 240, 9, 2, 15},
              {375, 170, -5, 5}, {425, 170, 5, 6},       {400, 95, 0, 7}};
    case 8:
      return kEight;
    case 9:
      return join({kEight.begin(), kEight.begin() + 7}, {{375, 85, -2, 7, -3}, {425, 85, 2, 7, 3}});
    default:
      return join(balloonPlaces(9), {{400, 10, 0, 8}});
  }
}

}  // namespace

// Domino tiles.

std::vector<int> Domino::layout(int n) {
  // The at() call throws for a count outside the table, so create tests the range first. Every
  // count has at least one layout, even 0 with its single empty list, so the draw runs from 0 to
  // size - 1; for 4 that is 0 to 2.
  const auto& layouts = kPipLayouts.at(static_cast<std::size_t>(n));
  return layouts[static_cast<std::size_t>(
      app_.engine.random.between(0, static_cast<int>(layouts.size()) - 1))];
}

DominoTileRef Domino::create(int n, DominoOptions o) {
  if (o.color) color_ = *o.color;
  if (o.alpha) alpha_ = *o.alpha;
  if (n > 10 || n < 0) {
    app_.engine.log.line(n > 10 ? "Error: num > 10" : "Error: num < 0");
    return nullptr;
  }
  auto& d = app_.engine.display;
  auto t = std::make_shared<DominoTile>();
  t->hinh = d.image(t.get(), app_.imgs().domino, 400, 240);
  t->garr = d.group(t.get());
  const auto tile = t->hinh->contentBounds();
  for (int place : layout(n)) {
    auto pip = d.image(t->garr.get(), app_.imgs().tron2, 0, 0);
    // Placed in a second step because the position depends on the picture's width, known once it
    // is made.
    pip->moveTo(pipPlace(place, tile, pip->width));
    pip->tint = colour(color_);
    pip->alpha = alpha_;
    t->arr.push_back(pip);
  }
  anchorInPlace(*t);
  t->num = n;
  app_.aud.number[n] = app_.sound(std::to_string(n));
  return t;
}

// Changes this tile's pips only: their alpha stays, and so does the colour that Domino keeps for
// later tiles.
void DominoTile::setcolor(const Rgb& rgb) {
  for (auto& pip : arr) pip->tint = colour(rgb);
}

// Balloon bunches.

BongBong::BongBong(App& app) : app_(app), singleString_(app.engine.random.between(1, 2)) {}

BalloonBunchRef BongBong::cretebb(int n, const BalloonOptions& o) {
  if (n < 1 || n > 10) return nullptr;
  auto& e = app_.engine;
  const auto& imgs = app_.imgs();
  auto bunch = std::make_shared<BalloonBunch>();
  const auto places = balloonPlaces(n);
  bunch->arr.resize(static_cast<std::size_t>(n));
  // Runs backwards so that balloon 1 is inserted last and lies on top. The list is sized
  // beforehand, which lets each balloon go straight to index i - 1.
  for (int i = n; i >= 1; --i) {
    const auto& p = places[static_cast<std::size_t>(i - 1)];
    auto b = std::make_shared<Balloon>();
    bunch->insert(b);
    const int s = p.string == 0 ? singleString_ : p.string;
    b->line = e.display.image(b.get(), imgs.day.at(static_cast<std::size_t>(s - 1)), 0, 0);
    // Hung by its top centre below the balloon and turned about that point.
    const double half = b->line->height / 2, a = p.stringTilt * std::numbers::pi / 180;
    // The string hangs from (x, y + 50), and its picture is placed by its centre, half a height
    // away along the tilt. For x = 340, y = 240, a tilt of -15 and half = 100, the centre lands
    // near (365.9, 386.6).
    b->line->moveTo({p.x - half * std::sin(a), p.y + 50 + half * std::cos(a)});
    b->line->rotation = p.stringTilt;
    b->bb = movieclip::newAnim(e, {e.random.pick(imgs.bb), imgs.bbn.at(0), imgs.bbn.at(1)});
    b->bb->setSpeed(0.4);
    b->bb->moveTo({p.x, p.y});
    if (o.functouch) b->bb->onTouch(o.functouch);
    b->insert(b->bb);
    // Anchored before the tilt is set, so that balloon and string turn together about their own
    // anchor and not about the stage's origin.
    anchorInPlace(*b);
    b->rotation = p.tilt;
    bunch->arr[static_cast<std::size_t>(i - 1)] = b;
  }
  if (n > 1) {
    bunch->bow = e.display.image(bunch.get(), imgs.bow, 400, 450);
    bunch->bow->alpha = 0;
  }
  bunch->sl = n;
  bunch->setScale(app_.global.dxSacle, app_.global.dySacle);
  bunch->dxScale = bunch->xScale, bunch->dyScale = bunch->yScale;
  anchorInPlace(*bunch);
  return bunch;
}

// Bead strings.

BeadStringRef Chuoi::newChuoi(int n, double kc) {
  if (n < 1 || n > 10) {
    app_.engine.log.line("[Error : num ~= [1,10] ]");
    return nullptr;
  }
  auto& e = app_.engine;
  auto& d = e.display;
  const auto& imgs = app_.imgs();
  auto s = std::make_shared<BeadString>();
  s->app_ = &app_;
  const auto caps = engine::Color::rgb255(0, e.random.between(1, 255), 0);
  // The thread grows by 80 a bead: three beads with kc = 0 give 420. It goes in before the bead
  // group and so lies behind the beads.
  s->day = d.rect(s.get(), 400, 240, 80.0 * n + 180 + kc, 12, caps);
  s->garr = d.group(s.get());
  for (int i = 1; i <= n; ++i) {
    auto b = std::make_shared<Bead>();
    s->garr->insert(b);
    // Beads are laid from the left at 78, 156, 234 and so on when kc is 0. These positions are not
    // centred; anchoring the bead group at (400, 240) below centres the row for any n.
    const double bx = i * (78 + kc);
    b->obj = d.image(b.get(), imgs.tron.at(0), bx, 240);
    b->obj->tint =
        engine::Color::rgb255(e.random.between(1, 255), e.random.between(1, 255), e.random.between(1, 255));
    const double half = b->obj->width / 2;
    b->bong1 = d.image(b.get(), imgs.bongtron.at(1), 0, 240);
    // Sets the cap's outer side flush with the bead's. With bx = 78, a bead 80 wide and caps 20
    // wide, the right cap is centred at 108 and the left one at 48.
    b->bong1->x = bx + half - b->bong1->width / 2;
    b->bong2 = d.image(b.get(), imgs.bongtron.at(0), 0, 240);
    b->bong2->xScale = -1;  // mirrored for the left-hand side
    b->bong2->x = bx - half + b->bong2->width / 2;
    b->bong1->tint = b->bong2->tint = caps;
    s->arr.push_back(b);
  }
  s->garr->anchorChildren = true;
  s->garr->moveTo({400, 240});
  s->alpha = 0;
  s->anchorChildren = true;
  s->moveTo({400, 240});
  // Long strings (ten beads are 880 wide with their thread) shrink to fit the stage.
  constexpr double kRoom = 780;
  // With ten beads and kc = 0 the thread is 980 wide, which gives a scale of about 0.8. Seven
  // beads need 740 and keep full size.
  if (const double w = s->contentWidth(); w > kRoom) s->setScale(kRoom / w);
  return s;
}

// The length is tested before any bead is touched, so a refused call leaves the string as it was.
// Values beyond the last bead are ignored.
bool BeadString::addnum(const std::vector<int>& values) {
  if (values.size() < arr.size()) {
    app_->engine.log.line("[Error : #arr < #g.arr]");
    return false;
  }
  for (std::size_t i = 0; i < arr.size(); ++i) {
    auto& bead = *arr[i];
    // Takes away the number of an earlier call, so that calling again replaces it and does not
    // stack a second one.
    if (bead.num) bead.num->removeSelf();
    bead.num = app_->number().createnum(values[i], {.size = 30});
    bead.num->moveTo(bead.obj->position());
    bead.insert(bead.num);
  }
  return true;
}

}  // namespace mirevo
