// Simple fractions on a figure cut into 2, 3 or 4 equal pieces. Two pages here (the puzzle has its own
// file):
//   a demonstration: tapping the figure counts its pieces, writes the fraction and names it;
//   a choice: of three fraction cards, the one that the coloured figure shows.

#include <algorithm>
#include <optional>

#include "scripts/activities.hpp"
#include "scripts/activity/bag.hpp"
#include "scripts/activity/choice.hpp"
#include "scripts/activity/fraction_draw.hpp"
#include "sources/builders.hpp"
#include "sources/imgs.hpp"
#include "sources/letter.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

const Rgb kCounted{255, 0, 0};
constexpr double kPageRight = 760;  // the inner edge of the page frame on the right
constexpr double kShowSize = 90;    // the demonstrated figure, which rises to just under the frame's top
constexpr Duration kCountStep = 600ms;
// The cards' digits: a little larger than the small digits' usual 50, so that they read at a glance;
// numerator, bar and denominator still stand clear of each other and inside the answer panel's
// stitched line.
constexpr double kCardDigits = 55, kCardBar = 24;
constexpr engine::Color kBarEdge{0.94, 0.94, 0.94};

// The body alone: the edge keeps its colours and stays whole round a see-through piece.
void tint(const FractionPieceRef& piece, Rgb c, double alpha = 1) {
  piece->body->tint = engine::Color::rgb255(c.r, c.g, c.b);
  piece->body->alpha = alpha;
}

// A fraction page that counts the first n pieces of a figure aloud on screen: each turns red and
// pulses, one every step.
template <class Page>
class Counting : public Page {
 public:
  using Page::Page;

 protected:
  Script countPieces(FractionPicture& figure, int n) {
    for (int i = 0; i < n; ++i) {
      const auto& piece = figure.arr[static_cast<std::size_t>(i)];
      tint(piece, kCounted);
      this->eff().animation(piece, Attention::Pulse, {.time = 200});
      co_await this->wait(kCountStep);
    }
  }
};

// Written n over d: the numerator at the origin, the bar and the denominator under it.
struct Written {
  engine::GroupRef group;
  NumberImageRef tu, mau;
  engine::RectRef line;
};
Written written(App& app, Fraction f, double size, const DigitSet* digits, double barY, Rgb bar) {
  Written w{app.engine.display.group(), app.number().createnum(f.tu, {.size = size, .img = digits}),
            app.number().createnum(f.mau, {.size = size, .img = digits}), nullptr};
  w.group->insert(w.tu);
  w.line =
      app.engine.display.rect(w.group.get(), 0, barY, 70, 10, engine::Color::rgb255(bar.r, bar.g, bar.b));
  w.line->strokeWidth = 2;
  w.group->insert(w.mau);
  w.mau->y = 2 * barY;
  return w;
}

// The demonstration: one tap runs it to the end.
class FractionShow : public Counting<Activity> {
 public:
  explicit FractionShow(App& app) : Counting(app, {.number = 31, .titleKey = "31", .openDelay = 500ms}) {}

 private:
  void build() override;
  Script demonstrate();

  Fraction f_{};
  FractionPictureRef ps_;
  engine::GroupRef so_;  // the written fraction and its name
  Written num_;
  engine::GroupRef text_;
};

void FractionShow::build() {
  f_ = fractionFromBag(app(), "lv31");
  ps_ = app().builders().phanso(f_.mau, exerciseRef(), {.cmau = {0, 0, 255}, .size = kShowSize});
  ps_->x = 460, ps_->y = 260;
  exercise().insert(ps_);
  onTap(
      ps_,
      [this] {
        func().hideCtr(panel());
        lock();  // until the page is gone
        spawn(demonstrate());
      },
      Tap::Explore);

  so_ = engine().display.group(&exercise());
  so_->x = 260, so_->y = 180;
  num_ = written(app(), f_, 50, nullptr, 40, {255, 0, 255});
  so_->insert(num_.group);
  for (const engine::ObjectRef& part :
       {engine::ObjectRef(num_.tu), engine::ObjectRef(num_.line), engine::ObjectRef(num_.mau)})
    part->alpha = 0;
  text_ = app().letter().createtextlower(app().global.nameps[f_.tu][f_.mau],
                                         {.size = 60, .img = &app().imgs().alph1});
  text_->alpha = 0;
  so_->insert(text_);
  // The name starts 30 right of the written fraction; a long one shrinks to end inside the page.
  const double right = num_.group->contentBounds().right - so_->x;
  const double room = kPageRight - so_->x - right - 30, width = text_->contentBounds().width();
  if (width > room) text_->setScale(room / width);
  text_->x = right + std::min(width, room) / 2 + 30, text_->y = 40;
}

Script FractionShow::demonstrate() {
  ps_->run();
  co_await wait(100ms);
  eff().show(num_.mau, Show::ZoomIn, {.time = 300});
  co_await wait(700ms);
  co_await countPieces(*ps_, f_.tu);
  for (int i = f_.tu; i < f_.mau; ++i) tint(ps_->arr[static_cast<std::size_t>(i)], {0, 0, 100}, 0.5);
  eff().show(num_.tu, Show::ZoomIn, {.time = 300});
  eff().show(num_.line, Show::ZoomIn, {.time = 300});
  tween(so_, {.x = 260.0, .y = 240.0}, 300ms);
  co_await wait(1200ms);
  tween(so_, {.y = 340.0}, 300ms);
  co_await moveTo(ps_, {.y = 190.0}, 300ms);
  eff().show(text_, Show::ZoomIn, {.time = 300});
  co_await wait(600ms);
  solve();
}

// The choice: the figure shows a fraction; three cards offer it and two others.
class FractionChoice : public Counting<ChoiceActivity> {
 public:
  explicit FractionChoice(App& app)
      : Counting(app,
                 {.number = 33, .titleKey = "33", .background = 2, .answerPanel = true, .openDelay = 500ms},
                 {.y = 375, .stops = {0, 0, 0}}) {}

 private:
  void build() override;
  Script intro() override;
  Script onRight(Answer& chosen) override;

  Fraction f_{};
  FractionPictureRef psmau_;
};

void FractionChoice::build() {
  std::vector<int> left = upTo(kFractionCount - 1, 0);
  const int shown = random().pick(left);
  f_ = kFractions[shown];
  psmau_ = app().builders().phanso(f_.mau, exerciseRef(), {.cmau = {0, 180, 0}, .size = 80});
  psmau_->x = 400, psmau_->y = 200;
  exercise().insert(psmau_);

  auto card = [&](int index) {
    const Written w =
        written(app(), kFractions[index], kCardDigits, &app().imgs().smallnum, kCardBar, {0, 0, 0});
    // A black bar vanishes into the answer panel's darkest colours; a pale edge parts it from them,
    // and on a pale panel the black body reads by itself.
    w.line->stroke = kBarEdge;
    addAnswer(w.group, nullptr, index);
  };
  card(shown);
  // Only the shown fraction's card is right, so no other card may have its value: a whole figure
  // offered as 2/2 beside 3/3 would be judged wrong though it is right.
  std::erase_if(left,
                [&](int i) { return i != shown && kFractions[i].tu * f_.mau == f_.tu * kFractions[i].mau; });
  for (int other : drawDistinct(random(), left, shown)) card(other);
  if (hint()) hint()->x = dapan[0].obj->x, hint()->y = dapan[0].obj->y + 20;
}

Script FractionChoice::intro() {
  co_await eff().show(answerPanel(), Show::FromRight, {.time = 600});
  psmau_->run();
  co_await wait(600ms);
  co_await countPieces(*psmau_, f_.tu);
  co_await wait(500ms);
  for (int i = f_.tu; i < f_.mau; ++i) tint(psmau_->arr[static_cast<std::size_t>(i)], {180, 180, 180}, 0.5);
  co_await wait(200ms);
  for (auto& a : dapan) eff().show(a.obj, Show::ZoomIn, {.time = 200});
  unlock();
}

Script FractionChoice::onRight(Answer& chosen) {
  mascot().fnormal();
  co_await wait(1000ms);
  for (auto& other : others(chosen)) eff().hide(other, Hide::ZoomIn, {.time = 300});
  eff().hide(chosen.obj, Hide::ZoomOut, {.time = 300});
  co_await wait(400ms);  // the card has gone
  chosen.obj->x = 470, chosen.obj->dx = 470.0;
  eff().show(chosen.obj, Show::ZoomIn, {.time = 300});
  co_await wait(800ms);
  eff().hide(chosen.obj, Hide::ZoomOut, {.time = 300});
  leaveAndSolve(1000);
}

}  // namespace

std::vector<ActivityRow> fractionRows() {
  return {{"scripts.play31", [](App& app) { return std::make_unique<FractionShow>(app); }},
          {"scripts.play33", [](App& app) { return std::make_unique<FractionChoice>(app); }}};
}

}  // namespace mirevo
