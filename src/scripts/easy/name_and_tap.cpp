// Name and tap: six items on tiles in two rows of three; the mascot's speech bubble names one of
// them, and the child taps it. Six turns ask each item once, in random order; the sixth find solves
// the page. Numbers show their word in the bubble; shapes and pictures show a small copy of the item.

#include <algorithm>

#include "help/gfunc.hpp"
#include "scripts/activities.hpp"
#include "scripts/activity/activity.hpp"
#include "scripts/activity/bag.hpp"
#include "scripts/activity/choice.hpp"
#include "sources/builders.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

enum class Items { Numbers, Shapes, Pictures };

struct Member {
  int number;
  const char* titleKey;
  Items items;
  double columnStep, columnBase;  // x of column c (1 to 3) is step * c + base
};

const Member kMembers[] = {
    {28, "28", Items::Numbers, 200, 55},
    {29, "29", Items::Shapes, 210, 37},
    {30, "30", Items::Pictures, 210, 37},
};

constexpr int kTiles = 6;
constexpr int kPictureVisit = 6;  // pictures a visit of the picture member draws from its bag

struct Tile {
  engine::GroupRef obj;
  engine::ObjectRef sample;  // the small copy shown in the bubble (shapes and pictures)
  SoundRef sound;            // says the item
  std::string word;          // the number's word, shown in the bubble (numbers)
  bool found = false;
};

class NameAndTap : public Activity {
 public:
  NameAndTap(App& app, const Member& m)
      : Activity(app, {.number = m.number, .titleKey = m.titleKey}), m_(m) {}

 private:
  void build() override;
  Script intro() override;
  Script ask();
  Script judge(std::size_t k);
  Script replay(std::size_t k);

  bool words() const { return m_.items == Items::Numbers; }
  std::vector<int> drawItems();
  engine::GroupRef makeTile(int item, Tile& t);
  void tapBubble();

  const Member& m_;
  std::vector<Tile> tiles_;
  std::vector<std::size_t> open_;       // `arr`: tiles not asked yet
  std::optional<std::size_t> current_;  // `curshape`: the tile asked now
  int found_ = 0;                       // `sl`
  engine::GroupRef thoai_;              // the speech bubble
  engine::TextRef text_;                // its text
  Rgb colour_;                          // the shapes' one colour, so that only their form tells them apart
};

std::vector<int> NameAndTap::drawItems() {
  if (m_.items == Items::Numbers) return drawDistinct(random(), upTo(20), 0, kTiles);
  if (m_.items == Items::Shapes) return drawDistinct(random(), upTo(8), 0, kTiles);
  // Pictures: indices into the vocabulary, letter by letter, from a bag that lives for the run.
  auto& g = app().global;
  const auto full = upTo(2 * static_cast<int>(app().imgs().voc.size()) - 1, 0);
  std::vector<int> out;
  for (int i = 0; i < kPictureVisit; ++i) out.push_back(drawFromBag(g, random(), "lv30", full));
  if (auto it = g.bags.find("lv30"); it != g.bags.end() && it->second.size() < kPictureVisit)
    g.bags.erase(it);
  return out;
}

engine::GroupRef NameAndTap::makeTile(int item, Tile& t) {
  auto& g = app().global;
  auto& display = engine().display;
  auto tile = display.group(&exercise());
  if (words()) {
    auto back = app().builders().bgvuong();
    back->setScale(g.dxSacle);
    back->bg2->tint = engine::Color::rgb255(160, 205, 160);
    tile->insert(back);
    tile->insert(app().number().createnum(item, {.size = 85}));
    t.word = gfunc::upperFirst(app().imgs().namenum[static_cast<std::size_t>(item)]);
    t.sound = numberSound(item);
    return tile;
  }
  app().ScalseObj(*display.image(tile.get(), app().imgs().xephinh[0]));
  if (m_.items == Items::Shapes) {
    tile->insert(app().builders().createshape(item, {.color = colour_, .size = 50}));
    auto sample = app().builders().createshape(item, {.color = colour_, .size = 30});
    t.sample = sample;
    t.sound = itemSound(sample->ten);
  } else {
    const auto& voc = app().imgs().voc;
    const auto& path = voc[static_cast<std::size_t>(item / 2)][static_cast<std::size_t>(item % 2)];
    app().ScalseObj(*display.image(tile.get(), path));
    auto sample = display.image(nullptr, path);
    sample->setScale(0.6 * g.dxSacle, 0.6 * g.dySacle);
    t.sample = sample;
    t.sound = itemSound(gfunc::getNameImg(path));
  }
  return tile;
}

void NameAndTap::build() {
  auto& display = engine().display;
  // The bubble stands above the mascot, under the page frame.
  thoai_ = display.group(&answers());
  display.image(thoai_.get(), app().imgs().kthoai);
  text_ = display.text(thoai_.get(), "", 3, 0, "", 24, {1, 0, 0});
  text_->outline = engine::kEdgeLine;  // the one edge, as the printed words have it
  app().ScalseObj(*thoai_);
  thoai_->alpha = 0;
  const auto mascotBox = mascot().contentBounds();
  thoai_->x = mascot().x;
  thoai_->y = 480 - mascotBox.height() - 50;
  onTap(
      thoai_, [this] { tapBubble(); }, Tap::Explore);

  colour_ = {random().between(100, 250), random().between(50, 100), random().between(100, 200)};
  const auto items = drawItems();
  tiles_.resize(kTiles);
  for (std::size_t k = 0; k < tiles_.size(); ++k) {
    Tile& t = tiles_[k];
    t.obj = makeTile(items[k], t);
    const auto c = static_cast<double>(k % 3 + 1);
    t.obj->x = m_.columnStep * c + m_.columnBase;
    t.obj->y = 180.0 * static_cast<double>(k / 3) + 180;
    if (words()) t.obj->alpha = 0;
    onTap(t.obj, [this, k] { spawn(judge(k)); });
    if (t.sample) {
      t.sample->alpha = 0;
      answers().insert(t.sample);
      onTap(
          t.sample, [this, k] { spawn(replay(k)); }, Tap::Explore);
    }
    open_.push_back(k);
  }
}

Script NameAndTap::intro() {
  if (words())
    for (auto& t : tiles_) eff().show(t.obj, Show::ZoomIn, {.time = 100.0 * random().between(3, 5)});
  co_await wait(lengthOf(app().aud.title));
  eff().show(thoai_, Show::TopAlpha, {.time = 200});
  co_await wait(words() ? 200ms : 300ms);
  co_await ask();
}

// A turn: the bubble names a tile not asked yet; input unlocks shortly before the name ends.
Script NameAndTap::ask() {
  if (open_.empty()) co_return;
  const auto at = static_cast<std::size_t>(random().between(0, static_cast<int>(open_.size()) - 1));
  const std::size_t k = open_[at];
  open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(at));
  Tile& t = tiles_[k];
  if (words()) {
    engine().display.setText(text_, t.word);
    eff().show(text_, Show::Appear, {.time = 100});
    eff().click(thoai_, {.time = 50});
  } else {
    if (current_) eff().hide(tiles_[*current_].sample, Hide::Appear, {.time = 100});
    t.sample->moveTo(thoai_->position());
    eff().show(t.sample, Show::ZoomIn, {.time = 100});
  }
  current_ = k;
  play(t.sound);
  co_await wait(std::max(Duration::zero(), lengthOf(t.sound) - 300ms));
  unlock();
}

Script NameAndTap::judge(std::size_t k) {
  Tile& t = tiles_[k];
  if (words()) stop(Channel::Answer);
  co_await say(t.sound, words() ? Channel::Answer : Channel::Any);
  if (k != current_) {
    if (words()) {
      eff().click(thoai_);
    } else {
      const std::size_t asked = *current_;
      after(300ms, [this, asked] {
        // Only while that item is still asked: a pulse would stop its sample from shrinking away.
        if (current_ == asked && !tiles_[asked].found) eff().click(tiles_[asked].sample);
      });
    }
    co_await tryAgain();
    co_return;
  }
  // A found tile takes no further part: it can never be tapped again, not even as a wrong answer.
  t.found = true;
  t.obj->clearTouch();
  play(app().aud.ect.tapdung);
  if (!words()) mascot().fnormal();
  ++found_;
  func().clickeff1(t.obj->position(), top());
  eff().hide(t.obj, Hide::ZoomOut, {.time = 300});
  if (t.sample) {
    t.sample->clearTouch();
    eff().hide(t.sample, Hide::ZoomOut, {.time = 300});
  }
  if (found_ < kTiles) {
    co_await wait(lengthOf(t.sound));
    co_await ask();
    co_return;
  }
  if (words()) {
    eff().hide(thoai_, Hide::TopAlpha, {.time = 300});
    co_await wait(lengthOf(t.sound) + 100ms);
  } else {
    co_await wait(lengthOf(t.sound) + 300ms);
    eff().hide(thoai_, Hide::TopAlpha, {.time = 300});
    eff().hide(t.sample, Hide::TopAlpha, {.time = 300});
  }
  solve();
}

// The bubble of the numbers says the number again; beside a sample it only bounces.
void NameAndTap::tapBubble() {
  if (!words() || !current_) {
    eff().click(thoai_, {.time = 50});
    return;
  }
  spawn(replay(*current_));
}

// The asked item is said again.
Script NameAndTap::replay(std::size_t k) {
  if (k != current_) co_return;
  lock();
  eff().click(words() ? engine::ObjectRef(thoai_) : tiles_[k].sample, {.time = 50});
  co_await say(tiles_[k].sound, words() ? Channel::Answer : Channel::Any);
  unlock();
}

}  // namespace

std::vector<ActivityRow> nameAndTapRows() {
  return familyRows<NameAndTap>(Series::Easy, kMembers);
}

}  // namespace mirevo
