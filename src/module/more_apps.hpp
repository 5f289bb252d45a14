#pragma once
// The cross-promotion screen "module.mMoreApps.mMoreApps": the publisher's other apps as picture
// tiles in four tabs of scroll views, and a footer of links. Nothing in the app opens it; its Back
// button returns to the scene shown before it.

#include <memory>

#include "engine/scene.hpp"
#include "module/parental_gate.hpp"

namespace mirevo {

class App;

inline constexpr const char* kMoreAppsScene = "module.mMoreApps.mMoreApps";

// Outside links wait for the gate given.
std::unique_ptr<engine::Scene> makeMoreApps(App& app, std::unique_ptr<ParentalGate> gate);

}  // namespace mirevo
