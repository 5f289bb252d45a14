// Instruction pictures, printed from the voice script so that a title shows the words its voice
// says. One size and baseline for all; a long title is printed smaller to stay within the width.
// A title with "_" leaves a gap for a number that the page places there.
#include <fstream>

#include "rules.hpp"
#include "sources/imgs.hpp"

namespace bake::rules {
namespace {

constexpr double kMaxWidth = 510, kHeight = 46, kOutline = 3.5, kPad = kOutline + 2;
constexpr Rgb kCream{1.0, 0.93, 0.62};
// The number's gap and where its centre stands, right of the picture's middle.
constexpr double kGap = 30, kGapOffset = 110;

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

// A bold outline closes the gaps between words: print each gap twice as wide.
std::string widenGaps(const std::string& s) {
  std::string out;
  for (char c : s) out += c == ' ' ? std::string("  ") : std::string(1, c);
  return out;
}

std::string trim(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

}  // namespace

void addTitles(const Paths& paths, Pictures& out) {
  if (!fs::exists(paths.script())) return;
  const auto script = readScript(paths.script());
  const SetFit fit = fitSet({"Hdgjpqy'"}, kHeight, 1000, kPad);
  for (const auto& [key, path] : mirevo::getImgs().title) {
    auto it = script.find("title" + key);
    if (it == script.end()) continue;
    const std::string text = widenGaps(it->second);
    offer(out, path,
          Picture{{paths.font}, "title v1|" + text, [text, fit] {
                    TextStyle st{fit.size, kOutline, kWhite, kCream, kInk};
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
                      return s;
                    }
                    const std::string left = trim(text.substr(0, blank));
                    std::string right = text.substr(blank + 1);
                    right = trim(right.substr(
                        0, right.find('.') == std::string::npos ? right.size() : right.find('.') + 1));
                    const Ink l = measure(left, st.size), r = measure(right, st.size);
                    // The gap is clear of the outlines too.
                    // The gap is clear of the outlines too.
                    const double side = kGap / 2 + kOutline;
                    const double half =
                        std::max(l.w + kPad + side - kGapOffset, kGapOffset + side + r.w + kPad);
                    const double w = 2 * half, gapCentre = half + kGapOffset;
                    Surface s = newSurface(w, kHeight);
                    Context cr = unitContext(s);
                    drawText(cr.get(), left, gapCentre - side - (l.x + l.w), fit.baseline, st);
                    drawText(cr.get(), right, gapCentre + side - r.x, fit.baseline, st);
                    return s;
                  }});
  }
}

}  // namespace bake::rules
