// Keyboard spelling: the child taps a picture, which moves into the mascot's speech bubble; a row of
// blank tiles, one per letter of its word, and an a-z keyboard come in. A right key fills every
// blank of its letter; when all are filled the word is said and the picture comes back.

#include "help/gfunc.hpp"
#include "scripts/activities.hpp"
#include "scripts/activity/activity.hpp"
#include "scripts/activity/words.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

// Blanks and keys: a pitch of 63 and tiles of 60 make the ten-key row exactly as wide as the frame's
// inside, so the tiles are a little smaller and closer, and each row is centred on the frame. Smaller
// tiles alone cannot keep the row off the frame's border: they would fall under 36 units first.
constexpr double kKey = 60;  // the pitch
constexpr TileLook kKeyLook{.scale = 0.315, .size = 45};
constexpr double kRowLeft = 115;  // x of the ten-key row's first key, less one pitch
constexpr double kBlankY = 140;
// The rows of keys, bottom to top: their first key, their count and their y. The bottom row is
// lifted off the frame's lower border.
struct KeyRow {
  std::size_t first, count;
  double shift;  // in pitches, right of the ten-key row
  double y;
};
constexpr std::array<KeyRow, 3> kRows{{{0, 10, 0, 398}, {10, 9, 0.5, 334}, {19, 7, 1.5, 270}}};

class KeyboardSpelling : public Activity {
 public:
  explicit KeyboardSpelling(App& app)
      : Activity(app, {.number = 11, .titleKey = "_11", .openDelay = 500ms, .panelAboveTitle = false}) {}

 private:
  void build() override;
  Script intro() override;
  void buildBubble(const Path& path);
  void buildKeyboard();
  Script reveal();
  void typed(std::size_t key);
  Script closing();

  std::string word_;
  SoundRef wordSound_;
  engine::ImageRef hinh_;
  engine::GroupRef thoai_;  // the speech bubble
  engine::ImageRef small_;  // the picture in the bubble
  engine::GroupRef gmau_, gplay_;
  std::vector<LetterTileRef> ltmau_, ltplay_;
  std::size_t sl_ = 0;
};

void KeyboardSpelling::build() {
  auto& display = engine().display;
  const Path path = random().pick(app().imgs().bigvoc);
  word_ = gfunc::getNameImg(path);
  wordSound_ = itemSound(word_);

  hinh_ = display.image(&exercise(), path, 460, 260);
  app().ScalseObj(*hinh_);
  onTap(hinh_, [this] {
    hinh_->clearTouch();  // the picture answers one tap
    play(wordSound_);
    spawn(reveal());
  });

  gmau_ = display.group(&exercise());
  const int len = static_cast<int>(word_.size());
  for (int i = 1; i <= len; ++i) {
    const char c = word_[static_cast<std::size_t>(i - 1)];
    letterSound(std::string(1, c));
    auto blank = letterTile(app(), c, {.scale = kKeyLook.scale, .size = kKeyLook.size, .letterAlpha = 0});
    blank->moveTo({kKey * i + kKey / 2 * (10 - len) + kRowLeft, kBlankY});
    blank->alpha = 0;
    gmau_->insert(blank);
    ltmau_.push_back(blank);
  }
  buildKeyboard();
  buildBubble(path);
}

void KeyboardSpelling::buildKeyboard() {
  gplay_ = engine().display.group(&exercise());
  gplay_->alpha = 0;
  const auto& names = app().imgs().namealph;
  for (std::size_t k = 0; k < 26; ++k) {
    const std::string& name = names[k];
    letterSound(name);
    auto key = letterTile(app(), name[0], kKeyLook);
    for (const auto& row : kRows)
      if (k >= row.first && k < row.first + row.count)
        key->moveTo({kKey * (double(k - row.first + 1) + row.shift) + kRowLeft, row.y});
    gplay_->insert(key);
    ltplay_.push_back(key);
    onTap(key, [this, k] { typed(k); });
  }
}

void KeyboardSpelling::buildBubble(const Path& path) {
  auto& display = engine().display;
  thoai_ = display.group(&answers());
  thoai_->anchorChildren = true;
  thoai_->alpha = 0;
  auto bubble = display.image(thoai_.get(), app().imgs().kthoai, 70, 0);
  app().ScalseObj(*bubble);
  small_ = display.image(thoai_.get(), path, 73, 0);
  small_->setScale(0.6);
  app().ScalseObj(*small_);
  onTap(
      bubble,
      [this] {
        lock();
        eff().click(small_, {.time = 50});
        stop(Channel::Explore);
        spawn([](KeyboardSpelling* page) -> Script {
          co_await page->say(page->wordSound_, Channel::Explore);
          page->unlock();
        }(this));
      },
      Tap::Explore);
}

Script KeyboardSpelling::intro() {
  const auto& m = mascot();
  const auto at = m.parent() ? m.parent()->stageTransform().apply(m.position()) : m.position();
  thoai_->x = at.x;
  thoai_->y = 480 - 1.65 * thoai_->contentHeight();
  co_await wait(lengthOf(app().aud.title));
  unlock();
}

Script KeyboardSpelling::reveal() {
  co_await eff().hide(hinh_, Hide::ZoomOut, {.time = 500});
  auto bubbleIn = eff().show(thoai_, Show::TopAlpha, {.time = 300});
  for (auto& blank : ltmau_) eff().show(blank, Show::ZoomIn, {.time = 10.0 * random().between(20, 30)});
  co_await bubbleIn;
  const double rest = gplay_->y;
  gplay_->y = rest + 450;
  gplay_->alpha = 1;
  tween(gplay_, {.y = rest}, 500ms, engine::Easing::OutExpo);
  unlock();
}

void KeyboardSpelling::typed(std::size_t k) {
  auto& key = *ltplay_[k];
  std::size_t filled = 0;
  for (auto& blank : ltmau_) {
    if (blank->ok || blank->id != key.id) continue;
    func().clickeff1(blank->position(), exercise());
    blank->lt->alpha = 1;
    blank->ok = true;
    key.lt->alpha = 0;
    play(app().aud.letter[key.id], Channel::Answer);
    ++filled;
  }
  stop(Channel::Explore);
  if (filled == 0) {
    mascot().flose({}, [this] { unlock(); });
    return;
  }
  approve();
  sl_ += filled;
  if (sl_ == ltmau_.size())
    spawn(closing());
  else
    unlock();
}

Script KeyboardSpelling::closing() {
  co_await wait(600ms);
  eff().hide(gplay_, Hide::BottomAlpha, {.time = 500});
  co_await eff().hide(thoai_, Hide::TopAlpha, {.time = 300});
  play(wordSound_);
  co_await eff().show(hinh_, Show::ZoomIn, {.time = 300});
  solve();
}

}  // namespace

ActivityRow keyboardSpellingRow() {
  return {"scripts.play_11", [](App& app) { return std::make_unique<KeyboardSpelling>(app); }};
}

}  // namespace mirevo
