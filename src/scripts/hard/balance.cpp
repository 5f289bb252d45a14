// Balance: an object of known or hidden weight on one pan of a balance, a tray of weights of 1 to
// 5 pounds below. The child drags weights onto the other pan and off again until the beam is level.
// Two pages: the object shows its weight, or "? lbs" until the beam comes level.

#include <algorithm>
#include <map>

#include "help/gfunc.hpp"
#include "scripts/activities.hpp"
#include "scripts/activity/drag_hard.hpp"
#include "scripts/hard/balance_beam.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

struct BalanceMember {
  int number;
  const char* titleKey;
  double titleY;
  int minWeight, maxWeight;  // the object's weight N
  bool hidden;               // the object shows "? lbs" until level
  double labelSize;          // of the object's label
};
// The labels are sized to sit inside the weight's body, "14 Lbs" and "15 Lbs" too.
const BalanceMember kMembers[] = {
    {19, "_19", 25, 7, 14, false, 30},
    {20, "_20", 29, 3, 15, true, 29},
};
// The object's label stands this far below the picture's centre, on the middle of the weight's
// body: higher up, where the body meets the handle, a label straddles the edge and spills past it.
constexpr double kLabelBelow = 20;
// The label is green with a dark outline, so that it reads on the weight's pale sheen as well as on
// its dark body.
constexpr double kLabelOutline = 2.5;

// Of a square number's picture, its face is about this share across; a weight's label keeps this
// margin inside it.
constexpr double kFaceShare = 0.78, kLabelMargin = 4;

// The places on a pan, in order of filling (middle, left, right): x from the pan's centre, which
// stands at 322 or 598 on an 800 by 480 screen; stretched with the pan on other screens.
constexpr std::array<std::array<double, 3>, 2> kPlaceX{{{0, -70, 70}, {0, -70, 71}}};
constexpr double kObjectRide = 23;  // the object stands this far below its pan's rest y

std::string poundsLabel(int kl) {
  return std::to_string(kl) + (kl == 1 ? " Lb" : " Lbs");
}

class Balance : public DragActivity {
 public:
  Balance(App& app, const BalanceMember& m)
      : DragActivity(app, {.number = m.number,
                           .titleKey = m.titleKey,
                           .titleY = m.titleY,
                           .openDelay = 500ms,
                           .panelAboveTitle = false}),
        m_(m) {}

 private:
  // A weight: a tray weight, one in hand, or a place on a pan (hidden while free).
  struct Weight {
    engine::GroupRef obj;
    DiscNumberRef square;
    engine::TextRef label;
    int kl = 0;
    std::size_t index = 0;  // a place's index on its pan
    bool onTray = true;
    PieceRef piece;
    engine::TweenRef ride;  // its last move with the pan
  };
  using WeightRef = std::shared_ptr<Weight>;

  void build() override;
  Script intro() override;
  bool mayPick(Piece&) override { return go_; }
  void picked(Piece& p) override;
  void dropped(Piece& p) override;

  void buildPlaces();
  WeightRef weight(int kl, engine::Point at);
  WeightRef trayWeight(int kl);
  WeightRef freePlace(std::size_t index, double y);
  void paint(Weight& w, int kl);
  void addWeight(std::size_t pan, int kl);
  void takeWeight(std::size_t pan, int kl);
  void tiltBeam();
  void level();

  const BalanceMember& m_;
  bool go_ = true;
  int dung_ = 0;                       // the object's weight N
  std::size_t idvat_ = 0, idcan_ = 1;  // the object's pan, the weights' pan
  std::optional<BalanceBeam> beam_;
  std::array<int, 2> kl_{};  // the pounds on each pan
  double restLine_ = 0;
  std::array<WeightRef, 3> arr_;         // the weights' pan's places
  std::map<Piece*, WeightRef> weights_;  // the weight each piece of the page is
  engine::GroupRef hinh_;
  engine::TextRef hinhLabel_;
  engine::GroupRef tray_;
};

void Balance::build() {
  dung_ = random().between(m_.minWeight, m_.maxWeight);
  idvat_ = static_cast<std::size_t>(random().between(0, 1));
  idcan_ = 1 - idvat_;
  beam_.emplace(app(), *this, exercise(), !m_.hidden);
  buildPlaces();

  auto& display = engine().display;
  hinh_ = display.group(&exercise());
  auto picture = display.image(hinh_.get(), app().imgs().quacanlon, 0, 0);
  app().ScalseObj(*picture);
  const std::string label = m_.hidden ? "? lbs" : poundsLabel(dung_);
  hinhLabel_ = display.text(hinh_.get(), label, 0, kLabelBelow, "", m_.labelSize, {0, 1, 0});
  hinhLabel_->outline = kLabelOutline;
  app().ScalseObj(*hinhLabel_);
  hinh_->setScale(0.8);
  const double panY = beam_->pan(idvat_)->y;
  hinh_->moveTo({beam_->pan(idvat_)->x, m_.hidden ? panY + hinh_->contentBounds().height() / 2 - 43 : panY});
  hinh_->alpha = 0;

  tray_ = display.group(&exercise());
  for (int kl = 1; kl <= 5; ++kl) trayWeight(kl)->obj->alpha = 0;
}

void Balance::buildPlaces() {
  auto probe = weight(1, {0, 0});
  restLine_ = beam_->pan(0)->contentBounds().bottom - probe->obj->contentBounds().height() / 2;
  probe->obj->removeSelf();
  for (std::size_t i = 0; i < 3; ++i) arr_[i] = freePlace(i, restLine_ - 5);
}

Balance::WeightRef Balance::weight(int kl, engine::Point at) {
  auto w = std::make_shared<Weight>();
  w->obj = engine().display.group(&exercise());
  w->square = app().number().createvuongnum(kl, 60);
  w->square->moveTo({0, 0});
  if (w->square->obj) w->square->obj->alpha = 0;
  w->obj->insert(w->square);
  w->label = engine().display.text(w->obj.get(), "", 0, 0, "", 20);
  app().ScalseObj(*w->label);
  paint(*w, kl);
  w->obj->moveTo(at);
  return w;
}

void Balance::paint(Weight& w, int kl) {
  w.kl = kl;
  w.square->setcolor({250, 0, 100 + (6 - kl) * 30});
  engine().display.setText(w.label, poundsLabel(kl));
  // "2 Lbs" at its size is wider than the weight's face: the label shrinks to stand inside it.
  const double room = kFaceShare * w.square->contentBounds().width() - 2 * kLabelMargin;
  const double k = std::min(1.0, room / w.label->width);
  w.label->xScale = k * app().global.dxSacle, w.label->yScale = k * app().global.dySacle;
}

Balance::WeightRef Balance::trayWeight(int kl) {
  auto w = weight(kl, {0, 0});
  tray_->insert(w->obj);
  const double half = w->obj->contentBounds().height() / 2;
  const engine::Point home{120.0 * kl + 100, 445 - half};
  w->obj->moveTo(home);
  w->piece = draggable(w->obj, home, kl);
  weights_[w->piece.get()] = w;
  return w;
}

Balance::WeightRef Balance::freePlace(std::size_t index, double y) {
  const double x = beam_->pan(idcan_)->x + kPlaceX[idcan_][index] * app().global.dxSacle;
  auto w = weight(1, {x, y});
  beam_->riders().insert(w->obj);
  w->obj->alpha = 0;
  w->onTray = false;
  w->index = index;
  w->piece = draggable(w->obj, w->obj->position(), static_cast<int>(index));
  weights_[w->piece.get()] = w;
  return w;
}

Script Balance::intro() {
  after(lengthOf(app().aud.title), [this] { unlock(); });
  eff().show(hinh_, Show::TopAlpha, {.time = 300}).then([this] { addWeight(idvat_, dung_); });
  co_await wait(500ms);
  for (const auto& child : tray_->children())
    eff().show(child, Show::BottomAlpha, {.time = 100.0 * random().between(3, 5)});
}

void Balance::picked(Piece& p) {
  auto w = weights_[&p];
  if (w->onTray) {
    // The tray stays full: a fresh copy where the weight rests, also when it is still rising in.
    trayWeight(w->kl);
  } else {
    arr_[w->index] = freePlace(w->index, w->obj->y);
    takeWeight(idcan_, w->kl);
  }
  if (w->ride) w->ride->cancel();
  exercise().insert(w->obj);  // above the balance and the tray
  if (!m_.hidden) func().effmove1(*w->obj, trailLayer());
}

void Balance::dropped(Piece& p) {
  auto w = weights_[&p];
  weights_.erase(&p);  // a weight is dragged once
  w->obj->clearTouch();
  unlock();
  if (gfunc::_objInObj(*w->obj, *beam_->zone(idcan_))) {
    for (auto& place : arr_) {
      if (place->obj->alpha > 0) continue;
      paint(*place, w->kl);
      place->obj->alpha = 1;
      w->obj->removeSelf();
      addWeight(idcan_, w->kl);
      return;
    }
  }
  eff().hide(w->obj, Hide::Appear, {.time = 300, .remove = true});
}

void Balance::addWeight(std::size_t pan, int kl) {
  kl_[pan] += kl;
  tiltBeam();
}

void Balance::takeWeight(std::size_t pan, int kl) {
  kl_[pan] -= kl;
  tiltBeam();
}

// The only move of the balance: the beam turns towards the heavier pan, and the object and the
// weights ride with their pans.
void Balance::tiltBeam() {
  const int tilt = beam_->tilt(kl_[0], kl_[1]);
  const auto time = BalanceBeam::kTilt;
  for (auto& place : arr_) place->ride = tween(place->obj, {.y = restLine_ - 5 + beam_->sink(idcan_)}, time);
  tween(hinh_, {.y = beam_->panRest(idvat_) + kObjectRide + beam_->sink(idvat_)}, time);
  if (tilt == 0) level();
}

void Balance::level() {
  if (!go_) return;
  go_ = false;
  if (m_.hidden) {
    engine().display.setText(hinhLabel_, poundsLabel(dung_));
    func().clickeff1(hinh_->position(), exercise());
  }
  lock();
  play(app().aud.ect.tapdung);
  after(m_.hidden ? 1000ms : 600ms, [this] { solve(); });
}

}  // namespace

std::vector<ActivityRow> balanceRows() {
  return familyRows<Balance>(Series::Hard, kMembers);
}

}  // namespace mirevo
