#pragma once
// The reward sticker board, "scripts.win"; only the page frame's `win` opens it.

#include <memory>

#include "engine/scene.hpp"

namespace mirevo {

class App;

std::unique_ptr<engine::Scene> makeRewardBoard(App& app);

}  // namespace mirevo
