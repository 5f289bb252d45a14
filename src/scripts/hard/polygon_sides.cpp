// Polygon sides: the mascot's speech bubble shows a polygon, and the child taps the two of the four
// polygons in the row that have as many sides as it.

#include "scripts/activities.hpp"
#include "scripts/activity/bag.hpp"
#include "scripts/activity/choice.hpp"
#include "sources/builders.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

constexpr int kKinds = 3;  // three, four and five sides
constexpr double kRowY = 260;
const std::array<double, 4> kPlaces{250, 400, 550, 700};

// build() lays out the bubble and the row with everything at alpha 0, intro() fades them in and
// attaches the taps, and tapped() counts right answers until the second one ends the page.
class PolygonSides : public Activity {
 public:
  explicit PolygonSides(App& app)
      : Activity(app, {.number = 27,
                       .levelAsText = true,
                       .titleKey = "_27",
                       .openDelay = 500ms,
                       .panelAboveTitle = false}) {}

 private:
  void build() override;
  Script intro() override;
  void tapped(const engine::ObjectRef& polygon, bool correct);
  // Kinds run from 1 while the picture lists are indexed from 0, hence the minus one. The result
  // is also the highest valid picture index, since those start at 1 too.
  int picturesOf(int kind) {
    return static_cast<int>(app().imgs().canh[static_cast<std::size_t>(kind - 1)].size());
  }
  PolygonPictureRef polygon(int kind, int index, double size, Rgb colour);

  engine::GroupRef bubble_;                                // `kthoai`: the speech bubble with the sample
  engine::GroupRef gdapan_;                                // the row
  std::vector<std::pair<PolygonPictureRef, bool>> dapan_;  // the four, and whether each is right
  int sl_ = 0;                                             // right ones tapped
};

PolygonPictureRef PolygonSides::polygon(int kind, int index, double size, Rgb colour) {
  return app().builders().loc(kind, index, {.color = colour, .size = size});
}

void PolygonSides::build() {
  auto& display = engine().display;
  const int idmau = random().between(1, kKinds);
  const int sample = random().between(1, picturesOf(idmau));

  bubble_ = display.group(&answers());
  bubble_->anchorChildren = true;
  auto kthoai = display.image(bubble_.get(), app().imgs().kthoai);
  app().ScalseObj(*kthoai);
  auto mau = polygon(idmau, sample, 40, {255, 0, 0});
  bubble_->insert(mau);
  // Measured only once the sample is inside, because the bubble's place depends on its height: at
  // 100 units high it goes to y = 480 - 165 = 315.
  const double height = bubble_->contentBounds().height();
  bubble_->moveTo({mascot().x, 480 - 1.65 * height});
  bubble_->alpha = 0;

  gdapan_ = display.group(&exercise());
  gdapan_->y = kRowY;
  // Places are drawn without replacement, so no two polygons overlap. The list runs dry after four
  // calls to add.
  std::vector<double> free(kPlaces.begin(), kPlaces.end());
  auto add = [&](int kind, int index, bool correct) {
    // The colour is random for right and wrong alike, so only the shape gives the answer away.
    const Rgb colour{random().between(100, 200), random().between(100, 200), random().between(100, 200)};
    auto p = polygon(kind, index, 60, colour);
    const auto at = static_cast<std::size_t>(random().between(0, static_cast<int>(free.size()) - 1));
    p->x = free[at];
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(at));
    p->alpha = 0;
    gdapan_->insert(p);
    dapan_.emplace_back(p, correct);
  };
  // This draw has to yield two indexes: the loop below takes two of the four places, and tapped()
  // waits for two right taps.
  for (int index : drawDistinct(random(), upTo(picturesOf(idmau)), sample)) add(idmau, index, true);
  // One wrong polygon for each other kind: with idmau 2, kinds 1 and 3.
  for (int kind = 1; kind <= kKinds; ++kind)
    if (kind != idmau) add(kind, random().between(1, picturesOf(kind)), false);
}

Script PolygonSides::intro() {
  // Input opens when the spoken title ends, independently of the entrances started below.
  after(lengthOf(app().aud.title), [this] { unlock(); });
  eff().show(bubble_, Show::TopAlpha, {.time = 300});
  for (auto& [p, correct] : dapan_) {
    onTap(p, [this, p = p, correct = correct] { tapped(p, correct); });
    eff().show(p, Show::ZoomIn, {.time = 10.0 * random().between(30, 50)});
  }
  co_return;
}

void PolygonSides::tapped(const engine::ObjectRef& polygon, bool correct) {
  if (!correct) {
    mascot().flose({}, [this] { unlock(); });
    return;
  }
  approve();
  // A right polygon stops taking taps at once, so it can't be counted twice while it shrinks away.
  polygon->clearTouch();
  eff().hide(polygon, Hide::ZoomOut, {.time = 300});
  func().clickeff1(polygon->position(), *gdapan_);
  // The first right tap gives input back; the second leaves that out and solves the page a second
  // later.
  if (++sl_ < 2) {
    unlock();
    return;
  }
  after(1000ms, [this] { solve(); });
}

}  // namespace

ActivityRow polygonSidesRow() {
  return {"scripts.play_27", [](App& app) { return std::make_unique<PolygonSides>(app); }};
}

}  // namespace mirevo
