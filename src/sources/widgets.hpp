#pragma once
// Counting pictures that show a quantity up to 10: the domino tile (`domino`), the balloon bunch
// (`bongbong`) and the bead string (`chuoi`). A builder asked for a count it cannot show writes one
// line to the console and gives no object. Colours are red, green and blue of 0 to 255.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.hpp"
#include "help/movieclip.hpp"
#include "sources/imgs.hpp"

namespace mirevo {

class App;
struct NumberImage;

struct DominoTile : engine::Group {
  engine::ImageRef hinh;              // the tile
  engine::GroupRef garr;              // the pips, above the tile
  std::vector<engine::ImageRef> arr;  // the pips in the order they were laid
  int num = 0;
  void setcolor(const Rgb& rgb);
};
using DominoTileRef = std::shared_ptr<DominoTile>;

struct DominoOptions {
  std::optional<Rgb> color;  // the pips' colour, kept for later tiles
  std::optional<double> alpha;
};

// Holds the pip colour and alpha from tile to tile.
class Domino {
 public:
  explicit Domino(App& app) : app_(app) {}
  // A tile of n pips, 0 to 10, and n's number sound loaded; nothing for any other n.
  DominoTileRef create(int n, DominoOptions o = {});
  // The pip places of n (1 to 10, see the table in the source) in the order they are laid.
  std::vector<int> layout(int n);

 private:
  App& app_;
  Rgb color_{255, 0, 0};
  double alpha_ = 1;
};

struct Balloon : engine::Group {
  engine::ImageRef line;  // the string
  MovieClipRef bb;        // the balloon, then its two burst frames
};
using BalloonRef = std::shared_ptr<Balloon>;

struct BalloonBunch : engine::Group {
  std::vector<BalloonRef> arr;  // balloon 1 first; it is drawn on top
  engine::ImageRef bow;         // hidden; only for more than one balloon
  int sl = 0;                   // the count
};
using BalloonBunchRef = std::shared_ptr<BalloonBunch>;

struct BalloonOptions {
  engine::DisplayObject::TouchHandler functouch;  // given to every balloon
};

class BongBong {
 public:
  // Draws the string of the single balloon once, for the run.
  explicit BongBong(App& app);
  // A bunch of n balloons, 1 to 10; nothing for any other n.
  BalloonBunchRef cretebb(int n, const BalloonOptions& o = {});

 private:
  App& app_;
  int singleString_;  // 1 or 2
};

struct Bead : engine::Group {
  engine::ImageRef obj;              // the bead
  engine::ImageRef bong1, bong2;     // the caps, right and left
  std::shared_ptr<NumberImage> num;  // after addnum
};
using BeadRef = std::shared_ptr<Bead>;

struct BeadString : engine::Group {
  engine::GroupRef garr;
  std::vector<BeadRef> arr;
  engine::RectRef day;  // the thread
  // Numbers bead i with values[i]; false, with a console line, when there are fewer values than beads.
  bool addnum(const std::vector<int>& values);

 private:
  friend class Chuoi;
  App* app_ = nullptr;
};
using BeadStringRef = std::shared_ptr<BeadString>;

class Chuoi {
 public:
  explicit Chuoi(App& app) : app_(app) {}
  // A string of n beads, 1 to 10, kc further apart than their own width; hidden, for the caller to
  // show. Nothing for any other n.
  BeadStringRef newChuoi(int n, double kc = 0);

 private:
  App& app_;
};

}  // namespace mirevo
