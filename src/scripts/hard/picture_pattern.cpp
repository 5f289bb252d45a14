// Picture pattern: six cards repeat three pictures (X Y Z X Y Z), one card is covered, and the child
// picks the covered picture from three on the answer panel.

#include "help/gfunc.hpp"
#include "scripts/activities.hpp"
#include "scripts/activity/bag.hpp"
#include "scripts/activity/choice.hpp"
#include "sources/imgs.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

// Two full periods: place p and p + 3 hold the same picture, so whichever card is covered, its
// twin stays in view. The modulo lookups below rely on the period dividing the row this way.
constexpr int kCards = 6, kPeriod = 3;
constexpr double kPitch = 120;  // between the cards of the row

class PicturePattern : public ChoiceActivity {
 public:
  explicit PicturePattern(App& app)
      : ChoiceActivity(app,
                       {.number = 24,
                        .levelAsText = true,
                        .titleKey = "19",
                        .background = 2,
                        .answerPanel = true,
                        .openDelay = 500ms,
                        .panelAboveTitle = false},
                       {.y = 404, .appear = Show::TopAlpha, .appearMs = 300}) {}

 private:
  void build() override;
  Script intro() override;
  Script onRight(Answer& chosen) override;
  engine::ImageRef picture(engine::Group* group, int index, double scale, double x, double y);

  engine::GroupRef gobj_;   // the row
  engine::GroupRef card_;   // the covered place's card
  engine::ImageRef cover_;  // the card back over it
};

// Builds row pictures and answer pictures alike. The plain scale is set before ScalseObj, which
// then works on the size already chosen; a null group leaves the picture for the caller to place.
engine::ImageRef PicturePattern::picture(engine::Group* group, int index, double scale, double x, double y) {
  auto img = engine().display.image(group, app().imgs().bigvoc[static_cast<std::size_t>(index)], x, y);
  img->setScale(scale);
  app().ScalseObj(*img);
  return img;
}

void PicturePattern::build() {
  const auto& imgs = app().imgs();
  const int pictures = static_cast<int>(imgs.bigvoc.size());
  const int first = random().between(0, pictures - 1);
  // Indexes into bigvoc start at 0, hence the explicit lower bound. The pattern needs two entries
  // from this draw besides the first picture.
  const auto others = drawDistinct(random(), upTo(pictures - 1, 0), first);
  const std::array<int, kPeriod> pattern{first, others[0], others[1]};
  const int covered = random().between(0, kCards - 1);

  gobj_ = engine().display.group(&exercise());
  gobj_->anchorChildren = true;
  for (int place = 0; place < kCards; ++place) {
    // With three pictures, places 0 to 5 read entries 0, 1, 2, 0, 1, 2.
    const int index = pattern[static_cast<std::size_t>(place % kPeriod)];
    auto card = engine().display.group(gobj_.get());
    card->x = kPitch * place;
    auto face = engine().display.image(card.get(), imgs.xephinh[0]);
    face->setScale(0.6);
    app().ScalseObj(*face);
    picture(card.get(), index, 0.65, 0, 0);
    sayOnTap(card, itemSound(gfunc::getNameImg(imgs.bigvoc[static_cast<std::size_t>(index)])),
             Channel::Explore);
    if (place == covered) card_ = card;
  }
  // The covered card is built like the others and only made transparent, so that onRight can bring
  // it in at its place without building anything.
  card_->alpha = 0;
  // Shares the row's group and the hidden card's x, so it moves with the row: place 4 puts both at
  // 480.
  cover_ = engine().display.image(gobj_.get(), imgs.xephinh[1], card_->x, 0);
  cover_->setScale(0.65);
  app().ScalseObj(*cover_);
  cover_->alpha = 0;
  gobj_->moveTo({400, 200});
  gobj_->alpha = 0;

  // If place 4 is covered, 4 % 3 = 1 picks the second picture of the pattern.
  const int right = pattern[static_cast<std::size_t>(covered % kPeriod)];
  auto answer = [&](int index) {
    addAnswer(picture(nullptr, index, 0.7, 0, 0),
              itemSound(gfunc::getNameImg(imgs.bigvoc[static_cast<std::size_t>(index)])));
  };
  answer(right);
  // Drawn from the whole picture list, so a wrong answer may also be one of the row's other
  // pictures.
  for (int wrong : drawDistinct(random(), upTo(pictures - 1, 0), right)) answer(wrong);
}

Script PicturePattern::intro() {
  // Runs beside enterAnswers, so the row's entrance does not delay the answers. The row comes
  // first because the cover is its child and cannot be seen while the row is transparent.
  spawn([](PicturePattern* self) -> Script {
    co_await self->eff().show(self->gobj_, Show::TopAlpha, {.time = 300});
    co_await self->eff().show(self->cover_, Show::ZoomOut, {.time = 300});
    self->eff().effScale(self->cover_, {.time = 500, .scale = engine::Point{0.9, 0.9}});
  }(this));
  // Input unlocks as the answers begin to drop in; one tapped on its way stands whole at once.
  co_await enterAnswers();
}

Script PicturePattern::onRight(Answer& chosen) {
  const Duration word = lengthOf(chosen.sound);
  play(app().aud.ect.tapdung);
  const auto rest = others(chosen);
  auto obj = chosen.obj;
  // Runs while the script below waits, so the object and the other answers are captured by value.
  after(300ms, [this, obj, rest] {
    tween(obj, {.x = 470.0}, 300ms);
    for (auto& o : rest) eff().hide(o, Hide::Appear, {.time = 20});
  });
  co_await wait(word);
  stop(Channel::Answer);
  play(chosen.sound, Channel::Answer);
  // Cover and card change over together while the word plays; the next wait lasts that word's
  // length before the chosen picture goes.
  eff().hide(cover_, Hide::ZoomIn, {.time = 300});
  eff().show(card_, Show::ZoomIn, {.time = 300});
  co_await wait(word);
  eff().hide(chosen.obj, Hide::Appear, {.time = 300});
  leaveAndSolve(1000);
}

}  // namespace

ActivityRow picturePatternRow() {
  return {"scripts.play_24", [](App& app) { return std::make_unique<PicturePattern>(app); }};
}

}  // namespace mirevo
