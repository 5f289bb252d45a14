// The toddler watches the app frame by frame while it plays.

#include "app/toddler.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "sources/func.hpp"
#include "state/adverts.hpp"

namespace testing_support {

using namespace std::chrono_literals;

namespace {
constexpr engine::Duration kFrame{16667};
constexpr engine::Duration kLongestLock = 30s;  // with no finger down

bool onActivity(const AppHarness& h) {
  return h.scene().rfind("scripts.play", 0) == 0;
}
}  // namespace

Toddler::Toddler(AppHarness& h, std::uint64_t seed, std::string home)
    : h_(h), seed_(seed), home_(std::move(home)), random_(seed) {
  lastCount_ = h_.app->global.slwwin;
}

std::string Toddler::where() const {
  std::ostringstream out;
  out << "seed " << seed_ << ", "
      << std::chrono::duration_cast<std::chrono::milliseconds>(h_.engine.now() - engine::Time{}).count()
      << " ms, on " << h_.scene();
  return out.str();
}

bool Toddler::frame() {
  h_.engine.advance(kFrame);
  if (failed_) return false;
  const auto& g = h_.app->global;
  const engine::Scene* page = h_.engine.scenes.current();
  if (page != visit_ || !visitLife_.alive()) {
    visit_ = page;
    visitLife_ = page ? page->watchActive() : engine::Life::Watch{};
    visitWins_ = 0;
    visitTouched_ = false;
    h_.engine.audio.takePlayed();  // what a player hears is what this visit said
    counts_.pages += onActivity(h_);
  }
  if (h_.adverts.shows > advertsSeen_) {
    advertsSeen_ = h_.adverts.shows;
    advertEnds_ = h_.engine.now() + std::chrono::milliseconds(between(1000, 8000));
    ++counts_.adverts;
  } else if (advertEnds_ && h_.engine.now() >= *advertEnds_) {
    advertEnds_.reset();
    h_.app->adverts().adListener({"closed", false, ""});
    h_.app->adverts().adListener({"hidden", false, ""});
  }
  // The pacing counter grows by one for each page that ends solved; it drops to -1 at an advert check
  // and to 0 on the menu. The call that follows an advert's close adds one too, and solves nothing.
  const bool afterAdvert = advertWasShown_;
  advertWasShown_ = h_.app->adverts().adIsShown;
  if (g.slwwin > lastCount_ && !afterAdvert) {
    visitWins_ += g.slwwin - lastCount_;
    counts_.wins += g.slwwin - lastCount_;
  }
  lastCount_ = g.slwwin;
  if (visitWins_ > 1) {
    ADD_FAILURE() << "a page visit was counted " << visitWins_ << " times (" << where() << ")";
    failed_ = true;
  }
  const bool waiting = onActivity(h_) && g.isTouch && h_.engine.touch.fingersDown() == 0;
  lockedFor_ = waiting ? lockedFor_ + kFrame : engine::Duration{};
  if (lockedFor_ > kLongestLock) {
    ADD_FAILURE() << "the page has been locked for 30 s with no finger down (" << where() << ")";
    failed_ = true;
  }
  return !failed_;
}

bool Toddler::run(engine::Duration d) {
  for (engine::Duration left = d; left > engine::Duration::zero(); left -= kFrame)
    if (!frame()) return false;
  return true;
}

bool Toddler::play(engine::Duration time) {
  const auto end = h_.engine.now() + time;
  while (!failed_ && h_.engine.now() < end) {
    act();
    ++counts_.acts;
  }
  return !failed_;
}

void Toddler::watchAdvert() {
  lift();
  while (advertEnds_ && !failed_) frame();
}

bool Toddler::settle(engine::Duration limit) {
  for (engine::Duration t{}; t < limit && !failed_; t += kFrame) {
    if (onActivity(h_) && !h_.engine.scenes.changing() && !h_.app->global.isTouch) return true;
    if (!onActivity(h_) && !h_.engine.scenes.changing()) h_.app->func().openAtOnce(home_);
    if (!frame()) return false;
  }
  return false;
}

}  // namespace testing_support
