#pragma once
// The activity skeleton that every page of both series stands on.
//
// The life of a page: create (layers, page frame, control panel; input locked) -> show Will (the
// music, the exercise built at alpha 0 by build(), the title at alpha 0) -> show Did (after the open
// delay the page frame opens; the title shows, the instruction plays on channel 1 and intro() runs,
// which ends by unlocking input) -> taps -> solve() -> the frame praises and closes, the next page
// opens behind it -> hide Will (buttons removed, registry swept) -> hide Did (the page removes
// itself).
//
// A concrete page gives its setup, build() and intro(), and reacts to taps with scripts:
//
//   Script judge(Answer& a) {
//     co_await say(a.num, Channel::Answer);
//     if (!a.correct) { co_await tryAgain(); co_return; }
//     approve();
//     ...
//     solve();
//   }

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/engine.hpp"
#include "engine/script.hpp"
#include "help/eff.hpp"
#include "sources/func.hpp"
#include "sources/page_frame.hpp"

namespace mirevo {

class App;
using engine::Duration;
using engine::Script;
using engine::SoundRef;
using engine::Until;
using namespace std::chrono_literals;

// Sound channels of a page.
enum class Channel {
  Any = 0,          // a free channel from 16 up
  Instruction = 1,  // the instruction voice (and the menu music)
  Answer = 2,       // the spoken answer or number
  Explore = 3,      // a number, word or letter said when the child explores
  Sign = 4,         // the spoken plus, minus and equals
  Music = 6,        // the activity music
  Mascot = 9,       // the mascot's wrong-answer sounds
  QuizResult = 15,  // the result of a timed quiz
};

// First template: the page takes the colour scheme and starts or stops the music. Second: fixed
// tints, the music left alone, the title left above the control panel.
enum class Look { Scheme, Fixed };

struct ActivitySetup {
  int number = 0;             // the activity's number, written to curlevel
  bool levelAsText = false;   // curlevel holds the number as text
  const char* titleKey = "";  // the instruction's key; a page with two may choose in build()
  double titleY = 25;
  int background = 1;        // background set 1 or 2
  bool answerPanel = false;  // a choice page: the answer panel under three answers
  Duration openDelay = 100ms;
  Look look = Look::Scheme;
  bool music = true;            // start or stop the activity music (else leave it alone)
  bool panelAboveTitle = true;  // put the control panel above the title again
  bool hint = true;             // make the hint object
  bool buildInCreate = false;   // build the exercise in create instead of show Will
  bool stopInstruction = true;  // the builder stops channel 1 first
  const char* caption = "";     // a line of the page's own for the console in create, if any
};
static_assert(std::is_trivially_destructible_v<ActivitySetup>);

// A page of the second template: fixed tints, the music left alone, the title above the panel.
constexpr ActivitySetup fixedLook(ActivitySetup s) {
  s.look = Look::Fixed;
  s.music = false;
  s.panelAboveTitle = false;
  return s;
}

class Activity : public engine::Scene {
 public:
  Activity(App& app, ActivitySetup setup);
  ~Activity() override;

  void create() final;
  void show(engine::Stage stage) final;
  void hide(engine::Stage stage) final;

 protected:
  // Builds the exercise, at alpha 0; loads the sounds the page may say. May set the title key.
  virtual void build() = 0;
  // Runs once the page has opened and the instruction has begun; ends by unlocking input. By default
  // input unlocks when the instruction ends.
  virtual Script intro();

  // Makes the title at alpha 0 into `title` of global. By default the instruction picture at x 400 and
  // the setup's y, in the top layer.
  virtual void makeTitle();
  // The instruction picture of the title key, at (x, y) in the group.
  engine::ImageRef titlePicture(engine::Group& group, double x, double y);

  // Layers and pieces.
  engine::Group& bottom() { return *bottom_; }  // under the exercise: bgduoi, trails, drawn lines
  const engine::RectRef& bgduoi() { return paint_.bgduoi; }  // the full-stage rectangle at the bottom
  engine::Group& exercise() { return *exercise_; }           // everything of the exercise
  engine::Group& answers() { return *answers_; }  // above the artwork and the blind, below the frame
  engine::Group& top() { return *top_; }
  const engine::GroupRef& exerciseRef() { return exercise_; }
  const engine::GroupRef& answersRef() { return answers_; }
  Mascot& mascot() { return *frame_->vobli; }
  PageFrame& frame() { return *frame_; }
  const AnswerPanelRef& answerPanel() { return nenplay2_; }
  // The page colour is deep, so that a dark line or outline would hardly show on it. Known once the
  // page has opened: the colour scheme may change while the page frame is closed.
  bool deepPage() const;
  ControlPanel& panel() { return *gctrl_; }
  const HintRef& hint() { return help_; }
  void setTitleKey(std::string key) { titleKey_ = std::move(key); }
  const std::string& titleKey() const { return titleKey_; }
  const ActivitySetup& setup() const { return setup_; }

  App& app() { return app_; }
  Eff& eff();
  Func& func();
  engine::Engine& engine();
  engine::Random& random();

  // Input lock.
  bool locked() const;
  void lock();
  void unlock();

  // Waits, registered with the page: leaving it cancels them.
  Until wait(Duration d);
  engine::TimerRef after(Duration d, std::function<void()> fn);
  // A registered tween of obj toward the targets; waits until it ends.
  Until moveTo(const engine::ObjectRef& obj, engine::To to, Duration d,
               engine::Easing easing = engine::Easing::Linear);
  engine::TweenRef tween(const engine::ObjectRef& obj, engine::To to, Duration d,
                         engine::Easing easing = engine::Easing::Linear, std::function<void()> done = {});
  void spawn(Script script) { scripts().spawn(std::move(script)); }

  // Sounds. A page's sound completions never act once the page has started to leave.
  SoundRef numberSound(int n);                  // loads into `number` of aud
  SoundRef itemSound(const std::string& word);  // loads into `item` of aud
  SoundRef letterSound(const std::string& l);   // loads into `letter` of aud
  void play(const SoundRef& sound, Channel channel = Channel::Any);
  void stop(Channel channel);
  Until say(const SoundRef& sound, Channel channel = Channel::Any);
  Until say(int number, Channel channel) { return say(numberSound(number), channel); }
  static Duration lengthOf(const SoundRef& sound) { return engine::Audio::lengthOf(sound); }

  // Taps. The handler acts only on the start of a touch while input is unlocked; every other touch
  // is taken and ignored. A judged tap collapses the control panel, presses the target and locks
  // input before it reacts; an answer is judged so too, and first finishes an entrance it is still
  // making, so that a tap as it comes in never leaves it faint or out of place.
  enum class Tap { Judged, Answer, Explore };
  void onTap(const engine::ObjectRef& target, std::function<void()> react, Tap kind = Tap::Judged);
  // An exploring tap that says the sound: it locks input, presses the target (50 ms), says the sound
  // on the channel and unlocks when it ends. The control panel stays as it is.
  void sayOnTap(const engine::ObjectRef& target, const SoundRef& sound, Channel channel);

  // Reactions.
  void approve();    // a right answer: the mascot's idle and the right-tap sound
  Until tryAgain();  // a wrong answer: the mascot is sorry; waits until it is done, then unlocks
  void solve();      // the page is solved: praise, closing, the next page

 private:
  void buildLayers();
  void buildExerciseNow();
  void opened();

  App& app_;
  ActivitySetup setup_;
  std::string titleKey_;
  engine::GroupRef bottom_, exerciseLayer_, top_, exercise_, answers_;
  PagePaint paint_;
  AnswerPanelRef nenplay2_;
  PageFrameRef frame_;
  ControlPanelRef gctrl_;
  HintRef help_;
  bool solved_ = false;
};

}  // namespace mirevo
