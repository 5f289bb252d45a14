/*
 * Checks the picture baker at two levels. The first tests work in memory: they split, edit and
 * render small SVG texts and read single pixels back, at points picked so that each one tells a
 * single shape or edit apart. The BakeRun tests write a small source tree into a temporary folder,
 * run the whole bake on it, often several times over, and look at the exit code, the files made
 * and the error text. At both levels a broken source has to be reported under its own file name.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "form.hpp"
#include "pipeline.hpp"
#include "svg.hpp"

namespace bake {
namespace {

// Premultiplied ARGB of the pixel at (x, y) units.
uint32_t pixel(const Surface& s, double x, double y) {
  // Cairo may still hold drawing back; the flush brings it into memory before the bytes are read
  // directly.
  cairo_surface_flush(s.get());
  const int stride = cairo_image_surface_get_stride(s.get());
  // The cast comes before the stride, so a fraction of a row is dropped and the offset lands on
  // the start of a row.
  const auto* row = cairo_image_surface_get_data(s.get()) + static_cast<int>(y * kPixelsPerUnit) * stride;
  return reinterpret_cast<const uint32_t*>(row)[static_cast<int>(x * kPixelsPerUnit)];
}

constexpr uint32_t kRed = 0xffff0000, kBlue = 0xff0000ff, kClear = 0;

// A red square on the left, a hidden blue cap over the whole drawing, and a green bar.
const std::string kDrawing =
    R"~(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)~"
    R"~(<rect id="dot" x="0" y="0" width="5" height="10" fill="#ff0000"/>)~"
    R"~(<g id="cap" style="opacity:1;display:none"><rect x="10" y="0" width="5" height="10" fill="#0000ff"/></g>)~"
    R"~(<rect id="bar" x="0" y="0" width="5" height="2" fill="#00ff00" transform="translate(0 8)"/>)~"
    R"~(</svg>)~";

// A disc with a hole in it, a thin stripe, small squares and a see-through disc, each flat.
TEST(Form, ALargePartIsShadedOnItsLowerRightAndTheRestStaysAsDrawn) {
  FlatDrawing d{R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">)", "", {}, "</svg>"};
  // The large disc has its centre at (60, 60) and a radius of 40, its hole a radius of 8. The
  // gradient belongs in defs, which leaves five elements, the see-through circle being the last.
  splitElements(
      R"(<linearGradient id="g"><stop offset="0" stop-color="#fff"/></linearGradient>)"
      R"(<path fill="#c08040" fill-rule="evenodd" d="M20 60a40 40 0 1 0 80 0a40 40 0 1 0-80 0z)"
      R"(M52 60a8 8 0 1 0 16 0a8 8 0 1 0-16 0z"/>)"
      R"(<path fill="#3080c0" d="M150 10h3v180h-3z"/>)"
      R"(<rect fill="#3080c0" x="20" y="150" width="15" height="15"/>)"
      R"(<path fill="#3080c0" d="M110 110h12v12h-12zM128 110h12v12h-12zM110 128h12v12h-12zM128 128h12v12h-12z"/>)"
      R"(<circle fill="#3080c0" fill-opacity="0.5" cx="80" cy="160" r="25"/>)",
      "fixture.svg", d);
  ASSERT_EQ(d.elements.size(), 5u);
  EXPECT_NE(d.defs.find("linearGradient"), std::string::npos);
  const Surface s = renderWithForm(d, "fixture.svg");
  // Each channel is about 0.8 of the drawn colour: c0, 80 and 40 are 192, 128 and 64, and give
  // 154, 102 and 51.
  const uint32_t shaded = 0xff000000 | 154u << 16 | 102u << 8 | 51u, drawn = 0xffc08040;
  // 27 units right and down of the centre is a distance of about 38.2, just inside the rim at 40.
  EXPECT_EQ(pixel(s, 87, 87), shaded) << "the disc's lower right, away from the light";
  EXPECT_EQ(pixel(s, 33.5, 33.5), drawn) << "its upper left, in the light";
  // About 12.7 from the centre, so on the disc itself, with the hole to its lower right. That is
  // how the rim lies to the shaded point above, yet here the colour must stay.
  EXPECT_EQ(pixel(s, 51, 51), drawn) << "the hole is left for a part over it and casts no shade";
  EXPECT_EQ(pixel(s, 152.5, 100), 0xff3080c0u) << "the thin stripe stays flat";
  EXPECT_EQ(pixel(s, 34.5, 164.5), 0xff3080c0u) << "the small square stays flat";
  // The lower right corner of the first square. The four span 30 units together but only 12 each,
  // so the size that matters is not that of the whole element.
  EXPECT_EQ(pixel(s, 121.5, 121.5), 0xff3080c0u) << "so do small squares, though one element draws them all";
  // Compared with the element rendered alone, since at half opacity the stored colour is
  // premultiplied and blended.
  EXPECT_EQ(pixel(s, 80, 160), pixel(renderSvg(d.open + d.elements[4] + d.close, "fixture.svg"), 80, 160))
      << "the see-through disc stays as drawn";
  EXPECT_THROW(splitElements("<path d=\"M0 0\"", "broken.svg", d), SourceError);
}

TEST(Frames, HideShowAndTransformChangeTheDrawing) {
  const Surface plain = renderSvg(kDrawing, "walk.svg");
  // 20 units across make 40 pixels, two to the unit.
  EXPECT_EQ(cairo_image_surface_get_width(plain.get()), 40);
  EXPECT_EQ(pixel(plain, 2, 5), kRed);
  EXPECT_EQ(pixel(plain, 12, 5), kClear);

  FrameEdit edit;
  edit.hide = {"dot"};
  // The cap is hidden by display:none inside a style that also sets opacity, so showing it has to
  // deal with one property among several.
  edit.show = {"cap"};
  edit.transform = {{"bar", "translate(15 0)"}};
  const Surface frame = renderSvg(applyFrame(kDrawing, edit, "walk.frames.json"), "walk.svg");
  EXPECT_EQ(pixel(frame, 2, 5), kClear);
  EXPECT_EQ(pixel(frame, 12, 5), kBlue);
  // Appended to the bar's own transform: it moves right and stays at the bottom.
  EXPECT_EQ(pixel(frame, 17, 9), 0xff00ff00);
  // The bar has left this spot, and it is clear only because the dot, which also reaches down to y
  // 10, is hidden.
  EXPECT_EQ(pixel(frame, 2, 9), kClear);
}

TEST(Frames, BrokenSourcesNameTheirFile) {
  FrameEdit edit;
  edit.hide = {"arm"};
  try {
    applyFrame(kDrawing, edit, "vobli.frames.json");
    // FAIL returns from the test and throws nothing, so the handler below does not swallow it.
    FAIL() << "an unknown id went through";
  } catch (const SourceError& e) {
    // The id is wrong in the frame set, not in the drawing, so the name passed along with the edit
    // is the one reported.
    EXPECT_EQ(e.file(), "vobli.frames.json");
    EXPECT_NE(e.reason().find("no element with id \"arm\""), std::string::npos) << e.reason();
  }
  EXPECT_THROW(applyFrame("<svg><g></svg>", {}, "x.svg"), SourceError);
  try {
    renderSvg(R"~(<svg xmlns="http://www.w3.org/2000/svg"><rect width="4" height="4"/></svg>)~",
              "nosize.png.svg");
    FAIL() << "a drawing without a size went through";
  } catch (const SourceError& e) {
    EXPECT_EQ(e.file(), "nosize.png.svg");
  }
}

class BakeRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests that run at the same time out of each other's
    // folders.
    root_ = fs::temp_directory_path() / ("mirevo-bake-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "assets/pictures/imgs/vobli");
    options_.repo = root_;
    options_.out = root_ / "resources";
    options_.rules = false;
    options_.jobs = 2;
  }
  void TearDown() override { fs::remove_all(root_); }

  void write(const std::string& rel, const std::string& text) {
    fs::create_directories((root_ / rel).parent_path());
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before a run reads it.
    std::ofstream(root_ / rel) << text;
  }
  int run() {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int rc = runBake(options_);
    ::testing::internal::GetCapturedStdout();
    // Replaced on each run, so errors_ speaks of the latest one only.
    errors_ = ::testing::internal::GetCapturedStderr();
    return rc;
  }
  std::pair<int, int> size(const std::string& rel) {
    // For a file it can't read, cairo returns an error surface and not null, so a missing picture
    // shows up as a wrong size.
    Surface s(cairo_image_surface_create_from_png((options_.out / rel).c_str()));
    return {cairo_image_surface_get_width(s.get()), cairo_image_surface_get_height(s.get())};
  }

  fs::path root_;
  Options options_;
  std::string errors_;
};

TEST_F(BakeRun, BakesPicturesFrameSetsAndSheets) {
  write("assets/pictures/imgs/ctrl/loading.jpg.svg", kDrawing);
  write("assets/pictures/imgs/vobli/vobli.svg", kDrawing);
  write("assets/pictures/imgs/vobli/vobli.frames.json",
        R"~({"source": "vobli.svg",
            "frames": {"vobli1.png": {}, "vobli2.png": {"hide": ["dot"], "transform": {"bar": "rotate(5)"}}},
            "sheet": {"out": "walk.png", "frames": ["vobli1.png", "vobli2.png", "vobli1.png"]}})~");
  write("assets/audio/music/tune.ogg", "tune");
  ASSERT_EQ(run(), 0) << errors_;
  EXPECT_EQ(size("imgs/vobli/vobli1.png"), std::make_pair(40, 20));
  // Three frames of 40 pixels side by side; vobli1.png is listed twice and drawn twice.
  EXPECT_EQ(size("imgs/vobli/walk.png"), std::make_pair(120, 20));
  EXPECT_FALSE(fs::exists(options_.out / "imgs/vobli/vobli.png"));
  std::ifstream jpeg(options_.out / "imgs/ctrl/loading.jpg", std::ios::binary);
  // A JPEG file begins with the bytes ff d8, which shows that the picture was encoded as its name
  // says and not as PNG.
  EXPECT_EQ(jpeg.get(), 0xff);
  EXPECT_EQ(jpeg.get(), 0xd8);
  EXPECT_TRUE(fs::exists(options_.out / "audio/music/tune.ogg"));
}

TEST_F(BakeRun, BrokenSourceFailsNamingItAndTheRestIsBakedOnce) {
  write("assets/pictures/imgs/good.png.svg", kDrawing);
  write("assets/pictures/imgs/bad.png.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\"");
  EXPECT_EQ(run(), 1);
  EXPECT_NE(errors_.find("bad.png.svg"), std::string::npos) << errors_;
  // Has to stop the test here, since last_write_time below throws if the file is missing.
  ASSERT_TRUE(fs::exists(options_.out / "imgs/good.png"));
  EXPECT_FALSE(fs::exists(options_.out / "imgs/bad.png"));

  // Mended, only the mended picture is made again.
  const auto goodTime = fs::last_write_time(options_.out / "imgs/good.png");
  write("assets/pictures/imgs/bad.png.svg", kDrawing);
  ASSERT_EQ(run(), 0) << errors_;
  EXPECT_TRUE(fs::exists(options_.out / "imgs/bad.png"));
  // An unchanged write time shows that the second run left this picture alone.
  EXPECT_EQ(fs::last_write_time(options_.out / "imgs/good.png"), goodTime);

  // A source that is gone takes its picture with it.
  fs::remove(root_ / "assets/pictures/imgs/bad.png.svg");
  ASSERT_EQ(run(), 0) << errors_;
  EXPECT_FALSE(fs::exists(options_.out / "imgs/bad.png"));
}

TEST_F(BakeRun, TheSameTreeNamedAnotherWayIsUpToDate) {
  write("assets/pictures/imgs/good.png.svg", kDrawing);
  ASSERT_EQ(run(), 0) << errors_;
  const auto made = fs::last_write_time(options_.out / "imgs/good.png");
  // Relative to the working directory, the paths are spelt differently but lead to the same
  // folders, so nothing may count as changed.
  options_.repo = fs::relative(root_);
  options_.out = fs::relative(root_ / "resources");
  ASSERT_EQ(run(), 0) << errors_;
  EXPECT_EQ(fs::last_write_time(root_ / "resources/imgs/good.png"), made);
}

TEST_F(BakeRun, FrameSetWithAnUnknownIdStopsTheBake) {
  write("assets/pictures/imgs/vobli/vobli.svg", kDrawing);
  write("assets/pictures/imgs/vobli/vobli.frames.json",
        R"~({"source": "vobli.svg", "frames": {"vobli1.png": {"show": ["tail"]}}})~");
  EXPECT_EQ(run(), 1);
  EXPECT_NE(errors_.find("vobli.frames.json"), std::string::npos) << errors_;
  EXPECT_NE(errors_.find("tail"), std::string::npos) << errors_;
}

TEST_F(BakeRun, StrictFailsOnCataloguePathsWithoutSource) {
  // The tree holds no sources at all, which an ordinary run accepts; the same tree must fail once
  // strict is set.
  EXPECT_EQ(run(), 0);
  options_.strict = true;
  EXPECT_EQ(run(), 1);
  EXPECT_NE(errors_.find("--strict"), std::string::npos) << errors_;
}

}  // namespace
}  // namespace bake
