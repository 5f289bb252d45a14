// Digits, "?", the colon, the signs and the ordinal suffixes.
#include <sstream>
#include <string>

#include "../edge.hpp"
#include "rules.hpp"
#include "sources/imgs.hpp"

namespace bake::rules {
namespace {

constexpr Rgb kAmber{1.0, 0.72, 0.13};
constexpr Rgb kAmberDeep{1.0, 0.62, 0.08};
constexpr Rgb kPaleGrey{0.84, 0.86, 0.90};

// The canvas of a set of digits: w x h, ":" colonW wide, the ink `margin` within its line of the sides.
struct Canvas {
  double w, h, colonW, margin;
};

// A set of digits, "?" and ":" with `edge` round them, laid out on its canvas as if its line were
// `widest`, so that the copies of one set, each with its own line, draw the same glyphs.
void digitSet(const Paths& paths, Pictures& out, const std::string& folder, const Canvas& canvas,
              const Edge& edge, double widest, bool edged) {
  std::vector<std::string> texts;
  for (char c = '0'; c <= '9'; ++c) texts.emplace_back(1, c);
  texts.emplace_back("?");
  const double pad = widest + canvas.margin, w = canvas.w, h = canvas.h;
  const SetFit fit = fitSet(texts, h, w - 2 * pad, pad);
  const TextStyle style{fit.size, edged ? edge.line : 0, kWhite, kPaleGrey, kInk};
  const std::string recipe = "digits " + folder;
  auto glyph = [&](const std::string& text, double width) {
    return textPicture(paths, text, width, h, fit, style, recipe, edge.glyphNotchShare);
  };
  for (char c = '0'; c <= '9'; ++c)
    offer(out, folder + std::string(1, c) + ".png", glyph(std::string(1, c), w));
  offer(out, folder + "hoi.png", glyph("?", w));
  offer(out, folder + "haicham.png", glyph(":", canvas.colonW));
}

// The least size each set is seen at sets the width of its edge's line: large digits and signs are
// seen from 0.4 of their size.
constexpr double kLargeLine = edgeSeen(1, 0.4, false).line;

// The small digits are seen from 0.38 of their size (a disc of two digits) to one and a half times it
// (the answer tray's discs), too far apart for one line. Their files are drawn at 0.55 and over, a
// small copy under 0.55 and a large copy at 0.95 and over, each with the line for the least size
// it is drawn at, so that it is seen about as wide as everything else's. At 0.55 they are also the
// smallest glyphs beside their line: the bay of a 3 where its two bowls meet is a few pixels, which
// a line reaching two fifths into it fills, so in their notches the line reaches three tenths. The
// files' line is that for 0.5, 1.9 wide at 0.55: at 1.75, with the notches so, the anti-aliased
// rim left too little ink to part a white 2 from the orange tray of answers.
constexpr double kSmallNotchShare = 0.3;
constexpr Edge kSmallEdge{0, edgeSeen(1, 0.5, false).line, kSmallNotchShare},
    kSmallCopyEdge{0, edgeSeen(1, 0.35, false).line, kSmallNotchShare},
    kLargeCopyEdge{0, edgeSeen(1, 0.95, false).line, kSmallNotchShare};

// A sign of rounded bars on a 72 x 72 canvas: the bars are drawn as polylines of width kBar. A sign
// is a bright bar of colour, not a white body: like the shapes, it takes the light band and the line,
// so that its orange parts from a page of any colour (on the red page, with the line alone, it all
// but ran into it). Signs are seen from half their size (beside the digits of a sum) to the whole
// (the signs to choose), mostly at 0.65.
constexpr double kSign = 72, kBar = 14, kEqualsGap = 10, kSignMargin = 10;
constexpr Edge kSignEdge = edgeSeen(0.65, 0.5, true);

Picture sign(const std::string& name, std::vector<std::vector<std::pair<double, double>>> lines) {
  std::ostringstream recipe;
  recipe << "sign " << name << " v3|" << kSignEdge.band << "|" << kSignEdge.line;
  return Picture{{}, recipe.str(), [lines] {
                   Surface s = newSurface(kSign, kSign);
                   Context c = unitContext(s);
                   cairo_t* cr = c.get();
                   cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                   cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                   auto trace = [&] {
                     for (const auto& line : lines) {
                       cairo_move_to(cr, line[0].first, line[0].second);
                       for (std::size_t i = 1; i < line.size(); ++i)
                         cairo_line_to(cr, line[i].first, line[i].second);
                     }
                   };
                   // Strokes centred on the bars' middle lines: the line, the band over it, the bar.
                   trace();
                   cairo_set_line_width(cr, kBar + 2 * kSignEdge.reach());
                   cairo_set_source_rgb(cr, kInk.r, kInk.g, kInk.b);
                   cairo_stroke(cr);
                   trace();
                   cairo_set_line_width(cr, kBar + 2 * kSignEdge.band);
                   cairo_set_source_rgb(cr, 1, 1, 1);
                   cairo_stroke(cr);
                   trace();
                   cairo_set_line_width(cr, kBar);
                   cairo_pattern_t* g = cairo_pattern_create_linear(0, 14, 0, 58);
                   cairo_pattern_add_color_stop_rgb(g, 0, kAmber.r, kAmber.g, kAmber.b);
                   cairo_pattern_add_color_stop_rgb(g, 1, kAmberDeep.r, kAmberDeep.g, kAmberDeep.b);
                   cairo_set_source(cr, g);
                   cairo_stroke(cr);
                   cairo_pattern_destroy(g);
                   return s;
                 }};
}

}  // namespace

void addDigits(const Paths& paths, Pictures& out, bool edged) {
  // 74 wide, so that a digit shown at half size is still a target of 37 units. The white body is
  // the edge's light band; the line alone goes round it, so that counters stay open.
  digitSet(paths, out, "imgs/number/large/", {74, 110, 30, 2}, Edge{0, kLargeLine}, kLargeLine, edged);
  const std::string small = "imgs/number/small/";
  const Canvas smallCanvas{42, 64, 20, 1.75};
  const double widest = kSmallCopyEdge.line;
  digitSet(paths, out, small, smallCanvas, kSmallEdge, widest, edged);
  digitSet(paths, out, mirevo::smallCopyOf(small), smallCanvas, kSmallCopyEdge, widest, edged);
  digitSet(paths, out, mirevo::largeCopyOf(small), smallCanvas, kLargeCopyEdge, widest, edged);

  // Every bar, edge included, keeps kSignMargin clear of the canvas edges; the two bars of "=" keep
  // a clear gap between their lines, so that they never read as one.
  constexpr double lo = kSignMargin + kBar / 2 + kSignEdge.reach(), hi = kSign - lo, mid = kSign / 2;
  constexpr double equalsHalfGap = (kEqualsGap + kBar) / 2 + kSignEdge.reach();
  const std::string f = "imgs/number/large/";
  offer(out, f + "cong.png", sign("plus", {{{lo, mid}, {hi, mid}}, {{mid, lo}, {mid, hi}}}));
  offer(out, f + "tru.png", sign("minus", {{{lo, mid}, {hi, mid}}}));
  offer(out, f + "bang.png",
        sign("equals", {{{lo, mid - equalsHalfGap}, {hi, mid - equalsHalfGap}},
                        {{lo, mid + equalsHalfGap}, {hi, mid + equalsHalfGap}}}));
  offer(out, f + "lon.png", sign("greater", {{{lo + 4, lo}, {hi, mid}, {lo + 4, hi}}}));
  offer(out, f + "be.png", sign("less", {{{hi - 4, lo}, {lo, mid}, {hi - 4, hi}}}));

  // The ordinal suffixes stand raised beside the large digits, their letters a little over half as
  // tall as the digits (at 50 high, "st" was a third of a "1" and read as a mark beside it).
  const std::vector<std::string> suffixes = {"st", "nd", "rd", "th"};
  constexpr double w = 84, h = 66;
  constexpr double outline = kLargeLine, pad = outline + 2;
  const SetFit fit = fitSet(suffixes, h, w - 2 * pad, pad);
  const TextStyle style{fit.size, outline, kAmber, kAmberDeep, kInk};
  for (std::size_t i = 0; i < suffixes.size(); ++i)
    offer(out, "imgs/ctrl/play/thutu" + std::to_string(i + 1) + ".png",
          textPicture(paths, suffixes[i], w, h, fit, style, "suffix"));
}

}  // namespace bake::rules
