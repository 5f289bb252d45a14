/*
 * Builds the table of picture paths, word lists and page colours that the activities read. getImgs
 * fills one Imgs from top to bottom and returns it by value, with helpers that join folders and
 * file names or derive whole lists. It only puts strings and numbers together and opens no
 * picture, so a wrong name is not noticed here. Callers pick entries by index, which makes the
 * order within a list part of its meaning. Some steps read what earlier ones stored, such as the
 * ordinals, which are built from the cardinals.
 */
#include "sources/imgs.hpp"

#include <algorithm>

namespace mirevo {
namespace {

// Folders end in a slash because the helpers join the parts without adding one. These strings are
// built at program start, so getImgs must not be called while another source file's globals are
// still being set up.
const std::string kMenu = "imgs/ctrl/menu/";
const std::string kPlay = "imgs/ctrl/play/";
const std::string kLetter = "imgs/letter/";
const std::string kVoc = "imgs/vocabulary/";

// The result keeps the order of names, so callers can rely on the positions: the first name is
// index 0.
Paths in(const std::string& folder, std::initializer_list<const char*> names) {
  Paths out;
  for (const char* n : names) out.push_back(folder + n);
  return out;
}

// folder + stem + i + ".png" for i = first..last.
Paths numbered(const std::string& folder, const std::string& stem, int first, int last) {
  Paths out;
  // Both ends are included, and a first above last gives an empty list. The index is the file
  // number less first: numbered(kPlay, "h", 1, 7) puts h1.png at 0 and h7.png at 6.
  for (int i = first; i <= last; ++i) out.push_back(folder + stem + std::to_string(i) + ".png");
  return out;
}

DigitSet digits(const std::string& folder) {
  DigitSet set;
  // The index is the digit itself, so digit[7] of the small set is imgs/number/small/7.png.
  for (int d = 0; d < 10; ++d) set.digit[static_cast<std::size_t>(d)] = folder + std::to_string(d) + ".png";
  set.hoi = folder + "hoi.png";
  set.haicham = folder + "haicham.png";
  return set;
}

// The two picture words of each letter, a to z.
const std::array<std::array<const char*, 2>, 26> kWords = {{
    {"anchor", "apple"},      {"banana", "bee"},         {"cake", "cherry"},       {"dog", "doll"},
    {"elephant", "eggplant"}, {"frog", "fox"},           {"giraffe", "grape"},     {"hamburger", "hamster"},
    {"ice-cream", "igloo"},   {"jam", "jelly"},          {"kettle", "kite"},       {"ladybug", "lion"},
    {"monkey", "mushroom"},   {"notebook", "newspaper"}, {"octopus", "ostrich"},   {"penguin", "peacock"},
    {"quail", "queen"},       {"rabbit", "robot"},       {"sandwich", "star"},     {"tiger", "turkey"},
    {"umbrella", "unicorn"},  {"vase", "van"},           {"watermelon", "wreath"}, {"xylophone", "x-ray"},
    {"yak", "yogurt"},        {"zebra", "zipper"},
}};

// Picks words out of the vocabulary, keeping their paths (of voc or voc_mo) exactly.
Paths pick(const std::vector<Pair>& voc, std::initializer_list<const char*> words) {
  // The result follows the order of words, not that of kWords, and a word listed twice gives two
  // entries. A word not in kWords adds nothing and raises no error, so a misspelling shortens the
  // list and shifts the entries after it. voc must already hold a pair for each row of kWords.
  Paths out;
  for (const char* w : words) {
    // The comparison goes through std::string, since == on two char pointers would compare
    // addresses and not letters.
    for (std::size_t i = 0; i < kWords.size(); ++i)
      for (std::size_t k = 0; k < 2; ++k)
        if (std::string(kWords[i][k]) == w) out.push_back(voc[i][k]);
  }
  return out;
}

// Spells the numbers so that the index is the number: w[0] is "zero" and w[47] is "forty-seven",
// joined from kTens[4] and kSmall[7].
std::vector<std::string> numberWords() {
  static const char* const kSmall[] = {"zero",    "one",     "two",       "three",    "four",
                                       "five",    "six",     "seven",     "eight",    "nine",
                                       "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                       "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
  static const char* const kTens[] = {"",      "",      "twenty",  "thirty", "forty",
                                      "fifty", "sixty", "seventy", "eighty", "ninety"};
  // 101 entries are needed to cover 0 to 100 with both ends.
  std::vector<std::string> w(101);
  for (int n = 0; n < 20; ++n) w[n] = kSmall[n];
  // kTens is read from 2 on, as the numbers below 20 have words of their own. The round ten is set
  // apart from the inner loop because it takes no hyphen and no unit.
  for (int t = 2; t <= 9; ++t) {
    w[10 * t] = kTens[t];
    for (int u = 1; u <= 9; ++u) w[10 * t + u] = std::string(kTens[t]) + "-" + kSmall[u];
  }
  w[100] = "one hundred";
  return w;
}

// The index is again the number, but the loop starts at 1, so w[0] stays an empty string. cardinal
// must reach at least index 90, since the tens are taken from it.
std::vector<std::string> ordinalWords(const std::vector<std::string>& cardinal) {
  static const char* const kFirst[] = {"",          "first",     "second",      "third",      "fourth",
                                       "fifth",     "sixth",     "seventh",     "eighth",     "ninth",
                                       "tenth",     "eleventh",  "twelfth",     "thirteenth", "fourteenth",
                                       "fifteenth", "sixteenth", "seventeenth", "eighteenth", "nineteenth"};
  static const char* const kTens[] = {"",         "",         "twentieth",  "thirtieth", "fortieth",
                                      "fiftieth", "sixtieth", "seventieth", "eightieth", "ninetieth"};
  std::vector<std::string> w(101);
  for (int n = 1; n < 20; ++n) w[n] = kFirst[n];
  for (int t = 2; t <= 9; ++t) {
    w[10 * t] = kTens[t];
    // Only the unit becomes an ordinal in a compound: 42 is cardinal[40] + "-" + kFirst[2],
    // "forty-second", while 40 itself is "fortieth" from kTens.
    for (int u = 1; u <= 9; ++u) w[10 * t + u] = cardinal[10 * t] + "-" + kFirst[u];
  }
  w[100] = "one hundredth";
  return w;
}

std::map<std::string, Path> titles() {
  std::vector<std::string> keys;
  for (int i = 1; i <= 33; ++i) keys.push_back(std::to_string(i));
  for (const char* k :
       {"38",  "40",  "41",    "42",    "6-1", "6-2", "7-1", "7-2",   "21-1",  "21-2", "27-1", "27-2",
        "_11", "_12", "_13-1", "_13-2", "_14", "_15", "_16", "_18",   "_19",   "_20",  "_21",  "_22",
        "_23", "_25", "_26",   "_27",   "_28", "_29", "_30", "_31-1", "_31-2", "_32",  "win1", "win2"})
    keys.emplace_back(k);
  std::map<std::string, Path> out;
  // The key is used unchanged in the file name, so renaming a key also changes the picture it
  // points to.
  for (const auto& k : keys) out[k] = "imgs/title/title" + k + ".png";
  return out;
}

Pair layers(const std::string& folder, const std::string& lower, const std::string& upper) {
  // The lower picture is first in the pair, the upper second.
  return {folder + lower, folder + upper};
}

// A scheme number from 1 to 7 picks row number - 1 in setcolorplay. The five colours of a row are
// given by position and must follow the field order of Scheme. randomScheme is declared to draw 1
// to 7, so the number of rows and that range have to change together.
std::vector<Scheme> palette() {
  return {
      {{189, 202, 31}, {255, 63, 63}, {255, 170, 145}, {216, 229, 205}, {255, 121, 48}},
      {{210, 73, 89}, {210, 73, 89}, {234, 134, 11}, {253, 238, 205}, {73, 56, 49}},
      {{253, 88, 154}, {250, 239, 97}, {255, 188, 87}, {254, 253, 205}, {255, 236, 95}},
      {{39, 186, 194}, {255, 96, 76}, {255, 196, 84}, {255, 252, 175}, {128, 92, 102}},
      {{218, 206, 166}, {239, 97, 157}, {202, 214, 210}, {230, 230, 232}, {255, 164, 145}},
      {{86, 98, 112}, {188, 247, 103}, {78, 205, 196}, {255, 107, 107}, {197, 77, 87}},
      {{242, 107, 122}, {147, 202, 197}, {203, 224, 33}, {240, 242, 221}, {135, 121, 112}},
  };
}

// Keeps four members in step: namealph, alph and alph1 share one index for a character, and idalph
// leads from the name back to it. The letters take 0 to 25 and the seven marks 26 to 32, so "_hoi"
// is 32 and alph[32] is its large picture. A new mark must be added at the same place in the three
// lists.
void fillLetters(Imgs& m) {
  // The pair (1, c) builds a string of one character. The loop relies on a to z having consecutive
  // codes.
  for (char c = 'a'; c <= 'z'; ++c) m.namealph.emplace_back(1, c);
  for (const char* n : {"_nhay", "_gach", "_fgach", "_phay", "_cham", "_trang", "_hoi"})
    m.namealph.emplace_back(n);
  // This runs after the letters and the marks are in, so that both can be found by name.
  for (std::size_t i = 0; i < m.namealph.size(); ++i) m.idalph[m.namealph[i]] = static_cast<int>(i);
  // The loop stops at the letters because the paths of the marks do not follow one pattern; they
  // are appended by hand below.
  for (int i = 0; i < 26; ++i) {
    m.alph.push_back(kLetter + "large/" + m.namealph[i] + ".png");
    m.alph1.push_back(kLetter + "small/" + m.namealph[i] + ".png");
  }
  // Some punctuation stands directly in the letter folder, the small one with a "1".
  m.alph.insert(m.alph.end(), {kLetter + "_nhay.png", kLetter + "large/_gach.png", kLetter + "_fgach.png",
                               kLetter + "_phay.png", kLetter + "_cham.png", kLetter + "large/_trang.png",
                               kLetter + "large/_hoi.png"});
  // The marks stand in the same order as in namealph and alph, so an index means the same
  // character in either size.
  m.alph1.insert(m.alph1.end(), {kLetter + "_nhay1.png", kLetter + "small/_gach.png", kLetter + "_fgach1.png",
                                 kLetter + "_phay1.png", kLetter + "_cham1.png", kLetter + "small/_trang.png",
                                 kLetter + "small/_hoi.png"});
}

// Fills shape with pairs of lower and upper picture, then derives shape1 from it and groups
// further pairs in canh.
void fillShapes(Imgs& m) {
  const std::string f = "imgs/shape/";
  for (const char* n :
       {"circle", "hexagon", "octagon", "pentagon", "square", "trapezoid", "triangle", "rectangle"})
    m.shape.push_back(layers(f, std::string(n) + ".png", std::string(n) + "1.png"));
  // This takes the first seven and so leaves out the rectangle, which has to stay last in the list
  // above.
  m.shape1.assign(m.shape.begin(), m.shape.begin() + 7);
  // A stem becomes two layers, "-1" below and "-2" above: "tamgiac1" gives tamgiac1-1.png and
  // tamgiac1-2.png.
  auto family = [&](std::initializer_list<const char*> stems) {
    std::vector<Pair> out;
    for (const char* s : stems)
      out.push_back(layers(f, std::string(s) + "-1.png", std::string(s) + "-2.png"));
    return out;
  };
  // The groups are pushed in order and then extended by index, so canh[0] must exist before a pair
  // is added to it. The result is three groups of three, four and three pairs, with the plain
  // shapes after the numbered stems.
  m.canh.push_back(family({"tamgiac1", "tamgiac2"}));
  m.canh[0].push_back(layers(f, "triangle.png", "triangle1.png"));
  m.canh.push_back(family({"tugiac1", "tugiac2"}));
  // These files have no "-1" and "-2" names, so they are added through layers and not through
  // family.
  m.canh[1].push_back(layers(f, "trapezoid.png", "trapezoid1.png"));
  m.canh[1].push_back(layers(f, "square.png", "square1.png"));
  m.canh.push_back(family({"ngugiac1", "ngugiac2"}));
  m.canh[2].push_back(layers(f, "pentagon.png", "pentagon1.png"));
}

void fillVocabulary(Imgs& m) {
  // voc and voc_mo are filled in the order of kWords, because pick finds a word there and uses the
  // same two indexes to read its path. This has to come before the lists below.
  for (const auto& pair : kWords) {
    m.voc.push_back({kVoc + pair[0] + ".png", kVoc + pair[1] + ".png"});
    m.voc_mo.push_back({kVoc + pair[0] + "_mo.png", kVoc + pair[1] + "_mo.png"});
  }
  // One word list feeds both results, so the same index gives the same word in the plain list and
  // the _mo list. Adding a word in the call keeps the two aligned.
  auto both = [&](Paths& plain, Paths& mo, std::initializer_list<const char*> words) {
    plain = pick(m.voc, words);
    mo = pick(m.voc_mo, words);
  };
  both(m.bigvoc, m.bigvoc_mo,
       {"apple", "cake", "elephant", "fox", "hamburger", "hamster", "jelly", "kettle", "lion", "mushroom",
        "octopus", "rabbit", "sandwich", "star", "tiger", "unicorn", "wreath"});
  both(m.animal, m.animal_mo,
       {"dog", "elephant", "frog", "fox", "giraffe", "hamster", "lion", "monkey", "octopus", "ostrich",
        "penguin", "peacock", "quail", "rabbit", "tiger", "turkey", "unicorn", "yak", "zebra"});
  m.stt = pick(m.voc, {"bee", "notebook", "ostrich", "penguin", "quail", "unicorn", "van", "yak", "zebra"});
  m.dontu = pick(m.voc, {"apple", "bee",   "cake",   "dog",  "doll", "frog",     "fox",    "grape",
                         "igloo", "jelly", "jelly",  "kite", "lion", "notebook", "rabbit", "robot",
                         "star",  "tiger", "turkey", "vase", "van",  "zebra"});
  // dontu1 is "anchor" followed by the whole of dontu, so dontu[i] is found at dontu1[i + 1]. It
  // has to be built after dontu.
  m.dontu1 = pick(m.voc, {"anchor"});
  m.dontu1.insert(m.dontu1.end(), m.dontu.begin(), m.dontu.end());
  m.fruitcong = pick(m.voc, {"apple", "banana", "cherry", "eggplant", "grape", "watermelon"});
  // A copy, so a later change to one of the two lists does not reach the other.
  m.mam = m.fruitcong;
  both(m.fruit, m.fruit_mo, {"apple", "banana", "cherry", "grape"});
  m.item = pick(m.voc, {"anchor", "kettle", "kite", "newspaper", "star", "umbrella", "van", "wreath", "x-ray",
                        "zipper"});
  m.item_mo = pick(m.voc_mo, {"anchor", "kettle", "newspaper", "kite", "star", "umbrella", "van", "wreath",
                              "x-ray", "zipper"});
}

}  // namespace

// Builds the whole table anew for a call, so it is meant to be kept and not asked for at each use.
Imgs getImgs() {
  Imgs m;
  m.loading = "imgs/ctrl/loading.jpg";
  m.loading_text = "imgs/ctrl/loading_text.png";
  m.bgmenu = kMenu + "bgmenu.jpg";
  m.menu_vobli = kMenu + "menu_vobli.png";
  m.hr = in(kMenu, {"hr.png", "hr1.png"});
  m.embe = in(kMenu, {"be.png", "be1.png"});
  m.cay = in(kMenu, {"cay1.png", "cay2.png", "cay3.png", "cay4.png", "nha.png"});
  m.logo = in(kMenu, {"logo.png", "logo1.png"});
  m.hhr = kMenu + "hhr.png";
  // Both entries name the same picture, so index 0 and 1 give the same path.
  m.may = in(kMenu, {"may.png", "may.png"});
  m.khicau = kMenu + "khicau3.png";
  m.btnpre_k = in(kMenu, {"btnpre_k1.png", "btnpre_k2.png"});
  m.btnkindergarten = in(kMenu, {"btnkindergarten1.png", "btnkindergarten2.png"});
  m.music = in(kMenu, {"musicon.png", "musicoff.png"});
  m.bus = kMenu + "bus.png";
  m.banhbus = in(kMenu, {"banhbus1.png", "banhbus2.png"});
  m.config = in(kMenu, {"bt_configure.png", "bt_configureOver.png"});
  m.btndemo = in(kMenu, {"btndemo1.png", "btndemo2.png"});

  m.bgplay = in(kPlay, {"bgplay1.png", "bgplay2.png"});
  // A list of lists: the outer index picks the background and the inner one its picture, of which
  // there is one each.
  m.fbgplay = {in(kPlay, {"fbgplay1_1.png"}), in(kPlay, {"fbgplay2_1.png"})};
  m.sbgplay = in(kPlay, {"sbgplay1.png", "sbgplay2.png"});
  m.mangbi = in(kPlay, {"mang.png", "mangbi.png"});
  m.mangnho = kPlay + "mangnho.png";
  // The order is the order in which traloi2 adds the layers to the panel, and setcolorplay tints
  // the one at index 1.
  m.traloi2 = in(kPlay, {"traloi21.png", "traloi22.png", "traloi23.png"});
  m.bgppmenu = kPlay + "bgppmenu.png";
  // The panel's buttons read index 0 and 1 of their lists, so these need two pictures.
  m.show_hide = in(kPlay, {"show_hide1.png", "show_hide2.png"});
  m.show_hide_over = in(kPlay, {"show_hide_over1.png", "show_hide_over2.png"});
  m.btnhome = in(kPlay, {"btnhome1.png", "btnhome2.png"});
  m.btnskip = in(kPlay, {"btnskip1.png", "btnskip2.png"});
  m.btndoc = in(kPlay, {"btndoc1.png", "btndoc2.png"});
  m.eff = in(kPlay, {"eff1.png", "eff2.png"});
  m.h = numbered(kPlay, "h", 1, 7);
  m.vuong = in(kPlay, {"vuong1.png", "vuong2.png"});
  m.tronnum = in(kPlay, {"tronnum1.png", "tronnum2.png"});
  m.check = kPlay + "check.png";
  m.dongho = kPlay + "dongho.png";
  m.kim = in(kPlay, {"kim1.png", "kim2.png"});
  m.tam = kPlay + "tam.png";
  // The whole figure is at 0, and a piece of a figure in parts is at parts - 1: a third, with
  // parts = 3, is phanso3.png at index 2.
  m.phanso = numbered(kPlay, "phanso", 1, 4);
  // The numbers start at 2 as the whole figure has no cut edge, so the index is parts - 2: three
  // parts use piece_edge3.png at index 1.
  m.pieceEdge = numbered(kPlay, "piece_edge", 2, 4);
  m.can = numbered(kPlay, "can", 1, 5);
  m.thutu = numbered(kPlay, "thutu", 1, 4);
  m.xephinh = in(kPlay, {"xephinh1.png", "xephinh2.png"});
  m.kthoai = kPlay + "kthoai.png";
  m.ktime = kPlay + "ktime.png";
  m.vienchon = kPlay + "vienchon.png";
  m.bgchon = kPlay + "bgchon.png";
  m.btntrue = in(kPlay, {"btntrue1.png", "btntrue2.png"});
  m.btnfalse = in(kPlay, {"btnfalse1.png", "btnfalse2.png"});
  m.thuoc = kPlay + "thuoc.png";
  m.inches = kPlay + "inches.png";
  m.basket = kPlay + "basket.png";
  m.quacanlon = kPlay + "quacanlon.png";
  m.daugau = kPlay + "daugau.png";
  m.bamboo = kPlay + "bamboo.png";
  m.diatraicay = kPlay + "diatraicay.png";
  // The order is tied to kOutlines of the dot board, where "star.png" goes with the ten-point
  // outline. Moving a name here would show a picture that does not fit its dots.
  m.noiso = in(kPlay, {"star.png", "rubik.png", "house.png", "xylophone.png", "cake.png", "envelope.png"});
  m.win = numbered(kPlay, "w", 1, 10);
  // A list of a single entry, so the picture is read as tron[0], unlike tron2, which is one path.
  m.tron = in(kPlay, {"tron1.png"});
  m.tron2 = kPlay + "tron2.png";
  m.domino = kPlay + "domino.png";
  m.bongtron = in(kPlay, {"bongtron1.png", "bongtron2.png"});
  const Path key = "imgs/ctrl/key/";
  m.keyboardletter = key + "keyboardletter.png";
  m.keyboardnumber = key + "keyboardnumber.png";
  m.btnkeynum = in(key, {"btnkeynum1.png", "btnkeynum2.png"});
  m.btnkeyc = in(key, {"btnkeyc1.png", "btnkeyc2.png"});
  m.btnkeyok = in(key, {"btnkeyok1.png", "btnkeyok2.png"});
  m.btnkeytrang = in(key, {"btnkeytrang1.png", "btnkeytrang2.png"});
  m.keytt = numbered(key, "keytt", 1, 4);
  m.quacan = in(kPlay, {"quacan.png"});
  m.cuu = in(kPlay, {"cuu.png"});
  m.tamdia = kPlay + "tamdia.png";
  m.muiten = numbered(kPlay, "muiten", 1, 3);
  m.gau = numbered("imgs/avatar/", "g", 1, 16);
  m.tgau = in("imgs/avatar/", {"t1.png"});
  m.bonggau = "imgs/avatar/bonggau.png";

  fillLetters(m);

  // The three sets use the same file names and differ in the folder alone.
  m.num = digits("imgs/number/large/");
  m.smallnum = digits("imgs/number/small/");
  m.titlenum = digits("imgs/number/title/");
  const std::string large = "imgs/number/large/";
  m.cong = large + "cong.png";
  m.tru = large + "tru.png";
  m.bang = large + "bang.png";
  m.lon = large + "lon.png";
  m.be = large + "be.png";
  m.namenum = numberWords();
  // namenum has to be filled before this, or the tens would be read from an empty vector.
  m.namethutu = ordinalWords(m.namenum);

  fillShapes(m);
  m.title = titles();
  fillVocabulary(m);

  const std::string bong = "imgs/bongbong/";
  m.bow = bong + "bow.png";
  m.bbn = in(bong, {"bbn1.png", "bbn2.png"});
  m.bb = numbered(bong, "bb", 1, 7);
  // day has eight entries where bb has seven, so one random index cannot serve both without a
  // check of its range.
  m.day = numbered(bong, "day", 1, 8);

  m.colorplay = palette();
  return m;
}

}  // namespace mirevo
