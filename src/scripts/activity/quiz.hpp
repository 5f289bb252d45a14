#pragma once
// The 30-second quiz: a countdown box says "Ready", then "Go", then counts thirty seconds down while
// the page asks one question after another and counts the right answers. At time-up input locks and
// the box, the bubble and its target vanish; then the result: "Please try again" and the next page
// without praise, or the count said aloud and the page solved.
//
// A member builds its own items (buildQuestions), may show some when the page opens (standing), asks
// its first question when the questions start (firstQuestion) and asks the next ones by itself,
// calling countRight() for every right answer. Its handlers take nothing once timeUp() holds. A
// judgement that waits on a voice is bracketed by beginJudging() and endJudging(): the result waits
// for it, so a right answer begun in time is always counted.

#include "scripts/activity/activity.hpp"

namespace mirevo {

struct QuizSetup {
  engine::Point box{50, 130};  // centre of the countdown box
  bool boxCorrected = true;    // the box and its text are corrected for the stretch
  bool bubble = true;          // a speech bubble above the mascot holds each question's target
  Duration resultDelay = 1000ms;
  Channel resultOn = Channel::QuizResult;  // where the count and its caption's voice are said
  int countFrom = 0;
  // The result items, in resultGroup(): the try-again caption, the count and its caption.
  engine::Point tryAt{460, 260}, countAt{460, 200};
  double captionY = 320;
  bool captionAtCountBottom = false;  // the caption's y is the stage y of the count's lower edge instead
  bool tryCorrected = false;          // the try-again caption is corrected for the stretch once more
};
static_assert(std::is_trivially_destructible_v<QuizSetup>);

class QuizActivity : public Activity {
 public:
  QuizActivity(App& app, ActivitySetup setup, QuizSetup quiz) : Activity(app, setup), quiz_(quiz) {}

 protected:
  virtual void buildQuestions() = 0;
  virtual void standing() {}  // shows what stands from the start, as the page opens
  virtual void atGo();        // by default the bubble drops in
  virtual void firstQuestion() = 0;
  virtual void timeUpCleanup() {}
  virtual void resultCleanup() {}
  virtual engine::Group& resultGroup() { return exercise(); }

  bool timeUp() const { return timeUp_; }
  void countRight() { ++count_; }
  int count() const { return count_; }
  void beginJudging() { ++judging_; }
  void endJudging();
  // Puts a target at the bubble's centre, at alpha 0, above the bubble.
  void placeTarget(const engine::ObjectRef& target);
  // Stops an object's running effect and hides it at once.
  static void vanish(const engine::ObjectRef& obj);

 private:
  void build() final;
  Script intro() final;
  void startCountdown();
  void tick();
  void onTimeUp();
  void fitTimeText();
  Script result();
  Until judgementsDone();
  engine::ObjectRef caption(const std::string& text, double size);

  QuizSetup quiz_;
  int count_ = 0;   // `sldung`: the right answers
  int ctime_ = 30;  // the seconds left
  bool timeUp_ = false;
  int judging_ = 0;  // judgements still waiting on a voice
  engine::Resume judged_;
  engine::GroupRef gtime_;  // the countdown box
  engine::TextRef timeText_;
  engine::Point timeScale_{1, 1};  // the text's scale at its full size
  engine::ImageRef kthoai_;        // the speech bubble
};

}  // namespace mirevo
