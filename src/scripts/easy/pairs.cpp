// Pairs: cards lie face down; the child turns two per try, hearing each one. Two that belong
// together stay open with a sparkle, two that do not turn back while the mascot is sorry. The last
// pair found solves the page. Four pages of both series, differing in the data below.

#include <algorithm>

#include "help/gfunc.hpp"
#include "scripts/activities.hpp"
#include "scripts/activity/activity.hpp"
#include "sources/imgs.hpp"
#include "sources/letter.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

// What a pair is.
enum class Face {
  Word,         // a picture with its word below; both cards alike
  Number,       // a numeral of 1 to 10; both cards alike
  Picture,      // a picture; both cards alike
  FirstLetter,  // a captioned picture and the card of its word's first letter
};

struct PairsGame {
  const char* scene;
  int number;
  const char* titleKey;
  double titleY;
  int pairs;
  Face face;
  // Easy: the faces show first and the backs fade over them; input unlocks 700 ms after a turn.
  // Hard: the cards zoom in face down; input unlocks when the turned card's voice ends.
  bool easy;
  double backsFadeMs;  // easy: how long the backs take to cover the faces
  bool sayAtTap;       // say the content at the tap instead of when the back is off
};

const PairsGame kGames[] = {
    {"scripts.play12", 12, "12", 25, 3, Face::Word, true, 500, false},
    {"scripts.play13", 13, "12", 25, 3, Face::Number, true, 1000, true},
    {"scripts.play_17", 17, "12", 25, 4, Face::Picture, false, 0, false},
    {"scripts.play_25", 25, "_25", 30, 4, Face::FirstLetter, false, 0, false},
};

constexpr Duration kTurn = 300ms, kTurnBack = 200ms, kSettle = 700ms;
constexpr double kFlat = 0.001;
const std::array<double, 4> kCellX = {220, 378, 536, 694};  // hard: the four columns

struct Card {
  engine::GroupRef group;
  engine::ImageRef bg1, bg2;  // face, back
  int id = 0;                 // the pair; both cards of a pair share it
  SoundRef sound;
  bool ok = false;     // open or matched: takes no tap
  bool ready = false;  // has come in: a turn now cannot strand it
};

class Pairs : public Activity {
 public:
  Pairs(App& app, const PairsGame& game)
      : Activity(
            app,
            {.number = game.number, .titleKey = game.titleKey, .titleY = game.titleY, .openDelay = 100ms}),
        game_(game) {}

 private:
  void build() override;
  Script intro() override;
  std::vector<std::string> drawContents();
  Card makeCard(int id, const std::string& content, bool second);
  void deal();
  void turn(std::size_t index);
  Script compare(std::size_t first, std::size_t second);
  void flip(Card& card, bool open);

  const PairsGame& game_;
  std::vector<Card> ghinh;
  int cap = 0;                     // pairs found
  int sl = 0;                      // cards open in this try
  std::optional<std::size_t> tpl;  // the first card of this try
};

std::vector<std::string> Pairs::drawContents() {
  const auto& imgs = app().imgs();
  std::vector<std::string> out;
  while (static_cast<int>(out.size()) < game_.pairs) {
    std::string c;
    switch (game_.face) {
      case Face::Number:
        c = std::to_string(random().between(1, 10));
        break;
      case Face::FirstLetter: {
        const auto& words = imgs.voc[static_cast<std::size_t>(random().between(0, 25))];
        c = words[static_cast<std::size_t>(random().between(0, 1))];
        auto seen = [&](const std::string& o) { return gfunc::getNameImg(o)[0] == gfunc::getNameImg(c)[0]; };
        if (std::any_of(out.begin(), out.end(), seen)) continue;
        break;
      }
      default:
        c = random().pick(imgs.bigvoc);
    }
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  }
  return out;
}

Card Pairs::makeCard(int id, const std::string& content, bool second) {
  auto& d = engine().display;
  const auto& g = app().global;
  const auto& imgs = app().imgs();
  Card card;
  card.id = id;
  card.group = d.group(&exercise());
  auto& grp = *card.group;
  card.bg1 = d.image(&grp, imgs.xephinh[0]);
  const double faceBottom = card.bg1->height / 2;
  auto picture = [&](double y, double sx, double sy) { d.image(&grp, content, 0, y)->setScale(sx, sy); };
  const std::string word = gfunc::getNameImg(content);
  switch (game_.face) {
    case Face::Word:
      picture(-25, 0.8 * g.dxSacle, 0.8 * g.dySacle);
      d.text(&grp, word, 0, 60, "", 27);
      card.sound = itemSound(word);
      break;
    case Face::Number: {
      const int n = std::stoi(content);
      grp.insert(app().number().createnum(n, {.size = 80}));
      app().ScalseObj(*card.bg1);
      card.sound = numberSound(n);
      break;
    }
    case Face::Picture:
      picture(0, 0.8, 0.8);
      card.sound = itemSound(word);
      break;
    case Face::FirstLetter:
      if (second) {
        const std::string letter = word.substr(0, 1);
        grp.insert(app().letter().createlet(letter[0], {.size = 100, .img = &imgs.alph1}));
        card.sound = itemSound(letter);
      } else {
        picture(-25, 0.8, 0.8);
        d.text(&grp, gfunc::upperFirst(word), 0, faceBottom - 30, "", 30);
        card.sound = itemSound(word);
      }
      break;
  }
  card.bg2 = d.image(&grp, imgs.xephinh[1]);
  if (game_.face == Face::Number) app().ScalseObj(*card.bg2);
  if (game_.easy) {
    card.bg2->alpha = 0;
    card.ready = true;
  } else {
    grp.setScale(0.8 * g.dxSacle, 0.8 * g.dySacle);
    grp.dxScale = grp.xScale, grp.dyScale = grp.yScale;
    grp.alpha = 0;
  }
  return card;
}

void Pairs::build() {
  const auto contents = drawContents();
  for (int second = 0; second < 2; ++second)
    for (int i = 0; i < game_.pairs; ++i)
      ghinh.push_back(makeCard(i + 1, contents[static_cast<std::size_t>(i)], second == 1));
  deal();
  for (std::size_t i = 0; i < ghinh.size(); ++i) {
    ghinh[i].group->onTouch([this, i](const engine::TouchEvent& e) {
      if (e.began()) turn(i);
      return true;
    });
  }
  if (!game_.easy && hint()) hint()->x = 280, hint()->y = 200;
}

// Every arrangement of the cards over the places is equally likely.
void Pairs::deal() {
  std::vector<engine::Point> places;
  const auto box = ghinh[0].bg1->contentBounds();
  const int columns = static_cast<int>(ghinh.size()) / 2;
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < columns; ++col) {
      if (game_.easy)
        places.push_back({col * box.width(), row * box.height()});
      else
        places.push_back({kCellX[static_cast<std::size_t>(col)], row ? 220 + box.height() : 180});
    }
  for (auto& card : ghinh) {
    const auto at = static_cast<std::size_t>(random().between(0, static_cast<int>(places.size()) - 1));
    card.group->moveTo(places[at]);
    places.erase(places.begin() + static_cast<std::ptrdiff_t>(at));
  }
  if (game_.easy) {
    // The grid's left edge stands where its first card's centre was laid.
    const double width = columns * box.width();
    exercise().x = 400 - 0.23 * width;
    exercise().y = 180;
  }
}

Script Pairs::intro() {
  after(lengthOf(app().aud.title), [this] { unlock(); });
  co_await wait(500ms);
  for (auto& card : ghinh) {
    if (game_.easy) {
      // A card the child has already opened keeps its back off.
      if (!card.ok) card.bg2->tween = tween(card.bg2, {.alpha = 1.0}, engine::fromMs(game_.backsFadeMs));
      continue;
    }
    const double ms = 100.0 * random().between(3, 5);
    eff().show(card.group, Show::ZoomIn, {.time = ms});
    // Taps wait until the card has settled: a turn of a growing card would leave it at a wrong size.
    after(engine::fromMs(ms * 4 / 3), [&card] { card.ready = true; });
  }
}

void Pairs::flip(Card& card, bool open) {
  if (card.bg2->tween) card.bg2->tween->cancel();
  const double rest = card.group->dxScale.value_or(1);
  tween(card.group, {.xScale = kFlat}, kTurn, engine::Easing::Linear, [this, &card, open, rest] {
    card.bg2->alpha = open ? 0 : 1;
    if (open && !game_.sayAtTap) {
      stop(Channel::Answer);
      play(card.sound, Channel::Answer);
    }
    tween(card.group, {.xScale = rest}, kTurnBack);
  });
}

void Pairs::turn(std::size_t index) {
  Card& card = ghinh[index];
  if (!active() || locked() || card.ok || !card.ready || sl >= 2) return;
  lock();
  func().hideCtr(panel());
  play(app().aud.ect.pop);
  card.ok = true;
  ++sl;
  if (game_.sayAtTap) {
    stop(Channel::Answer);
    play(card.sound, Channel::Answer);
  }
  flip(card, true);
  mascot().fnormal();
  const Duration voice = game_.easy ? kSettle : lengthOf(card.sound);
  if (sl == 1) {
    tpl = index;
    after(voice, [this] { unlock(); });
    return;
  }
  spawn(compare(*tpl, index));
}

Script Pairs::compare(std::size_t first, std::size_t second) {
  co_await wait(kSettle);
  Card& a = ghinh[first];
  Card& b = ghinh[second];
  tpl.reset();
  if (a.id != b.id) {
    spawn([](Pairs* self) -> Script { co_await self->tryAgain(); }(this));
    flip(a, false);
    flip(b, false);
    co_await wait(kSettle);
    a.ok = b.ok = false;
    sl = 0;
    co_return;
  }
  play(app().aud.ect.tapdung);
  ++cap;
  for (Card* c : {&a, &b}) {
    func().effself(*c->group, top(), 100, 20);
    c->group->clearTouch();  // found for good
  }
  if (cap == game_.pairs) {
    co_await wait(1000ms);
    solve();
    co_return;
  }
  sl = 0;
  co_await wait(game_.easy ? kSettle : lengthOf(b.sound));
  unlock();
}

}  // namespace

std::vector<ActivityRow> pairsRows() {
  std::vector<ActivityRow> rows;
  for (const auto& game : kGames)
    rows.push_back({game.scene, [&game](App& app) { return std::make_unique<Pairs>(app, game); }});
  return rows;
}

}  // namespace mirevo
