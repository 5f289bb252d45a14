// Missing letter: a picture and its word as a row of letter tiles with one tile blank; the child
// picks the missing letter from three on the answer panel.

#include "help/gfunc.hpp"
#include "scripts/activities.hpp"
#include "scripts/activity/bag.hpp"
#include "scripts/activity/choice.hpp"
#include "scripts/activity/words.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

// Spells the word of a drawn picture in tiles and empties one of them. build() leaves that tile's
// index in ran_ and hides its letter without removing it, so onRight() can fill the gap by making
// the letter visible again. Between the two, intro() brings in tiles and picture, then the cards
// on a timer of their own, and opens the lock after the title.
constexpr TileLook kLook{.scale = 0.42, .size = 58};
// The picture's entrance from the top: its two stages, 400 ms and a third of that.
constexpr auto kPictureIn = 533ms;

class MissingLetter : public ChoiceActivity {
 public:
  explicit MissingLetter(App& app)
      : ChoiceActivity(app, {.number = 20, .titleKey = "20", .background = 2, .answerPanel = true},
                       {.slots = {260, 460, 660},
                        .y = 402,
                        .stops = {3, 0, 0},
                        .sayOn = Channel::Explore,
                        .appearMs = 300,
                        .unlockWhenShown = false}) {}

 private:
  void build() override;
  Script intro() override;
  Script onRight(Answer& chosen) override;

  std::string word_;
  SoundRef wordSound_;
  engine::ImageRef hinh_;
  engine::GroupRef gmau_;
  std::vector<LetterTileRef> ltmau_;
  std::size_t ran_ = 0;  // the gap
};

void MissingLetter::build() {
  auto& display = engine().display;
  const auto& imgs = app().imgs();
  const Path path = drawSpellingPicture(app());
  // The word is taken from the picture's path, so picture, spelling and sound belong together.
  word_ = gfunc::getNameImg(path);
  wordSound_ = itemSound(word_);

  gmau_ = display.group(&exercise());
  gmau_->y = 272;
  const int len = static_cast<int>(word_.size());
  for (int i = 1; i <= len; ++i) {
    const char c = word_[static_cast<std::size_t>(i - 1)];
    auto slot = letterTile(app(), c, kLook);
    // Each letter short of ten moves the start right by 35, about half the 72 step, which keeps
    // the row centred near 400. Three letters stand at 322, 394 and 466.
    slot->x = 72 * i + 5 + 35 * (10 - len);
    slot->alpha = 0;
    gmau_->insert(slot);
    ltmau_.push_back(slot);
  }
  // The index counts from 0, and the range needs a word of at least one letter.
  ran_ = static_cast<std::size_t>(random().between(0, len - 1));
  auto& gap = *ltmau_[ran_];
  // The letter is copied before the id is cleared, as the right card is looked up from it below.
  // The empty id then leaves the gap without a sound, so tapping it does not give the answer away.
  const std::string letter = gap.id;
  gap.lt->alpha = 0;
  gap.id.clear();
  gap.bg->bg2->tint = engine::Color::rgb255(255, 0, 255);
  for (auto& slot : ltmau_)
    sayOnTap(slot, slot->id.empty() ? SoundRef{} : letterSound(slot->id), Channel::Answer);

  hinh_ = display.image(&exercise(), path, 400, 165);
  hinh_->setScale(0.8);
  app().ScalseObj(*hinh_);
  hinh_->alpha = 0;
  sayOnTap(hinh_, wordSound_, Channel::Answer);

  const int right = imgs.idalph.at(letter);
  // The right letter leads the list, so its card is the first one added.
  std::vector<int> letters = {right};
  for (int wrong : drawDistinct(random(), upTo(25, 0), right)) letters.push_back(wrong);
  for (int idx : letters) {
    const std::string& name = imgs.namealph[static_cast<std::size_t>(idx)];
    addAnswer(letterTile(app(), name[0], kLook), letterSound(name));
  }
}

Script MissingLetter::intro() {
  for (auto& slot : ltmau_) eff().show(slot, Show::ZoomIn, {.time = 300});
  eff().show(hinh_, Show::FromTop, {.time = 400});
  after(kPictureIn, [this] { spawn(enterAnswers()); });  // not on the entrance, which a tap may cut
  co_await wait(lengthOf(app().aud.title));
  unlock();
}

Script MissingLetter::onRight(Answer& chosen) {
  approve();
  co_await wait(lengthOf(chosen.sound) + 100ms);
  for (auto& other : others(chosen)) eff().hide(other, Hide::ZoomIn, {.time = 400});
  // The chosen card is gone before the gap lights up, so the letter seems to pass from the card
  // into the word.
  co_await eff().hide(chosen.obj, Hide::ZoomOut, {.time = 400});
  auto& gap = *ltmau_[ran_];
  gap.bg->bg2->tint = engine::Color::rgb255(kSlotGreen.r, kSlotGreen.g, kSlotGreen.b);
  gap.lt->alpha = 1;
  // The gap's position is relative to gmau_, so the effect has to go into that same group.
  func().clickeff1(gap.position(), *gmau_);
  co_await say(chosen.sound, Channel::Explore);
  co_await wait(100ms);
  play(wordSound_, Channel::Answer);
  eff().animation(hinh_, Attention::FlattenY, {.time = 300});
  eff().animation(gmau_, Attention::FlattenY, {.time = 300});
  // play() was not awaited, so this wait lets the word finish, along with both animations, before
  // the page is left.
  co_await wait(lengthOf(wordSound_) + 100ms);
  leaveAndSolve(1000);
}

}  // namespace

ActivityRow missingLetterRow() {
  return {"scripts.play20", [](App& app) { return std::make_unique<MissingLetter>(app); }};
}

}  // namespace mirevo
