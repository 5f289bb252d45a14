/*
 * Drives scene changes and compares the phases each scene went through with an expected order. The
 * test scene writes every phase to one shared journal under its own name, and sweeps its registry
 * as it begins to hide. Because the journal outlives a single test, a test that reads it clears it
 * first. Timers put in a scene's registry show whether the sweep reached them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/fakes.hpp"

using namespace engine;
using testing_support::EngineFixture;

namespace {

// Two scenes of the same name are told apart here only by the order of their notes.
std::vector<std::string> journal;

class Page : public Scene {
 public:
  explicit Page(Engine& e) : Scene(e) {}
  void create() override { note("create"); }
  void show(Stage s) override { note(s == Stage::Will ? "show will" : "show did"); }
  // Sweeping at Will, not Did, stops the scene's timers before the transition has run.
  void hide(Stage s) override {
    note(s == Stage::Will ? "hide will" : "hide did");
    if (s == Stage::Will) registry().sweep();
  }
  void destroy() override { note("destroy"); }
  void note(const std::string& what) { journal.push_back(name() + " " + what); }
};

}  // namespace

TEST(Scenes, ChangeRunsThePhasesInOrderAndSweepsOnlyTheLeavingScene) {
  journal.clear();
  EngineFixture f;
  auto& scenes = f.engine.scenes;
  scenes.add("a", [](Engine& e) { return std::make_unique<Page>(e); });
  scenes.add("b", [](Engine& e) { return std::make_unique<Page>(e); });
  scenes.go("a");
  int aFired = 0, bFired = 0;
  // Due at 1 s, but swept when a starts to hide, so it must stay at zero through the 1.4 s played
  // below.
  scenes.find("a")->registry().add(f.engine.clock.after(1s, [&] { ++aFired; }));
  journal.clear();

  // b is built before a sweeps; what b registers in create must survive a's sweep.
  scenes.add("b", [&](Engine& e) {
    auto page = std::make_unique<Page>(e);
    page->registry().add(e.clock.after(1s, [&] { ++bFired; }));
    return page;
  });
  scenes.go("b", {Effect::CrossFade, 300ms});
  EXPECT_TRUE(scenes.changing());
  EXPECT_TRUE(f.engine.touch.swallowing());
  f.play(400ms);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"b create", "a hide will", "b show will", "a hide did", "b show did"}));
  // The journal up to here has no destroy for a, although its hide is complete; that note comes
  // after this call.
  scenes.remove("a");
  f.play(1s);
  EXPECT_EQ(aFired, 0);
  EXPECT_EQ(bFired, 1);
  EXPECT_EQ(journal.back(), "a destroy");
  EXPECT_FALSE(f.engine.touch.swallowing());
}

TEST(Scenes, UnknownSceneChangesNothing) {
  EngineFixture f;
  f.engine.scenes.go("nowhere");
  EXPECT_EQ(f.engine.scenes.current(), nullptr);
}

TEST(Scenes, ASceneThatStartedToLeaveIsBuiltAnewWhenAskedForAgain) {
  journal.clear();
  EngineFixture f;
  auto& scenes = f.engine.scenes;
  scenes.add("a", [](Engine& e) { return std::make_unique<Page>(e); });
  scenes.add("b", [](Engine& e) { return std::make_unique<Page>(e); });
  scenes.go("a");
  // A raw pointer, kept to be compared and not followed, since the scene behind it is destroyed
  // during the test.
  Scene* first = scenes.find("a");
  scenes.go("b");
  // No time passes between the two changes, so the old a still awaits its removal. A second create
  // shows that it is not taken back into use, and the single destroy is the old one's.
  scenes.go("a");  // before a's removal has come round
  EXPECT_NE(scenes.find("a"), first);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a create"), 2);
  f.play(100ms);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a destroy"), 1);
}

// Asked for again, the scene on screen is left alone; reopened, it leaves as any scene does and a new
// one takes its place, even with a guard that refuses every change.
TEST(Scenes, OnlyAReopenBuildsTheSceneOnScreenAnew) {
  journal.clear();
  EngineFixture f;
  auto& scenes = f.engine.scenes;
  scenes.add("a", [](Engine& e) { return std::make_unique<Page>(e); });
  scenes.go("a");
  Scene* first = scenes.current();
  int fired = 0;
  first->registry().add(f.engine.clock.after(1s, [&] { ++fired; }));
  scenes.allowChange = [](const std::string&, const std::string&) { return false; };
  journal.clear();

  scenes.go("a");
  EXPECT_EQ(scenes.current(), first);
  EXPECT_TRUE(journal.empty());

  // Both scenes are called a: create, show will and show did come from the new one, the two hides
  // and the destroy from the old one, which is gone before the new one has finished showing.
  scenes.reopen("a", {Effect::CrossFade, 300ms});
  ASSERT_NE(scenes.current(), first);
  EXPECT_EQ(scenes.find("a"), scenes.current());
  f.play(400ms);
  EXPECT_EQ(journal, (std::vector<std::string>{"a create", "a hide will", "a show will", "a hide did",
                                               "a destroy", "a show did"}));
  f.play(1s);
  EXPECT_EQ(fired, 0) << "the old one's registry was swept";
  EXPECT_EQ(f.engine.scenesLayer().children().size(), 1u) << "and its view is gone";
  EXPECT_FALSE(f.engine.touch.swallowing());
}
