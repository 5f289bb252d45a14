/*
 * Walks a page through its start, middle and end for the drawing checks, and lists the scenes and
 * screen shapes to walk. openAndStart brings the scene up, runToMiddle carries it to its middle,
 * and walkPage hands each moment to the caller's look, with the scene's row from playRows solving
 * an activity in between. A failed ASSERT leaves only the helper it stands in, so walkPage and
 * openToWait ask HasFatalFailure before they go on.
 */
#include "app/page_states.hpp"

#include <gtest/gtest.h>

#include "app/playthrough.hpp"
#include "scripts/activities.hpp"
#include "sources/func.hpp"

namespace testing_support {

using namespace std::chrono_literals;

const char* nameOf(Moment moment) {
  switch (moment) {
    case Moment::Start:
      return "start";
    case Moment::Middle:
      return "middle";
    case Moment::End:
      return "end";
  }
  // Reached only by a value outside the enumerators, since each case returns.
  return "";
}

const std::vector<std::string>& plainScreens() {
  static const std::vector<std::string> screens = {"scripts.menuload", "scripts.menu", "scripts.app_settings",
                                                   "scripts.win", "module.mMoreApps.mMoreApps"};
  return screens;
}

// Searching backwards from position 0 can match only at the very start, so this is a prefix test.
bool isActivity(const std::string& scene) {
  return scene.rfind("scripts.play", 0) == 0;
}

// GoogleTest finds this by argument lookup and prints a failing case as, say, "scripts.menu at
// 800x480".
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.scene << " at " << c.shape.width << 'x' << c.shape.height;
}

std::vector<Case> everyPageAtTwoShapes() {
  constexpr Shape kShapes[] = {{800, 480}, {1024, 768}};
  std::vector<Case> out;
  for (Shape shape : kShapes) {
    for (const auto& screen : plainScreens()) out.push_back({screen, shape});
    for (const auto& row : mirevo::activityTable()) out.push_back({row.scene, shape});
  }
  return out;
}

namespace {

void openAndStart(AppHarness& h, const std::string& scene, int scheme) {
  // The first walk waits for the menu; a later one opens the page from wherever the last one left off.
  if (h.scene() == "scripts.menuload") {
    ASSERT_TRUE(h.runUntilScene("scripts.menu"));
  }
  while (h.engine.scenes.changing()) h.run(50ms);
  if (scene != "scripts.menu") {
    h.app->func().openAtOnce(scene, scheme);
    h.run(600ms);
  }
}

void runToMiddle(AppHarness& h, const std::string& scene) {
  if (!isActivity(scene)) {
    h.run(2s);
    return;
  }
  ASSERT_TRUE(h.runUntilUnlocked(30s));
  // Some pages free input as their answers begin to come in: the middle is when they stand.
  h.run(1s);
}

}  // namespace

void openToWait(AppHarness& h, const std::string& scene, int scheme) {
  openAndStart(h, scene, scheme);
  if (!testing::Test::HasFatalFailure()) runToMiddle(h, scene);
}

void walkPage(AppHarness& h, const std::string& scene, int scheme, const std::function<void(Moment)>& look) {
  openAndStart(h, scene, scheme);
  if (testing::Test::HasFatalFailure()) return;
  look(Moment::Start);
  runToMiddle(h, scene);
  if (testing::Test::HasFatalFailure()) return;
  look(Moment::Middle);
  if (!isActivity(scene)) {
    h.run(10s);
    look(Moment::End);
    return;
  }
  // Should a scene have two rows, the later one is played.
  const PlayRow* row = nullptr;
  for (const auto& r : playRows())
    if (r.scene == scene) row = &r;
  ASSERT_NE(row, nullptr) << scene << " has a player";
  Player player{h, {}};
  // The player starts with heard empty, so the sounds already played must be taken in before
  // said() can find them.
  player.listen();
  row->play(player);
  EXPECT_TRUE(h.app->global.win) << scene << ": the player solves the page";
  h.run(1200ms);
  look(Moment::End);
}

}  // namespace testing_support
