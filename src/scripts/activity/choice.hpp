#pragma once
// The three-choice flow shared by the choice pages of both series: the answer panel slides in from
// the right, three answers appear on it, the child taps one, hears it said, and the page judges it
// when the voice ends. Wrong: the mascot is sorry and the child tries again. Right: the page's own
// closing (onRight), which ends in solve().

#include <array>
#include <vector>

#include "scripts/activity/activity.hpp"

namespace mirevo {

struct ChoiceStyle {
  std::array<double, 3> slots{270, 470, 670};  // x of the three places on the panel
  double y = 402;
  std::array<int, 3> stops{2, 0, 0};  // channels stopped before the answer is said (0: none)
  Channel sayOn = Channel::Answer;
  Show appear = Show::ZoomIn;
  double appearMs = 200;
  bool unlockWhenShown = true;  // input unlocks when the answers appear; else the page unlocks it
  bool fixedOrder = false;      // the answers keep their places in the order added
};
static_assert(std::is_trivially_destructible_v<ChoiceStyle>);

struct Answer {
  engine::ObjectRef obj;
  SoundRef sound;        // said on tap; none: judged at once
  bool correct = false;  // the first answer added is the right one
  int num = 0;           // the value it shows, where it is a number
};

class ChoiceActivity : public Activity {
 public:
  ChoiceActivity(App& app, ActivitySetup setup, ChoiceStyle style) : Activity(app, setup), style_(style) {}

 protected:
  // Adds an answer at alpha 0 in the answer group, in a dealt place. The first one is the right one.
  Answer& addAnswer(const engine::ObjectRef& obj, const SoundRef& sound, int num = 0);
  // The panel slides in; then the answers appear, and input unlocks as the style says.
  Script enterAnswers();
  // What the page does after the right answer's voice; it ends by calling solve().
  virtual Script onRight(Answer& chosen) = 0;
  // The panel (and the given objects) slide out to the right in ms; then the page is solved.
  void leaveAndSolve(double ms, std::vector<engine::ObjectRef> along = {});
  // The two answers that were not chosen.
  std::vector<engine::ObjectRef> others(const Answer& chosen) const;

  std::vector<Answer> dapan;  // the three answers; [0] the right one
  const ChoiceStyle& style() const { return style_; }

 private:
  Script judge(std::size_t index);
  ChoiceStyle style_;
  std::vector<double> freeSlots_;
};

// Draws values from pool (taking out the right value first) until `count` distinct wrong values.
std::vector<int> drawDistinct(engine::Random& random, std::vector<int> pool, int right, int count = 2);

}  // namespace mirevo
