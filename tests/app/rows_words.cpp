// Players of the word pages: cards, spelling by dragging and by keyboard, the missing letter and
// tracing. They read words off the pictures' names and letters off the letter pictures.

#include <gtest/gtest.h>

#include <cmath>

#include "app/playthrough.hpp"
#include "help/gfunc.hpp"
#include "sources/imgs.hpp"

namespace testing_support {
namespace {

using namespace std::chrono_literals;
using engine::Point;

bool among(const std::string& path, const mirevo::Paths& list) {
  return std::find(list.begin(), list.end(), path) != list.end();
}

mirevo::Paths vocabulary(const mirevo::Imgs& imgs) {
  mirevo::Paths all;
  for (const auto& pair : imgs.voc) all.insert(all.end(), pair.begin(), pair.end());
  return all;
}

// The word of the first fully shown picture of the list.
std::string wordOf(Player& p, const mirevo::Paths& list) {
  for (const auto& l : p.look())
    if (l.alpha > 0.99 && among(l.picture, list)) return mirevo::gfunc::getNameImg(l.picture);
  ADD_FAILURE() << "no picture of the word";
  return {};
}

struct SeenLetter {
  char letter;
  Point at;
};
// Small letters shown at least at minAlpha, centred in the band, left to right.
std::vector<SeenLetter> letters(Player& p, double top, double bottom, double minAlpha = 0.99) {
  const auto& alph1 = p.h.app->imgs().alph1;
  std::vector<SeenLetter> out;
  for (const auto& l : p.look()) {
    const auto it = std::find(alph1.begin(), alph1.end(), l.picture);
    const Point c = l.box.center();
    if (it == alph1.end() || it - alph1.begin() >= 26 || l.alpha < minAlpha || c.y < top || c.y > bottom)
      continue;
    out.push_back({static_cast<char>('a' + (it - alph1.begin())), c});
  }
  std::sort(out.begin(), out.end(), [](const SeenLetter& a, const SeenLetter& b) { return a.at.x < b.at.x; });
  return out;
}

// The centres of the slot tiles in the band, left to right.
std::vector<Point> slots(Player& p, double top, double bottom) {
  std::vector<Point> out;
  for (const auto& l : p.look())
    if (l.picture == p.h.app->imgs().vuong[1] && l.box.center().y >= top && l.box.center().y <= bottom)
      out.push_back(l.box.center());
  std::sort(out.begin(), out.end(), [](Point a, Point b) { return a.x < b.x; });
  return out;
}

// Across at the tile's height, then straight down onto the slot, so no other slot is passed.
void dragOnto(Player& p, Point tile, Point slot) {
  p.slide({tile, {slot.x, tile.y}, slot});
  p.waitUnlocked();
}

// Spells the word into the slot row, after one try on a slot of another letter.
void spell(Player& p, const std::string& word, double rowTop) {
  p.h.run(1500ms);  // the tiles come to rest
  auto row = slots(p, rowTop, 470);
  ASSERT_EQ(row.size(), word.size()) << word;
  auto tiles = letters(p, 60, rowTop - 20);
  ASSERT_EQ(tiles.size(), word.size());
  for (std::size_t i = 1; i < word.size(); ++i)
    if (word[i] != word[0]) {
      const auto wrong =
          std::find_if(tiles.begin(), tiles.end(), [&](auto& t) { return t.letter == word[0]; });
      dragOnto(p, wrong->at, row[i]);
      ASSERT_FALSE(p.solved());
      p.h.run(500ms);  // home again
      break;
    }
  for (std::size_t i = 0; i < word.size(); ++i) {
    tiles = letters(p, 60, rowTop - 20);
    const auto t = std::find_if(tiles.begin(), tiles.end(), [&](auto& s) { return s.letter == word[i]; });
    ASSERT_NE(t, tiles.end()) << "a tile of " << word[i];
    dragOnto(p, t->at, row[i]);
  }
}

void vocabularyCards(Player& p) {
  for (int card = 0; card < 4 && !p.solved(); ++card) {
    auto cards = p.pictures({p.h.app->imgs().xephinh[0]});
    ASSERT_FALSE(cards.empty());
    p.tapAndWait(cards.front().box.center());
  }
}

void spellPicture(Player& p) {
  spell(p, wordOf(p, vocabulary(p.h.app->imgs())), 390);
}

void spellSingleWord(Player& p) {
  spell(p, wordOf(p, p.h.app->imgs().dontu), 380);
}

void spellShape(Player& p) {
  mirevo::Paths outlines;
  for (const auto& pair : p.h.app->imgs().shape) outlines.push_back(pair[0]);
  const std::string word = wordOf(p, outlines);
  p.tapAndWait(p.pictures(outlines).front().box.center());
  spell(p, word, 390);
}

void missingLetter(Player& p) {
  const std::string word = wordOf(p, vocabulary(p.h.app->imgs()));
  const auto shown = letters(p, 240, 300);
  ASSERT_EQ(shown.size() + 1, word.size());
  std::size_t gap = 0;
  while (gap < shown.size() && shown[gap].letter == word[gap]) ++gap;
  std::vector<SeenLetter> answers;
  for (int i = 0; i < 200 && answers.size() < 3; ++i, p.h.run(50ms)) answers = letters(p, 370, 440);
  ASSERT_EQ(answers.size(), 3u);
  p.h.run(500ms);
  answers = letters(p, 370, 440);
  const auto right =
      std::find_if(answers.begin(), answers.end(), [&](auto& a) { return a.letter == word[gap]; });
  ASSERT_NE(right, answers.end());
  const Point rightAt = right->at;
  p.tapAndWait(answers[right == answers.begin() ? 1 : 0].at);
  ASSERT_FALSE(p.solved());
  p.tapAndWait(rightAt);
}

void keyboardSpelling(Player& p) {
  const std::string word = wordOf(p, p.h.app->imgs().bigvoc);
  p.tapAndWait(p.pictures(p.h.app->imgs().bigvoc).front().box.center());
  p.h.run(600ms);  // the keyboard slides up
  auto keys = letters(p, 270, 450);
  ASSERT_EQ(keys.size(), 26u);
  auto key = [&](char c) {
    return std::find_if(keys.begin(), keys.end(), [c](auto& k) { return k.letter == c; })->at;
  };
  char wrong = 'a';
  while (word.find(wrong) != std::string::npos) ++wrong;
  p.tapAndWait(key(wrong));
  ASSERT_FALSE(p.solved());
  std::string typed;
  for (char c : word)
    if (typed.find(c) == std::string::npos) {
      typed += c;
      p.tapAndWait(key(c));
    }
}

void tracingWord(Player& p) {
  for (int i = 0; i < 6 && !p.solved(); ++i) {
    p.h.run(300ms);  // the next letter fades in
    const engine::Leaf* glyph = nullptr;
    const auto seen = p.look();
    for (const auto& l : seen)
      if (l.touch && l.alpha > 0.99 && l.picture.rfind("trace/", 0) == 0) glyph = &l;
    ASSERT_NE(glyph, nullptr) << "a letter to trace";
    p.tapAndWait(glyph->box.center());
  }
  // The page counts as won while the word glides down; it hands over once the word is said.
  for (int i = 0; i < 100 && p.h.app->global.slwwin == 0; ++i) p.h.run(50ms);
}

AddPlayRows rows({
    {"scripts.play16", vocabularyCards},
    {"scripts.play17", spellPicture},
    {"scripts.play18", spellShape},
    {"scripts.play20", missingLetter},
    {"scripts.play38", tracingWord},
    {"scripts.play_11", keyboardSpelling},
    {"scripts.play_15", spellSingleWord},
});

}  // namespace
}  // namespace testing_support
