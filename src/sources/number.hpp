#pragma once
// `number`: numbers built from digit pictures. Pages never draw numbers as text.
//   createnum      a number image of 0 to 999
//   createthutu    an ordinal image: the number and a raised suffix (st, nd, rd, th)
//   createtronnum  white digits on a coloured disc
//   createvuongnum white digits on a coloured square
//   createchuoinum a row of circle numbers on a bar

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/display.hpp"

namespace mirevo {

class App;
struct DigitSet;
struct Rgb;

// Digits of a number image, each knowing its digit.
struct Digit : engine::Image {
  int num = 0;
};
using DigitRef = std::shared_ptr<Digit>;

struct NumberImage : engine::Group {
  int num = 0;                 // the value
  DigitRef tram, chuc, donvi;  // hundreds, tens and units digit
  // Re-tints the digits of a value below 100; nothing for larger values.
  void setColor(const Rgb& rgb);
  // Moves the units digit of a two-digit value right by dx (unscaled units).
  void setkc(double dx);
};
using NumberImageRef = std::shared_ptr<NumberImage>;

struct OrdinalImage : engine::Group {
  NumberImageRef obj;
  engine::ImageRef text;  // the suffix picture
  std::string lt;         // the suffix: "st", "nd", "rd" or "th"
  std::string num;        // the value and "or": the name of its ordinal sound
};
using OrdinalImageRef = std::shared_ptr<OrdinalImage>;

// A circle or square number: an outline, a tinted fill and white digits.
struct DiscNumber : engine::Group {
  int num = 0;
  engine::ImageRef tron1, tron2;  // outline, fill
  NumberImageRef obj;
  double dsize = 100;
  bool square = false;
  // The circle: the colour drawn when it was built; the square: its current colour.
  Rgb getcolor() const;
  void setcolor(const Rgb& rgb);
  // Back to the build size, white digits, the built (or current) fill colour and a white outline.
  void default_();

 private:
  friend class Number;
  std::array<int, 3> built_{255, 255, 255};
  std::array<int, 3> current_{255, 255, 255};
};
using DiscNumberRef = std::shared_ptr<DiscNumber>;

struct NumberRow : engine::Group {
  engine::RectRef thanh;  // the bar
  engine::GroupRef gnum;
  std::vector<DiscNumberRef> arrnum;
  int num = 0;
};
using NumberRowRef = std::shared_ptr<NumberRow>;

struct NumberOptions {
  double size = 100;
  double alpha = 1;
  double kc = 0;                            // extra gap between the digits of 10 to 99
  const DigitSet* img = nullptr;            // the digit set; default the large digits
  std::optional<std::array<int, 3>> color;  // digit tint, default white
};
static_assert(std::is_trivially_destructible_v<NumberOptions>);

class Number {
 public:
  explicit Number(App& app) : app_(app) {}

  // Nothing from 1000 up (a console line says so).
  NumberImageRef createnum(int n, NumberOptions o = {});
  // Shrinks a number picture, if need be, to no wider than `width` in its parent: two digits at a
  // row's size would reach the sides of the tile they stand on.
  static void fitWidth(engine::DisplayObject& number, double width);
  OrdinalImageRef createthutu(int n, const DigitSet* img = nullptr);
  DiscNumberRef createtronnum(int n, double size = 100);
  DiscNumberRef createvuongnum(int n, double size = 100,
                               std::optional<std::array<int, 3>> color = std::nullopt);
  NumberRowRef createchuoinum(int n, double size = 60);

  // Where the digits of a number are inked, in its own units before its scale and anchoring (the
  // frame its digits are placed in).
  engine::Box inkOf(const NumberImage& number);

  // The ordinal suffix of n.
  static std::string suffixOf(int n);
  // The centre of an ordinal suffix of the given size beside a number's box, both in one frame:
  // right after the last digit, its top level with the digits' top. Every ordinal, of pictures or of
  // text, is written by this one rule; the ordinal pictures measure both by their ink.
  static engine::Point suffixCentre(const engine::Box& number, double width, double height);
  // The twelve disc colours.
  static const std::vector<std::array<int, 3>>& palette();

 private:
  DiscNumberRef disc(int n, double size, bool square, std::array<int, 3> colour);
  // Where a picture is inked, in its own units from its top left; the whole picture where that is
  // not known.
  engine::Box pictureInk(const std::string& path, double width, double height);
  // The right end of a digit's ink in the rows between top and bottom, in its number's own units.
  double rightmostInk(const Digit& digit, double top, double bottom);
  App& app_;
};

}  // namespace mirevo
