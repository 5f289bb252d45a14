/*
 * Checks the picture sizes, text measures and wholeness answers of the drawing code against files
 * written for each test. Every test fills its own temporary folder and builds its Pictures on that
 * folder's path, so no test depends on another. Sizes come back in stage units, two pixels to a
 * unit, with an ok flag that is false where nothing could be read.
 */
#include "draw/pictures.hpp"

#include <gtest/gtest.h>

#include "support/fixtures.hpp"

using test_fixtures::TempFolder;

TEST(Pictures, SizesAreHalfThePixelsAndMissingOrBrokenFilesAreNotOk) {
  TempFolder res;
  res.plain("imgs/wide.png", 80, 40, 0xffffffff);
  res.plain("imgs/photo.jpg", 30, 50, 0xff808080);
  res.write("imgs/broken.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
  // Starts as a PNG does but stops inside its header, so a check of the leading bytes alone would
  // take it, unlike broken.png.
  res.write("imgs/cut.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H'});
  draw::Pictures pictures(res.path());
  struct Case {
    std::string path;
    bool ok;
    double width, height;
  };
  const Case cases[] = {{"imgs/wide.png", true, 40, 20},   {"imgs/photo.jpg", true, 15, 25},
                        {"imgs/nothing.png", false, 0, 0}, {"imgs/broken.png", false, 0, 0},
                        {"imgs/cut.png", false, 0, 0},     {"", false, 0, 0}};
  for (const auto& c : cases) {
    const auto size = pictures.picture(c.path);
    EXPECT_EQ(size.ok, c.ok) << c.path;
    EXPECT_EQ(size.width, c.width) << c.path;
    EXPECT_EQ(size.height, c.height) << c.path;
  }
  // Kept: a file that changes later keeps the size first read.
  res.plain("imgs/wide.png", 10, 10, 0xffffffff);
  // Read afresh, the 10-pixel file would give 5.
  EXPECT_EQ(pictures.picture("imgs/wide.png").width, 40);
  EXPECT_NE(pictures.decode("imgs/photo.jpg"), nullptr);
}

TEST(Pictures, TextIsMeasuredInTheAppFontWhateverTheNameGiven) {
  TempFolder res;  // no fonts of its own: the system's copy of the face is used
  draw::Pictures pictures(res.path());
  const auto base = pictures.text("", 30, "Seven");
  ASSERT_TRUE(base.ok);
  EXPECT_GT(base.width, 30);
  EXPECT_GT(base.height, 25);
  EXPECT_LT(base.height, 60);
  for (const std::string name : {"GosmickSansBold.ttf", "system", "NoSuchFont.ttf"}) {
    const auto size = pictures.text(name, 30, "Seven");
    EXPECT_EQ(size.width, base.width) << name;
    EXPECT_EQ(size.height, base.height) << name;
  }
  // Twice the font size gives twice the width only to within 2 units, so the check is not for
  // equality.
  EXPECT_NEAR(pictures.text("", 60, "Seven").width, 2 * base.width, 2);
  // The widest line sets the width, and each line adds to the height.
  const auto two = pictures.text("", 30, "Seven\nSeven");
  EXPECT_EQ(two.width, base.width);
  EXPECT_GT(two.height, 1.5 * base.height);
  EXPECT_EQ(pictures.fontFile("").filename(), "Andika-Bold.ttf");
}

// A font file that is there but broken drops no text: the system's copy of the face stands in, as
// for a missing file, and the console says so once.
TEST(Pictures, ABrokenFontFileGivesWayToTheSystemFont) {
  TempFolder plain, broken;
  std::vector<unsigned char> junk(4096);
  // The product is shifted, then cut to its low byte: i = 1 gives 7919 >> 3 = 989, stored as 221.
  // The bytes are the same in every run.
  for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<unsigned char>(i * 7919 >> 3);
  broken.write("fonts/Andika-Bold.ttf", junk);
  engine::Log log;
  log.keepLines(true);
  log.setSink([](const std::string&) {});
  draw::Pictures withBroken(broken.path()), without(plain.path());
  withBroken.setLog(&log);
  ASSERT_NE(withBroken.font("", 40), nullptr);
  EXPECT_EQ(withBroken.text("", 30, "Seven").width, without.text("", 30, "Seven").width);
  const std::string file = (broken / "fonts/Andika-Bold.ttf").string();
  // The face was asked for at size 40 and again at 30, yet only one line is logged.
  ASSERT_EQ(log.lines().size(), 1u);
  // rfind from position 0 matches only at the start; the reason in the brackets is left unchecked.
  EXPECT_EQ(log.lines()[0].rfind("font " + file + " does not open (", 0), 0u) << log.lines()[0];
  EXPECT_TRUE(log.lines()[0].ends_with("): the system's Andika-Bold.ttf is used instead")) << log.lines()[0];
}

TEST(Pictures, APictureCutShortIsNotWhole) {
  TempFolder res;
  res.plain("whole.png", 20, 20, 0xff00ff00);
  res.plain("photo.jpg", 20, 20, 0xff808080);
  for (const char* name : {"whole.png", "photo.jpg"}) {
    EXPECT_TRUE(draw::pictureIsWhole(res / name)) << name;
    std::filesystem::copy_file(res / name, res / (std::string("cut-") + name));
    // One byte less is the smallest cut, and it must be noticed in both formats.
    std::filesystem::resize_file(res / (std::string("cut-") + name),
                                 std::filesystem::file_size(res / name) - 1);
    EXPECT_FALSE(draw::pictureIsWhole(res / (std::string("cut-") + name))) << name;
  }
  EXPECT_FALSE(draw::pictureIsWhole(res / "missing.png"));
  // A folder exists but is no picture.
  EXPECT_FALSE(draw::pictureIsWhole(res.path()));
}
