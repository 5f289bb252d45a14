// Tracing a word: a picture with its word's letters faint beside it; below, one large letter at a
// time waits for a tap, then draws itself stroke by stroke in the page's colour. Each traced letter
// turns its faint twin solid; after the last one the whole word is said.

#include <array>

#include "help/gfunc.hpp"
#include "scripts/activities.hpp"
#include "scripts/activity/activity.hpp"
#include "scripts/activity/bag.hpp"
#include "scripts/activity/words.hpp"
#include "state/app.hpp"
#include "trace/class_trace.hpp"

namespace mirevo {

namespace {

// Picks a word and makes its large glyphs at once, hidden on one spot, so that going on means
// fading one out and the next in. build() fills arr_ and lets_, intro() shows the first glyph, and
// a tap starts autoTrace(), whose end spawns traced() with the glyph's index. traced() brings in
// the next glyph or closes the page. The constructor hands the colour to the shared classTrace(),
// from which build() creates the glyphs.
const std::array<Rgb, 20> kTraceColours = {{
    {164, 196, 0}, {96, 169, 23},   {0, 138, 0},     {0, 171, 169},   {27, 161, 226},
    {0, 80, 239},  {106, 0, 255},   {170, 0, 255},   {244, 114, 208}, {216, 0, 115},
    {162, 0, 37},  {229, 20, 0},    {250, 104, 0},   {240, 163, 10},  {227, 200, 0},
    {130, 90, 44}, {109, 135, 100}, {100, 118, 135}, {118, 96, 138},  {135, 121, 78},
}};
const std::array<const char*, 11> kWords = {"lion",  "cake", "dog",  "doll",  "bee", "star",
                                            "tiger", "fox",  "frog", "apple", "kite"};

class TracingWord : public Activity {
 public:
  explicit TracingWord(App& app)
      : Activity(app, {.number = 38,
                       .titleKey = "38",
                       .openDelay = 500ms,
                       .look = Look::Fixed,
                       .music = false,
                       .panelAboveTitle = false}) {
    // The page's trace colour, chosen before anything of the page is made.
    const auto& c = kTraceColours[static_cast<std::size_t>(random().between(0, 19))];
    app.classTrace().setColor(c.r, c.g, c.b);
  }

 private:
  void build() override;
  Script intro() override;
  Script traced(std::size_t i);
  void buildWord(const Path& picture);

  std::string word_;
  SoundRef wordSound_;
  engine::GroupRef obj_;  // the picture and the faint letters
  std::vector<engine::ImageRef> lets_;
  std::vector<TraceGlyphRef> arr_;
};

void TracingWord::build() {
  // The drawn number indexes kWords unchecked, so the bag's range, 0 to 10, has to change together
  // with the 11 words.
  word_ = kWords[static_cast<std::size_t>(drawFromBag(app().global, random(), "lv38", upTo(10, 0)))];
  wordSound_ = itemSound(word_);
  Path picture;
  // The last picture of that name wins; with none the path stays empty, so a new word needs a
  // picture in the vocabulary.
  for (const auto& path : vocabulary(app().imgs()))
    if (gfunc::getNameImg(path) == word_) picture = path;

  for (char c : word_) {
    const std::string letter(1, c);
    letterSound(letter);
    auto glyph = app().classTrace().create(*this, letter);
    if (!glyph) continue;
    exercise().insert(glyph);
    glyph->alpha = 0;
    glyph->setScale(0.8);
    app().ScalseObj(*glyph);
    glyph->moveTo({340, 170});
    const std::size_t n = arr_.size();
    onTap(glyph, [this, i = n] {
      arr_[i]->alpha = 1;  // tapped while still fading in
      // One trace per glyph: a second tap would start autoTrace() again and could run traced()
      // twice for one letter.
      arr_[i]->clearTouch();
      play(app().aud.letter[arr_[i]->name], Channel::Explore);
      arr_[i]->autoTrace([this, i] { spawn(traced(i)); });
    });
    arr_.push_back(glyph);
  }
  buildWord(picture);
}

void TracingWord::buildWord(const Path& picture) {
  auto& display = engine().display;
  const auto& imgs = app().imgs();
  obj_ = display.group(&exercise());
  auto img = display.image(obj_.get(), picture, 0, 0);
  // Letters follow from the picture's right edge: beside a picture 200 wide, a letter 40 wide has
  // its centre at 120 and the next one starts at 140. These are unscaled units; the group is
  // scaled afterwards.
  double right = img->width / 2;
  const double bottom = img->height / 2;
  for (char c : word_) {
    auto l = display.image(obj_.get(), imgs.alph.at(static_cast<std::size_t>(imgs.idalph.at({c}))), 0, 0);
    l->x = right + l->width / 2;
    l->y = bottom - l->height / 2;
    l->alpha = 0.2;
    right += l->width;
    lets_.push_back(l);
  }
  obj_->setScale(0.7);
  app().ScalseObj(*obj_);
  obj_->moveTo({340, 150});
}

Script TracingWord::intro() {
  co_await wait(lengthOf(app().aud.title));
  if (!arr_.empty()) eff().show(arr_[0], Show::Appear, {.time = 200});
  unlock();
}

Script TracingWord::traced(std::size_t i) {
  // This reference stays good across the waits below because arr_ no longer grows after build().
  auto& glyph = arr_[i];
  const auto sound = app().aud.letter[glyph->name];
  eff().click(glyph, {.time = 50});
  co_await say(sound, Channel::Explore);
  co_await wait(100ms);
  eff().show(lets_[i], Show::Appear, {.time = 200});
  eff().hide(glyph, Hide::Appear, {.time = 200});
  // With three glyphs, index 1 gives next 2 and goes on; index 2 gives 3 and falls through to the
  // ending.
  const std::size_t next = i + 1;
  if (next < arr_.size()) {
    eff().show(arr_[next], Show::Appear, {.time = 200});
    unlock();
    co_return;
  }
  app().global.win = true;
  // Lets the last glyph finish its 200 ms fade before the picture and letters slide down.
  co_await wait(200ms);
  co_await moveTo(obj_, {.y = 260.0}, 500ms);
  eff().click(obj_, {.time = 50});
  co_await say(wordSound_);
  co_await wait(100ms);
  solve();
}

}  // namespace

ActivityRow tracingWordRow() {
  return {"scripts.play38", [](App& app) { return std::make_unique<TracingWord>(app); }};
}

}  // namespace mirevo
