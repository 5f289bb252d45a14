#pragma once
// The moments of a page that the drawing checks look at, each page met as a child meets it: its
// start (the frame opening, the title coming in), its middle (a second after input is first unlocked,
// the exercise waiting for the child) and its end (solved by its player, the praise under way). The
// screens that are not activities are looked at as they open, a while later, and once they have
// stood a while.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/app_harness.hpp"

namespace testing_support {

enum class Moment { Start, Middle, End };
const char* nameOf(Moment moment);

// A screen of so many pixels, and a page drawn on it: the cases of the drawing checks.
struct Shape {
  int width, height;
};
struct Case {
  std::string scene;
  Shape shape;
};
void PrintTo(const Case& c, std::ostream* os);
// Every page and side screen at 800 x 480 and at 1024 x 768.
std::vector<Case> everyPageAtTwoShapes();

// The loading screen, the menu, the settings screen and the screens nothing opens.
const std::vector<std::string>& plainScreens();
bool isActivity(const std::string& scene);

// Opens the scene in the colour scheme (activities only), from the menu the first time and from where
// the last walk ended after that, and calls look at each moment. The player of an activity must solve
// it before its end.
// Opens the scene as walkPage does and runs it on to its middle: for an activity, input unlocked and
// the exercise waiting for a tap.
void openToWait(AppHarness& h, const std::string& scene, int scheme);
void walkPage(AppHarness& h, const std::string& scene, int scheme, const std::function<void(Moment)>& look);

}  // namespace testing_support
