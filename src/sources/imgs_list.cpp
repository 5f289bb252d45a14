// Every picture path the app names, for the baker and the tests that check that each one exists.
#include <set>

#include "sources/imgs.hpp"

namespace mirevo {

namespace {
// A std::string rather than a char pointer, because kPlay + p below joins it to a const char*, and
// two bare pointers cannot be added.
const std::string kPlay = "imgs/ctrl/play/";
}  // namespace

// Gathers the paths in a std::set, so a file named twice (the cloud list, the words shared by
// dontu and dontu1) comes out once. Nothing is filtered: a member left empty would give one empty
// entry at the front. The members are listed by hand, so a picture member added to Imgs must also
// be added below, or its file is silently left out of the result.
std::vector<Path> cataloguePictures(const Imgs& m) {
  std::set<Path> all;
  auto add = [&](const Path& p) { all.insert(p); };
  // Generic because it walks vectors, the two-element Pair and the ten-element digit array alike.
  auto addAll = [&](const auto& list) {
    for (const auto& p : list) add(p);
  };
  auto addPairs = [&](const std::vector<Pair>& list) {
    for (const auto& pair : list) addAll(pair);
  };
  // Holds pointers to the members, so the list is built without copying the strings.
  for (const Path* p : {&m.loading, &m.loading_text, &m.bgmenu,     &m.menu_vobli,     &m.hhr,
                        &m.khicau,  &m.bus,          &m.mangnho,    &m.bgppmenu,       &m.check,
                        &m.dongho,  &m.tam,          &m.kthoai,     &m.ktime,          &m.vienchon,
                        &m.bgchon,  &m.thuoc,        &m.inches,     &m.basket,         &m.quacanlon,
                        &m.daugau,  &m.bamboo,       &m.diatraicay, &m.tron2,          &m.tamdia,
                        &m.bonggau, &m.cong,         &m.tru,        &m.bang,           &m.lon,
                        &m.be,      &m.bow,          &m.domino,     &m.keyboardletter, &m.keyboardnumber})
    add(*p);
  for (const Paths* l : {&m.hr,
                         &m.embe,
                         &m.cay,
                         &m.logo,
                         &m.may,
                         &m.btnpre_k,
                         &m.btnkindergarten,
                         &m.music,
                         &m.banhbus,
                         &m.config,
                         &m.btndemo,
                         &m.bgplay,
                         &m.sbgplay,
                         &m.mangbi,
                         &m.traloi2,
                         &m.show_hide,
                         &m.show_hide_over,
                         &m.btnhome,
                         &m.btnskip,
                         &m.btndoc,
                         &m.eff,
                         &m.h,
                         &m.vuong,
                         &m.tronnum,
                         &m.kim,
                         &m.phanso,
                         &m.pieceEdge,
                         &m.can,
                         &m.thutu,
                         &m.xephinh,
                         &m.btntrue,
                         &m.btnfalse,
                         &m.noiso,
                         &m.win,
                         &m.tron,
                         &m.bongtron,
                         &m.btnkeynum,
                         &m.btnkeyc,
                         &m.btnkeyok,
                         &m.btnkeytrang,
                         &m.keytt,
                         &m.quacan,
                         &m.cuu,
                         &m.muiten,
                         &m.gau,
                         &m.tgau,
                         &m.alph,
                         &m.alph1,
                         &m.bigvoc,
                         &m.bigvoc_mo,
                         &m.animal,
                         &m.animal_mo,
                         &m.stt,
                         &m.dontu,
                         &m.dontu1,
                         &m.fruitcong,
                         &m.mam,
                         &m.fruit,
                         &m.fruit_mo,
                         &m.item,
                         &m.item_mo,
                         &m.bbn,
                         &m.bb,
                         &m.day})
    addAll(*l);
  // One level deeper than the lists above: a list of pictures for each background set.
  for (const auto& l : m.fbgplay) addAll(l);
  // The question mark and the colon lie outside the digit array, so they are added separately.
  for (const DigitSet* d : {&m.num, &m.smallnum, &m.titlenum}) {
    addAll(d->digit);
    add(d->hoi);
    add(d->haicham);
  }
  addPairs(m.shape);
  addPairs(m.shape1);
  for (const auto& family : m.canh) addPairs(family);
  // Only the mapped value is a path; the key is dropped. The word lists namealph, namenum and
  // namethutu have the same type as Paths but hold names, so the compiler would not object if one
  // were added here by mistake.
  for (const auto& [key, path] : m.title) add(path);
  addPairs(m.voc);
  addPairs(m.voc_mo);
  // A set iterates in ascending order, which gives the sorted result its callers are promised.
  return {all.begin(), all.end()};
}

// Builds 141 distinct paths from fixed names and number ranges. It takes no catalogue, so it has
// to be kept in step by hand with the pages that name these files.
std::vector<Path> directPictures() {
  std::set<Path> all;
  for (const char* p :
       {"xe1.png", "xe2.png", "bg1.png", "bg2.png", "co.png", "time.png", "ball1.png", "ball2.png"})
    all.insert(kPlay + p);
  for (int h = 2; h <= 10; ++h) all.insert(kPlay + "block" + std::to_string(h) + ".png");
  for (const char* a : {"elephant", "duck", "dog", "cat", "zebra", "lion", "pig"})
    all.insert(std::string("imgs/animal/") + a + ".png");
  // The numbers carry no leading zeros, so in the sorted result vobli10.png comes before
  // vobli2.png.
  for (int i = 1; i <= 45; ++i) all.insert("imgs/vobli/vobli" + std::to_string(i) + ".png");
  // 35 keys, the digits 1 to 9 and the letters a to z, with no 0; each gives a stroke and a mask,
  // 70 paths in all.
  std::string keys = "123456789abcdefghijklmnopqrstuvwxyz";
  for (char k : keys) {
    // The character is made into a string first: adding a char to a literal would move the pointer
    // instead of joining text.
    all.insert("trace/stroke" + std::string(1, k) + ".png");
    all.insert("trace/mask" + std::string(1, k) + ".png");
  }
  all.insert("trace/brush.png");
  all.insert("trace/btntrace.png");
  return {all.begin(), all.end()};
}

namespace {
// Splits after the last slash and puts the folder between the two parts: "imgs/vobli/vobli1.png"
// splits at 11 and becomes "imgs/vobli/small/vobli1.png". A bare file name splits at 0, giving
// "small/a.png" for "a.png". The folder must bring its own closing slash.
Path copyIn(const Path& picture, const char* folder) {
  const auto slash = picture.rfind('/');
  const std::size_t name = slash == Path::npos ? 0 : slash + 1;
  return picture.substr(0, name) + folder + picture.substr(name);
}
}  // namespace

// Works on the text alone and does not look for the file, so the caller must know that the copy
// exists. Applied to its own result it nests a second "small/".
Path smallCopyOf(const Path& picture) {
  return copyIn(picture, "small/");
}

Path largeCopyOf(const Path& picture) {
  return copyIn(picture, "large/");
}

}  // namespace mirevo
