#pragma once
// The moments of a page that the drawing checks look at, each page met as a child meets it: its
// start (the frame opening, the title coming in), its middle (a second after input is first unlocked,
// the exercise waiting for the child) and its end (solved by its player, the praise under way). The
// screens that are not activities are looked at as they open, a while later, and once they have
// stood a while.

#include <functional>
#include <string>
#include <vector>

#include "support/app_harness.hpp"

namespace testing_support {

enum class Moment { Start, Middle, End };
const char* nameOf(Moment moment);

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
