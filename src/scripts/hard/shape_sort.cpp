// Shape sort: a frame carries a sample shape on its top edge and nine shapes lie beside it; the child
// drags every shape of the sample's kind into the frame. Each shape says its name when taken.

#include "help/gfunc.hpp"
#include "scripts/activities.hpp"
#include "scripts/activity/activity.hpp"
#include "scripts/activity/stroke.hpp"
#include "sources/builders.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

constexpr int kKinds = 7;  // the shapes without the rectangle
constexpr double kShapeSize = 40;
constexpr engine::Point kFrame{300, 290};
// 280 high and not 310, so that the frame and its shadow keep off the page frame's lower border.
constexpr double kFrameWidth = 300, kFrameHeight = 280;
// How long the sample's entrance takes ("zoom+" of 400 ms and its settling third).
constexpr engine::Duration kSampleIn = 400ms + 400ms / 3;
const std::array<engine::Point, 9> kPlaces{{{505, 180},
                                            {610, 180},
                                            {715, 180},
                                            {505, 290},
                                            {610, 290},
                                            {715, 290},
                                            {505, 400},
                                            {610, 400},
                                            {715, 400}}};

class ShapeSort : public DragPage {
 public:
  explicit ShapeSort(App& app)
      : DragPage(app,
                 {.number = 26,
                  .levelAsText = true,
                  .titleKey = "_26",
                  .titleY = 30,
                  .openDelay = 500ms,
                  .panelAboveTitle = false},
                 Channel::Answer, 400ms) {}

 private:
  void build() override;
  Script intro() override;
  void drop(const ShapePictureRef& shape);

  engine::GroupRef khung_;  // the frame
  engine::RectRef bg_;      // its rectangle
  ShapePictureRef mau_;     // the sample
  std::vector<ShapePictureRef> obj_;
  int len_ = 0, sl_ = 0;  // shapes of the sample's kind; of them, dropped into the frame
};

void ShapeSort::build() {
  auto& display = engine().display;
  const int idmau = random().between(1, kKinds);
  khung_ = display.group(&exercise());
  khung_->moveTo(kFrame);
  auto bong = display.rect(khung_.get(), 3, 3, kFrameWidth, kFrameHeight, {0, 0, 0});
  bong->alpha = 0.2;
  bg_ = display.rect(khung_.get(), 0, 0, kFrameWidth, kFrameHeight, engine::Color::rgb255(255, 0, 200));
  bg_->strokeWidth = 4;
  bg_->stroke = {1, 1, 1};
  bg_->edged = true;
  mau_ = app().builders().createshape(idmau, {.size = kShapeSize});
  mau_->moveTo({0, -kFrameHeight / 2});
  mau_->alpha = 0;
  khung_->insert(mau_);
  sayOnTap(mau_, itemSound(mau_->ten), Channel::Answer);

  const int matching = random().between(1, 4);
  std::vector<engine::Point> free(kPlaces.begin(), kPlaces.end());
  for (int i = 0; i < static_cast<int>(kPlaces.size()); ++i) {
    const int kind = i < matching ? idmau : random().between(1, kKinds);
    if (kind == idmau) ++len_;
    const Rgb colour{random().between(100, 200), random().between(100, 200), random().between(100, 200)};
    auto shape = app().builders().createshape(kind, {.color = colour, .size = kShapeSize});
    const auto at = static_cast<std::size_t>(random().between(0, static_cast<int>(free.size()) - 1));
    shape->moveTo(free[at]);
    shape->dx = free[at].x, shape->dy = free[at].y;
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(at));
    shape->alpha = 0;
    exercise().insert(shape);
    std::weak_ptr<ShapePicture> weak = shape;
    draggable(shape, itemSound(shape->ten), true, [this, weak] {
      if (auto s = weak.lock()) drop(s);
    });
    obj_.push_back(shape);
  }
  trailInto(exercise());
}

Script ShapeSort::intro() {
  after(lengthOf(app().aud.title), [this] { unlock(); });
  eff().show(mau_, Show::ZoomIn, {.time = 400});
  // A tap on the sample cuts its entrance short, so the shapes wait for its time, not its end.
  co_await wait(kSampleIn);
  for (auto& shape : obj_) eff().show(shape, Show::ZoomIn, {.time = 10.0 * random().between(30, 50)});
}

void ShapeSort::drop(const ShapePictureRef& shape) {
  const bool inside = gfunc::objInObj(*shape, *khung_, shape->contentBounds().width() / 2);
  if (!inside) {
    missed(shape);
    return;
  }
  if (shape->id != mau_->id) {
    misplaced(shape);
    return;
  }
  play(app().aud.ect.tapdung);
  shape->clearTouch();
  if (++sl_ < len_) {
    unlock();
    return;
  }
  func().effself(*bg_, exercise(), 100, 10);
  after(1000ms, [this] { solve(); });
}

}  // namespace

ActivityRow shapeSortRow() {
  return {"scripts.play_26", [](App& app) { return std::make_unique<ShapeSort>(app); }};
}

}  // namespace mirevo
