// The parental gate: an adult taps the three numbers of the code in order.

#include "module/parental_gate.hpp"

#include <gtest/gtest.h>

#include "support/app_harness.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

// Starts the app and runs it to the menu scene before a test opens the gate. passed and backed
// count the two callbacks, so a double call shows up as 2. Both callbacks hold this, so a Gate has
// to outlive the view it opened.
struct Gate {
  explicit Gate(std::uint64_t seed = 5, std::string platform = "ios") : h(seed, std::move(platform)) {
    h.pictures.sizes["module/mParentalGates/bg.png"] = {true, 1600, 960};
    h.runUntilScene("scripts.menu");
  }
  mirevo::GateViewRef open() {
    return h.app->mParentalGates().createParentalGates([this] { ++passed; }, [this] { ++backed; });
  }
  void press(const mirevo::GateViewRef& gate, int number) {
    // Numbers on the gate start at 1 and btNumber at 0: number 3 taps btNumber[2].
    h.tap(gate->btNumber[static_cast<std::size_t>(number - 1)]->stageCenter());
    h.run(50ms);
  }
  AppHarness h;
  int passed = 0, backed = 0;
};

TEST(ParentalGate, ElsewhereThanIosItPassesAtOnceAndShowsNothing) {
  for (const char* platform : {"desktop", "android", "winphone"}) {
    Gate g(5, platform);
    EXPECT_EQ(g.open(), nullptr);
    // The callback has already run when open() returns, with no frame in between.
    EXPECT_EQ(g.passed, 1);
    EXPECT_EQ(g.h.engine.overlay().numChildren(), 0u);
    int asked = 0;
    g.h.app->mParentalGates().ask([&] { ++asked; });
    EXPECT_EQ(asked, 1);
  }
}

TEST(ParentalGate, TheRightThreeNumbersInOrderPassIt) {
  Gate g;
  auto gate = g.open();
  ASSERT_TRUE(gate);
  const auto code = gate->code;
  ASSERT_EQ(code.size(), 3u);
  // The set drops duplicates, so a size of 3 proves the numbers differ. They must, because a
  // pressed button hides and could not be pressed a second time.
  EXPECT_EQ(std::set<int>(code.begin(), code.end()).size(), 3u);
  std::string words;
  for (int n : code) words += (words.empty() ? "" : ", ") + std::string(mirevo::MParentalGates::word(n));
  EXPECT_EQ(gate->viewCode->text, words);
  // Whatever lies beneath takes no touch.
  const auto under = g.h.engine.touch.listenersAt({20, 20});
  ASSERT_FALSE(under.empty());
  EXPECT_EQ(under.front()->parent(), gate.get());
  for (int n : code) g.press(gate, n);
  EXPECT_EQ(g.passed, 1);
  EXPECT_TRUE(gate->removed());
  EXPECT_EQ(g.backed, 0);
}

TEST(ParentalGate, TheRightNumbersInAnotherOrderFailAndAFreshCodeIsDrawn) {
  Gate g;
  auto gate = g.open();
  // A copy, because the gate replaces its own code after the third wrong press while the presses
  // below still follow the first one.
  const auto code = gate->code;
  g.press(gate, code[1]);
  EXPECT_FALSE(gate->btNumber[static_cast<std::size_t>(code[1] - 1)]->isVisible);
  g.press(gate, code[1]);  // a hidden button counts once
  EXPECT_EQ(gate->value.size(), 1u);
  g.press(gate, code[0]);
  g.press(gate, code[2]);
  EXPECT_EQ(g.passed, 0);
  EXPECT_FALSE(gate->removed());
  EXPECT_TRUE(gate->value.empty());
  for (const auto& b : gate->btNumber) EXPECT_TRUE(b->isVisible);
  // Reads the code from the gate again; the copy above is out of date by now.
  for (int n : gate->code) g.press(gate, n);
  EXPECT_EQ(g.passed, 1);
}

TEST(ParentalGate, BackCancelsAfterTwoNumbers) {
  Gate g;
  auto gate = g.open();
  // Two numbers leave the entry open: it is judged at the third.
  g.press(gate, gate->code[0]);
  g.press(gate, gate->code[1]);
  g.h.tap(gate->btBack->stageCenter());
  g.h.run(50ms);
  EXPECT_TRUE(gate->removed());
  EXPECT_EQ(g.backed, 1);
  EXPECT_EQ(g.passed, 0);
}

TEST(ParentalGate, ItStaysThroughSceneChanges) {
  Gate g;
  auto gate = g.open();
  g.h.engine.scenes.go("scripts.app_settings");
  g.h.runUntilScene("scripts.app_settings");
  EXPECT_FALSE(gate->removed());
  for (int n : gate->code) g.press(gate, n);
  EXPECT_EQ(g.passed, 1);
}

}  // namespace
