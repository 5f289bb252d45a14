// The settings screen: Kids mode and background music. The switches are working copies until Back,
// which copies them into the app's state, saves the settings file and fades back to the menu.

#include "engine/button.hpp"
#include "engine/engine.hpp"
#include "scripts/menu.hpp"
#include "state/app.hpp"

namespace mirevo {

using namespace std::chrono_literals;

namespace {

constexpr const char* kTitleFont = "GosmickSansBold.ttf";
constexpr double kTuck = 10;  // how far a row's description rises into its label's line

class SettingsScreen : public engine::Scene {
 public:
  explicit SettingsScreen(App& app) : Scene(app.engine), app_(app) {}

  void create() override;
  void hide(engine::Stage stage) override {
    // The timer holds the engine and a copy of the name instead of this, so it doesn't depend on
    // the scene still being there 100 ms later.
    if (stage == engine::Stage::Did)
      app_.engine.clock.after(100ms, [&e = app_.engine, n = name()] { e.scenes.remove(n); });
  }

 private:
  struct Row {
    engine::GroupRef group;
    engine::ImageRef yes, no;
    // Points at kidMode_ or music_, so a flip changes the working copy and never app_.global.
    bool* value;
  };
  void addRow(Row& row, bool* value, const std::string& label, double labelX, double labelY,
              const std::string& description);
  void flip(Row& row, bool isMusic);
  void back();

  App& app_;
  bool kidMode_ = false, music_ = false;
  Row kids_{}, musicRow_{};
};

void SettingsScreen::create() {
  auto& e = app_.engine;
  auto& d = e.display;
  // Read before the rows are added, because addRow picks the visible switch picture from these
  // values.
  kidMode_ = app_.global._isKidmode;
  music_ = app_.global.music;

  auto bg = d.image(&view(), "module/mMoreApps/bg.png", 400, 240);
  bg->rotation = 180;
  auto icon = d.image(&view(), "imgs/_Icon.png", 0, 0);
  icon->setScale(0.46);
  app_.ScalseObj(*icon);
  // Measured after both scalings, since the icon's place and the title's are worked out from the
  // size on screen.
  const double iconW = icon->contentWidth() * icon->xScale, iconH = icon->contentHeight() * icon->yScale;
  icon->x = 0.9 * iconW;
  icon->y = 0.51 * iconH;
  auto title = d.text(&view(), "Mirevo Settings", 0, icon->y, kTitleFont, 36, {1, 1, 1});
  // Leaves a gap of 0.05 of the title's width after the icon: with an icon 60 wide and a title 200
  // wide, the icon ends at 84, the title's centre is 194 and its left edge 94.
  title->x = icon->x + iconW / 2 + 0.55 * title->width;

  auto backButton = engine::newButton(
      e, &view(), {"module/mMoreApps/bt_back.png", "module/mMoreApps/bt_backOver.png"}, 0, icon->y);
  app_.ScalseObj(*backButton);
  backButton->x = 800 - backButton->contentWidth() * backButton->xScale;
  backButton->onRelease = [this](engine::Button&) { back(); };

  addRow(kids_, &kidMode_, "Kids mode", 90, 100, "Enable Kids-mode to disable ads. Default is Disabled");
  addRow(musicRow_, &music_, "Background music", 133, 180, "On / Off background music for app.");
}

void SettingsScreen::addRow(Row& row, bool* value, const std::string& label, double labelX, double labelY,
                            const std::string& description) {
  auto& d = app_.engine.display;
  row.value = value;
  row.group = d.group(&view());
  auto name = d.text(row.group.get(), label, labelX, labelY, "", 24, {0, 0, 0});
  auto about = d.text(row.group.get(), description, 0, 0, "", 18, {0.4, 0.4, 0.4});
  about->x = 33 + about->width / 2;
  // A line of this font is much taller than its letters, so the description tucks up into the
  // label's line; below the label's line box, it pushed the divider into the next row's label.
  about->y = labelY + name->height / 2 + about->height / 2 - kTuck;
  auto switchPicture = [&](const std::string& path) {
    auto img = d.image(row.group.get(), path, 0, 0);
    img->setScale(0.1);
    app_.ScalseObj(*img);
    // The right edge lands on 775, where the divider ends: a picture 40 wide gets its centre at
    // 755.
    img->x = 800 - img->contentWidth() * img->xScale / 2 - 25;
    img->y = labelY + img->contentHeight() * img->yScale / 2;
    return img;
  };
  row.yes = switchPicture("imgs/yes.png");
  row.no = switchPicture("imgs/no.png");
  row.no->tint = {0.5, 0.5, 0.5};
  row.yes->isVisible = *value;
  row.no->isVisible = !*value;
  const double dividerY = about->y + about->height / 2 + 25;
  d.line(row.group.get(), {33, dividerY}, {800 - 25, dividerY}, 1, {1, 1, 1});

  // The row is recognised by the address of its value, so the label can change freely but the
  // music row must be given &music_.
  const bool isMusic = value == &music_;
  // The handler keeps this pointer after addRow returns, so a Row has to be a member of the scene,
  // not a local.
  Row* self = &row;
  row.group->onTouch([this, self, isMusic](const engine::TouchEvent& t) {
    // A release anywhere in the row flips it, not just on the switch picture; a finger that slides
    // off the row before lifting changes nothing.
    if (t.phase == engine::Phase::Ended && self->group->contentBounds().contains(t.pos)) flip(*self, isMusic);
    return true;
  });
}

void SettingsScreen::flip(Row& row, bool isMusic) {
  *row.value = !*row.value;
  row.yes->isVisible = *row.value;
  row.no->isVisible = !*row.value;
  // Kids mode has no effect until back(), while music is heard at once, although app_.global.music
  // still holds the old value.
  if (!isMusic) return;
  if (*row.value)
    app_.engine.audio.play(app_.aud.ect.menu, {.channel = 1, .loops = -1});
  else
    app_.engine.audio.stop(1);
}

void SettingsScreen::back() {
  app_.global._isKidmode = kidMode_;
  app_.global.music = music_;
  // Both fields are bools filled by position, so swapping them would still compile and save each
  // setting as the other.
  writeSettings(app_.files, {kidMode_, music_});
  // The name must match the menu's entry in the scene table.
  app_.engine.scenes.go("scripts.menu", {engine::Effect::Fade, 400ms});
}

}  // namespace

std::unique_ptr<engine::Scene> makeSettingsScreen(App& app) {
  return std::make_unique<SettingsScreen>(app);
}

}  // namespace mirevo
