#pragma once
// The loading screen, the home menu and the settings screen.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene.hpp"

namespace mirevo {

class App;
struct Imgs;

std::unique_ptr<engine::Scene> makeLoadingScreen(App& app);
std::unique_ptr<engine::Scene> makeHomeMenu(App& app);
std::unique_ptr<engine::Scene> makeSettingsScreen(App& app);

// Every picture the loading screen and the home menu show: without them the app cannot begin.
std::vector<std::string> loadingAndMenuPictures(const Imgs& imgs);

// From the first home menu on (not on Windows Phone): a change to the menu while the menu is on
// screen is ignored, and every change to the menu sets the advert pacing counter to 0.
void installMenuEntryGuard(App& app);

}  // namespace mirevo
