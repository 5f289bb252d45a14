#pragma once
// The home menu's landscape: clouds and balloons drift across the sky, trees pass, children walk by,
// the fence and the front strip scroll without end, and the bus waits with its wheels turning beside
// the mascot. All of it moves by timers and tweens of the menu, so it stops when the menu leaves.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.hpp"
#include "engine/scene.hpp"

namespace mirevo {

class App;

class MenuLandscape {
 public:
  // Builds the landscape into parent and sets it moving.
  MenuLandscape(App& app, engine::Scene& menu, engine::Group& parent);
  // The wheels stop and the bus drives off the stage; gone runs when it has left.
  void driveOff(std::function<void()> gone);
  void stopWheels();

 private:
  engine::ImageRef picture(const std::string& path, double x, double y, bool corrected = true,
                           engine::Group* layer = nullptr);
  engine::TweenRef move(const engine::ObjectRef& obj, engine::To to, double ms,
                        std::function<void()> then = {});
  void removeAtEnd(const engine::ObjectRef& obj, engine::To to, double ms);
  engine::TimerRef every(double ms, std::function<void()> fn);
  // One of two copies that follow each other without a gap: the leading copy first moves to left,
  // the other to middle; then each runs left, restart, middle, left, ...
  void scroll(const engine::ObjectRef& obj, bool leading, double left, double middle, double restart,
              double ms);
  void sendCloud(double x, double y);
  void sendBalloon();
  void sendTree(double x, double toX);
  void sendChild(int which, double x, double ms);
  int rand(int a, int b);

  App& app_;
  engine::Scene& menu_;
  engine::GroupRef scenery_;
  // What comes and goes keeps its depth: the sky, then the trees, then the children, all behind the
  // mascot, the fence and the bus.
  engine::GroupRef sky_, trees_, children_;
  engine::GroupRef bus_;
  engine::ImageRef wheel1_, wheel2_;
  engine::TimerRef wheels_;
  int cloudTicks_ = 0, childTicks_ = 0;
  std::vector<std::shared_ptr<std::function<void()>>> scrollers_;
};

}  // namespace mirevo
