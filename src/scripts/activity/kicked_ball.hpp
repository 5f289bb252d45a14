#pragma once
// The balls the mascot kicks onto a page. A ball waits tiny and unseen at the mascot's foot, above
// the answers and under the page frame, so that the mascot and the curtains cover it; once it has
// landed it belongs to the exercise, behind everything there.

#include <string>

#include "engine/display.hpp"

namespace mirevo {

class App;

// One of the two ball pictures, drawn at random.
std::string ballPicture(App& app);
// A ball of the picture at the mascot's foot, at alpha 0 and the given scale, put into the top layer
// just under the page frame.
engine::ImageRef footBall(App& app, engine::Group& top, const engine::DisplayObject& frame,
                          const std::string& picture, double scale);
// The ball has landed: into the exercise, behind everything in it, where it stands on the stage.
void landBall(const engine::ImageRef& ball, engine::Group& exercise);

}  // namespace mirevo
