/*
 * Chooses, places and rehomes the mascot's ball, which passes from the top layer to the exercise
 * without shifting on the stage.
 */
#include "scripts/activity/kicked_ball.hpp"

#include <algorithm>

#include "state/app.hpp"

namespace mirevo {

namespace {
constexpr engine::Point kFoot{117, 458};  // where the mascot stands, low at the left
}  // namespace

std::string ballPicture(App& app) {
  return "imgs/ctrl/play/ball" + std::to_string(app.engine.random.between(1, 2)) + ".png";
}

engine::ImageRef footBall(App& app, engine::Group& top, const engine::DisplayObject& frame,
                          const std::string& picture, double scale) {
  auto ball = app.engine.display.image(nullptr, picture, kFoot.x, kFoot.y);
  ball->alpha = 0;
  ball->setScale(scale);
  const auto& kids = top.children();
  // The ball takes the frame's index and so lies just under it; if the frame is not a child of
  // top, the index is the child count and the ball goes last.
  const auto at = std::find_if(kids.begin(), kids.end(), [&](const auto& c) { return c.get() == &frame; });
  top.insert(static_cast<std::size_t>(at - kids.begin()), ball);
  return ball;
}

void landBall(const engine::ImageRef& ball, engine::Group& exercise) {
  // Read before the insert, which changes the ball's parent and with it its stage transform.
  const engine::Point at = ball->stageTransform().apply(engine::Point{0, 0});
  const engine::Point local = exercise.stageTransform().inverse().apply(at);
  exercise.insert(ball);
  ball->moveTo(local);
  ball->toBack();
}

}  // namespace mirevo
