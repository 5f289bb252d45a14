#pragma once
// The one table of scene names: every scene the app can open, by name.

namespace mirevo {

class App;

void registerScenes(App& app);

}  // namespace mirevo
