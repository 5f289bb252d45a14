#pragma once
// A toddler at the tablet: taps, bursts, mashing one spot, up to three fingers at once, drags that
// run off the stage, touches the system cancels, and the skip and home buttons at any moment. Every
// choice comes from a generator of its own, seeded by the test, so a run can be played again.
//
// It watches the app frame by frame while it plays: a page visit is counted as solved at most once,
// and an activity page is never locked for more than 30 s while no finger is down. When the app shows
// an advert, the toddler plays the advert service too: the advert closes a few seconds later.

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "support/app_harness.hpp"

namespace testing_support {

class Toddler {
 public:
  // home is the page the toddler goes back to after the home button.
  Toddler(AppHarness& h, std::uint64_t seed, std::string home);

  // Plays for this much virtual time; false once a check has failed (the failure is recorded).
  bool play(engine::Duration time);
  // Lifts every finger still down, as when the child walks away.
  void lift();
  // Runs frames with the checks until an activity page is open and free for input.
  bool settle(engine::Duration limit);
  // Runs frames with the checks.
  bool run(engine::Duration d);

  struct Counts {
    long acts = 0, pages = 0, wins = 0, skips = 0, homes = 0, adverts = 0;
    Counts& operator+=(const Counts& o) {
      acts += o.acts, pages += o.pages, wins += o.wins, skips += o.skips, homes += o.homes;
      adverts += o.adverts;
      return *this;
    }
  };
  const Counts& counts() const { return counts_; }
  // No finger of the toddler has touched the page on screen since it opened.
  bool pageUntouched() const { return !visitTouched_; }
  std::string where() const;  // seed, virtual time and page, for failure messages

 private:
  void act();
  void tapSomething(bool anywhere);
  void burst();
  void mash();
  void fingers();
  void drag(bool cancelAtEnd);
  void panelButton(bool home);
  void watchAdvert();
  bool frame();

  engine::Point target(bool anywhere);
  engine::Point nudge(engine::Point p, double by);
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
  void down(int finger, engine::Point p);
  void move(int finger, engine::Point p);
  void up(int finger, engine::Point p);
  void cancel(int finger);

  AppHarness& h_;
  std::uint64_t seed_;
  std::string home_;
  std::mt19937_64 random_;
  std::map<int, engine::Point> held_;  // the toddler's fingers that are down, and where
  bool failed_ = false;
  Counts counts_;

  // The page visit under watch: the scene, while it stays active.
  const engine::Scene* visit_ = nullptr;
  engine::Life::Watch visitLife_;
  int visitWins_ = 0;
  bool visitTouched_ = false;
  int lastCount_ = 0;
  engine::Duration lockedFor_{};
  // An advert covers the app until the service reports it closed; the toddler can only wait.
  int advertsSeen_ = 0;
  std::optional<engine::Time> advertEnds_;
  bool advertWasShown_ = false;
};

}  // namespace testing_support
