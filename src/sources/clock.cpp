// Clock faces and time texts. A time is written hour, colon, minutes, with the colon's column at the
// text's origin; minutes below 10 are written with a leading 0.

#include <cmath>

#include "engine/engine.hpp"
#include "sources/builders.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {
// The colon stands this far clear of the hour and of the minutes, whatever their digits and whatever
// the hour: the digit pictures' own margins part them already, and wider or uneven gaps set "10 :00"
// apart and ran "12 : 00" into the edge of the answer panel.
constexpr double kColonClear = 4;
constexpr double kUnderFace = 10;  // between the face and the digital time

struct ClockTime {
  int hour = 0, minutes = 0;
};

// Hours above 12 wrap to 1 to 11 (or 0), 12 stays; minutes above 60 become 0 with a console line.
ClockTime reduced(int hour, int minutes, engine::Log& log, const char* tooManyMinutes) {
  if (hour > 12) hour -= 12 * (hour / 12);
  if (minutes > 60) {
    log.line(tooManyMinutes);
    minutes = 0;
  }
  return {hour, minutes};
}

double widthOf(const engine::DisplayObject& o) {
  return o.localBounds().width() * std::abs(o.xScale);
}
double heightOf(const engine::DisplayObject& o) {
  return o.localBounds().height() * std::abs(o.yScale);
}
// The box of o in its parent's frame.
engine::Box boxOf(const engine::DisplayObject& o) {
  return o.localTransform().apply(o.localBounds());
}

// Hour, colon and minutes side by side, the colon's column at the origin.
void placeRow(TimeText& t) {
  const double clear = widthOf(*t.haicham) / 2 + kColonClear;
  t.haicham->x = 0;
  t.tgio->x += -clear - boxOf(*t.tgio).right;
  t.tphut->x += clear - boxOf(*t.tphut).left;
}
}  // namespace

std::shared_ptr<TimeText> Builders::timeText(int hour, int minutes, double digitSize, double colonScale) {
  auto& number = app_.number();
  auto t = std::make_shared<TimeText>();
  t->tgio = number.createnum(hour, {.size = digitSize});
  t->insert(t->tgio);

  t->haicham = app_.engine.display.image(t.get(), app_.imgs().num.haicham);
  t->haicham->setScale(colonScale);
  app_.ScalseObj(*t->haicham);

  if (minutes >= 10) {
    t->tphut = number.createnum(minutes, {.size = digitSize});
  } else {
    auto padded = std::make_shared<PaddedMinutes>();
    padded->chuc = number.createnum(0, {.size = digitSize});
    padded->dv = number.createnum(minutes, {.size = digitSize});
    padded->insert(padded->chuc);
    padded->insert(padded->dv);
    padded->dv->x = widthOf(*padded->chuc) / 2 + widthOf(*padded->dv) / 2;
    t->tphut = padded;
  }
  t->insert(t->tphut);
  placeRow(*t);
  return t;
}

ClockFaceRef Builders::dongho(int hour, int minutes) {
  const auto time = reduced(hour, minutes, app_.engine.log, "Phut > 60, defau = 0");
  const auto& imgs = app_.imgs();
  auto& display = app_.engine.display;
  auto c = std::make_shared<ClockFace>(app_.engine.log);

  c->text = timeText(time.hour, time.minutes, 50, 0.5);
  c->insert(c->text);

  c->kim = std::make_shared<ClockHands>();
  c->kim->setScale(app_.global.dxSacle, app_.global.dySacle);
  c->kim->dh = display.image(c->kim.get(), imgs.dongho);
  c->kim->phut = display.image(c->kim.get(), imgs.kim[0]);
  c->kim->gio = display.image(c->kim.get(), imgs.kim[1]);
  c->kim->tam = display.image(c->kim.get(), imgs.tam);
  c->kim->phut->rotation = time.minutes * 6.0;
  c->kim->gio->rotation = (time.hour + time.minutes / 60.0) * 30;
  c->insert(c->kim);

  const double faceBottom = heightOf(*c->kim->dh) * c->kim->yScale / 2;
  const double row = faceBottom + heightOf(*c->text->tgio) / 2 + kUnderFace;
  c->text->tgio->y = c->text->haicham->y = c->text->tphut->y = row;
  c->anchorChildren = true;
  return c;
}

TimeTextRef Builders::giotext(int hour, int minutes) {
  const auto time = reduced(hour, minutes, app_.engine.log, "Phut > 60, defau = 0");
  auto t = timeText(time.hour, time.minutes, 45, 0.45);
  t->anchorChildren = true;
  return t;
}

void ClockFace::run(int hour, int minutes) {
  reduced(hour, minutes, log_, "p > 60, defau = 0");
}

}  // namespace mirevo
