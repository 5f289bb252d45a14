// The image catalogue: every picture path of the app, the word lists that pages show and speak,
// and the page colour palette. Paths are relative to the resource folder.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace mirevo {

using Path = std::string;
using Paths = std::vector<Path>;
// Two layers of one picture: [0] the lower, untinted layer, [1] the upper layer that builders tint.
// For vocabulary, the two words of one letter.
using Pair = std::array<Path, 2>;

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// One page colour scheme; each colour is applied divided by 255.
struct Scheme {
  Rgb gmang;     // curtains of the page frame
  Rgb sbg;       // tint of the second artwork layer
  Rgb bg;        // tint of the frame artwork
  Rgb bgduoi;    // fill of the full-stage bottom rectangle
  Rgb nenplay2;  // middle layer of the answer panel
};

// A digit set: digit[d] shows d, plus the question mark and the colon.
struct DigitSet {
  std::array<Path, 10> digit;
  Path hoi;      // question mark
  Path haicham;  // colon
  const Path& operator[](int d) const { return digit.at(static_cast<std::size_t>(d)); }
};

struct Imgs {
  // Loading screen and home menu.
  Path loading;           // loading screen picture (JPEG)
  Path loading_text;      // its caption
  Path bgmenu;            // menu background (JPEG)
  Path menu_vobli;        // the mascot standing on the menu
  Paths hr;               // fence base, fence picket
  Paths embe;             // two walking children
  Paths cay;              // four trees and a house
  Paths logo;             // logo; the menu shows the first
  Path hhr;               // front strip
  Paths may;              // clouds: the same file twice
  Path khicau;            // balloon
  Paths btnpre_k;         // easy-series button, at rest and pressed
  Paths btnkindergarten;  // hard-series button
  Paths music;            // music switch, on and off
  Path bus;               // bus body
  Paths banhbus;          // the two bus wheels
  Paths config;           // settings button
  Paths btndemo;          // unread

  // Activity pages and their controls.
  Paths bgplay;                // frame artwork of background sets 1 and 2, tinted with `bg`
  std::vector<Paths> fbgplay;  // front artwork, a list per background set
  Paths sbgplay;               // second artwork layer, tinted with `sbg`
  Paths mangbi;                // big curtain and its shading overlay
  Path mangnho;                // one slat of the blind
  Paths traloi2;               // the three answer panel layers
  Path bgppmenu;               // control panel background
  Paths show_hide;             // control panel: hide button
  Paths show_hide_over;        // control panel: show tab
  Paths btnhome;               // control panel: home button
  Paths btnskip;               // control panel: skip button
  Paths btndoc;                // control panel: speaker button
  Paths eff;                   // small particle, star
  Paths h;                     // seven decorations
  Paths vuong;                 // the two layers of the tile background
  Paths tronnum;               // circle and its fill
  Path check;                  // check mark
  Path dongho;                 // clock face
  Paths kim;                   // minute hand, hour hand
  Path tam;                    // clock centre cap
  Paths phanso;                // whole figure, then one half, third, quarter
  Paths pieceEdge;             // the edge under a half, a third, a quarter, which takes no tint
  Paths can;                   // balance: stand, beam, pan, tilt marker, level marker
  Paths thutu;                 // ordinal suffixes st, nd, rd, th
  Paths xephinh;               // card face, card back
  Path kthoai;                 // speech bubble
  Path ktime;                  // timer box
  Path vienchon;               // choice tile frame
  Path bgchon;                 // choice tile background
  Paths btntrue;               // true button
  Paths btnfalse;              // false button
  Path thuoc;                  // ruler
  Path inches;                 // unit label
  Path basket;                 // basket
  Path quacanlon;              // big weight
  Path daugau;                 // bear head
  Path bamboo;                 // bamboo
  Path diatraicay;             // fruit plate
  Paths noiso;                 // the six hidden pictures of the dot board
  Paths win;                   // nine stickers, then the empty slot
  Paths tron;                  // bead
  Path tron2;                  // domino pip
  Path domino;                 // domino tile: an upright tile of two halves
  Paths bongtron;              // the two bead caps, drawn for the right-hand side
  Paths quacan;                // unread
  Paths cuu;                   // unread
  Path tamdia;                 // unread
  Paths muiten;                // unread
  Paths gau;                   // unread: sixteen avatars
  Paths tgau;                  // unread
  Path bonggau;                // unread

  // Letters: index i of alph/alph1/namealph is the catalogue's entry i + 1.
  std::map<std::string, int> idalph;  // letter name -> index into alph (0 for "a")
  std::vector<std::string> namealph;  // the 33 names in entry order
  Paths alph;                         // large letters (capitals) and punctuation
  Paths alph1;                        // small letters (lower case) and punctuation

  // Numbers.
  DigitSet num;                        // large digits
  DigitSet smallnum;                   // small digits, drawn white for tinting
  DigitSet titlenum;                   // digits printed as the titles are, for a number set into one
  Path cong, tru, bang, lon, be;       // plus, minus, equals, greater than, less than
  std::vector<std::string> namenum;    // namenum[n]: the English word of n, 0 to 100
  std::vector<std::string> namethutu;  // namethutu[n]: the ordinal of n, 1 to 100; [0] is empty

  // Shapes.
  std::vector<Pair> shape;   // circle, hexagon, octagon, pentagon, square, trapezoid, triangle, rectangle
  std::vector<Pair> shape1;  // the same without the rectangle
  std::vector<std::vector<Pair>> canh;  // polygons with three, four and five sides

  // Instruction pictures by title key ("1", "6-1", "_11", "win1").
  std::map<std::string, Path> title;

  // Vocabulary: voc[i] holds the two words of letter i ("a" is 0).
  std::vector<Pair> voc;
  std::vector<Pair> voc_mo;  // the same words as variant pictures
  Paths bigvoc, bigvoc_mo;   // large pictures for counting and sums
  Paths animal, animal_mo;
  Paths stt;              // ordinal rows
  Paths dontu;            // single words; jelly twice
  Paths dontu1;           // unread: anchor, then dontu
  Paths fruitcong, mam;   // fruit for the basket and the plate
  Paths fruit, fruit_mo;  // unread
  Paths item, item_mo;    // unread

  // Letter keyboard and number keypad; key faces at rest and pressed.
  Path keyboardletter, keyboardnumber;  // the two backgrounds
  Paths btnkeynum;                      // letter and digit key
  Paths btnkeyc;                        // backspace, clear
  Paths btnkeyok;                       // OK
  Paths btnkeytrang;                    // space bar
  Paths keytt;                          // frames of the twinkling indicator

  // Balloon bunch.
  Path bow;
  Paths bbn;
  Paths bb;
  Paths day;

  std::vector<Scheme> colorplay;  // the seven page colour schemes
};

// Builds a new catalogue. Opens no file.
Imgs getImgs();

// Every distinct picture path the catalogue names, sorted.
std::vector<Path> cataloguePictures(const Imgs& imgs);

// The small copy of a picture, "small/" put before its file name: the same picture on the same
// canvas, its edge baked for drawing it small. Only some pictures have one.
Path smallCopyOf(const Path& picture);
// The large copy of a picture, "large/" put before its file name, its edge baked for drawing it at
// its whole size and over. Fewer still have one.
Path largeCopyOf(const Path& picture);

// Pictures that pages name by path rather than through the catalogue (vehicle, towers, balls,
// mascot frames, tracing pictures), sorted.
std::vector<Path> directPictures();

}  // namespace mirevo
