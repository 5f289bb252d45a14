// Telling the time on the hour and at half past. Three pages:
//   a pair of clocks of one hour, at h:00 and h:30; each tap shows and says its time;
//   one clock and three digital times to choose from;
//   a digital clock board that says its time when tapped.
// The pair and the board draw their hour from one bag, so an hour comes back only after all twelve.

#include "scripts/activities.hpp"
#include "scripts/activity/bag.hpp"
#include "scripts/activity/choice.hpp"
#include "sources/builders.hpp"
#include "sources/imgs.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

// How far above the board's centre its digits stand: a one-digit hour and the minutes; the hours 10
// and 12; the hour 11.
constexpr double kDigitsUp = 25, kTenTwelveUp = 30, kElevenUp = 20;
constexpr double kColonGap = 16;      // from the colon's middle to the nearest digit picture
constexpr double kTimeLeft = 150;     // the chosen time's left edge, beside the clock
constexpr double kClearOfClock = 12;  // between that time and the clock's face
// The first slot's width inside the answer tray's stitched line: times wider than this (a hour of
// two digits) shrink, the three alike, so that none runs onto the line.
constexpr double kTrayTimeRoom = 140;

int hourFromBag(App& app) {
  return drawFromBag(app.global, app.engine.random, "lv24", upTo(12));
}
int halfOrWhole(engine::Random& random) {
  return random.between(0, 1) * 30;
}
// The sound that says a time: "7h", "7h30".
std::string timeName(int hour, int minutes) {
  return std::to_string(hour) + "h" + (minutes ? std::to_string(minutes) : "");
}

// Two clocks of one hour; both tapped solves the page. Nothing is judged.
class ClockPair : public Activity {
 public:
  explicit ClockPair(App& app) : Activity(app, {.number = 24, .titleKey = "24", .openDelay = 500ms}) {}

 private:
  void build() override;
  void tap(std::size_t i);
  Script tell(std::size_t i);

  std::array<ClockFaceRef, 2> clocks_;
  std::array<SoundRef, 2> times_;
  std::array<bool, 2> tapped_{};
  int count_ = 0;
};

void ClockPair::build() {
  const int hour = hourFromBag(app());
  for (std::size_t i = 0; i < clocks_.size(); ++i) {
    const int minutes = i ? 30 : 0;
    auto& c = clocks_[i] = app().builders().dongho(hour, minutes);
    c->x = i ? 620 : 300, c->y = 260;
    c->text->isVisible = false;
    exercise().insert(c);
    times_[i] = itemSound(timeName(hour, minutes));
    onTap(
        c, [this, i] { tap(i); }, Tap::Explore);
  }
  if (hint()) hint()->x = 370, hint()->y = 230;
}

void ClockPair::tap(std::size_t i) {
  if (tapped_[i]) return;
  tapped_[i] = true;
  func().hideCtr(panel());
  const auto& hands = *clocks_[i]->kim;
  eff().click(hands.gio, {.time = 50});
  eff().click(hands.phut, {.time = 50});
  eff().animation(hands.tam, Attention::Pop, {.time = 100});
  lock();
  eff().show(clocks_[i]->text, Show::BottomAlpha, {.time = 500});
  ++count_;
  spawn(tell(i));
}

Script ClockPair::tell(std::size_t i) {
  co_await say(times_[i]);
  if (count_ < 2) {
    unlock();
    co_return;
  }
  co_await wait(lengthOf(times_[i]));
  solve();
}

// One clock; its digital time is picked from three of different hours.
class ClockChoice : public ChoiceActivity {
 public:
  explicit ClockChoice(App& app)
      : ChoiceActivity(app, {.number = 26, .titleKey = "26", .background = 2, .answerPanel = true},
                       {.slots = {240, 460, 680},
                        .y = 400,
                        .stops = {3, 0, 0},
                        .sayOn = Channel::Explore,
                        .appearMs = 300}) {}

 private:
  void build() override;
  Script intro() override { return enterAnswers(); }
  Script onRight(Answer& chosen) override;

  ClockFaceRef clock_;
};

void ClockChoice::build() {
  const int hour = random().between(1, 12), minutes = halfOrWhole(random());
  auto& clock = clock_ = app().builders().dongho(hour, minutes);
  clock->x = 400, clock->y = 235;
  clock->text->isVisible = false;
  exercise().insert(clock);
  sayOnTap(clock, itemSound(timeName(hour, minutes)), Channel::Explore);

  auto answer = [&](int h, int m) {
    addAnswer(app().builders().giotext(h, m), itemSound(timeName(h, m)), h);
  };
  answer(hour, minutes);
  for (int other : drawDistinct(random(), upTo(12), hour)) answer(other, halfOrWhole(random()));
  double widest = 0;
  for (const Answer& a : dapan) widest = std::max(widest, a.obj->contentWidth() * a.obj->dxScale.value_or(1));
  if (widest > kTrayTimeRoom)
    for (Answer& a : dapan) {
      a.obj->dxScale = a.obj->dxScale.value_or(1) * kTrayTimeRoom / widest;
      a.obj->dyScale = a.obj->dyScale.value_or(1) * kTrayTimeRoom / widest;
    }
  if (hint()) hint()->x = 370, hint()->y = 230;
}

Script ClockChoice::onRight(Answer& chosen) {
  approve();
  co_await wait(1000ms);
  for (auto& other : others(chosen)) eff().hide(other, Hide::ZoomIn, {.time = 300});
  eff().hide(chosen.obj, Hide::ZoomOut, {.time = 300});
  co_await wait(400ms);  // the "zoom-" exit has ended
  // Shown again left of the clock, and said once more. A wide time shrinks to keep clear of the
  // clock's face.
  auto& time = chosen.obj;
  exercise().insert(time);
  const double room = clock_->contentBounds().left - kClearOfClock - kTimeLeft;
  const double width = time->contentWidth() * time->dxScale.value_or(1);
  if (width > room)
    time->dxScale = *time->dxScale * room / width, time->dyScale = *time->dyScale * room / width;
  time->x = kTimeLeft + std::min(width, room) / 2, time->y = 200;
  time->dx = time->x, time->dy = time->y;
  eff().show(time, Show::ZoomIn, {.time = 300});
  co_await say(chosen.sound);
  leaveAndSolve(1000);
}

// The digital clock board: the hour left of its middle, the minutes right of it.
class DigitalClock : public Activity {
 public:
  explicit DigitalClock(App& app)
      : Activity(app,
                 fixedLook({.number = 37, .titleKey = "24", .openDelay = 500ms, .stopInstruction = false})) {}

 private:
  void build() override;
  engine::ImageRef digit(int d, double x, double y);
  engine::ImageRef beside(const engine::ImageRef& left, int d);
  Script tell();

  engine::ImageRef board_;
  SoundRef time_;
};

double shownWidth(const engine::DisplayObject& o) {
  return o.contentWidth() * o.xScale;
}
double shownHeight(const engine::DisplayObject& o) {
  return o.contentHeight() * o.yScale;
}

engine::ImageRef DigitalClock::digit(int d, double x, double y) {
  auto img = engine().display.image(&exercise(), app().imgs().num[d], 0, 0);
  img->setScale(0.8);
  app().ScalseObj(*img);
  img->x = x, img->y = y;
  return img;
}

// Touching the left one, bottoms level.
engine::ImageRef DigitalClock::beside(const engine::ImageRef& left, int d) {
  auto img = digit(d, 0, 0);
  img->x = left->x + shownWidth(*left) / 2 + shownWidth(*img) / 2;
  img->y = left->y + shownHeight(*left) / 2 - shownHeight(*img) / 2;
  return img;
}

void DigitalClock::build() {
  const int hour = hourFromBag(app()), minutes = halfOrWhole(random());
  board_ = engine().display.image(&exercise(), "imgs/ctrl/play/time.png", 460, 280);
  app().ScalseObj(*board_);
  const double c = board_->x, y0 = board_->y;
  auto widthOf = [&](int d) {
    const auto size = engine().display.pictureSize(app().imgs().num[d]);
    return size.width * 0.8 * app().global.dxSacle;
  };
  // The hour ends and the minutes begin kColonGap from the painted colon, so that a time of one hour
  // digit ("5:30") does not sit to the right of the screen with its minutes at the screen's edge.
  if (hour < 10) {
    digit(hour, c - kColonGap - widthOf(hour) / 2, y0 - kDigitsUp);
  } else {
    auto one = digit(1, c - kColonGap - widthOf(hour % 10) - widthOf(1) / 2,
                     y0 - (hour == 11 ? kElevenUp : kTenTwelveUp));
    beside(one, hour % 10);
  }
  const int tensDigit = minutes ? 3 : 0;
  beside(digit(tensDigit, c + kColonGap + widthOf(tensDigit) / 2, y0 - kDigitsUp), 0);

  time_ = itemSound(timeName(hour, minutes));
  onTap(board_, [this] { spawn(tell()); });  // input stays locked from here on
}

Script DigitalClock::tell() {
  play(time_);
  co_await wait(lengthOf(time_) + 100ms);
  solve();
}

}  // namespace

std::vector<ActivityRow> clockRows() {
  return {{"scripts.play24", [](App& app) { return std::make_unique<ClockPair>(app); }},
          {"scripts.play26", [](App& app) { return std::make_unique<ClockChoice>(app); }},
          {"scripts.play37", [](App& app) { return std::make_unique<DigitalClock>(app); }}};
}

}  // namespace mirevo
