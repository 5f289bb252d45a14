// The biggest (or smallest) sum: four numbers at the corners of a square, a plus sign between each
// two neighbours. Every plus tapped shows and says its pair's sum; the right one ends in the sentence
// first + second = sum.

#include "scripts/activities.hpp"
#include "scripts/activity/activity.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

// Sets four numbers on a square and turns each tapped plus into one run of judge(), which either
// puts the square back or goes on to closing(). values_, num_ and kCorner share one index, cong_
// and kPlus another, so the index k alone leads to a sign, its pair and its sum. build() places
// the numbers before the highlights, whose sizes are taken from the numbers' bounds.
const engine::Point kCorner[4] = {{350, 160}, {570, 160}, {350, 380}, {570, 380}};

struct PlusPlace {
  engine::Point at;
  std::size_t first, second;  // the pair, smaller index first
};
// The two horizontal pairs must stay first, since build() tells rows from columns by k < 2. Each
// place is the midpoint of its pair, as 460 is between 350 and 570.
const PlusPlace kPlus[4] = {{{460, 160}, 0, 1}, {{460, 380}, 2, 3}, {{350, 270}, 0, 2}, {{570, 270}, 1, 3}};

constexpr double kSentenceY = 260;
constexpr double kPulse = 0.8;  // the plus signs breathe down to this share of their size

// A plus sign with what it shows when tapped.
struct Plus {
  engine::ImageRef sign;
  DiscNumberRef num;   // its pair's sum, hidden until tapped
  engine::RectRef bg;  // its highlight round the pair
  std::size_t first = 0, second = 0;
  bool correct = false;
};

class LargestSum : public Activity {
 public:
  explicit LargestSum(App& app) : Activity(app, {.number = 6, .titleKey = "6-1", .background = 1}) {}

 private:
  void build() override;
  Script intro() override;
  void drawNumbers();
  void pulse(const engine::ObjectRef& sign) {
    eff().effScale(sign, {.time = 600, .scale = {{kPulse, kPulse}}});
  }
  Script judge(std::size_t k);
  Script closing(std::size_t k);

  std::array<int, 4> values_{};
  std::array<DiscNumberRef, 4> num_;
  std::array<Plus, 4> cong_;
  engine::ImageRef equal_;
};

// Draws values with no neighbouring sum above 10 and with both diagonals unequal. Each sum takes
// one number from either diagonal, so unequal diagonals leave exactly one largest and one smallest
// sum. With 3, 2, 6, 4 the sums are 5, 10, 9 and 6.
void LargestSum::drawNumbers() {
  auto& r = random();
  auto& v = values_;
  v[0] = r.between(1, 8);
  do v[1] = r.between(1, 8);
  while (v[0] + v[1] > 10);
  // The redraws can always end: a neighbour of at most 8 leaves both 1 and 2 open, and the
  // diagonal rule bars only one of them.
  do v[2] = r.between(1, 8);
  while (v[2] == v[1] || v[0] + v[2] > 10);
  do v[3] = r.between(1, 8);
  while (v[3] == v[0] || v[1] + v[3] > 10 || v[2] + v[3] > 10);
}

void LargestSum::build() {
  auto& g = app().global;
  auto& display = engine().display;
  drawNumbers();
  // One flag picks both the title and the direction of the comparison below, so the question and
  // its answer agree.
  const bool largest = random().between(1, 2) == 1;
  setTitleKey(largest ? "6-1" : "6-2");

  auto signs = display.group(&exercise());
  auto numbers = display.group(&exercise());
  for (std::size_t i = 0; i < 4; ++i) {
    num_[i] = app().number().createtronnum(values_[i], 70);
    num_[i]->moveTo(kCorner[i]);
    // dx and dy keep the number's home corner; judge() reads them to send the pair back after its
    // slide.
    num_[i]->dx = num_[i]->x, num_[i]->dy = num_[i]->y;
    numbers->insert(num_[i]);
    sayOnTap(num_[i], numberSound(values_[i]), Channel::Answer);
  }

  const auto box = [&](std::size_t i) { return num_[i]->contentBounds(); };
  std::optional<std::size_t> best;
  for (std::size_t k = 0; k < 4; ++k) {
    auto& p = cong_[k];
    const auto& place = kPlus[k];
    p.first = place.first, p.second = place.second;
    const bool across = k < 2;  // top and bottom join a row, left and right a column
    // A row's highlight runs from the left edge of number 0 to the right edge of number 1, and a
    // column's from the top of number 0 to the bottom of number 2. The opposite side reuses the
    // same measures.
    const double w = across ? box(1).right - box(0).left : box(0).width();
    const double h = across ? box(0).height() : box(2).bottom - box(0).top;
    p.bg = display.rect(signs.get(), place.at.x, place.at.y, w, h, engine::Color::rgb255(255, 210, 191));
    p.bg->strokeWidth = 4, p.bg->stroke = engine::Color::rgb255(255, 0, 0);
    p.bg->alpha = 0;
    p.sign = display.image(signs.get(), app().imgs().cong, place.at.x, place.at.y);
    p.sign->setScale(0.8 * g.dxSacle, 0.8 * g.dySacle);
    p.sign->alpha = 0;
    const int sum = values_[p.first] + values_[p.second];
    p.num = app().number().createtronnum(sum, 70);
    p.num->moveTo(place.at);
    p.num->alpha = 0;
    signs->insert(p.num);
    numberSound(sum);
    onTap(p.sign, [this, k] { spawn(judge(k)); });

    auto sumOf = [&](std::size_t j) { return values_[cong_[j].first] + values_[cong_[j].second]; };
    // An empty best takes the first plus. After that sumOf() reads only entries of cong_ already
    // filled, because best never runs ahead of k.
    if (!best || (largest ? sum > sumOf(*best) : sum < sumOf(*best))) best = k;
  }
  cong_[*best].correct = true;
  equal_ = display.image(signs.get(), app().imgs().bang, 560, kSentenceY);
  equal_->setScale(0.7 * g.dxSacle, 0.7 * g.dySacle);
  equal_->alpha = 0;
}

Script LargestSum::intro() {
  // A sign starts breathing only when its entrance has ended, so the two do not work on its scale
  // at once.
  for (auto& p : cong_)
    eff().show(p.sign, Show::ZoomIn, {.time = 500}).then([this, s = p.sign] { pulse(s); });
  co_await wait(lengthOf(app().aud.title));
  unlock();
}

Script LargestSum::judge(std::size_t k) {
  Plus& p = cong_[k];
  mascot().fnormal();
  for (auto& other : cong_) other.bg->alpha = 0;
  p.bg->alpha = 1;
  co_await wait(300ms);

  const std::array<DiscNumberRef, 2> pair = {num_[p.first], num_[p.second]};
  std::array<engine::TweenRef, 2> onto;
  for (std::size_t i = 0; i < 2; ++i)
    onto[i] = tween(pair[i], {.x = p.sign->x, .y = p.sign->y, .alpha = 0.1}, 200ms);
  // The slide takes 200 ms and this zoom 300 ms, so the nearly faded pair is blanked once the sum
  // stands in full. The callback holds its own copy of the pair.
  eff().show(p.num, Show::ZoomIn, {.time = 300}).then([pair] {
    for (auto& n : pair) n->alpha = 0;
  });
  const SoundRef sum = numberSound(p.num->num);
  co_await say(sum);
  // Back home from wherever the slide got to, so that a short sound leaves nothing half way.
  for (std::size_t i = 0; i < 2; ++i) {
    onto[i]->cancel();
    tween(pair[i], {.x = *pair[i]->dx, .y = *pair[i]->dy, .alpha = 1.0}, 200ms);
  }
  eff().hide(p.num, Hide::ZoomOut, {.time = 300});
  co_await wait(300ms);

  if (!p.correct) {
    pulse(p.sign);
    co_await tryAgain();
    p.bg->alpha = 0;
    co_return;
  }
  co_await closing(k);
}

Script LargestSum::closing(std::size_t k) {
  Plus& p = cong_[k];
  play(app().aud.ect.tapdung);
  p.bg->alpha = 0;
  for (auto& n : num_) eff().hide(n, Hide::ZoomOut, {.time = 300});
  for (auto& other : cong_) eff().hide(other.sign, Hide::ZoomOut, {.time = 300});
  // The 300 ms exits must be over before the same objects are moved and shown again.
  co_await wait(500ms);

  // The sentence reuses the page's objects, 100 apart. The first plus sign serves whichever pair
  // was tapped, and the pair keeps its stored order, so 6 and 4 read 6 + 4 = 10.
  const std::array<std::pair<engine::ObjectRef, double>, 5> sentence = {
      {{num_[p.first], 260}, {cong_[0].sign, 360}, {num_[p.second], 460}, {equal_, 560}, {p.num, 660}}};
  for (const auto& [obj, x] : sentence) {
    obj->x = x, obj->y = kSentenceY;
    eff().show(obj, Show::ZoomIn, {.time = 300});
  }
  func().clickeff1({270, kSentenceY}, top());
  func().clickeff1({450, kSentenceY}, top());
  play(numberSound(p.num->num));
  co_await wait(600ms);
  solve();
}

}  // namespace

ActivityRow largestSumRow() {
  return {"scripts.play6", [](App& app) { return std::make_unique<LargestSum>(app); }};
}

}  // namespace mirevo
