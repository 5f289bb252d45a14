/*
 * Builds a scene that shows tiles for other apps in four tabs, each tab a scroll view of its own.
 * create reads the cached rows and the built-in ones and makes one tile for each row, kept in
 * tiles_ for the life of the scene. layOut then puts the tiles of one tab into that tab's view, so
 * a tile shared by two tabs is a single group that gets placed again whenever the tab changes.
 * Taps on tiles and footer buttons go to links_, which also holds the parental gate.
 */
#include "module/more_apps.hpp"

#include <algorithm>
#include <numeric>

#include "engine/button.hpp"
#include "engine/engine.hpp"
#include "engine/scroll_view.hpp"
#include "module/more_apps_links.hpp"
#include "module/more_apps_rows.hpp"
#include "state/app.hpp"

namespace mirevo {

using namespace std::chrono_literals;

namespace {

constexpr const char* kDir = "module/mMoreApps/";
// Three rows fit a view: their centres lie at 70, 200 and 330 within its height of 470.
constexpr double kColumn = 232, kRow = 130;    // slot pitch in a view's content
constexpr double kFirstX = 110, kFirstY = 70;  // the first slot's centre
constexpr double kTileW = 205, kTileH = 100;   // advert, cached and education tiles
constexpr double kViewW = 690, kViewH = 470;   //
// The views are centred on 455, 240, which puts their left edge at 110 and their top at 5.
constexpr double kViewX = 455 - kViewW / 2, kViewY = 240 - kViewH / 2;

// The values index kTabLook and the arrays of views and pictures, so their order must match that
// table; kTabs is the count and no tab.
enum Tab { All, Edu, Story, Other, kTabs };

struct TabLook {
  const char* id;
  const char* name;  // of its pictures: bt_cate_<name>1 selected, bt_cate_<name>2 not
  double y;
};
constexpr TabLook kTabLook[kTabs] = {{"viewApps", "all", 52},
                                     {"viewEdu", "edu", 154},
                                     {"viewStory", "story", 256},
                                     {"viewOther", "other", 358}};

struct Tile {
  engine::GroupRef group;  // picture, frame and badge, centred on the slot
  TileKind kind;
  int index;  // in its own list
  AppRow row;
};

class MoreApps : public engine::Scene {
 public:
  MoreApps(App& app, std::unique_ptr<ParentalGate> gate)
      : Scene(app.engine), app_(app), links_(app, std::move(gate)) {}

  void create() override;
  void hide(engine::Stage stage) override {
    // Waits for the Did stage, so that the scene is not removed while the change to the next one
    // is still running.
    if (stage == engine::Stage::Did) app_.engine.scenes.remove(name());
  }

 private:
  void addTile(const AppRow& row, TileKind kind, int index);
  void addTabs();
  void addFooter();
  void select(Tab tab);
  // Lays out the tab's view afresh: tiles in order take the first slots, the rest random ones.
  void layOut(Tab tab);

  App& app_;
  MoreAppsLinks links_;
  std::string back_;
  // Tap handlers find their tile by its index here, so tiles must not be erased or reordered once
  // added.
  std::vector<Tile> tiles_;
  engine::ScrollViewRef views_[kTabs];
  // Invisible rectangles, one in each view's content, which layOut sizes to the tab's whole
  // columns.
  engine::RectRef extents_[kTabs];
  engine::ImageRef selected_[kTabs], normal_[kTabs];
  Tab shown_ = All;
};

void MoreApps::create() {
  auto& d = app_.engine.display;
  back_ = app_.engine.scenes.currentName();  // create runs while the scene before is still current
  const CachedRows cache = readMoreAppsCache(app_.services.documents, app_.engine.log);
  const BuiltInRows& built = builtInRows();

  d.image(&view(), std::string(kDir) + "bg.png", 400, 240);
  for (int t = 0; t < kTabs; ++t) {
    views_[t] = engine::newScrollView(
        app_.engine, &view(), {kViewW, kViewH, true, std::string(kDir) + "view_clip.png"}, kViewX, kViewY);
    extents_[t] = d.rect(views_[t]->content.get(), 0, 0, 0, kViewH + 10);
    extents_[t]->isVisible = false;
    views_[t]->isVisible = t == All;
  }
  // The reserve only saves regrowth. Longer lists are fine, since the handlers keep an index and
  // not an address.
  tiles_.reserve(cache.ads.size() + cache.apps.size() + 24);
  auto addAll = [&](const std::vector<AppRow>& rows, TileKind kind) {
    for (std::size_t i = 0; i < rows.size(); ++i) addTile(rows[i], kind, static_cast<int>(i));
  };
  // The adverts go in first and in the order of the cache, which is the order the All tab keeps
  // for them.
  addAll(cache.ads, TileKind::Advert);
  addAll(cache.apps, TileKind::Cached);
  addAll(built.education, TileKind::Education);
  addAll(built.story, TileKind::Story);
  addAll(built.other, TileKind::Other);
  // Only All is laid out now; the other views stay without tiles until select first shows them.
  layOut(All);
  addTabs();
  addFooter();
}

void MoreApps::addTile(const AppRow& row, TileKind kind, int index) {
  auto& d = app_.engine.display;
  // The group starts without a parent; layOut inserts it into a view.
  Tile tile{d.group(nullptr), kind, index, row};
  // Cached rows name pictures in the documents folder, built-in rows name them under "module/".
  const bool fromDocuments = kind == TileKind::Advert || kind == TileKind::Cached;
  const std::string picture =
      fromDocuments ? (app_.services.documents / row.image).string() : "module/" + row.image;
  if (kind == TileKind::Story || kind == TileKind::Other)
    d.image(tile.group.get(), picture);
  else
    d.image(tile.group.get(), picture, 0, 0, kTileW, kTileH);
  // Added after the picture, so it lies over it. At 219 by 114 it reaches 7 beyond a 205 by 100
  // tile on every side.
  d.image(tile.group.get(), std::string(kDir) + "bg_ads.png", 0, 0, 219, 114);
  if (kind == TileKind::Advert && !row.isLink())
    d.image(tile.group.get(), std::string(kDir) + "new.png", 73, -45);
  if ((kind == TileKind::Story || kind == TileKind::Other) && row.free)
    d.image(tile.group.get(), std::string(kDir) + "free.png", -50, -45);
  // The index is taken before the push_back below, when the size is exactly the place this tile
  // will get.
  engine::ScrollView::onTap(*tile.group,
                            [this, i = tiles_.size()] { links_.tap(tiles_[i].kind, tiles_[i].row); });
  tiles_.push_back(std::move(tile));
}

void MoreApps::layOut(Tab tab) {
  std::vector<Tile*> members;
  for (auto& t : tiles_) {
    const bool inTab = tab == All || (tab == Edu && t.kind == TileKind::Education) ||
                       (tab == Story && t.kind == TileKind::Story) ||
                       (tab == Other && t.kind == TileKind::Other);
    if (inTab) members.push_back(&t);
  }
  const int n = static_cast<int>(members.size());
  // Columns fill from the top, three tiles each, the last perhaps partly: 7 tiles give 6 / 3 + 1 =
  // 3 columns, 696 wide. Without tiles the width is 0.
  const int columns = n > 0 ? (n - 1) / 3 + 1 : 0;
  extents_[tab]->width = columns * kColumn;
  extents_[tab]->x = extents_[tab]->width / 2;
  extents_[tab]->y = kViewH / 2;

  // Tiles that keep their order: the adverts in All, every tile in Edu. The rest are dealt.
  auto inOrder = [tab](const Tile& t) { return tab == Edu || (tab == All && t.kind == TileKind::Advert); };
  std::vector<int> slots(static_cast<std::size_t>(n));
  std::iota(slots.begin(), slots.end(), 0);
  int next = 0;
  for (auto* t : members)
    if (inOrder(*t)) ++next;
  // The ordered tiles own the first slots, and only the others are shuffled: with 2 adverts among
  // 7 tiles in All, slots 2 to 6 are dealt at random. In Edu nothing is left to deal.
  std::vector<int> dealt(slots.begin() + next, slots.end());
  app_.engine.random.shuffle(dealt);
  int ordered = 0, random = 0;
  auto& content = *views_[tab]->content;
  for (auto* t : members) {
    // The two counters run apart, so an ordered tile takes the next front slot even if tiles of
    // another kind stand before it.
    const int k = inOrder(*t) ? ordered++ : dealt[static_cast<std::size_t>(random++)];
    content.insert(t->group);
    // Slot 4 is column 1, row 1, so its centre is at x 342, y 200.
    t->group->x = kFirstX + (k / 3) * kColumn;
    t->group->y = kFirstY + (k % 3) * kRow;
  }
  views_[tab]->scrollTo(0);
}

void MoreApps::addTabs() {
  auto& d = app_.engine.display;
  for (int t = 0; t < kTabs; ++t) {
    const std::string base = std::string(kDir) + "bt_cate_" + kTabLook[t].name;
    normal_[t] = d.image(&view(), base + "2.png", 58, kTabLook[t].y);
    selected_[t] = d.image(&view(), base + "1.png", 58, kTabLook[t].y);
    selected_[t]->isVisible = t == All;
    normal_[t]->isVisible = t != All;
    const std::string empty = std::string(kDir) + "bt_empty.png";
    // One button lies over both pictures and only takes the tap. Its two states share a picture
    // because the selected look comes from selected_ and normal_.
    auto radio = engine::newButton(app_.engine, &view(), {empty, empty}, 58, kTabLook[t].y);
    radio->onRelease = [this, t](engine::Button&) { select(static_cast<Tab>(t)); };
  }
}

void MoreApps::select(Tab tab) {
  // Tapping the tab on show changes nothing; laying it out again would shuffle its tiles and
  // scroll it back to the start.
  if (tab == shown_) return;
  shown_ = tab;
  for (int t = 0; t < kTabs; ++t) {
    selected_[t]->isVisible = t == tab;
    normal_[t]->isVisible = t != tab;
  }
  // The tab is laid out while its view is still hidden. This has to happen on each change, because
  // another tab may have taken its tiles.
  layOut(tab);
  for (int t = 0; t < kTabs; ++t) views_[t]->isVisible = t == tab;
}

void MoreApps::addFooter() {
  auto& e = app_.engine;
  constexpr double kFooterY = 445;
  auto back = engine::newButton(
      e, &view(), {std::string(kDir) + "bt_back.png", std::string(kDir) + "bt_backOver.png", 55, 55}, 45,
      kFooterY);
  back->onRelease = [this](engine::Button&) {
    // Goes back to the scene that was current when this one was created, or to the menu if there
    // was none.
    app_.engine.scenes.go(back_.empty() ? "scripts.menu" : back_, {engine::Effect::Fade, 400ms});
  };
  auto note =
      e.display.text(&view(), "For more information please visit us at", 0, kFooterY, "", 22, {1, 1, 1});
  // The line ends at 480 and keeps clear of the Back button, shrinking if its font runs wide.
  constexpr double kNoteLeft = 82, kNoteRight = 480;
  if (note->width > kNoteRight - kNoteLeft) note->setScale((kNoteRight - kNoteLeft) / note->width);
  // The width stays unscaled, hence the factor. A note 500 wide is scaled to 398 / 500 = 0.796 and
  // centred at 480 - 199 = 281, so it spans 82 to 480.
  note->x = kNoteRight - note->width * note->xScale / 2;
  const std::pair<const char*, FooterLink> buttons[] = {{"bt_home.png", FooterLink::Home},
                                                        {"bt_facebook.png", FooterLink::Facebook},
                                                        {"bt_googleplus.png", FooterLink::GooglePlus},
                                                        {"bt_youtube.png", FooterLink::YouTube},
                                                        {"bt_twitter.png", FooterLink::Twitter}};
  // The five buttons stand 60 apart, centred from 520 to 760.
  double x = 520;
  for (auto [picture, link] : buttons) {
    const std::string path = std::string(kDir) + picture;
    auto b = engine::newButton(e, &view(), {path, path}, x, kFooterY);
    // The link is copied into the handler, which runs long after the loop variable is gone.
    b->onRelease = [this, to = link](engine::Button&) { links_.footer(to); };
    x += 60;
  }
}

}  // namespace

std::unique_ptr<engine::Scene> makeMoreApps(App& app, std::unique_ptr<ParentalGate> gate) {
  return std::make_unique<MoreApps>(app, std::move(gate));
}

}  // namespace mirevo
