#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include "edge.hpp"
#include "rules/rules.hpp"
#include "sources/imgs.hpp"
#include "svg.hpp"
#include "trace/glyphs.hpp"

namespace bake::rules {
namespace {

Paths systemPaths() {
  Paths p;
  p.font = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf";
  return p;
}

std::pair<int, int> size(const Surface& s) {
  return {cairo_image_surface_get_width(s.get()), cairo_image_surface_get_height(s.get())};
}

uint32_t pixel(const Surface& s, int x, int y) {
  cairo_surface_flush(s.get());
  const auto* row = cairo_image_surface_get_data(s.get()) + y * cairo_image_surface_get_stride(s.get());
  return reinterpret_cast<const uint32_t*>(row)[x];
}

// The pixel lies on the edge's light band: opaque and light.
void expectBand(const Surface& s, int x, int y) {
  const uint32_t c = pixel(s, x, y);
  EXPECT_EQ(c >> 24, 255u) << "at " << x << ", " << y;
  EXPECT_GT(c & 0xff, 200u) << "at " << x << ", " << y;
}

TEST(RuleMade, DigitSetsShareTheirSize) {
  Pictures out;
  addDigits(systemPaths(), out);
  for (char d = '0'; d <= '9'; ++d) {
    const std::string name(1, d);
    EXPECT_EQ(size(out.at("imgs/number/large/" + name + ".png").draw()), std::make_pair(148, 220)) << d;
    EXPECT_EQ(size(out.at("imgs/number/small/" + name + ".png").draw()), std::make_pair(84, 128)) << d;
  }
  EXPECT_EQ(size(out.at("imgs/number/large/hoi.png").draw()), std::make_pair(148, 220));
  EXPECT_EQ(size(out.at("imgs/number/large/haicham.png").draw()), std::make_pair(60, 220));
  EXPECT_EQ(size(out.at("imgs/ctrl/play/thutu4.png").draw()), std::make_pair(168, 132));
  // The minus keeps 10 units clear at each side; from its end to its middle, across its edge: the
  // line, the light band, then its own orange.
  const Surface minus = out.at("imgs/number/large/tru.png").draw();
  for (int x : {0, 18, 125, 143}) EXPECT_EQ(pixel(minus, x, 72) >> 24, 0u) << x;
  std::string across;
  for (int x = 18; x <= 72; ++x) {
    const uint32_t c = pixel(minus, x, 72);
    const char kind = (c >> 24) < 200                              ? ' '
                      : (c & 0xff) < 60 && ((c >> 16) & 0xff) < 60 ? 'i'
                      : (c & 0xff) > 220                           ? 'w'
                      : ((c >> 16) & 0xff) > 220                   ? 'o'
                                                                   : '?';
    if (kind != '?' && (across.empty() || across.back() != kind)) across += kind;
  }
  EXPECT_EQ(across, " iwo");
}

TEST(RuleMade, TitleWithABlankLeavesTheNumberItsGap) {
  const fs::path dir = fs::temp_directory_path() / ("mirevo-titles-" + std::to_string(::getpid()));
  fs::create_directories(dir / "voice");
  std::ofstream(dir / "voice/script.tsv")
      << "name\ttext\ntitle_30\tDraw a shape with _ sides. Off you go!\n"
      << "title1\tTap them one by one and count, and then count them again.\n";
  Paths p = systemPaths();
  p.assets = dir;
  Pictures out;
  addTitles(p, out);
  fs::remove_all(dir);
  ASSERT_EQ(out.size(), 2u + 12u);  // and the digits, "?" and ":" a page sets into a gap
  // Printed four times over, so that a number of size 25 stands as tall as the title.
  EXPECT_EQ(size(out.at("imgs/number/title/5.png").draw()).second, 4 * 92);

  const Surface longOne = out.at("imgs/title/title1.png").draw();
  EXPECT_LE(size(longOne).first, 1020);
  EXPECT_EQ(size(longOne).second, 92);

  const Surface t = out.at("imgs/title/title_30.png").draw();
  const auto [w, h] = size(t);
  EXPECT_LE(w, 1020);
  const int gap = w / 2 + 220;  // pixels: 110 units right of the middle
  // Room for a digit and a word's space on either side of it.
  for (int x = gap - 44; x <= gap + 44; x += 4)
    for (int y = 0; y < h; y += 3)
      ASSERT_EQ(pixel(t, x, y) >> 24, 0u) << "ink in the gap at " << x << "," << y;
  bool inkLeft = false, inkRight = false;
  for (int y = 0; y < h; ++y) {
    inkLeft |= (pixel(t, gap - 80, y) >> 24) > 0;
    inkRight |= (pixel(t, gap + 80, y) >> 24) > 0;
  }
  EXPECT_TRUE(inkLeft);
  EXPECT_TRUE(inkRight);
}

TEST(RuleMade, TraceMasksCoverEveryPointOfTheirGlyph) {
  Pictures out;
  addTrace({}, out);
  for (std::string_view key : mirevo::trace::glyphKeys()) {
    const Surface mask = out.at("trace/mask" + std::string(key) + ".png").draw();
    const Surface outline = out.at("trace/stroke" + std::string(key) + ".png").draw();
    ASSERT_EQ(size(mask), std::make_pair(720, 720));
    ASSERT_EQ(size(outline), size(mask));
    for (const auto& pt : *mirevo::trace::findGlyph(key)) {
      EXPECT_EQ(pixel(mask, pt.x * 2, pt.y * 2) >> 24, 255u) << key << " at " << pt.x << "," << pt.y;
      // Under the outline's faint body, not its rim.
      EXPECT_LT(pixel(outline, pt.x * 2, pt.y * 2) >> 24, 128u) << key << " at " << pt.x << "," << pt.y;
    }
  }
}

TEST(RuleMade, DrawnPicturesWinAndFadedVariantsFollowThem) {
  const fs::path dir = fs::temp_directory_path() / ("mirevo-drawn-" + std::to_string(::getpid()));
  fs::create_directories(dir / "imgs/vocabulary");
  std::ofstream(dir / "imgs/vocabulary/yak.png.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="140" height="140"><rect width="140" height="140" fill="#c04020"/></svg>)";
  std::ofstream(dir / "imgs/vocabulary/cake.png.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)";
  Pictures out = scanPictureSources(dir);
  Paths p = systemPaths();
  p.nodeModules = dir / "none";
  addEmoji(p, out);
  addVariants(p, out);

  EXPECT_EQ(size(out.at("imgs/vocabulary/cake.png").draw()), std::make_pair(20, 20));
  const Surface yak = out.at("imgs/vocabulary/yak.png").draw();
  const Surface faded = out.at("imgs/vocabulary/yak_mo.png").draw();
  EXPECT_EQ(size(faded), size(yak));
  const uint32_t c = pixel(faded, 100, 100);
  EXPECT_EQ(c >> 24, 255u);
  EXPECT_EQ((c >> 16) & 0xff, c & 0xff);
  EXPECT_EQ((c >> 8) & 0xff, c & 0xff);
  EXPECT_GT(c & 0xff, 0x80u);
  EXPECT_FALSE(out.count("imgs/vocabulary/doll_mo.png"));
  fs::remove_all(dir);
}

TEST(RuleMade, WordPicturesGetTheEdgeOutsideTheirSilhouette) {
  const fs::path dir = fs::temp_directory_path() / ("mirevo-edge-" + std::to_string(::getpid()));
  fs::create_directories(dir / "imgs/vocabulary");
  // A red body with a thin candle on top and a see-through wing beside it.
  std::ofstream(dir / "imgs/vocabulary/yak.png.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="140" height="140">)"
      << R"(<rect x="20" y="40" width="80" height="80" fill="#c04020"/>)"
      << R"(<rect x="59" y="20" width="2" height="20" fill="#f0e0a0"/>)"
      << R"(<rect x="100" y="50" width="30" height="30" fill="#ffffff" fill-opacity="0.6"/></svg>)";
  Pictures out = scanPictureSources(dir);
  const Surface plain = out.at("imgs/vocabulary/yak.png").draw();
  Paths p = systemPaths();
  p.nodeModules = dir / "none";
  addPictureEdges(p, out);
  addVariants(p, out);
  const Surface s = out.at("imgs/vocabulary/yak.png").draw();
  // The picture's own pixels are as drawn: the body, the candle and the wing all through.
  int own = 0;
  for (int y = 0; y < 280; ++y)
    for (int x = 0; x < 280; ++x)
      if ((pixel(plain, x, y) >> 24) == 255 || (x > 202 && x < 258 && y > 102 && y < 158)) {
        ++own;
        ASSERT_EQ(pixel(s, x, y), pixel(plain, x, y)) << x << "," << y;
      }
  EXPECT_GT(own, 160 * 160);
  // Left of the body at its middle row: a light band, then the dark line, then nothing.
  const int row = 160, body = 40;
  const Edge edge = pictureEdge("imgs/vocabulary/yak.png");
  const double band = edge.band * kPixelsPerUnit, line = edge.line * kPixelsPerUnit;
  EXPECT_EQ(pixel(s, body - static_cast<int>(band / 2) - 1, row), 0xffffffffu);
  const uint32_t ink = pixel(s, body - static_cast<int>(band + line / 2) - 1, row);
  EXPECT_EQ(ink >> 24, 255u);
  EXPECT_LT(ink & 0xff, 40u);
  EXPECT_EQ(pixel(s, body - static_cast<int>(band + line) - 3, row), 0u);
  // The wing is edged round its outside as well.
  EXPECT_EQ(pixel(s, 260 + static_cast<int>(band / 2) + 1, 130) >> 24, 255u);
  // The faded variant is the edged picture faded: the line comes out a mid grey, the band stays light.
  const Surface faded = out.at("imgs/vocabulary/yak_mo.png").draw();
  const uint32_t fadedInk = pixel(faded, body - static_cast<int>(band + line / 2) - 1, row);
  EXPECT_GT(fadedInk & 0xff, 90u);
  EXPECT_LT(fadedInk & 0xff, 160u);
  EXPECT_GT(pixel(faded, body - static_cast<int>(band / 2) - 1, row) & 0xff, 230u);
  fs::remove_all(dir);
}

// The artwork a page draws as a thing to handle (a ruler, a basket) takes the edge as wide as that
// page shows it; the rest of the page's artwork (its frame) takes none. A basket, drawn to its
// canvas's sides, is drawn a little smaller so that its edge is whole; the ruler, whose marks the page
// lines up, is kept as drawn.
TEST(RuleMade, PageArtworkTakesTheEdgeAsItIsSeen) {
  const fs::path dir = fs::temp_directory_path() / ("mirevo-page-" + std::to_string(::getpid()));
  fs::create_directories(dir / "imgs/ctrl/play");
  for (const char* name : {"basket", "thuoc", "bgplay1"})
    std::ofstream(dir / "imgs/ctrl/play" / (std::string(name) + ".png.svg"))
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="60">)"
        << (std::string(name) == "basket" ? R"(<rect x="0" y="0" width="100" height="60" fill="#a05020"/>)"
                                          : R"(<rect x="10" y="10" width="80" height="40" fill="#a05020"/>)")
        << "</svg>";
  Pictures out = scanPictureSources(dir);
  const Surface plainRuler = out.at("imgs/ctrl/play/thuoc.png").draw();
  Paths p = systemPaths();
  p.nodeModules = dir / "none";
  addPictureEdges(p, out);
  // Dark pixels of line left of the body along the middle row, and where the body begins.
  const auto across = [](const Surface& s, int& body, int& line) {
    body = -1, line = 0;
    for (int x = 0; x < 100 && body < 0; ++x) {
      const uint32_t c = pixel(s, x, 60);
      if ((c >> 24) == 255 && ((c >> 16) & 0xff) > 120 && (c & 0xff) < 60) body = x;
      line += (c >> 24) > 128 && ((c >> 16) & 0xff) < 60;
    }
  };
  const Surface basket = out.at("imgs/ctrl/play/basket.png").draw();
  const Edge basketEdge = pictureEdge("imgs/ctrl/play/basket.png");
  EXPECT_NEAR(basketEdge.line * 0.45, kEdgeLineSeen, 0.01);  // the page shows it at 0.45
  int body = 0, line = 0;
  across(basket, body, line);
  EXPECT_NEAR(line, basketEdge.line * kPixelsPerUnit, 1.5);
  EXPECT_GT(body, basketEdge.reach() * kPixelsPerUnit);
  for (int x = 0; x < 200; ++x) EXPECT_EQ(pixel(basket, x, 0) >> 24, 0u) << x;
  const Surface ruler = out.at("imgs/ctrl/play/thuoc.png").draw();
  across(ruler, body, line);
  EXPECT_EQ(body, 20);
  EXPECT_NEAR(line, kEdgeLineSeen * kPixelsPerUnit, 1.5);
  EXPECT_EQ(pixel(ruler, 100, 60), pixel(plainRuler, 100, 60));
  across(out.at("imgs/ctrl/play/bgplay1.png").draw(), body, line);
  EXPECT_EQ(line, 0);
  fs::remove_all(dir);
}

// A picture the pages also draw small (apple, of the counting lists) gets a small copy: the drawing at
// the same size and place, its line as much wider as it is seen smaller; one drawn only large (yak)
// gets none.
TEST(RuleMade, PicturesAlsoDrawnSmallGetASmallCopyWithAWiderEdge) {
  const fs::path dir = fs::temp_directory_path() / ("mirevo-small-" + std::to_string(::getpid()));
  fs::create_directories(dir / "imgs/vocabulary");
  for (const char* name : {"apple", "yak"})
    std::ofstream(dir / "imgs/vocabulary" / (std::string(name) + ".png.svg"))
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="140" height="140">)"
        << R"(<rect x="30" y="30" width="80" height="80" fill="#c04020"/></svg>)";
  Pictures out = scanPictureSources(dir);
  Paths p = systemPaths();
  p.nodeModules = dir / "none";
  addPictureEdges(p, out);
  ASSERT_TRUE(out.count("imgs/vocabulary/small/apple.png"));
  EXPECT_FALSE(out.count("imgs/vocabulary/small/yak.png"));
  const Surface large = out.at("imgs/vocabulary/apple.png").draw();
  const Surface small = out.at("imgs/vocabulary/small/apple.png").draw();
  ASSERT_EQ(cairo_image_surface_get_width(small.get()), cairo_image_surface_get_width(large.get()));
  // Along the middle row: where the body begins, and how many pixels of dark line lie left of it.
  const auto across = [](const Surface& s, int& body, int& line) {
    body = -1, line = 0;
    for (int x = 0; x < 140 && body < 0; ++x) {
      const uint32_t c = pixel(s, x, 140);
      if ((c >> 24) == 255 && ((c >> 16) & 0xff) > 150 && (c & 0xff) < 80) body = x;
      line += (c >> 24) > 128 && ((c >> 16) & 0xff) < 60;
    }
  };
  int largeBody = 0, largeLine = 0, smallBody = 0, smallLine = 0;
  across(large, largeBody, largeLine);
  across(small, smallBody, smallLine);
  EXPECT_EQ(smallBody, largeBody);
  const Edge largeEdge = pictureEdge("imgs/vocabulary/apple.png"),
             smallEdge = pictureEdge("imgs/vocabulary/small/apple.png");
  EXPECT_NEAR(largeLine, largeEdge.line * kPixelsPerUnit, 1.5);
  EXPECT_NEAR(smallLine, smallEdge.line * kPixelsPerUnit, 1.5);
  // Each as wide on the stage, where it is drawn at the least: the small copy at 0.285, the file at 0.55.
  EXPECT_NEAR(smallEdge.line * 0.285, largeEdge.line * 0.55, 0.05);
  fs::remove_all(dir);
}

// A shape is drawn whole on some pages, at 0.6 on others and at a tenth of its size on more: each
// range is drawn from a copy whose edge, measured on its pixels, is as wide on the stage as the one
// rule gives, the line where the copy is seen smallest and the band where it is mostly seen.
TEST(RuleMade, ShapesTakeTheOneEdgeAtEverySizeTheyAreSeen) {
  Pictures out;
  addShapes(systemPaths(), out);
  // Along the middle row, left of where the body (the upper layer) begins: the dark pixels of line
  // and the light ones of band, in pixels of the canvas.
  const int body = [&] {
    const Surface upper = out.at("imgs/shape/square1.png").draw();
    int x = 0;
    while (x < 184 && (pixel(upper, x, 184) >> 24) < 128) ++x;
    return x;
  }();
  ASSERT_LT(body, 184);
  struct Copy {
    const char* path;
    double least, mostly;  // the sizes its pages show it at
  };
  for (const Copy& copy :
       {Copy{"imgs/shape/small/square.png", 0.2, 0.3}, Copy{"imgs/shape/square.png", 0.55, 0.6},
        Copy{"imgs/shape/large/square.png", 0.95, 1}}) {
    ASSERT_TRUE(out.count(copy.path)) << copy.path;
    const Surface s = out.at(copy.path).draw();
    int dark = 0, light = 0;
    for (int x = 0; x < body; ++x) {
      const uint32_t c = pixel(s, x, 184);
      dark += (c >> 24) > 200 && (c & 0xff) < 80;
      light += (c >> 24) > 200 && (c & 0xff) > 200;
    }
    const double unit = 1.0 / kPixelsPerUnit;
    EXPECT_NEAR(dark * unit * copy.least, engine::kEdgeLine, 0.35) << copy.path;
    EXPECT_NEAR(light * unit * copy.mostly, engine::kEdgeBand, 0.35) << copy.path;
  }
}

// A tower's blocks each stand in the one edge, the band next to the block and the line outside it,
// all within the canvas, which ends where the top block's edge does: down the middle, from the top,
// line, band, block, band, line, band, block and so on, ending in a line.
TEST(RuleMade, EveryBlockOfATowerTakesTheBandAndTheLine) {
  Pictures out;
  addTowers(systemPaths(), out);
  const Surface s = out.at("imgs/ctrl/play/block3.png").draw();
  const auto [w, h] = size(s);
  std::string runs;
  for (int y = 0; y < h; ++y) {
    const uint32_t c = pixel(s, w / 2, y);
    const int r = c >> 16 & 0xff, g = c >> 8 & 0xff, b = c & 0xff;
    const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
    // Ink, white band, a block's colour; the soft pixels between them count as neither.
    const char kind = (c >> 24) < 250 ? ' ' : hi < 60 ? 'i' : lo > 215 ? 'w' : hi - lo > 60 ? 'c' : ' ';
    if (kind != ' ' && (runs.empty() || runs.back() != kind)) runs += kind;
  }
  EXPECT_EQ(runs, "iwcwiwcwiwcwi");
}

// A fraction piece is tinted by its page, so its edge is a picture of its own that takes no tint: on
// the piece's canvas, the band and the line outside the piece's outline, and nothing where the piece
// covers it, so that a see-through piece shows the page through its body.
TEST(RuleMade, AFractionPieceHasItsEdgeAsAPictureOfItsOwn) {
  const fs::path dir = fs::temp_directory_path() / ("mirevo-piece-" + std::to_string(::getpid()));
  fs::create_directories(dir / "imgs/ctrl/play");
  std::ofstream(dir / "imgs/ctrl/play/phanso4.png.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80">)"
      << R"(<rect x="10" y="10" width="60" height="60" fill="#ffffff"/></svg>)";
  Pictures out = scanPictureSources(dir);
  Paths p = systemPaths();
  p.nodeModules = dir / "none";
  addPictureEdges(p, out);
  const std::string edgePath = mirevo::getImgs().pieceEdge[2];
  ASSERT_TRUE(out.count(edgePath));
  const Surface edge = out.at(edgePath).draw();
  ASSERT_EQ(size(edge), std::make_pair(160, 160));
  // Along the middle row from the left, up to the piece at 20 pixels: the line, then the band; then
  // nothing under the piece.
  int line = 0, band = 0;
  for (int x = 0; x < 20; ++x) {
    const uint32_t c = pixel(edge, x, 80);
    line += (c >> 24) > 200 && (c & 0xff) < 60;
    band += (c >> 24) > 200 && (c & 0xff) > 200;
  }
  // As wide on the stage as the one rule gives where the pages show the pieces: at 0.7 at the least,
  // mostly at 0.8.
  EXPECT_NEAR(line / kPixelsPerUnit * 0.7, engine::kEdgeLine, 0.4);
  EXPECT_NEAR(band / kPixelsPerUnit * 0.8, engine::kEdgeBand, 0.4);
  for (int x = 21; x < 139; ++x) EXPECT_EQ(pixel(edge, x, 80) >> 24, 0u) << x;
  fs::remove_all(dir);
}

// Between two legs, where the page is narrow, the edge thins, so that the page still shows between
// them; the notches of a ragged fringe fill with band; a glow's faint fade lies on the band, not on
// the page.
TEST(RuleMade, TheEdgeThinsInNarrowGapsAndUnderliesAFaintGlow) {
  // A body on two legs 16 units apart and two thin ones 4 apart, a faint glow on top, and a fringe of hair at
  // its side.
  const Surface s = renderSvg(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="140" height="140">)"
      R"(<rect x="30" y="40" width="80" height="40" fill="#c04020"/>)"
      R"(<rect x="36" y="80" width="14" height="40" fill="#c04020"/><rect x="66" y="80" width="14" height="40" fill="#c04020"/>)"
      R"(<rect x="86" y="80" width="6" height="30" fill="#c04020"/><rect x="96" y="80" width="6" height="30" fill="#c04020"/>)"
      R"(<ellipse cx="70" cy="28" rx="24" ry="12" fill="#fff0a0" fill-opacity="0.3"/>)"
      R"(<path d="M110 44h10v2h-10zM110 48h10v2h-10zM110 52h10v2h-10zM110 56h10v2h-10zM110 60h10v2h-10zM110 64h10v2h-10z" fill="#c04020"/></svg>)",
      "legs");
  const Edge edge = pictureEdge("imgs/vocabulary/yak.png");
  addEdge(s, edge);
  const auto alpha = [&](double ux, double uy) {
    return pixel(s, static_cast<int>(ux * kPixelsPerUnit), static_cast<int>(uy * kPixelsPerUnit)) >> 24;
  };
  // Outside a leg the edge is whole; between the legs it is narrower, and the page shows at the middle.
  EXPECT_EQ(alpha(36 - edge.reach() + 0.5, 110), 255u);
  EXPECT_EQ(alpha(50 + edge.reach() - 0.5, 110), 0u);
  EXPECT_EQ(alpha(50.5, 110), 255u);
  EXPECT_EQ(alpha(58, 110), 0u);
  // Two thin legs 4 units apart, whose edges meet under their feet: the slit between them is band,
  // not the page ringed by a line.
  expectBand(s, 94 * 2, 100 * 2);
  // Between the strands of hair, narrower than the band, the band fills in: a smooth edge, not a comb.
  expectBand(s, 111 * 2, 55 * 2);
  // The glow's middle lies on the white band, opaque and light.
  expectBand(s, 70 * 2, 28 * 2);
}

// Where the edges of parts close together meet over the page, the page they close round is band, not
// the page ringed by a line of its own: a speck between two short legs whose feet come close (it
// was, between a cake's candle flames).
TEST(RuleMade, PageTheEdgesCloseRoundIsBand) {
  const Edge edge = pictureEdge("imgs/vocabulary/yak.png");
  const Surface feet = renderSvg(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="140" height="140">)"
      R"(<rect x="30" y="50" width="80" height="50" fill="#c04020"/>)"
      R"(<rect x="50" y="100" width="10" height="5" fill="#c04020"/><rect x="68" y="100" width="10" height="5" fill="#c04020"/>)"
      R"(<rect x="44" y="105" width="18" height="8" rx="3" fill="#c04020"/>)"
      R"(<rect x="66" y="105" width="18" height="8" rx="3" fill="#c04020"/></svg>)",
      "feet");
  addEdge(feet, edge);
  expectBand(feet, 64 * 2, 102 * 2);
  // The line still runs round the outside, under the feet.
  const uint32_t ink = pixel(feet, 52 * 2, static_cast<int>((113 + edge.band + edge.line / 2) * 2));
  EXPECT_EQ(ink >> 24, 255u);
  EXPECT_LT(ink & 0xff, 40u);
}

// Where short locks of a mane end close together, the edge's outline bridges the cusp between them
// in one curve, band beneath it, rather than dipping in with the line against the hair; a bridge
// across the mouth of a gap between two legs would close the gap, so that stays open.
TEST(RuleMade, TheEdgeBridgesTheCuspsBetweenLocks) {
  const Edge edge = pictureEdge("imgs/vocabulary/yak.png");
  const Surface locks = renderSvg(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="140" height="140"><path d="M20 110V50L28 38L34 48)"
      R"(L42 34L48 46L56 32L62 46L70 30L76 46L84 32L90 46L98 34L104 48L112 38L120 50V110z" fill="#c04020"/></svg>)",
      "locks");
  addEdge(locks, edge);
  for (const auto& [x, y] : {std::pair{48, 38}, {90, 38}}) expectBand(locks, x * 2, y * 2);

  const Surface legs = renderSvg(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="140" height="140">)"
      R"(<rect x="30" y="30" width="70" height="40" fill="#c04020"/>)"
      R"(<rect x="36" y="70" width="12" height="50" fill="#c04020"/><rect x="72" y="70" width="12" height="50" fill="#c04020"/>)"
      R"(<rect x="32" y="112" width="20" height="8" rx="4" fill="#c04020"/>)"
      R"(<rect x="64.5" y="112" width="23.5" height="8" rx="4" fill="#c04020"/></svg>)",
      "legs");
  addEdge(legs, edge);
  // The page shows down the gap and through the neck between the hooves.
  for (const int y : {95, 115}) EXPECT_EQ(pixel(legs, 116, y * 2) >> 24, 0u) << y;
}

// A gap open to the page at its foot shows the page down its middle to the foot, the edge narrowing
// into it, even where two feet, or a trunk and a leg, come close under it (whole, it read as a white
// sheet behind the legs), and so does a short crook wider than two lines; only a slit too narrow for
// the line down both sides is band, as at the foot of a crook or the sharp end of a hole, which so
// end in a round of band rather than a dark notch. A wider gap keeps its band beside the legs.
TEST(RuleMade, AGapShowsThePageDownToItsFootAndOnlyASlitIsBand) {
  const Edge edge = pictureEdge("imgs/vocabulary/yak.png");
  const auto draw = [&](const std::string& parts) {
    Surface s = renderSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="140" height="140">)"
                          R"(<rect x="30" y="30" width="80" height="40" fill="#c04020"/>)" +
                              parts + "</svg>",
                          "gap");
    addEdge(s, edge);
    return s;
  };
  const auto at = [](const Surface& s, double ux, double uy) {
    return pixel(s, static_cast<int>(ux * kPixelsPerUnit), static_cast<int>(uy * kPixelsPerUnit));
  };
  struct Case {
    const char* what;
    std::string parts;
    std::vector<std::pair<double, double>> page;  // where the page shows, in units
  };
  const Case cases[] = {
      {"legs 20 units apart whose hooves reach within 10 units of each other",
       R"(<rect x="40" y="70" width="12" height="40" fill="#c04020"/><rect x="72" y="70" width="12" height="40" fill="#c04020"/>)"
       R"(<rect x="36" y="104" width="21" height="8" rx="4" fill="#c04020"/>)"
       R"(<rect x="67" y="104" width="21" height="8" rx="4" fill="#c04020"/>)",
       {{62, 75}, {62, 90}, {62, 102}}},
      {"legs 10 units apart whose feet reach within 5 units of each other",
       R"(<rect x="48" y="70" width="10" height="30" fill="#c04020"/><rect x="68" y="70" width="10" height="30" fill="#c04020"/>)"
       R"(<rect x="44" y="96" width="16.5" height="8" rx="3" fill="#c04020"/>)"
       R"(<rect x="65.5" y="96" width="16.5" height="8" rx="3" fill="#c04020"/>)",
       {{63, 78}, {63, 90}, {63, 100}}},
      {"a trunk whose foot comes within 3 units of a leg",
       R"(<rect x="40" y="70" width="14" height="50" fill="#c04020"/><rect x="10" y="30" width="20" height="8" fill="#c04020"/>)"
       R"(<rect x="10" y="30" width="8" height="92" fill="#c04020"/><rect x="10" y="114" width="27" height="8" fill="#c04020"/>)",
       {{28, 96}, {24, 55}}},
      {"a short tail hanging 9 units from a leg (a crook the band once filled, as under a giraffe's tail)",
       R"(<rect x="40" y="70" width="12" height="40" fill="#c04020"/><rect x="61" y="70" width="6" height="12" fill="#c04020"/>)",
       {{56.5, 76}, {56.5, 80}}},
  };
  for (const Case& c : cases) {
    const Surface s = draw(c.parts);
    for (const auto& [x, y] : c.page) EXPECT_EQ(at(s, x, y) >> 24, 0u) << c.what << " at " << x << ", " << y;
  }
  // Two short legs whose feet all but touch: the page shows in the pocket between them, ringed by its
  // line, and the band spans the slit between the feet rather than the line pinching through it.
  const Surface feet = draw(
      R"(<rect x="48" y="70" width="10" height="11" fill="#c04020"/><rect x="68" y="70" width="10" height="11" fill="#c04020"/>)"
      R"(<rect x="42" y="81" width="20" height="8" rx="3" fill="#c04020"/><rect x="64" y="81" width="20" height="8" rx="3" fill="#c04020"/>)");
  EXPECT_EQ(at(feet, 63, 75) >> 24, 0u);
  expectBand(feet, 63 * 2, 85 * 2);
  // Legs 16 units apart: the page between them, and the band beside each leg before its line.
  const Surface legs = draw(
      R"(<rect x="40" y="70" width="12" height="40" fill="#c04020"/><rect x="68" y="70" width="12" height="40" fill="#c04020"/>)");
  EXPECT_EQ(at(legs, 60, 95) >> 24, 0u);
  expectBand(legs, 52 * 2, 95 * 2);
  expectBand(legs, 68 * 2 - 1, 95 * 2);
  // An arm leaving beside a leg at under 30 degrees: band where the crook is narrow, then the page,
  // with the band beside the leg where the crook is wide.
  const Surface crook = draw(
      R"(<rect x="48" y="70" width="12" height="50" fill="#c04020"/><path d="M60 70h12l28 50h-12z" fill="#c04020"/>)");
  expectBand(crook, static_cast<int>(62.2 * 2), 77 * 2);
  EXPECT_EQ(at(crook, 72.6, 115) >> 24, 0u);
  expectBand(crook, 60 * 2, 115 * 2);
  // So does the sharp end of a hole (between two stems that meet, above two cherries that touch),
  // rather than the line pinching to a point; the hole's middle shows the page.
  const Surface hole =
      renderSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="140" height="140">)"
                R"(<path d="M30 30h80v80h-80zM70 40L85 100H55z" fill="#c04020" fill-rule="evenodd"/></svg>)",
                "hole");
  addEdge(hole, edge);
  expectBand(hole, 70 * 2, 44 * 2);
  EXPECT_EQ(at(hole, 70, 90) >> 24, 0u);
}

// Inside a hole as outside, the edge bridges the cusp where two round parts meet (two cherries
// under their stems), band beneath, rather than dipping in with a ragged line, and the line is as
// wide as outside while the page still shows within it; a hole nowhere as wide as the line (the
// curl of a pig's tail) is band, not a dark sliver of the page.
TEST(RuleMade, AHoleKeepsASmoothEdgeAndANarrowOneIsBand) {
  const Edge edge = pictureEdge("imgs/vocabulary/yak.png");
  const Surface s = renderSvg(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="140" height="140">)"
      R"(<path d="M20 20h100v100h-100zM35 30h60v75h-60zM100 40h2.5v40h-2.5z" fill="#c04020" fill-rule="evenodd"/>)"
      R"(<circle cx="55" cy="95" r="10" fill="#c04020"/><circle cx="75" cy="95" r="10" fill="#c04020"/></svg>)",
      "holes");
  addEdge(s, edge);
  expectBand(s, 65 * 2, 87 * 2);
  expectBand(s, static_cast<int>(101.25 * 2), 60 * 2);
  // The wide hole's middle still shows the page.
  EXPECT_EQ(pixel(s, 65 * 2, 60 * 2) >> 24, 0u);

  // A round hole 14 units across is ringed by the whole line, as the outside is, and still open.
  const Surface ring = renderSvg(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="140" height="140"><path d="M40 40h60v60h-60zM77 70a7 7 0 0 0 -14 0a7 7 0 0 0 14 0z")"
      R"( fill="#c04020" fill-rule="evenodd"/></svg>)",
      "ring");
  addEdge(ring, edge);
  const uint32_t ink = pixel(ring, static_cast<int>((77 - edge.line + 0.4) * 2), 70 * 2);
  EXPECT_EQ(ink >> 24, 255u);
  EXPECT_LT(ink & 0xff, 100u);
  EXPECT_EQ(pixel(ring, 70 * 2, 70 * 2) >> 24, 0u);
}

// The line is the edge's outer side: between the tips of spiral rings, where the band fills the
// notches, no speck of it shows inside the band (it did, where the fill's round face met the rings).
TEST(RuleMade, NoSpeckOfLineShowsInsideTheBand) {
  const Edge edge = pictureEdge("imgs/vocabulary/yak.png");
  const Surface s = renderSvg(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="140" height="140"><rect x="30" y="16" width="90" height="110" fill="#3f8fe6"/>)"
      R"(<path d="M36 28H22M36 42H22M36 56H22M36 70H22M36 84H22M36 98H22M36 112H22" stroke="#9fb3c8")"
      R"( stroke-width="6" stroke-linecap="round"/></svg>)",
      "rings");
  addEdge(s, edge);
  const int near = static_cast<int>(std::ceil(edge.line * kPixelsPerUnit + 2));
  for (int y = 0; y < 280; ++y)
    for (int x = 0; x < 60; ++x) {
      const uint32_t c = pixel(s, x, y);
      if (c >> 24 < 255 || (c & 0xff) > 100) continue;  // not the line
      bool beside = false;                              // the page the edge leaves showing
      for (int dy = -near; dy <= near && !beside; ++dy)
        for (int dx = -near; dx <= near && !beside; ++dx)
          beside = x + dx >= 0 && y + dy >= 0 && y + dy < 280 && dx * dx + dy * dy <= near * near &&
                   pixel(s, x + dx, y + dy) >> 24 < 128;
      ASSERT_TRUE(beside) << "a speck of line at " << x << ", " << y;
    }
}

// A soft rim two pixels wide, and a part's rim against a filled notch, lie on the band: no page
// shows through between the item and its band.
TEST(RuleMade, NoPageShowsBetweenASoftRimAndTheBand) {
  const Edge edge = pictureEdge("imgs/vocabulary/yak.png");
  const Surface s = renderSvg(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="140" height="140"><circle cx="70" cy="70" r="30" fill="#f0d8a8"/>)"
      R"(<circle cx="70" cy="70" r="30.25" fill="none" stroke="#f0d8a8" stroke-opacity="0.8" stroke-width="0.5"/>)"
      R"(<circle cx="70" cy="70" r="30.75" fill="none" stroke="#f0d8a8" stroke-opacity="0.4" stroke-width="0.5"/></svg>)",
      "soft");
  addEdge(s, edge);
  // Along the rows and columns through the middle, from the middle out to the line.
  const int radius = static_cast<int>((31 + edge.reach() - 0.5) * kPixelsPerUnit);
  for (int d = 0; d < radius; ++d)
    for (const auto& [x, y] : {std::pair{140 + d, 140}, {139 - d, 140}, {140, 140 + d}, {140, 139 - d}})
      ASSERT_EQ(pixel(s, x, y) >> 24, 255u) << x << "," << y;
}

// A part as light as the band, at the silhouette (a zebra's white), takes a light rim of its own
// colour where the band lies next to it, so that its outline is not lost; inside, and a pale part
// that reads on the band (a candle's cream), are as drawn.
TEST(RuleMade, AWhitePartAtTheSilhouetteTakesALightRim) {
  const char* svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="140" height="140">)"
      R"(<rect x="30" y="40" width="80" height="60" fill="#c04020"/><rect x="30" y="40" width="30" height="60" fill="#fff"/>)"
      R"(<rect x="70" y="20" width="20" height="20" fill="#f0e0a0"/></svg>)";
  const Surface plain = renderSvg(svg, "white"), s = renderSvg(svg, "white");
  addEdge(s, pictureEdge("imgs/vocabulary/yak.png"));
  const uint32_t rim = pixel(s, 61, 140);
  EXPECT_EQ(rim >> 24, 255u);
  EXPECT_GT(rim & 0xff, 150u);
  EXPECT_LT(rim & 0xff, 220u);
  EXPECT_EQ((rim >> 8) & 0xff, rim & 0xff);        // grey, as the part is
  EXPECT_EQ(pixel(s, 90, 81), pixel(s, 61, 140));  // along its top too
  for (const auto& [x, y] : {std::pair{80, 140}, {141, 41}, {160, 60}, {219, 140}})
    EXPECT_EQ(pixel(s, x, y), pixel(plain, x, y)) << x << "," << y;
  EXPECT_EQ(pixel(s, 57, 140), 0xffffffffu);  // the band beside it stays white
}

// A library picture's glow, a shape whose gradient fades out to nothing, is left out; its other
// shapes are drawn.
TEST(RuleMade, ALibraryPicturesGlowIsLeftOut) {
  const fs::path dir = fs::temp_directory_path() / ("mirevo-glow-" + std::to_string(::getpid()));
  fs::create_directories(dir / "@iconify-json/noto");
  std::ofstream(dir / "@iconify-json/noto/icons.json")
      << R"({"icons": {"birthday-cake": {"body":)"
      << R"( "<radialGradient id=\"g\" cx=\"64\" cy=\"30\" r=\"30\" gradientUnits=\"userSpaceOnUse\">)"
      << R"(<stop offset=\"0\" stop-color=\"#ffe265\" stop-opacity=\".7\"/>)"
      << R"(<stop offset=\"1\" stop-color=\"#fff\" stop-opacity=\"0\"/></radialGradient>)"
      << R"(<path fill=\"url(#g)\" d=\"M34 0h60v60h-60z\"/><path fill=\"#f00\" d=\"M40 70h48v40h-48z\"/>"}}})";
  Paths p = systemPaths();
  p.nodeModules = dir;
  Pictures out;
  addEmoji(p, out);
  const Surface cake = out.at("imgs/vocabulary/cake.png").draw();
  EXPECT_EQ(pixel(cake, 140, 60) >> 24, 0u);     // where the glow was
  EXPECT_EQ(pixel(cake, 140, 200) >> 24, 255u);  // the cake itself
  fs::remove_all(dir);
}

// The lion's walk sheet is our drawing, also without the library: the same drawing in each of the
// four frames, standing on its cell's floor, painted as drawn (it carries its own form). A file
// that is no drawing stops the bake naming it.
TEST(RuleMade, TheLionWalksInOurDrawing) {
  const fs::path dir = fs::temp_directory_path() / ("mirevo-walk-" + std::to_string(::getpid()));
  const fs::path drawing = dir / "assets/pictures/imgs/animal/lion.svg";
  fs::create_directories(drawing.parent_path());
  std::ofstream(drawing)
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">)"
      << R"(<!-- a red block on the floor --><defs><path id="b" d="M44 94h40v30h-40z"/></defs>)"
      << R"(<use xlink:href="#b" fill="#ff0000"/></svg>)";
  Paths p = systemPaths();
  p.assets = dir / "assets";
  p.nodeModules = dir / "node_modules";
  Pictures out;
  addWalkSheets(p, out);
  ASSERT_EQ(out.size(), 1u);
  const Picture& lion = out.at("imgs/animal/lion.png");
  EXPECT_EQ(lion.inputs, std::vector<fs::path>{drawing});
  const Surface sheet = lion.draw();
  EXPECT_EQ(size(sheet), std::make_pair(1296, 916));
  // Where a point of the drawing lands in each frame: the frame's cell, the sway about the feet, the rise.
  const double k = (0.9 * 229 - kAnimalEdge.reach()) / 128, sway[4] = {-4, 0, 4, 0}, rise[4] = {0, 5, 0, 5};
  for (int f = 0; f < 4; ++f) {
    const double left = (f % 2) * 324 + (324 - 128 * k) / 2,
                 top = (f / 2) * 229 + 229 - 128 * k - 4 - kAnimalEdge.reach();
    const double turn = sway[f] * std::numbers::pi / 180;
    // The block's middle, and a point near its lower right corner, which the bake's form would shade.
    for (const auto& [x, y] : {std::pair{64.0, 109.0}, {82.5, 122.5}}) {
      const double dx = x - 64, dy = y - rise[f] - 124;
      const double sx = 64 + dx * std::cos(turn) - dy * std::sin(turn),
                   sy = 124 + dx * std::sin(turn) + dy * std::cos(turn);
      EXPECT_EQ(pixel(sheet, static_cast<int>(2 * (left + k * sx)), static_cast<int>(2 * (top + k * sy))),
                0xffff0000u)
          << "frame " << f + 1 << " at " << x << ", " << y;
    }
  }
  std::ofstream(drawing) << "<path d=\"M0 0h9v9z\"/>";
  EXPECT_THROW(out.at("imgs/animal/lion.png").draw(), SourceError);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace bake::rules
