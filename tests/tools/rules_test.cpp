#include <gtest/gtest.h>

#include <fstream>

#include "rules/rules.hpp"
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
  EXPECT_EQ(size(out.at("imgs/ctrl/play/thutu4.png").draw()), std::make_pair(128, 100));
  // The minus keeps 14 units clear at each side.
  const Surface minus = out.at("imgs/number/large/tru.png").draw();
  for (int x : {0, 27, 117, 143}) EXPECT_EQ(pixel(minus, x, 72) >> 24, 0u) << x;
  EXPECT_EQ(pixel(minus, 72, 72) >> 24, 255u);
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

TEST(RuleMade, WordPicturesGetADarkerEdgeOfTheirOwnColour) {
  const fs::path dir = fs::temp_directory_path() / ("mirevo-rim-" + std::to_string(::getpid()));
  fs::create_directories(dir / "imgs/vocabulary");
  // A red square with a faint glow beside it, away from its edge.
  std::ofstream(dir / "imgs/vocabulary/yak.png.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="140" height="140">)"
      << R"(<rect x="20" y="20" width="80" height="100" fill="#c04020"/>)"
      << R"(<rect x="115" y="20" width="20" height="20" fill="#ffffff" fill-opacity="0.3"/></svg>)";
  Pictures out = scanPictureSources(dir);
  Paths p = systemPaths();
  p.nodeModules = dir / "none";
  addVariants(p, out);
  addRims(p, out);
  for (const char* name : {"yak", "yak_mo"}) {
    const Surface s = out.at(std::string("imgs/vocabulary/") + name + ".png").draw();
    const uint32_t body = pixel(s, 120, 140), edge = pixel(s, 42, 140), glow = pixel(s, 250, 60);
    EXPECT_EQ(edge >> 24, 255u) << name;
    // Each channel of the edge is a fixed fraction of the body's: a shade of the same colour.
    for (int shift : {16, 8})
      EXPECT_NEAR(((edge >> shift) & 0xff) / double((body >> shift) & 0xff),
                  (std::string(name) == "yak" ? kPictureRim : kFadedPictureRim).darkness, 0.02)
          << name;
    EXPECT_EQ(glow >> 24, 77u) << name;
    EXPECT_GT(glow & 0xff, 60u) << name << ": the glow keeps its colour";
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace bake::rules
