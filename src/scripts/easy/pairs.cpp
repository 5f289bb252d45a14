// Pairs: cards lie face down; the child turns two per try, hearing each one. Two that belong
// together stay open with a sparkle, two that do not turn back while the mascot is sorry. The last
// pair found solves the page. Four pages of both series, differing in the data below.

#include "scripts/easy/pairs.hpp"

#include "scripts/activities.hpp"
#include "sources/imgs.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace pairs {

namespace {

const PairsGame kGames[] = {
    {"scripts.play12", 12, "12", 25, 3, Face::Word, true, 500, false},
    {"scripts.play13", 13, "12", 25, 3, Face::Number, true, 1000, true},
    {"scripts.play_17", 17, "12", 25, 4, Face::Picture, false, 0, false},
    {"scripts.play_25", 25, "_25", 30, 4, Face::FirstLetter, false, 0, false},
};

constexpr Duration kTurn = 300ms, kTurnBack = 200ms, kSettle = 700ms;
constexpr double kFlat = 0.001;
const std::array<double, 4> kCellX = {220, 378, 536, 694};  // hard: the four columns

}  // namespace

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

}  // namespace pairs

std::vector<ActivityRow> pairsRows() {
  return familyRows<pairs::Pairs>(pairs::kGames);
}

}  // namespace mirevo
