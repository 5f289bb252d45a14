// Instruction pictures, printed from the voice script so that a title shows the words its voice
// says. One size and baseline for all; a long title is printed smaller to stay within the width.
// A title with "_" leaves a gap for a number that the page places there, and the digits of that
// number are printed here too, as the title is, so that they read as one sentence with it.
#include <fstream>

#include "../edge.hpp"
#include "rules.hpp"
#include "sources/imgs.hpp"

namespace bake::rules {
namespace {

// Titles are seen at their own size: the edge's line alone goes round the cream letters, as round
// the other letters, so that their eyes stay open and neighbours do not merge.
constexpr double kOutline = edgeSeen(1, 1, false).line;
// The room round the letters and their edge, which sets the letters' size within the height.
constexpr double kMaxWidth = 510, kHeight = 46, kPad = 5.5;
constexpr Rgb kCream{1.0, 0.93, 0.62};
// Where the number's centre stands, right of the picture's middle, and above its centre.
constexpr double kGapOffset = 110, kNumberRise = 5;
// The page sets the number at a quarter of its digits' size: they are printed four times over.
constexpr double kDigitScale = 4;

std::map<std::string, std::string> readScript(const fs::path& file) {
  std::map<std::string, std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto tab = line.find('\t');
    if (tab != std::string::npos) lines[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return lines;
}

// The words of a title stand well apart, so that a child sees each as one: each gap is printed
// twice as wide.
std::string widenGaps(const std::string& s) {
  std::string out;
  for (char c : s) out += c == ' ' ? std::string("  ") : std::string(1, c);
  return out;
}

// The clear space between the outlines of two words of a title.
double wordClear(double size) {
  return advance("a  a", size) - advance("aa", size) - 2 * kOutline;
}

// The number's gap, clear of the outlines: the widest digit with its outline, and a word's clear
// space on either side, so that the number stands in the sentence as a word does.
double numberGap(double size) {
  double widest = 0;
  for (char c = '0'; c <= '9'; ++c) widest = std::max(widest, measure(std::string(1, c), size).w);
  return widest + 2 * kOutline + 2 * wordClear(size);
}

// A digit (or "?" or ":") of the number in a title's gap: the title's size, colours and outline,
// its baseline on the title's baseline once the page has set it kNumberRise above the title's centre.
Picture titleDigit(const Paths& paths, const std::string& text, const SetFit& fit, bool edged) {
  const double k = kDigitScale;
  const TextStyle st{fit.size * k, 0, kWhite, kCream, kInk};
  double widest = 0;
  for (char c = '0'; c <= '9'; ++c) widest = std::max(widest, measure(std::string(1, c), fit.size).w);
  const double w = (widest + 2 * kPad) * k, h = kHeight * k;
  const double baseline = (fit.baseline + kNumberRise) * k;
  return Picture{{paths.font}, "title digit v2|" + text + (edged ? "" : "|plain"), [=] {
                   Surface s = newSurface(w, h);
                   Context cr = unitContext(s);
                   const Ink ink = measure(text, st.size);
                   drawText(cr.get(), text, w / 2 - (ink.x + ink.w / 2), baseline, st);
                   if (edged) addEdge(s, Edge{0, kOutline * k});
                   return s;
                 }};
}

std::string trim(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

}  // namespace

void addTitles(const Paths& paths, Pictures& out, bool edged) {
  if (!fs::exists(paths.script())) return;
  const auto script = readScript(paths.script());
  const SetFit fit = fitSet({"Hdgjpqy'"}, kHeight, 1000, kPad);
  const mirevo::Imgs imgs = mirevo::getImgs();
  for (const auto& [key, path] : imgs.title) {
    auto it = script.find("title" + key);
    if (it == script.end()) continue;
    const std::string text = widenGaps(it->second);
    offer(out, path,
          Picture{{paths.font}, "title v3|" + text + (edged ? "" : "|plain"), [text, fit, edged] {
                    // The edge goes round the plain letters once they are printed.
                    TextStyle st{fit.size, 0, kWhite, kCream, kInk};
                    const auto blank = text.find('_');
                    if (blank == std::string::npos) {
                      Ink ink = measure(text, st.size);
                      // Text does not shrink quite in proportion to its size; a few steps settle it.
                      for (int step = 0; step < 6 && ink.w > kMaxWidth - 2 * kPad; ++step) {
                        st.size *= (kMaxWidth - 2 * kPad) / ink.w * 0.995;
                        ink = measure(text, st.size);
                      }
                      const double w = ink.w + 2 * kPad;
                      // A smaller title keeps the common vertical centre.
                      const double baseline = kHeight / 2 + (fit.baseline - kHeight / 2) * st.size / fit.size;
                      Surface s = newSurface(w, kHeight);
                      Context cr = unitContext(s);
                      drawText(cr.get(), text, kPad - ink.x, baseline, st);
                      if (edged) addEdge(s, Edge{0, kOutline});
                      return s;
                    }
                    const double gap = numberGap(st.size);
                    const std::string left = trim(text.substr(0, blank));
                    std::string right = text.substr(blank + 1);
                    right = trim(right.substr(
                        0, right.find('.') == std::string::npos ? right.size() : right.find('.') + 1));
                    const Ink l = measure(left, st.size), r = measure(right, st.size);
                    // The gap is clear of the outlines too.
                    const double side = gap / 2 + kOutline;
                    const double half =
                        std::max(l.w + kPad + side - kGapOffset, kGapOffset + side + r.w + kPad);
                    const double w = 2 * half, gapCentre = half + kGapOffset;
                    Surface s = newSurface(w, kHeight);
                    Context cr = unitContext(s);
                    drawText(cr.get(), left, gapCentre - side - (l.x + l.w), fit.baseline, st);
                    drawText(cr.get(), right, gapCentre + side - r.x, fit.baseline, st);
                    if (edged) addEdge(s, Edge{0, kOutline});
                    return s;
                  }});
  }
  const mirevo::DigitSet& digits = imgs.titlenum;
  for (int d = 0; d < 10; ++d) offer(out, digits[d], titleDigit(paths, std::to_string(d), fit, edged));
  offer(out, digits.hoi, titleDigit(paths, "?", fit, edged));
  offer(out, digits.haicham, titleDigit(paths, ":", fit, edged));
}

}  // namespace bake::rules
