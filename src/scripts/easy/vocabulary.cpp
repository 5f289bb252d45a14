// Vocabulary cards: four picture cards drop into a row; a tap on a card takes its picture out, shows
// it large with its word beneath and says the word. The page is done when every card is open.

#include "help/gfunc.hpp"
#include "scripts/activities.hpp"
#include "scripts/activity/activity.hpp"
#include "scripts/activity/bag.hpp"
#include "scripts/activity/words.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

// Deals the cards above the row in build(), lets them fall in intro() and opens them one by one in
// open(). open() moves a card's picture and its word, made hidden in build(), into a new group,
// while the group of the card before fades out. It locks the page at its start; a last timer
// solves it or unlocks it again, by the count in sl_.
constexpr int kCards = 4;
constexpr engine::Point kShown{460, 200};  // where an opened card's picture and word stand

class VocabularyCards : public Activity {
 public:
  explicit VocabularyCards(App& app) : Activity(app, {.number = 16, .titleKey = "16"}) {}

 private:
  struct Card {
    engine::GroupRef group;
    engine::ImageRef obj;  // the picture
    WordImageRef name;     // its word
    SoundRef sound;
    engine::TweenRef drop;
  };

  void build() override;
  Script intro() override;
  void open(std::size_t i);

  std::vector<Card> hinh_;
  engine::GroupRef gtam_;  // the pair shown last
  int sl_ = 0;
};

void VocabularyCards::build() {
  auto& display = engine().display;
  const auto& imgs = app().imgs();
  const Paths all = vocabulary(imgs);
  for (int i = 1; i <= kCards; ++i) {
    const Path& path =
        all.at(static_cast<std::size_t>(drawFromBag(app().global, random(), "lv16", upTo(51, 0))));
    const std::string word = gfunc::getNameImg(path);
    Card card;
    card.group = display.group(&exercise());
    display.image(card.group.get(), imgs.xephinh[0], 0, 0);
    card.obj = display.image(card.group.get(), path, 0, 0);
    card.group->setScale(0.7);
    app().ScalseObj(*card.group);
    // Centres at x 230, 380, 530 and 680 for i from 1 to 4; y 190 is the start of the drop to 390.
    card.group->x = 150 * i + 80, card.group->y = 190;
    card.group->dy = 390;
    card.name = app().letter().createtextlower(word, {.size = 75, .aligntop = true, .img = &imgs.alph1});
    card.name->alpha = 0;
    card.sound = itemSound(word);
    // The tap keeps an index, since card is a local that is moved into a vector which may still
    // relocate.
    const std::size_t index = hinh_.size();
    onTap(
        card.group, [this, index] { open(index); }, Tap::Explore);
    hinh_.push_back(std::move(card));
  }
}

Script VocabularyCards::intro() {
  for (auto& card : hinh_) card.drop = tween(card.group, {.y = 390.0}, 300ms, engine::Easing::InExpo);
  co_await wait(lengthOf(app().aud.title));
  unlock();
}

void VocabularyCards::open(std::size_t i) {
  func().hideCtr(panel());
  lock();
  ++sl_;
  if (gtam_) eff().hide(gtam_, Hide::Appear, {.time = 500});
  after(0ms, [this, i] {
    auto& card = hinh_[i];
    // A card tapped within its 300 ms drop is still being moved; the drop must not work against
    // the exit below.
    if (card.drop) card.drop->cancel();
    gtam_ = engine().display.group(&exercise());
    gtam_->moveTo(kShown);
    auto& pic = *card.obj;
    pic.setScale(0.7);
    app().ScalseObj(pic);
    pic.dxScale.reset(), pic.dyScale.reset();
    // Lifts the picture clear of the word: at height 200 and yScale 0.7 its centre is at -98 and
    // its lower edge at -28, above the group's origin.
    pic.x = 0, pic.y = -0.7 * pic.height * pic.yScale;
    pic.alpha = 0;
    // Out of the card's group before that group is hidden, or the picture would vanish with it.
    gtam_->insert(card.obj);
    card.name->x = 0, card.name->y = card.name->contentHeight() / 2;
    gtam_->insert(card.name);
    play(card.sound);

    // A card opens once, so sl_ counts different cards.
    card.group->clearTouch();
    eff().hide(card.group, Hide::BottomAlpha, {.time = 300});
    sayOnTap(card.obj, card.sound, Channel::Explore);
    eff().show(card.obj, Show::ZoomIn, {.time = 500});
    after(150ms, [this, i] {
      func().clickeff1({460, 150}, top());
      eff().show(hinh_[i].name, Show::TopAlpha, {.time = 300});
      sayOnTap(hinh_[i].name, hinh_[i].sound, Channel::Explore);
    });
    // Later than both entrances: the picture's ends at 500 ms, the word's at 150 + 300 = 450 ms.
    after(700ms, [this] {
      if (sl_ == kCards)
        solve();
      else
        unlock();
    });
  });
}

}  // namespace

ActivityRow vocabularyRow() {
  return {"scripts.play16", [](App& app) { return std::make_unique<VocabularyCards>(app); }};
}

}  // namespace mirevo
