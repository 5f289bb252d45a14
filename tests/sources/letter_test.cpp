/*
 * Checks how single characters become glyph pictures and how those are set side by side into
 * words. createlet picks a picture by the character's place in a glyph set and scales it by its
 * size and the content scale. The word builders lay such letters out from their picture widths, so
 * tests that check exact places put sizes into the fixture's pictures before they build the word.
 * A word keeps its letters both in its letter list and as children of the group, and the tests
 * read the layout through the first and the stage box through the second.
 */
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "sources/imgs.hpp"
#include "sources/letter.hpp"
#include "support/app_fixture.hpp"

using mirevo::Letter;
using testing_support::AppFixture;

TEST(Letters, EachCharacterTakesItsGlyph) {
  AppFixture f;
  const auto& alph = f.app.imgs().alph;
  struct Case {
    char ch;
    std::size_t entry;  // from 0
  } cases[] = {{'a', 0}, {'p', 15}, {'z', 25}, {'\'', 26}, {'-', 27}, {' ', 31}, {'?', 32}, {'B', 1}};
  // Letters map to 0 to 25 whatever their case, so 'B' takes entry 1, while let keeps the capital
  // as it was given. The signs follow from 26, with the blank at 31.
  for (const auto& c : cases) {
    auto l = Letter(f.app).createlet(c.ch);
    EXPECT_EQ(l->path, alph[c.entry]) << c.ch;
    EXPECT_EQ(l->let, std::string(1, c.ch));
  }
  const auto lines = f.console().size();
  EXPECT_EQ(Letter(f.app).createlet('7')->path, alph[31]);  // no glyph: the blank, and a line
  EXPECT_EQ(f.console().size(), lines + 1);
}

TEST(Letters, ALetterTakesSizeWithTheStretchItsGlyphSetAndColour) {
  AppFixture f;
  f.app.setContentScale(1, 0.5);
  const auto& alph1 = f.app.imgs().alph1;
  // Size is a percentage, multiplied by the content scale of each axis: 50 gives 0.5 * 1 across
  // and 0.5 * 0.5 = 0.25 down.
  auto l = Letter(f.app).createlet('k', {.size = 50, .img = &alph1, .color = {0, 0, 255}});
  EXPECT_EQ(l->path, alph1[10]);
  EXPECT_DOUBLE_EQ(l->xScale, 0.5);
  EXPECT_DOUBLE_EQ(l->yScale, 0.25);
  EXPECT_EQ(*l->dxScale, 0.5);
  EXPECT_EQ(*l->dyScale, 0.25);
  EXPECT_EQ(l->tint, engine::Color::rgb255(0, 0, 255));
  // A colour belongs to the one letter it was given for: the next letter made without one has the
  // default tint.
  EXPECT_EQ(Letter(f.app).createlet('k')->tint, engine::Color{});
  l->setColor({255, 0, 0});
  EXPECT_EQ(l->tint, engine::Color::rgb255(255, 0, 0));
}

TEST(Words, AWordIsItsLowerCasedLettersInReadingOrder) {
  AppFixture f;
  const auto& alph = f.app.imgs().alph;
  auto w = Letter(f.app).createtextlower("Correct answer");
  EXPECT_EQ(w->name, "correct answer");
  // Seven letters, the blank and six letters make 14. The assertion ends the test here if the
  // count is wrong, before the indexing below could run past the end.
  ASSERT_EQ(w->letter.size(), 14u);
  EXPECT_EQ(w->letter[0]->path, alph[2]);
  EXPECT_EQ(w->letter[7]->path, alph[31]);  // the blank has a width: it spaces the words
  EXPECT_EQ(w->letter[7]->name, " ");
  EXPECT_EQ(w->letter[13]->name, "r");
  EXPECT_EQ(w->numChildren(), 14u);

  EXPECT_EQ(Letter(f.app).createtextlower("Please try again")->letter[0]->path, alph[15]);
  EXPECT_EQ(Letter(f.app).createtextlower("ice-cream")->letter[3]->path, alph[27]);
  auto empty = Letter(f.app).createtextlower("");
  EXPECT_TRUE(empty->letter.empty());
  EXPECT_EQ(empty->numChildren(), 0u);
}

TEST(Words, LettersTouchEachOtherPlusTheGapAndTheWordIsAnchoredOnItsMiddle) {
  AppFixture f;
  const auto& alph = f.app.imgs().alph;
  f.pictures.sizes[alph[0]] = {true, 40, 100};  // a
  f.pictures.sizes[alph[1]] = {true, 60, 60};   // b
  // At size 50 the a is 20 wide and the b 30. Each centre is the previous one plus half of that
  // letter, the gap of 5 and half of the next: 10, then 10 + 10 + 5 + 15 = 40, then 40 + 15 + 5 +
  // 10 = 70.
  auto w = Letter(f.app).createtextlower("aba", {.size = 50, .alpha = 0.5, .kc = 5});
  ASSERT_EQ(w->letter.size(), 3u);
  EXPECT_DOUBLE_EQ(w->letter[0]->x, 10);  // its left edge at 0
  EXPECT_DOUBLE_EQ(w->letter[1]->x, 10 + 5 + 10 + 15);
  EXPECT_DOUBLE_EQ(w->letter[2]->x, 40 + 5 + 15 + 10);
  for (const auto& l : w->letter) {
    EXPECT_DOUBLE_EQ(l->y, 0);
    EXPECT_DOUBLE_EQ(l->alpha, 0.5);
  }
  f.engine.scenesLayer().insert(w);
  w->moveTo({400, 240});
  // The letters run from 0 to 80 inside the group, yet moveTo puts the middle of that span on the
  // point, not the left edge.
  EXPECT_EQ(w->contentBounds().center(), (engine::Point{400, 240}));

  auto top = Letter(f.app).createtextlower("ab", {.size = 50, .aligntop = true});
  f.engine.scenesLayer().insert(top);
  // With aligntop a letter's y is half its scaled height, 100 * 0.5 / 2 = 25 for a and 60 * 0.5 /
  // 2 = 15 for b, which puts both tops on one line.
  EXPECT_DOUBLE_EQ(top->letter[0]->y, 25);
  EXPECT_DOUBLE_EQ(top->letter[1]->y, 15);
  EXPECT_DOUBLE_EQ(top->letter[0]->contentBounds().top, top->letter[1]->contentBounds().top);
}

TEST(Words, TouchesOfEachLetterGoToTheListenerGiven) {
  AppFixture f;
  auto w = Letter(f.app).createtextlower("hi");
  f.engine.scenesLayer().insert(w);
  w->moveTo({400, 240});
  EXPECT_FALSE(w->letter[0]->listens());  // by default touches pass through
  std::vector<std::string> touched;
  // The listener holds touched by reference and the word as a raw pointer, so both have to outlive
  // the touches; here they last to the end of the test. Only the began phase is recorded, so
  // lifting the finger adds no second entry.
  w->functouch([&touched, word = w.get()](const engine::TouchEvent& e) {
    if (e.began())
      for (const auto& l : word->letter)
        if (l->contentBounds().contains(e.pos)) touched.push_back(l->name);
    return true;
  });
  const auto second = w->letter[1]->stageCenter();
  f.engine.touch.down(0, second);
  f.engine.touch.up(0, second);
  EXPECT_EQ(touched, std::vector<std::string>{"i"});
}

TEST(Words, UpperTextRaisesTallLettersLowersTailsAndKeepsItsOrigin) {
  AppFixture f;
  const auto& alph1 = f.app.imgs().alph1;
  auto w = Letter(f.app).createtextupper("Bog?", {.aligntop = true, .img = &f.app.imgs().alph});
  ASSERT_EQ(w->letter.size(), 4u);
  EXPECT_EQ(w->letter[0]->path, alph1[1]);  // always the small letters
  // Without centring on its children the word's origin stays at its start, so the first letter's
  // centre lies 50 to the right of it.
  EXPECT_FALSE(w->anchorChildren);
  EXPECT_DOUBLE_EQ(w->letter[0]->x, 50);
  std::vector<double> ys;
  for (const auto& l : w->letter) ys.push_back(l->y);
  // B and the question mark are raised by 8, o stays on the line and g drops by 10. Neither
  // aligntop nor the glyph set passed in changes this.
  EXPECT_EQ(ys, (std::vector<double>{-8, 0, 10, -8}));
}
