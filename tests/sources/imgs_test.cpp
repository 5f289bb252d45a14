/*
 * Pins down the picture catalogue that getImgs builds: how long its lists are, which index or key
 * leads to which path, and that cataloguePictures flattens it without repeats. Many lists are read
 * by position, so an entry added or dropped in the middle would shift those after it, and the
 * sizes and sample entries here would show that. The tests share one read-only catalogue and can
 * run in any order.
 */
#include "sources/imgs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace mirevo {
namespace {

const Imgs& imgs() {
  // Built on the first call and kept for the rest of the run; the const reference keeps one test
  // from changing what another sees.
  static const Imgs m = getImgs();
  return m;
}

TEST(Catalogue, NumberWordsAreIndexedByTheirValue) {
  const auto& w = imgs().namenum;
  // Zero to one hundred inclusive makes 101. The ASSERT ends the test on a wrong size, before an
  // index can run past the end.
  ASSERT_EQ(w.size(), 101u);
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "zero"},         {1, "one"},         {13, "thirteen"},    {19, "nineteen"},
      {20, "twenty"},      {21, "twenty-one"}, {30, "thirty"},      {40, "forty"},
      {58, "fifty-eight"}, {90, "ninety"},     {99, "ninety-nine"}, {100, "one hundred"}};
  for (const auto& [n, word] : cases) EXPECT_EQ(w[n], word) << n;
}

TEST(Catalogue, OrdinalsAreIndexedByTheirValueWithAnEmptyZero) {
  const auto& w = imgs().namethutu;
  ASSERT_EQ(w.size(), 101u);
  // The empty word at 0 keeps index and value equal. The samples take in irregular forms such as
  // first, third and twelfth, and tens whose ending changes, as in twentieth.
  const std::vector<std::pair<int, std::string>> cases = {{0, ""},
                                                          {1, "first"},
                                                          {2, "second"},
                                                          {3, "third"},
                                                          {12, "twelfth"},
                                                          {20, "twentieth"},
                                                          {21, "twenty-first"},
                                                          {32, "thirty-second"},
                                                          {43, "forty-third"},
                                                          {70, "seventieth"},
                                                          {99, "ninety-ninth"},
                                                          {100, "one hundredth"}};
  for (const auto& [n, word] : cases) EXPECT_EQ(w[n], word) << n;
}

TEST(Catalogue, CompoundWordsJoinTensAndUnitsWithAHyphen) {
  for (int t = 2; t <= 9; ++t)
    for (int u = 1; u <= 9; ++u) {
      // For t = 4 and u = 3 this is 43, which must read as entry 40, a hyphen and entry 3:
      // forty-three.
      const int n = 10 * t + u;
      EXPECT_EQ(imgs().namenum[n], imgs().namenum[10 * t] + "-" + imgs().namenum[u]) << n;
      // Only the part up to the hyphen is compared, because the unit takes its ordinal form: for
      // 43 the first 5 + 1 characters of forty-third are "forty-".
      EXPECT_EQ(imgs().namethutu[n].substr(0, imgs().namenum[10 * t].size() + 1),
                imgs().namenum[10 * t] + "-")
          << n;
    }
}

TEST(Catalogue, DigitsAreIndexedByTheDigit) {
  EXPECT_EQ(imgs().num[0], "imgs/number/large/0.png");
  EXPECT_EQ(imgs().num[9], "imgs/number/large/9.png");
  EXPECT_EQ(imgs().smallnum[7], "imgs/number/small/7.png");
  // Besides the ten digits, each set has named members for signs that have no digit to be indexed
  // by.
  EXPECT_EQ(imgs().smallnum.hoi, "imgs/number/small/hoi.png");
  EXPECT_EQ(imgs().num.haicham, "imgs/number/large/haicham.png");
}

TEST(Catalogue, LettersAndPunctuationFollowTheNameList) {
  const Imgs& m = imgs();
  ASSERT_EQ(m.namealph.size(), 33u);
  ASSERT_EQ(m.alph.size(), 33u);
  ASSERT_EQ(m.alph1.size(), 33u);
  // idalph turns a name into a position that serves both alph and alph1, so the two lists must
  // keep the same order.
  EXPECT_EQ(m.alph[m.idalph.at("a")], "imgs/letter/large/a.png");
  EXPECT_EQ(m.alph1[m.idalph.at("z")], "imgs/letter/small/z.png");
  EXPECT_EQ(m.idalph.at("_hoi"), 32);
  // Entry 26 lies outside the large and small folders and tells its two forms apart by a trailing
  // 1, so its path cannot be built like those of its neighbours.
  EXPECT_EQ(m.alph[26], "imgs/letter/_nhay.png");
  EXPECT_EQ(m.alph1[26], "imgs/letter/_nhay1.png");
  EXPECT_EQ(m.alph1[27], "imgs/letter/small/_gach.png");
  EXPECT_EQ(m.alph[31], "imgs/letter/large/_trang.png");
}

TEST(Catalogue, WordListsHoldTheVocabularyPaths) {
  const Imgs& m = imgs();
  ASSERT_EQ(m.voc.size(), 26u);
  // The first index is the letter's place in the alphabet and the second a word for it: 8 is i,
  // for ice-cream, and 25 is z, for zipper.
  EXPECT_EQ(m.voc[8][0], "imgs/vocabulary/ice-cream.png");
  EXPECT_EQ(m.voc_mo[25][1], "imgs/vocabulary/zipper_mo.png");
  EXPECT_EQ(m.bigvoc.size(), 17u);
  EXPECT_EQ(m.bigvoc_mo.front(), "imgs/vocabulary/apple_mo.png");
  EXPECT_EQ(m.animal.size(), 19u);
  EXPECT_EQ(m.stt.size(), 9u);
  ASSERT_EQ(m.dontu.size(), 22u);
  // Jelly is in the list twice, so the 22 entries are not 22 different pictures.
  EXPECT_EQ(std::count(m.dontu.begin(), m.dontu.end(), "imgs/vocabulary/jelly.png"), 2);
  EXPECT_EQ(m.dontu1.size(), 23u);
  EXPECT_EQ(m.dontu1.front(), "imgs/vocabulary/anchor.png");
  EXPECT_EQ(m.mam, m.fruitcong);
  // Kite and newspaper trade places in the faded list.
  EXPECT_EQ(m.item[2], "imgs/vocabulary/kite.png");
  // Index 2 therefore gives a kite in one list and a newspaper in the other; code that pairs the
  // two lists by index has to allow for it.
  EXPECT_EQ(m.item_mo[2], "imgs/vocabulary/newspaper_mo.png");
  EXPECT_EQ(m.item_mo[3], "imgs/vocabulary/kite_mo.png");
}

TEST(Catalogue, ListsThatRepeatOrNest) {
  const Imgs& m = imgs();
  ASSERT_EQ(m.may.size(), 2u);
  // The same path twice is intended here, and it is one of the repeats that cataloguePictures has
  // to merge.
  EXPECT_EQ(m.may[0], m.may[1]);
  ASSERT_EQ(m.fbgplay.size(), 2u);
  EXPECT_EQ(m.fbgplay[1][0], "imgs/ctrl/play/fbgplay2_1.png");
  ASSERT_EQ(m.win.size(), 10u);
  EXPECT_EQ(m.win[9], "imgs/ctrl/play/w10.png");
  ASSERT_EQ(m.canh.size(), 3u);
  EXPECT_EQ(m.canh[0].size(), 3u);
  EXPECT_EQ(m.canh[1].size(), 4u);
  // Three levels deep: the outer list, an entry in it, then one of that entry's pictures.
  EXPECT_EQ(m.canh[2][2][1], "imgs/shape/pentagon1.png");
  EXPECT_EQ(m.shape1.size(), 7u);
  EXPECT_EQ(m.shape[7][0], "imgs/shape/rectangle.png");
}

TEST(Catalogue, TitlesAreKeyedByText) {
  const auto& t = imgs().title;
  EXPECT_EQ(t.size(), 69u);
  // The keys are text because some, such as 6-1, _11 and win2, are not numbers. The key is also
  // the end of the file name, after "title".
  EXPECT_EQ(t.at("1"), "imgs/title/title1.png");
  EXPECT_EQ(t.at("6-1"), "imgs/title/title6-1.png");
  EXPECT_EQ(t.at("_11"), "imgs/title/title_11.png");
  EXPECT_EQ(t.at("win2"), "imgs/title/titlewin2.png");
  // The keys have gaps, so count is asked here; at would throw for a missing key.
  EXPECT_FALSE(t.count("34"));
}

TEST(Catalogue, PaletteHasSevenSchemes) {
  const auto& p = imgs().colorplay;
  ASSERT_EQ(p.size(), 7u);
  EXPECT_EQ(p[0].gmang, (Rgb{189, 202, 31}));
  EXPECT_EQ(p[6].nenplay2, (Rgb{135, 121, 112}));
  EXPECT_EQ(p[5].bgduoi, (Rgb{255, 107, 107}));
}

TEST(Catalogue, PictureListIsDistinctAndCoversEveryKind) {
  const auto all = cataloguePictures(imgs());
  const std::set<std::string> set(all.begin(), all.end());
  // A set drops repeats, so equal sizes mean that no path is listed twice.
  EXPECT_EQ(set.size(), all.size());
  for (const char* p : {"imgs/ctrl/loading.jpg", "imgs/ctrl/menu/may.png", "imgs/letter/_fgach1.png",
                        "imgs/shape/tugiac2-2.png", "imgs/title/title_30.png", "imgs/vocabulary/yak_mo.png",
                        "imgs/bongbong/day8.png", "imgs/avatar/g16.png", "imgs/number/small/haicham.png"})
    EXPECT_TRUE(set.count(p)) << p;
  for (const auto& p : all) {
    EXPECT_EQ(p.rfind("imgs/", 0), 0u) << p;
    // Taking the last four characters needs a path at least that long; the prefix checked above
    // already has five.
    const std::string ext = p.substr(p.size() - 4);
    EXPECT_TRUE(ext == ".png" || ext == ".jpg") << p;
  }
}

}  // namespace
}  // namespace mirevo
