// Ball kick: the mascot kicks a ball that lands carrying a sum or a difference without its result;
// the child picks the result from three circle numbers.

#include <algorithm>

#include "scripts/activities.hpp"
#include "scripts/activity/bag.hpp"
#include "scripts/activity/choice.hpp"
#include "scripts/activity/kicked_ball.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

// The answers come once the panel has come in and the sentence stands on the ball, however short
// the instruction is: the panel takes 800 ms, the ball 650 ms and the sentence 200 ms after it.
constexpr Duration kSentenceShown = 850ms;
// The sentence fills the ball: a little larger than the ball's own numbers elsewhere, so that a
// young child reads it at a glance. The sign at its full size: smaller, the orange plus and minus
// all but vanish on the orange ball.
constexpr double kTermSize = 60, kSignScale = 1.0;
// How far the sentence may reach from the ball's middle, of the ball picture's width: the ball's
// outline lies 0.43 of it out, the football's grey rim band begins 0.4 out, and the sentence's
// digits keep clear of the band.
constexpr double kSentenceReach = 0.36;

struct Kick {
  int number;
  const char* titleKey;
  bool adding;  // a + b, else a - b
};

const Kick kKicks[] = {{40, "40", true}, {41, "41", false}};

// The room before the sign and before the second term; after a ten, the rest stands closer.
struct Gaps {
  double sign, term;
};
constexpr Gaps kGaps{10, 10}, kAfterTen{-8, -20};

class BallKick : public ChoiceActivity {
 public:
  BallKick(App& app, const Kick& k)
      : ChoiceActivity(app,
                       fixedLook({.number = k.number,
                                  .levelAsText = true,
                                  .titleKey = k.titleKey,
                                  .background = 2,
                                  .answerPanel = true,
                                  .openDelay = 500ms,
                                  .stopInstruction = false}),
                       {.y = 400, .stops = {2, 3, 4}}),
        k_(k) {}

 private:
  void build() override;
  Script intro() override;
  Script onRight(Answer& chosen) override;
  Script fly();

  const Kick& k_;
  engine::GroupRef pheptoan_;  // the sentence
  engine::ImageRef ball_;
};

void BallKick::build() {
  auto& g = app().global;
  const auto& imgs = app().imgs();
  const Problem p = (k_.adding ? func().cong(2, 10) : func().tru(2, 10)).value_or(Problem{});

  pheptoan_ = engine().display.group(&exercise());
  pheptoan_->alpha = 0;
  auto term = [&](int n) {
    auto img = app().number().createnum(n, {.size = kTermSize});
    img->y = 200;
    pheptoan_->insert(img);
    return img;
  };
  auto sh1 = term(p.sh1);
  auto sign = engine().display.image(pheptoan_.get(), k_.adding ? imgs.cong : imgs.tru, 0, 200);
  sign->setScale(kSignScale * g.dxSacle, kSignScale * g.dySacle);
  auto sh2 = term(p.sh2);
  // Measured from the first term's right edge. The minus keeps clear room at its sides, so even
  // after a ten it touches neither term.
  const Gaps gaps = !k_.adding && p.sh1 == 10 ? kAfterTen : kGaps;
  const double right = sh1->contentBounds().right, signWidth = sign->contentBounds().width();
  sign->x = right + signWidth / 2 + gaps.sign;
  sh2->x = right + 1.5 * signWidth + gaps.term;

  auto answer = [&](int n) {
    auto disc = app().number().createtronnum(n, 90);
    disc->setScale(g.dxSacle);  // one factor on both axes: the disc keeps its shape
    addAnswer(disc, numberSound(n), n);
  };
  answer(p.kq);
  for (int wrong : drawDistinct(random(), upTo(10), p.kq)) answer(wrong);
  if (hint()) hint()->x = dapan[0].obj->x, hint()->y = dapan[0].obj->y + 20;

  ball_ = footBall(app(), top(), frame(), ballPicture(app()), 0.1);
}

Script BallKick::intro() {
  ball_->alpha = 1;
  mascot().runda();
  eff().show(answerPanel(), Show::FromRight, {.time = 600});
  spawn(fly());
  co_await wait(std::max(lengthOf(app().aud.title), kSentenceShown));
  for (auto& a : dapan) eff().show(a.obj, Show::ZoomIn, {.time = 200});
  unlock();
}

Script BallKick::fly() {
  const auto& g = app().global;
  const double rest = 0.8;  // corrected for the stretch once, on each axis
  co_await moveTo(ball_, {.x = 400.0, .y = 200.0, .xScale = rest * g.dxSacle, .yScale = rest * g.dySacle},
                  650ms, engine::Easing::InExpo);
  landBall(ball_, exercise());
  // At its size a sentence overhangs the ball a little, and one with a ten ("10 - 9") by half a
  // digit, white digits half on the ball and half off it: a sentence that would reach further from
  // the ball's middle than the room, on either side once placed, shrinks, gaps and all, to stand on
  // the ball, its terms still at y 200.
  const double wide = pheptoan_->contentBounds().width();
  const double firstHalf = pheptoan_->children().front()->contentBounds().width() / 2;
  const double reach = std::max(0.35 * wide + firstHalf, 0.65 * wide - firstHalf);
  const double room = kSentenceReach * ball_->contentBounds().width();
  if (reach > room) {
    const double fit = room / reach;
    pheptoan_->setScale(fit);
    pheptoan_->y = 200 * (1 - fit);
  }
  // The first term stands left of the ball's middle by 0.35 of the sentence's width.
  pheptoan_->x = ball_->x - 0.35 * pheptoan_->contentBounds().width();
  eff().show(pheptoan_, Show::Appear, {.time = 200});
}

Script BallKick::onRight(Answer& chosen) {
  approve();
  func().clickeff1(chosen.obj->stageCenter(), top());
  co_await wait(lengthOf(chosen.sound) + 100ms);
  tween(chosen.obj, {.x = 500.0}, 600ms, engine::Easing::OutExpo);
  for (auto& other : others(chosen)) eff().hide(other, Hide::ZoomOut, {.time = 500});
  co_await wait(500ms);
  solve();  // the panel stays; the frame's praise follows
}

}  // namespace

std::vector<ActivityRow> ballKickRows() {
  return familyRows<BallKick>(Series::Easy, kKicks);
}

}  // namespace mirevo
