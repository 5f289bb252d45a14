#pragma once
// The one table of scene names: every scene the app can open, by name.

#include <string>

namespace mirevo {

class App;

void registerScenes(App& app);
// Whether a scene of that name is in the table, known before any app is built.
bool isSceneName(const std::string& name);

}  // namespace mirevo
