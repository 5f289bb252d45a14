// Players of the pages that ask for a number: how many, and the number sentences.

#include <gtest/gtest.h>

#include "app/playthrough.hpp"
#include "sources/imgs.hpp"

namespace testing_support {
namespace {

void howMany(Player& p) {
  const int animals = static_cast<int>(p.pictures(p.h.app->imgs().animal).size());
  p.answerNumber(animals);
}

// Reads the sentence across the middle, a + b = ? or a - ? = c and the like, and gives the missing
// number.
int missingNumber(Player& p) {
  const auto& imgs = p.h.app->imgs();
  struct Token {
    double x;
    char kind;  // 'n' number, '+', '-', '=', '?'
    int value;
  };
  std::vector<Token> row;
  for (const auto& n : p.numbers(120, 280)) row.push_back({n.box.center().x, 'n', n.value});
  for (const auto& l : p.look()) {
    if (l.alpha < 0.99 || l.box.center().y < 120 || l.box.center().y > 280) continue;
    char k = l.picture == imgs.cong ? '+' : l.picture == imgs.tru ? '-' : l.picture == imgs.bang ? '=' : 0;
    if (l.picture == imgs.num.hoi) k = '?';
    if (k) row.push_back({l.box.center().x, k, 0});
  }
  std::sort(row.begin(), row.end(), [](const Token& a, const Token& b) { return a.x < b.x; });
  // Terms before "=", the result after; one of them is "?".
  std::vector<Token> terms, result;
  char op = '+';
  bool afterEquals = false;
  for (const auto& t : row) {
    if (t.kind == '=')
      afterEquals = true;
    else if (t.kind == '+' || t.kind == '-')
      op = t.kind;
    else
      (afterEquals ? result : terms).push_back(t);
  }
  EXPECT_EQ(result.size(), 1u);
  auto sumOf = [&](int skip) {
    int v = terms[0].value;
    for (std::size_t i = 1; i < terms.size(); ++i)
      if (static_cast<int>(i) != skip) v = op == '+' ? v + terms[i].value : v - terms[i].value;
    return v;
  };
  if (result[0].kind == '?') return sumOf(-1);
  const int c = result[0].value;
  if (terms[0].kind == '?') return op == '+' ? c - terms[1].value : c + terms[1].value;
  return op == '+' ? c - terms[0].value : terms[0].value - c;
}

void equation(Player& p) {
  p.answerNumber(missingNumber(p));
}

AddPlayRows rows({
    {"scripts.play8", howMany},
    {"scripts.play_2", equation},
    {"scripts.play_3", equation},
    {"scripts.play_4", equation},
    {"scripts.play_5", equation},
    {"scripts.play_6", equation},
    {"scripts.play_7", equation},
    {"scripts.play_8", equation},
    {"scripts.play_9", equation},
    {"scripts.play_10", equation},
});

}  // namespace
}  // namespace testing_support
