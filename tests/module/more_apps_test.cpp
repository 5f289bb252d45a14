// The cross-promotion screen as a parent would meet it: the tiles of each tab, the adverts in
// front, badges that stay on their tiles, and every way out of the app behind the gate.

#include "module/more_apps.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "support/app_harness.hpp"

namespace {

using nlohmann::json;
using testing_support::AppHarness;

// Indexed by the number given to select. The points are in stage coordinates, one column with 102
// between neighbours.
constexpr engine::Point kTab[] = {{58, 52}, {58, 154}, {58, 256}, {58, 358}};  // All, Edu, Story, Other

// A gate that holds what it was asked until the test lets it pass.
struct HeldGate : mirevo::ParentalGate {
  // The scene owns the gate, but the list belongs to the Screen, so a test can read and empty it
  // without reaching into the scene.
  explicit HeldGate(std::vector<std::function<void()>>& asked) : asked_(asked) {}
  void ask(std::function<void()> passed) override { asked_.push_back(std::move(passed)); }
  std::vector<std::function<void()>>& asked_;
};

// Starts the whole app for one platform, opens the cross-promotion scene and reads it back through
// what is drawn. Tests act by taps at stage points and judge by the pictures on show, the recorded
// links and store pages, and what waits at the gate.
struct Screen {
  // A null cache, the default, writes nothing, so the screen starts without a catalogue of its own
  // in the documents folder.
  explicit Screen(std::string platform = "desktop", const json& cache = nullptr) : h(3, std::move(platform)) {
    if (!cache.is_null()) {
      // Each row needs its picture file in place, because rows whose picture is not in the folder
      // are left out when the cache is read. All of this must be written before the scene is
      // built.
      for (const char* list : {"apps", "ads"})
        for (const auto& r : cache.value(list, json::array()))
          std::ofstream(h.documents / r["image"].get<std::string>()) << "picture";
      std::ofstream(h.documents / "moreapps.txt") << cache.dump();
    }
    // The menu has to come first: it is the scene that the back button returns to.
    h.runUntilScene("scripts.menu");
    // The scene is built later, when it is gone to, and the function keeps this pointer. A Screen
    // must therefore stay where it was constructed.
    h.engine.scenes.add("test.moreapps", [this](engine::Engine&) {
      return mirevo::makeMoreApps(*h.app, std::make_unique<HeldGate>(asked));
    });
    h.engine.scenes.go("test.moreapps");
    EXPECT_TRUE(h.runUntilScene("test.moreapps"));
  }
  // The tiles on show, by their pictures, and where they stand.
  std::map<std::string, engine::Box> tiles() const {
    // Keyed by picture, so a picture shown twice would count once. Sample tiles and cached
    // pictures are told apart from the rest of the screen by their paths.
    std::map<std::string, engine::Box> out;
    for (const auto& l : h.look())
      if (l.picture.find("/sample/tile") != std::string::npos ||
          l.picture.find("moreapps_") != std::string::npos)
        out[l.picture] = l.box;
    return out;
  }
  // A list rather than a map, since many badges share one picture.
  std::vector<engine::Box> badges(const std::string& name) const {
    std::vector<engine::Box> out;
    for (const auto& l : h.look())
      if (l.picture == "module/mMoreApps/" + name) out.push_back(l.box);
    return out;
  }
  // The 100 milliseconds after the tap let the new tab's tiles appear before anything is read.
  void select(int tab) {
    h.tap(kTab[tab]);
    h.run(std::chrono::milliseconds(100));
  }
  void tapTile(const std::string& picture) {
    const auto all = tiles();
    auto it = all.find(picture);
    // A missing tile ends only this helper; the calling test carries on with its failure recorded.
    ASSERT_NE(it, all.end()) << picture;
    h.tap(it->second.center());
    h.run(std::chrono::milliseconds(100));
  }
  void passGate() {
    // The list is emptied before the functions run, so each is called once and a new request made
    // by one of them waits for the next pass.
    auto now = std::exchange(asked, {});
    for (auto& pass : now) pass();
  }
  // Cached pictures are drawn by full path, so this is also the key of their tile.
  std::string doc(const std::string& name) const { return (h.documents / name).string(); }

  AppHarness h;
  std::vector<std::function<void()>> asked;
};

json row(const std::string& name, const std::string& image) {
  return {{"name", name},       {"iOSAppId", "77"},
          {"nookAppEAN", "88"}, {"androidAppPackageName", "com.example." + name},
          {"image", image},     {"scheme", "ex" + name}};
}

json ad(const std::string& name, const std::string& link) {
  json r = row(name, "moreapps_ads_" + name + ".png");
  // The type follows from the address: an advert given a link is a link tile, one without is an
  // app tile.
  r["type"] = link.empty() ? "app" : "link";
  r["link"] = link;
  return r;
}

std::set<double> columns(const std::map<std::string, engine::Box>& tiles) {
  std::set<double> xs;
  // Rounding lets tiles whose centres differ by a fraction of a unit count as one column.
  for (const auto& [p, box] : tiles) xs.insert(std::round(box.center().x));
  return xs;
}

TEST(MoreAppsScreen, EachTabHoldsItsTilesInColumnsOfThree) {
  Screen s;
  struct Case {
    int tab;
    std::size_t tiles, columns;
  };
  // The columns are the tiles divided by three, rounded up: 14 tiles need 5. The first tab holds
  // 14 + 8 + 2 = 24, and is visited again at the end to show that the other tabs left nothing
  // behind.
  for (const auto& c : {Case{0, 24, 8}, Case{1, 14, 5}, Case{2, 8, 3}, Case{3, 2, 1}, Case{0, 24, 8}}) {
    SCOPED_TRACE(c.tab);
    s.select(c.tab);
    const auto tiles = s.tiles();
    EXPECT_EQ(tiles.size(), c.tiles);
    EXPECT_EQ(columns(tiles).size(), c.columns);
    // Every "free" badge sits on the top left of a tile of this tab.
    for (const auto& b : s.badges("free.png")) {
      // The badge's centre belongs 50 to the left of a tile's centre and 45 above it, within one
      // unit.
      const bool onATile = std::any_of(tiles.begin(), tiles.end(), [&](const auto& t) {
        return std::abs(t.second.center().x - 50 - b.center().x) < 1 &&
               std::abs(t.second.center().y - 45 - b.center().y) < 1;
      });
      EXPECT_TRUE(onATile) << "a badge stayed behind at " << b.center().x << ", " << b.center().y;
    }
  }
  // The learning tiles stand in list order: down the columns, then across.
  s.select(1);
  std::vector<std::pair<std::pair<double, double>, std::string>> order;
  // Sorting by rounded x and then by y walks down each column before moving right, which is the
  // order the file names must follow.
  for (const auto& [p, box] : s.tiles()) order.push_back({{std::round(box.center().x), box.center().y}, p});
  std::sort(order.begin(), order.end());
  for (std::size_t i = 0; i < order.size(); ++i) {
    char want[40];
    std::snprintf(want, sizeof want, "tile%02zu.png", i + 1);
    EXPECT_NE(order[i].second.find(want), std::string::npos) << order[i].second;
  }
}

TEST(MoreAppsScreen, AdvertsTakeTheFirstSlotsWithTheirBadgesEveryTime) {
  Screen s("desktop",
           {{"ads", {ad("first", ""), ad("second", "")}}, {"apps", {row("mine", "moreapps_mine.png")}}});
  for (int round = 0; round < 3; ++round) {
    // The first round looks at the tab as opened; later rounds leave it and come back, so the
    // adverts and badges have to be placed afresh.
    s.select(round == 0 ? 0 : 1);
    s.select(0);
    const auto tiles = s.tiles();
    // The 24 sample tiles, two adverts and one cached app.
    EXPECT_EQ(tiles.size(), 27u);
    const auto first = tiles.at(s.doc("moreapps_ads_first.png")).center();
    const auto second = tiles.at(s.doc("moreapps_ads_second.png")).center();
    EXPECT_NEAR(first.x, 220, 1);
    // Both adverts stand in the first column, 130 apart.
    EXPECT_NEAR(first.y, 75, 1);
    EXPECT_NEAR(second.x, 220, 1);
    EXPECT_NEAR(second.y, 205, 1);
    const auto news = s.badges("new.png");
    // Exactly two: a badge left over from an earlier round would make more.
    ASSERT_EQ(news.size(), 2u);
    for (auto at : {first, second})
      EXPECT_TRUE(std::any_of(news.begin(), news.end(), [&](const engine::Box& b) {
        // A "new" badge sits 73 to the right of the tile's centre and 45 above, so for the first
        // advert at about (293, 30).
        return std::abs(b.center().x - at.x - 73) < 1 && std::abs(b.center().y - at.y + 45) < 1;
      }));
  }
}

TEST(MoreAppsScreen, LinkTilesWaitForTheGateAndOpenOnlyWebAddresses) {
  Screen s("desktop", {{"ads",
                        {ad("web", "https://example.com/app"), ad("plain", "http://example.com/x"),
                         ad("script", "javascript:alert(1)"), ad("file", "file:///etc/passwd"),
                         ad("option", "--help"), ad("other", "market://details?id=x")}}});
  s.tapTile(s.doc("moreapps_ads_web.png"));
  EXPECT_EQ(s.asked.size(), 1u);
  EXPECT_TRUE(s.h.links.opened.empty()) << "opened before the gate was passed";
  s.passGate();
  EXPECT_EQ(s.h.links.opened, std::vector<std::string>{"https://example.com/app"});
  // Each of these taps asks the gate, even for an address that will be refused; the address
  // decides only once the gate is passed. The count returns to 1 every time because passGate
  // empties the list.
  for (const char* name : {"plain", "script", "file", "option", "other"}) {
    s.tapTile(s.doc(std::string("moreapps_ads_") + name + ".png"));
    EXPECT_EQ(s.asked.size(), 1u) << name;
    s.passGate();
  }
  EXPECT_EQ(s.h.links.opened, (std::vector<std::string>{"https://example.com/app", "http://example.com/x"}));
}

TEST(MoreAppsScreen, AppTilesOpenTheAppOrItsStorePageByPlatform) {
  const std::string tile = "module/mMoreApps/sample/tile01.png";  // first in the learning tab
  {
    Screen ios("ios");
    ios.select(1);
    ios.tapTile(tile);
    EXPECT_TRUE(ios.h.links.opened.empty());
    ios.passGate();
    // The app's own scheme is tried first and recorded even though nothing answers it; the store
    // page follows from that failure.
    EXPECT_EQ(ios.h.links.opened, std::vector<std::string>{"examplecountingfarm://"});
    ASSERT_EQ(ios.h.store.shown.size(), 1u);  // nothing opened it
    EXPECT_EQ(ios.h.store.shown[0].androidAppPackageName, "com.example.countingfarm");
    EXPECT_EQ(ios.h.store.shown[0].androidStores,
              (std::vector<std::string>{"google", "samsung", "amazon", "nook"}));
  }
  {
    Screen android("android");
    android.select(1);
    android.tapTile(tile);
    // On this platform the tile acts at once, without the gate, and with the app not installed its
    // scheme is not even tried.
    EXPECT_TRUE(android.asked.empty());
    EXPECT_TRUE(android.h.links.opened.empty());
    EXPECT_EQ(android.h.store.shown.size(), 1u);  // not installed: its store page
    // Now the app counts as installed and its link opens, so the store count stays at the one from
    // before.
    android.h.installed.installed = true;
    android.h.links.opens = true;
    android.tapTile(tile);
    EXPECT_EQ(android.h.links.opened, std::vector<std::string>{"examplecountingfarm://"});
    EXPECT_EQ(android.h.store.shown.size(), 1u);
  }
  Screen desktop;
  desktop.select(1);
  desktop.tapTile(tile);
  // On the desktop an app tile leads nowhere: no gate, no link and no store page.
  EXPECT_TRUE(desktop.asked.empty());
  EXPECT_TRUE(desktop.h.links.opened.empty());
  EXPECT_TRUE(desktop.h.store.shown.empty());
}

TEST(MoreAppsScreen, FooterLinksWaitForTheGateAndBackReturns) {
  Screen s;
  s.h.tap({520, 445});
  EXPECT_TRUE(s.h.links.opened.empty());
  s.passGate();
  EXPECT_EQ(s.h.links.opened, std::vector<std::string>{"https://www.example.com/"});
  s.h.tap({45, 445});
  EXPECT_TRUE(s.h.runUntilScene("scripts.menu"));
  s.h.run(std::chrono::milliseconds(500));
  // The half second after the change lets the old scene be removed, not merely hidden.
  EXPECT_EQ(s.h.engine.scenes.find("test.moreapps"), nullptr);
}

TEST(MoreAppsScreen, ADragScrollsTheListAndIsNoTap) {
  // On this platform an app tile asks the gate when tapped, so an empty list below shows that the
  // drag was not taken for a tap.
  Screen s("ios");
  const auto before = s.tiles();
  const auto start = before.begin()->second.center();
  auto& touch = s.h.engine.touch;
  touch.down(0, {600, 200});
  // Small moves with time between them give the list a speed to run on with after the release.
  for (int x = 590; x >= 300; x -= 10) {
    touch.move(0, {static_cast<double>(x), 200});
    s.h.run(std::chrono::milliseconds(16));
  }
  touch.up(0, {300, 200});
  s.h.run(std::chrono::seconds(2));
  const auto after = s.tiles().at(before.begin()->first).center();
  // The finger travelled exactly 300, so anything beyond that is the list's own run.
  EXPECT_LT(after.x, start.x - 300) << "the list ran on a little past the finger";
  EXPECT_TRUE(s.asked.empty());
  // It stops at its end: the last column stays in the window.
  for (int i = 0; i < 5; ++i) {
    // Five pulls of 580 each, more than enough to reach the end of the list.
    touch.down(0, {700, 200});
    touch.move(0, {120, 200});
    touch.up(0, {120, 200});
    s.h.run(std::chrono::seconds(1));
  }
  double right = 0;
  for (const auto& [p, box] : s.tiles()) right = std::max(right, box.right);
  // The rightmost tile's edge must lie between 700 and 800: a list pulled too far would leave it
  // further left.
  EXPECT_GT(right, 700);
  EXPECT_LE(right, 800);
}

}  // namespace
