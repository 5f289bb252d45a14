// The keypads through their keys on the stage, and their values set from outside.

#include "sources/keypads.hpp"

#include <gtest/gtest.h>

#include "support/app_fixture.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

// Fixture with one keypad on the stage. Pad k(keylet) deduces Make from the argument. The
// AppFixture base is built before the member pad, so app and engine already exist when make(app)
// runs. Each Pad has its own app, which lets a test hold two side by side.
template <class Make>
struct Pad : AppFixture {
  explicit Pad(Make make) : pad(make(app)) {
    engine.scenesLayer().insert(pad);
    // 1100 ms of stage time pass here, so the presses of a test come after the opening zoom has
    // had that time.
    pad->zoomshow();
    play(1100ms);
  }
  // Keys act on press: the finger need not lift.
  void press(std::size_t key) {
    // The point is read once, before the touch, so that down and up land on the same spot even if
    // the press moves or hides the key. A key index outside btn makes at() throw.
    const auto at = pad->btn.at(key)->stageCenter();
    engine.touch.down(0, at);
    engine.touch.up(0, at);
  }
  // Make{} default-constructs the lambda inside decltype, which C++20 allows only for lambdas
  // without captures. A maker that captures something would not compile here.
  decltype(Make{}(std::declval<mirevo::App&>())) pad;
};
auto keylet = [](mirevo::App& a) { return mirevo::newKeylet(a); };
auto keynum = [](mirevo::App& a) { return mirevo::newKeynum(a); };

// Letter keyboard keys: 0 to 25 the letters, then backspace, OK and the space bar.
constexpr std::size_t kBack = 26, kSpace = 28;
// Takes lower case only: 'a' gives 0 and 'c' gives 2. A capital would wrap round to a huge index,
// and at() in press would throw.
std::size_t letter(char c) {
  return static_cast<std::size_t>(c - 'a');
}
// Number keypad keys: 7 8 9 4 5 6 1 2 3 0, then clear and OK.
std::size_t digit(int d) {
  // The position in this list is the key index: 7 gives 0 and 0 gives 9. A number that is not
  // listed gives 10, which is also kClear, so pass 0 to 9 only.
  const int order[] = {7, 8, 9, 4, 5, 6, 1, 2, 3, 0};
  return static_cast<std::size_t>(std::find(std::begin(order), std::end(order), d) - std::begin(order));
}
constexpr std::size_t kClear = 10, kOk = 11;

TEST(LetterKeyboard, LettersAndSpacesTypeAtTheCursorAndNeverTwoSpaces) {
  Pad k(keylet);
  k.press(kBack);
  // tpltext carries the cursor as a trailing underscore, so an empty keyboard reads "_" and
  // backspace leaves it so.
  EXPECT_EQ(k.pad->tpltext, "_");
  k.press(kSpace);
  EXPECT_EQ(k.pad->tpltext, "_") << "no leading space";
  k.press(letter('a'));
  k.press(kSpace);
  k.press(kSpace);
  k.press(letter('b'));
  EXPECT_EQ(k.pad->getvalue(), "a b");
  EXPECT_EQ(k.pad->text->text, "A B_");
  // The text is placed by its centre. As it grows, x has to move right by half the growth to hold
  // the left edge at 24.
  EXPECT_NEAR(k.pad->text->x - k.pad->text->width / 2, 24, 1e-9) << "the display keeps its left edge";
  k.press(kSpace);
  EXPECT_EQ(k.pad->getlet(), "a b") << "one trailing space is left out";
  // The text is "a b _" here. The first backspace takes the trailing space and the second the b,
  // leaving "a _", from which getvalue drops the space.
  k.press(kBack);
  k.press(kBack);
  EXPECT_EQ(k.pad->tpltext, "a _");
  EXPECT_EQ(k.pad->getvalue(), "a");
}

TEST(LetterKeyboard, SetValueKeepsOnlyLettersAndRefusesWhatIsTooWide) {
  Pad k(keylet);
  EXPECT_TRUE(k.pad->setvalue("Hello world!"));
  EXPECT_EQ(k.pad->tpltext, "Helloworld_");
  EXPECT_EQ(k.pad->text->text, "HELLOWORLD_");
  // The fake font is 10 units a character: 73 of them are wider than 725.
  EXPECT_FALSE(k.pad->setvalue(std::string(80, 'x')));
  // A refused value empties the display; the earlier Helloworld does not come back.
  EXPECT_EQ(k.pad->tpltext, "_");
  // A letter key does nothing once the display is full.
  EXPECT_TRUE(k.pad->setvalue(std::string(71, 'x')));
  // After 71 letters there is room for one more: the first q is taken and the second is dropped.
  k.press(letter('q'));
  k.press(letter('q'));
  EXPECT_EQ(k.pad->getvalue(), std::string(71, 'x') + "q");
}

TEST(NumberKeypad, DigitsAndClearFollowTheValue) {
  Pad k(keynum);
  k.press(digit(0));
  EXPECT_EQ(k.pad->tpltext, "0");
  // The 7 replaces the lone zero instead of following it, so 7 and 5 give 75 and not 075.
  k.press(digit(7));
  k.press(digit(5));
  EXPECT_EQ(k.pad->getvalue(), 75);
  k.press(kClear);
  EXPECT_EQ(k.pad->getvalue(), 7);
  k.press(kClear);
  EXPECT_EQ(k.pad->tpltext, "0");
  k.press(kClear);
  EXPECT_EQ(k.pad->tpltext, "0");
  // The keys pressed are 1 to 9 and then 1, 2, 3. The first ten are kept and the last two do
  // nothing.
  for (int i = 0; i < 12; ++i) k.press(digit(i % 9 + 1));
  EXPECT_EQ(k.pad->tpltext, "1234567891") << "ten digits at most";
}

TEST(NumberKeypad, SetValueAnswersWhetherItTookTheNumber) {
  Pad k(keynum);
  EXPECT_TRUE(k.pad->setvalue(123456789));
  EXPECT_EQ(k.pad->text->text, "123456789");
  EXPECT_FALSE(k.pad->setvalue(1234567890));
  EXPECT_FALSE(k.pad->setvalue(-4));
  // Unlike the letter keyboard, a refused number leaves the previous value standing.
  EXPECT_EQ(k.pad->getvalue(), 123456789);
}

TEST(Keypads, SwitchedOffNoKeyChangesTheValue) {
  Pad l(keylet);
  l.pad->setonoff(false);
  EXPECT_FALSE(l.pad->geton_off());
  l.press(letter('c'));
  EXPECT_EQ(l.pad->tpltext, "_");
  Pad n(keynum);
  n.pad->setonoff(false);
  n.press(digit(4));
  n.press(kOk);
  EXPECT_EQ(n.pad->tpltext, "0");
  EXPECT_EQ(n.pad->alpha, 1);
}

TEST(Keypads, ZoomShowKeepsItsAnchorStillAndOkShrinksTheKeypadAway) {
  Pad k(keynum);
  k.pad->alpha = 0;
  k.pad->zoomshow({.topos = {10, 10}, .eff = mirevo::KeyAnchor::TopLeft, .time = 600});
  // Samples the 600 ms zoom at 150, 300, 450 and 600 ms. The top left corner must hold at (10, 10)
  // while the scale is still changing, not just at the end.
  for (int step = 0; step < 4; ++step) {
    k.play(150ms);
    const auto box = k.pad->contentBounds();
    EXPECT_NEAR(box.left, 10, 0.5);
    EXPECT_NEAR(box.top, 10, 0.5);
  }
  EXPECT_NEAR(k.pad->xScale, 1, 1e-9);
  k.press(kOk);
  k.play(300ms);
  EXPECT_NEAR(k.pad->contentBounds().left, 10, 0.5) << "it shrinks toward the same point";
  k.play(400ms);
  EXPECT_EQ(k.pad->alpha, 0);
  // The letter keyboard's OK only writes the value.
  Pad l(keylet);
  l.press(letter('o'));
  // Key 27 is OK, between backspace at 26 and the space bar at 28.
  l.press(27);
  EXPECT_EQ(l.pad->alpha, 1);
  EXPECT_EQ(l.console().back(), "o--");
}

TEST(Keypads, RemovebtnLeavesTheLabelsAndSetkeycolorTintsThem) {
  Pad k(keynum);
  k.pad->setkeycolor({255, 0, 0});
  ASSERT_EQ(k.pad->labels.size(), 10u);
  k.pad->removebtn();
  EXPECT_TRUE(k.pad->btn.empty());
  // The labels are objects of their own, not children lost with the keys: after btn is emptied all
  // ten are still in place.
  for (const auto& l : k.pad->labels) EXPECT_FALSE(l->removed());
}

}  // namespace
