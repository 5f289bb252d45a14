#pragma once
// Picture builders of the activity framework: shapes and polygons, clock faces and time texts,
// fraction pictures, the balance scales, the vehicle, and small layout pieces (tile background,
// circle picture, check circle).
//
// Each builder gives a new group at the origin; the caller places it, puts it into its own layer and
// attaches its own touch handlers. None plays a sound or takes the input lock. A size is a percentage
// of the pictures' own size, applied together with the stretch correction (dxSacle, dySacle); every
// colour is red, green and blue of 0 to 255.

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/clock.hpp"
#include "engine/display.hpp"
#include "engine/tween.hpp"
#include "sources/imgs.hpp"

namespace engine {
class Engine;
class Log;
}  // namespace engine

namespace mirevo {

class App;
struct NumberImage;  // number.hpp
struct DiscNumber;

// A shape (createshape): a tinted fill over its outline.
struct ShapePicture : engine::Group {
  engine::ImageRef duoi, tren;  // the outline, untinted; the fill, tinted
  int id = 0;  // 1 circle, 2 hexagon, 3 octagon, 4 pentagon, 5 square, 6 trapezoid, 7 triangle, 8 rectangle
  std::string ten;   // "shape" and the id: the sound that says the shape's name
  std::string name;  // the outline's file name, "circle": what pages spell
};
using ShapePictureRef = std::shared_ptr<ShapePicture>;

// A polygon of three, four or five sides (loc), anchored on its centre.
struct PolygonPicture : engine::Group {
  engine::ImageRef duoi, tren;
  int id = 0;  // its index within its kind, from 1
};
using PolygonPictureRef = std::shared_ptr<PolygonPicture>;

struct ShapeOptions {
  Rgb color{255, 0, 0};  // the fill
  double size = 100;
};
static_assert(std::is_trivially_destructible_v<ShapeOptions>);

// The digits of a time, "3:30". The origin is the colon's column.
struct TimeText : engine::Group {
  std::shared_ptr<NumberImage> tgio;  // the hour
  engine::ImageRef haicham;           // the colon
  engine::GroupRef tphut;             // the minutes: a NumberImage from 10, else PaddedMinutes
};
using TimeTextRef = std::shared_ptr<TimeText>;

// Minutes below 10: a 0 at the group's origin and the minutes' digit touching it on the right.
struct PaddedMinutes : engine::Group {
  std::shared_ptr<NumberImage> chuc, dv;
};

// What turns on a clock face, all about the face's centre.
struct ClockHands : engine::Group {
  engine::ImageRef dh, phut, gio, tam;  // the face, the minute hand, the hour hand, the centre cap
};

// A clock face (dongho) with its digital time under it, anchored on its centre. The hands point at
// 12 at rotation 0 and turn clockwise.
class ClockFace : public engine::Group {
 public:
  explicit ClockFace(engine::Log& log) : log_(log) {}
  std::shared_ptr<TimeText> text;  // hidden by pages until the child asks
  std::shared_ptr<ClockHands> kim;
  // Reduces a time as the builder does and changes nothing on screen.
  void run(int hour, int minutes);

 private:
  engine::Log& log_;
};
using ClockFaceRef = std::shared_ptr<ClockFace>;

// Where a piece of a cut figure lies, in the picture's own units; a scale of -1 mirrors it.
struct PiecePlace {
  double x, y, xScale, yScale, rotation;
};
// vt: for a figure cut in 2, 3 or 4 pieces (row parts - 2), the place of each piece.
inline constexpr std::array<std::array<PiecePlace, 4>, 3> kPiecePlaces{{
    {{{-56, 0, -1, 1, 0}, {56, 0, 1, 1, 0}}},
    {{{-56.5, 0, -1, 1, 0}, {56.5, 0, 1, 1, 0}, {-4, 91, 1, 1, 120}}},
    {{{-56, -56, -1, 1, 0}, {56, -56, 1, 1, 0}, {56, 56, 1, -1, 0}, {-56, 56, -1, -1, 0}}},
}};

// A piece of a cut figure: its body, which pages tint (and fade, for a see-through piece), over its
// edge, which keeps its own colours so that the piece reads on a page of any colour.
struct FractionPiece : engine::Group {
  int id = 0;  // its number, from 1
  engine::ImageRef edge, body;
};
using FractionPieceRef = std::shared_ptr<FractionPiece>;

// A figure cut in equal pieces (phanso). Pages mark the numerator by re-tinting pieces.
class FractionPicture : public engine::Group {
 public:
  FractionPicture(App& app, std::weak_ptr<engine::Group> sparks) : app_(app), sparks_(std::move(sparks)) {}
  engine::ImageRef mau;  // the whole figure, invisible
  std::vector<FractionPieceRef> arr;
  // The cut: lines of sparks along the cuts, and the pieces drift apart once more.
  void run();

 private:
  void spark(engine::Point at, engine::Color colour, double ms);
  App& app_;
  std::weak_ptr<engine::Group> sparks_;  // where the sparks go
};
using FractionPictureRef = std::shared_ptr<FractionPicture>;

struct FractionOptions {
  Rgb cmau{210, 125, 255};  // the pieces
  double size = 100;
};
static_assert(std::is_trivially_destructible_v<FractionOptions>);

struct ScalePan : engine::Group {
  double lp = 0;  // the load on the pan
};
using ScalePanRef = std::shared_ptr<ScalePan>;

// Balance scales (createcan): the beam tips towards the heavier pan.
class BalanceScales : public engine::Group {
 public:
  explicit BalanceScales(engine::Tweens& tweens) : tweens_(tweens) {}
  engine::ImageRef chan, tay, tam1, tam2;           // stand, beam, centre, level marker (shown when level)
  ScalePanRef gcan1, gcan2;                         // the left and the right pan
  engine::ImageRef can1, can2;                      // the pans' pictures
  std::array<engine::RectRef, 2> giacan;            // drop zones over the pans, invisible
  std::array<std::vector<engine::RectRef>, 2> arr;  // [0]: five places on the right pan; [1] stays empty
  engine::TweenRef tween1, tween2, tween3;          // the last tweens of the beam, left pan, right pan

  void addcan1(double w);
  void addcan2(double w);
  void removecan1(double w);
  void removecan2(double w);

 private:
  void balance();
  engine::Tweens& tweens_;
};
using BalanceScalesRef = std::shared_ptr<BalanceScales>;

// The vehicle (cxe): a body on two wheels that turn while it drives.
class Vehicle : public engine::Group {
 public:
  explicit Vehicle(engine::Engine& engine) : engine_(engine) {}
  engine::ImageRef than, banh1, banh2;  // body, back wheel, front wheel
  engine::TimerRef timer;               // the wheel timer while the wheels turn
  // Turns the wheels anticlockwise, 10 degrees every 50 ms, until stop(), the page's sweep or removal.
  void run();
  // The wheels stop at the angle they reached.
  void stop();

 private:
  engine::Engine& engine_;
};
using VehicleRef = std::shared_ptr<Vehicle>;

// The two layers of a tile (bgvuong); pages tint bg2 and scale the group.
struct TileBackground : engine::Group {
  engine::ImageRef bg1, bg2;
};
using TileBackgroundRef = std::shared_ptr<TileBackground>;

// A picture on a coloured disc (createtronobj).
struct CirclePicture : engine::Group {
  engine::ImageRef tron1, tron2, obj;  // outline, fill, the picture
};
using CirclePictureRef = std::shared_ptr<CirclePicture>;

// Four circle numbers of 10, stacked at the origin (createnum10).
struct TenCircles : engine::Group {
  std::vector<std::shared_ptr<DiscNumber>> arr;
};
using TenCirclesRef = std::shared_ptr<TenCircles>;

// A disc with a check mark (creatcheck).
struct CheckCircle : engine::Group {
  engine::ImageRef tron1, tron2, check;
  bool checked = false;
  // Only true and false count: any other kind of value does not compile.
  void setcheck(bool value);
  template <class T>
  void setcheck(T) = delete;
};
using CheckCircleRef = std::shared_ptr<CheckCircle>;

class Builders {
 public:
  explicit Builders(App& app) : app_(app) {}

  // Nothing for an id outside 1 to 8 (a console line says so).
  ShapePictureRef createshape(int id, ShapeOptions o = {});
  // kind 1 three sides, 2 four, 3 five; index within the kind from 1. Nothing for others.
  PolygonPictureRef loc(int kind, int index, ShapeOptions o = {});
  engine::GroupRef shapefunny();

  // Hours above 12 wrap (13 shows 1, 24 shows 0); minutes above 60 show 00.
  ClockFaceRef dongho(int hour, int minutes);
  TimeTextRef giotext(int hour, int minutes);

  // parts 2 to 4; the sparks of run() go into sparks. Nothing for other parts.
  FractionPictureRef phanso(int parts, const engine::GroupRef& sparks, FractionOptions o = {});
  BalanceScalesRef createcan();

  // The centre of a's box strictly inside b's box shrunk by margin (never widened).
  static bool objinobj(const engine::DisplayObject& a, const engine::DisplayObject& b, double margin = 0);
  // a and b trade places through the midpoint, lifted by lift; exchange swaps their roles first.
  // The tweens are registered with the page. Gives the time until both stand in their new places.
  engine::Duration swapobj(const engine::ObjectRef& a, const engine::ObjectRef& b, double lift,
                           bool exchange = false);

  VehicleRef cxe();
  TileBackgroundRef bgvuong();
  CirclePictureRef createtronobj(const std::string& path, double size = 100);
  TenCirclesRef createnum10();
  CheckCircleRef creatcheck(bool initial = false);
  template <class T>
  CheckCircleRef creatcheck(T) = delete;

 private:
  // The scale of size percent with the stretch correction.
  void scaleTo(engine::DisplayObject& obj, double size) const;
  std::shared_ptr<TimeText> timeText(int hour, int minutes, double digitSize, double colonScale);
  App& app_;
};

}  // namespace mirevo
