// Letter pictures: capitals in large/, lower case in small/, and the punctuation entries. They are
// white with a dark outline, since pages tint them; within a set all share one size and baseline,
// and each is as wide as its ink, so that letters of a word stand close.
#include <algorithm>
#include <cctype>

#include "../edge.hpp"
#include "rules.hpp"

namespace bake::rules {
namespace {

constexpr Rgb kPaleGrey{0.85, 0.87, 0.91};
// The least size each set is seen at sets the width of its edge's line: capitals are seen from about
// a third of their size (a word of nine letters), lower case from 0.4 (0.38 only in the quizzes'
// "Please try again"). Lower case is mostly seen at a half (the tiles to spell with, "Correct
// answers"), where a line set for that size, 1.75 wide, showed as one dark pixel and one of grey; set
// for 0.4 it is 2.2 there, as the digits' and the capitals' beside it are seen. Not wider: the line a
// counter takes must keep half its page, and a line under half the whole one reads as a scratch,
// so with a line set for 0.38 the bowl of an a had none.
constexpr double kCapitalLine = edgeSeen(1, 0.33, false).line, kLowerLine = edgeSeen(1, 0.4, false).line;

struct Punctuation {
  const char* name;
  const char* text;  // empty: the blank
};
constexpr Punctuation kPunctuation[] = {{"_nhay", "'"}, {"_gach", "-"}, {"_fgach", "/"}, {"_phay", ","},
                                        {"_cham", "."}, {"_trang", ""}, {"_hoi", "?"}};

// Where a punctuation entry lives: some stand in the letter folder itself, the small ones with a "1".
std::string punctuationPath(const std::string& name, bool large) {
  if (name == "_gach" || name == "_trang" || name == "_hoi")
    return std::string("imgs/letter/") + (large ? "large/" : "small/") + name + ".png";
  return "imgs/letter/" + name + (large ? "" : "1") + ".png";
}

// `meanWidth`: the letters' mean width; a set whose letters come out wider is printed smaller.
void letterSet(const Paths& paths, Pictures& out, bool large, double h, double outline, double meanWidth,
               bool edged) {
  std::vector<std::string> texts;
  for (char c = 'a'; c <= 'z'; ++c)
    texts.emplace_back(1, large ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c);
  const std::vector<std::string> letters = texts;
  for (const auto& p : kPunctuation)
    if (*p.text) texts.emplace_back(p.text);
  const double pad = outline + 2;
  SetFit fit = fitSet(texts, h, 1000, pad);
  double inkSum = 0;
  for (const auto& t : letters) inkSum += measure(t, fit.size).w;
  const double k = std::min(1.0, (meanWidth - 2 * pad) / (inkSum / static_cast<double>(letters.size())));
  // The question mark stands in for a number on many pages, among numerals: it keeps the set's full
  // size, where the letters are printed smaller.
  const SetFit numeralFit = fit;
  const TextStyle numeralStyle{fit.size, edged ? outline : 0, kWhite, kPaleGrey, kInk};
  fit.baseline = h / 2 + (fit.baseline - h / 2) * k;
  fit.size *= k;
  const TextStyle style{fit.size, edged ? outline : 0, kWhite, kPaleGrey, kInk};
  const std::string recipe = large ? "letters large" : "letters small";
  auto widthOf = [&](const std::string& t) { return measure(t, fit.size).w + 2 * pad; };
  const std::string folder = large ? "imgs/letter/large/" : "imgs/letter/small/";
  for (char c = 'a'; c <= 'z'; ++c) {
    const std::string& t = letters[static_cast<std::size_t>(c - 'a')];
    offer(out, folder + std::string(1, c) + ".png", textPicture(paths, t, widthOf(t), h, fit, style, recipe));
  }
  for (const auto& p : kPunctuation) {
    const std::string t = p.text;
    const bool numeral = p.name == std::string("_hoi");
    // The blank spaces words by about a third of a letter height. The question mark is a target
    // where it stands for a number: at least as wide as a digit.
    const double w = t.empty() ? h * 0.32
                     : numeral ? std::max(measure(t, numeralFit.size).w + 2 * (outline + 2), h * 0.62)
                               : widthOf(t);
    offer(out, punctuationPath(p.name, large),
          textPicture(paths, t, w, h, numeral ? numeralFit : fit, numeral ? numeralStyle : style, recipe));
  }
}

}  // namespace

void addLetters(const Paths& paths, Pictures& out, bool edged) {
  // The white body is the edge's light band; the line alone goes round it, so that counters stay open.
  letterSet(paths, out, true, 120, kCapitalLine, 68, edged);
  letterSet(paths, out, false, 96, kLowerLine, 53, edged);
}

}  // namespace bake::rules
