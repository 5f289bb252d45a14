/*
 * Shows notices where the machine lacks a store or a web view. StorePanel and WebPanel only
 * compose a heading and lines; NoticePanel draws them, as a centred panel with a veil and a close
 * button or as a bare card in a given box. Everything shown hangs on one group in the engine's
 * overlay, so removing that group takes the whole notice away.
 */
#include "platform/panels.hpp"

#include <algorithm>

#include "engine/button.hpp"

namespace platform {

namespace {

// Centred on (400, 240), this spans 120 to 680 across and 100 to 380 down.
constexpr double kPanelWidth = 560, kPanelHeight = 280;

std::string joined(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& s : items) out += (out.empty() ? "" : ", ") + s;
  return out;
}

}  // namespace

void NoticePanel::show(const std::string& heading, const std::vector<std::string>& lines) {
  // The old group must go first: group_ holds one group, and the card is drawn into whichever it
  // holds.
  close();
  group_ = engine_.display.group(&engine_.overlay());
  auto veil = engine_.display.rect(group_.get(), 400, 240, 800, 480, {0, 0, 0});
  veil->fillAlpha = 0.6;
  veil->onTouch([](const engine::TouchEvent&) { return true; });  // the page under it takes nothing
  card(engine::Box::of(400 - kPanelWidth / 2, 240 - kPanelHeight / 2, 400 + kPanelWidth / 2,
                       240 + kPanelHeight / 2),
       heading, lines);
  // Made last, so it lies over the card. Its place is (670, 110), just inside the card's top right
  // corner.
  auto shut = engine::newButton(engine_, group_.get(), {close_, close_}, 400 + kPanelWidth / 2 - 10,
                                240 - kPanelHeight / 2 + 10);
  shut->onRelease = [this](engine::Button&) { close(); };
}

// With no veil, touches outside the box still reach the page.
void NoticePanel::showIn(const std::string& heading, const std::vector<std::string>& lines,
                         const engine::Box& box) {
  close();
  group_ = engine_.display.group(&engine_.overlay());
  card(box, heading, lines);
}

// Needs group_ to be set already, as both callers do.
void NoticePanel::card(const engine::Box& box, const std::string& heading,
                       const std::vector<std::string>& lines) {
  auto& d = engine_.display;
  const double cx = (box.left + box.right) / 2, width = box.right - box.left;
  auto back = d.rect(group_.get(), cx, (box.top + box.bottom) / 2, width, box.bottom - box.top, {1, 1, 1});
  back->cornerRadius = 18;
  back->onTouch([](const engine::TouchEvent&) { return true; });
  const double textWidth = width - 60;  // longer lines are shrunk to fit
  double y = box.top + 50;
  auto line = [&](const std::string& text, double size, engine::Color color) {
    auto t = d.text(group_.get(), text, cx, y, "", size, color);
    if (t->width > textWidth) t->setScale(textWidth / t->width);
    // The size plus a gap of 16: in the centred panel the heading lies at 150 and the lines at
    // 200, 236, 272 and so on.
    y += size + 16;
  };
  line(heading, 26, {0.15, 0.15, 0.3});
  y += 8;
  for (const auto& l : lines) line(l, 20, {0.25, 0.25, 0.25});
}

// Harmless when nothing is shown, which show and showIn rely on.
void NoticePanel::close() {
  if (group_) group_->removeSelf();
  group_.reset();
}

void StorePanel::show(const engine::StoreIds& ids) {
  std::vector<std::string> lines{"There is no app store on this machine."};
  // Leaves out ids that are not set. With all four the panel holds five lines, the last at 344,
  // above its lower edge at 380.
  auto add = [&](const std::string& label, const std::string& value) {
    if (!value.empty()) lines.push_back(label + ": " + value);
  };
  add("iOS app", ids.iOSAppId);
  add("Nook EAN", ids.nookAppEAN);
  add("Android package", ids.androidAppPackageName);
  add("Android stores", joined(ids.androidStores));
  panel_.show("Store page asked for", lines);
}

void WebPanel::show(const std::string& url) {
  panel_.show("Web page asked for", {"There is no web view on this machine.", url});
}

void WebPanel::showIn(const std::string& url, const engine::Box& box) {
  panel_.showIn("Web page asked for", {"There is no web view on this machine.", url}, box);
}

}  // namespace platform
