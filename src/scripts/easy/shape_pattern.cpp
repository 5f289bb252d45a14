// Shape pattern: a row of shapes A, B, A and a covered fourth place; the child picks the shape that
// goes on, B, from three shapes on the answer panel. One page shows the row at once, the other has
// the mascot kick it in on four balls.

#include <algorithm>

#include "scripts/activities.hpp"
#include "scripts/activity/bag.hpp"
#include "scripts/activity/choice.hpp"
#include "scripts/activity/kicked_ball.hpp"
#include "sources/builders.hpp"
#include "sources/imgs.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

constexpr int kPlaces = 4;
constexpr Duration kZoomGone = 534ms;  // a "zoom-" or "zoom+" exit of 400 ms has ended
constexpr Duration kCoverIn = 667ms;   // the cover's drop of 500 ms has settled

struct Pattern {
  int number;
  bool levelAsText;
  const char* titleKey;
  Duration openDelay;
  Look look;
  int rowShapes;               // A and B come from the first rowShapes shapes (8: the rectangle too)
  double firstX, stepX, rowY;  // centres of the row's places on the stage
  double coverScale;
  bool kicked;        // the mascot kicks the row in on balls; else it stands from the start
  double answersMs;   // the answers' "zoom+"
  bool pauseForName;  // after the right answer, its name's length passes once more
};

const Pattern kPatterns[] = {
    {19, false, "19", 100ms, Look::Scheme, 8, 110, 190, 210, 0.7, false, 300, false},
    {42, true, "42", 500ms, Look::Fixed, 7, 150, 170, 198, 0.6, true, 200, true},
};

ActivitySetup setupOf(const Pattern& p) {
  const ActivitySetup s = {.number = p.number,
                           .levelAsText = p.levelAsText,
                           .titleKey = p.titleKey,
                           .background = 2,
                           .answerPanel = true,
                           .openDelay = p.openDelay,
                           .stopInstruction = p.look == Look::Scheme};
  return p.look == Look::Scheme ? s : fixedLook(s);
}

class ShapePattern : public ChoiceActivity {
 public:
  ShapePattern(App& app, const Pattern& p)
      : ChoiceActivity(app, setupOf(p),
                       {.slots = {260, 460, 660},
                        .y = 402,
                        .stops = {3, 0, 0},
                        .sayOn = Channel::Explore,
                        .appearMs = p.answersMs}),
        p_(p) {}

 private:
  void build() override;
  Script intro() override { return p_.kicked ? kickIn() : showRow(); }
  Script onRight(Answer& chosen) override;
  Script showRow();
  Script kickIn();
  Script kick(std::size_t place);
  ShapePictureRef shape(int id);

  const Pattern& p_;
  Rgb colour_;
  std::vector<engine::ObjectRef> hinh_;  // the row; the last place is the hidden one
  engine::ImageRef hoi_;                 // the cover over the hidden place
  std::vector<engine::ImageRef> balls_;
};

ShapePictureRef ShapePattern::shape(int id) {
  return app().builders().createshape(id, {.color = colour_, .size = 50});
}

void ShapePattern::build() {
  auto& g = app().global;
  colour_ = {255, 10 * random().between(2, 20), 10 * random().between(2, 10)};
  const int a = random().between(1, p_.rowShapes);
  const int b = drawDistinct(random(), upTo(p_.rowShapes), a, 1).front();

  auto ghinh = engine().display.group(&exercise());
  for (int i = 0; i < kPlaces; ++i) {
    auto s = shape(i % 2 ? b : a);
    s->x = p_.firstX + p_.stepX * i, s->y = p_.rowY;
    if (p_.kicked) s->alpha = 0;
    ghinh->insert(s);
    if (i < kPlaces - 1)
      sayOnTap(s, itemSound(s->ten), Channel::Explore);
    else
      s->isVisible = false;
    hinh_.push_back(s);
  }
  hoi_ = engine().display.image(ghinh.get(), app().imgs().xephinh[1], hinh_.back()->x, p_.rowY);
  hoi_->setScale(p_.coverScale * g.dxSacle, p_.coverScale * g.dySacle);
  hoi_->alpha = 0;

  auto answer = [&](int id) {
    auto s = shape(id);
    addAnswer(s, itemSound(s->ten), id);
  };
  answer(b);
  for (int wrong : drawDistinct(random(), upTo(8), b)) answer(wrong);
  if (hint()) hint()->x = dapan[0].obj->x, hint()->y = dapan[0].obj->y + 20;

  if (p_.kicked) {
    const std::string picture = ballPicture(app());
    for (int i = 0; i < kPlaces; ++i) balls_.push_back(footBall(app(), top(), frame(), picture, 0.05));
  }
}

// The row stands from the start: its three shapes pulse in turn, then the cover drops in.
Script ShapePattern::showRow() {
  for (int i = 0; i < kPlaces - 1; ++i) {
    eff().animation(hinh_[static_cast<std::size_t>(i)], Attention::Pulse, {.time = 500});
    co_await wait(500ms);
  }
  eff().show(hoi_, Show::FromTop, {.time = 500});
  co_await wait(kCoverIn);
  co_await enterAnswers();
}

// Four kicks, one ball each; the answers come once the instruction has been said and every ball
// has landed, so that no answer can reveal the fourth place before its cover is there.
Script ShapePattern::kickIn() {
  mascot().runda({.loop = kPlaces});
  for (std::size_t i = 0; i < balls_.size(); ++i) spawn(kick(i));
  const Duration lastLanding = 300ms + 500ms * kPlaces;
  co_await wait(std::max(lengthOf(app().aud.title), lastLanding));
  co_await enterAnswers();
}

Script ShapePattern::kick(std::size_t place) {
  co_await wait(300ms + 500ms * static_cast<int>(place));
  const auto& ball = balls_[place];
  const double rest = 0.6;  // corrected for the stretch once, on each axis
  ball->alpha = 1;
  co_await moveTo(ball,
                  {.x = hinh_[place]->x,
                   .y = 200.0,
                   .xScale = rest * app().global.dxSacle,
                   .yScale = rest * app().global.dySacle},
                  500ms, engine::Easing::InExpo);
  landBall(ball, exercise());
  if (place + 1 < hinh_.size())
    eff().show(hinh_[place], Show::ZoomIn, {.time = 300});
  else
    eff().show(hoi_, Show::ZoomOut, {.time = 300});
}

Script ShapePattern::onRight(Answer& chosen) {
  approve();
  co_await wait(p_.pauseForName ? lengthOf(chosen.sound) + 100ms : 100ms);
  func().clickeff1(chosen.obj->stageCenter(), top());
  for (auto& other : others(chosen)) eff().hide(other, Hide::ZoomIn, {.time = 400});
  eff().hide(chosen.obj, Hide::ZoomOut, {.time = 400});
  co_await wait(kZoomGone);
  eff().hide(hoi_, Hide::BottomAlpha, {.time = 300});
  eff().show(hinh_.back(), Show::TopAlpha, {.time = 300});
  co_await wait(500ms);
  leaveAndSolve(1000);
}

}  // namespace

std::vector<ActivityRow> shapePatternRows() {
  return familyRows<ShapePattern>(Series::Easy, kPatterns);
}

}  // namespace mirevo
