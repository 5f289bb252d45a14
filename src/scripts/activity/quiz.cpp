#include "scripts/activity/quiz.hpp"

#include "sources/imgs.hpp"
#include "sources/letter.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {
constexpr int kSeconds = 30;
constexpr double kBubbleRise = 1.65;  // the bubble's centre stands this many of its heights above the bottom
// The box and its text are drawn at this share of their size: at full size the box's right end lay
// over the stitched line round the board (x 101), which leaves it no more than 50 units right of
// the box's centre.
constexpr double kBoxScale = 0.72;
// How wide the box's text may stand inside its white face: a word wider than the count ("Ready")
// shrinks to it, else it would run past the box's round end to the screen's edge.
constexpr double kTimeRoom = 60;

std::string clockText(int seconds) {
  const int s = seconds % 60;
  return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}
}  // namespace

void QuizActivity::build() {
  auto& display = engine().display;
  const auto& imgs = app().imgs();
  count_ = quiz_.countFrom;
  gtime_ = display.group(&answers());
  gtime_->alpha = 0;
  auto box = display.image(gtime_.get(), imgs.ktime, quiz_.box.x, quiz_.box.y);
  timeText_ = display.text(gtime_.get(), "Ready", quiz_.box.x + 7, quiz_.box.y, "", 35, {0, 0, 1});
  timeText_->outline = engine::kEdgeLine;  // the one edge, as the printed numbers have it
  box->xScale = box->yScale = kBoxScale;
  timeText_->xScale = timeText_->yScale = kBoxScale;
  if (quiz_.boxCorrected) {
    app().ScalseObj(*box);
    app().ScalseObj(*timeText_);
  }
  timeScale_ = {timeText_->xScale, timeText_->yScale};
  fitTimeText();
  if (quiz_.bubble) {
    kthoai_ = display.image(&answers(), imgs.kthoai);
    app().ScalseObj(*kthoai_);
    kthoai_->alpha = 0;
    kthoai_->x = mascot().x;
    kthoai_->y = 480 - kBubbleRise * kthoai_->height * kthoai_->yScale;
  }
  buildQuestions();
}

Script QuizActivity::intro() {
  eff().show(gtime_, Show::FromLeft, {.time = 400});
  standing();
  co_await wait(lengthOf(app().aud.title) + 500ms);
  engine().display.setText(timeText_, "Go");
  fitTimeText();
  play(app().aud.ect.go);
  atGo();
  co_await wait(1000ms);
  unlock();
  startCountdown();
  firstQuestion();
}

void QuizActivity::fitTimeText() {
  const double wide = timeText_->width * timeScale_.x;
  const double fit = wide > kTimeRoom ? kTimeRoom / wide : 1;
  timeText_->xScale = timeScale_.x * fit, timeText_->yScale = timeScale_.y * fit;
}

void QuizActivity::atGo() {
  if (kthoai_) eff().show(kthoai_, Show::TopAlpha, {.time = 200});
}

void QuizActivity::placeTarget(const engine::ObjectRef& target) {
  if (!target) return;
  target->alpha = 0;
  if (kthoai_) target->moveTo(kthoai_->position());
  answers().insert(target);
}

void QuizActivity::vanish(const engine::ObjectRef& obj) {
  if (!obj) return;
  if (obj->tween) obj->tween->cancel();
  obj->alpha = 0;
}

void QuizActivity::startCountdown() {
  ctime_ = kSeconds;
  engine().display.setText(timeText_, clockText(ctime_));
  registry().add(engine().clock.every(
      1s, [this] { tick(); }, kSeconds, watchActive()));
  after(std::chrono::seconds(kSeconds + 1), [this] { onTimeUp(); });
}

void QuizActivity::tick() {
  ctime_ -= 1;
  engine().display.setText(timeText_, clockText(ctime_));
}

void QuizActivity::onTimeUp() {
  timeUp_ = true;
  lock();
  answers().alpha = 0;
  timeUpCleanup();
  spawn(result());
}

void QuizActivity::endJudging() {
  if (judging_ > 0 && --judging_ == 0) judged_();
}

Until QuizActivity::judgementsDone() {
  return Until([this](const engine::Resume& resume) {
    if (judging_ == 0)
      resume();
    else
      judged_ = resume;
  });
}

Script QuizActivity::result() {
  co_await wait(quiz_.resultDelay);
  co_await judgementsDone();
  resultCleanup();
  const auto& ect = app().aud.ect;
  engine::Group& group = resultGroup();
  if (count_ <= 0) {
    auto again = caption("Please try again", 38);
    again->moveTo(quiz_.tryAt);
    if (quiz_.tryCorrected) app().ScalseObj(*again);
    group.insert(again);
    eff().show(again);
    play(ect.try_, Channel::Instruction);
    co_await wait(lengthOf(ect.try_) + 500ms);
    if (active()) func().ranplay();  // without win: no praise
    co_return;
  }
  auto numdung = app().number().createnum(count_);
  double captionY = quiz_.captionY;
  if (numdung) {
    numdung->moveTo(quiz_.countAt);
    group.insert(numdung);
    if (quiz_.captionAtCountBottom) captionY = numdung->contentBounds().bottom;
  }
  eff().show(numdung, Show::ZoomIn, {.time = 300});
  auto text = caption(count_ == 1 ? "Correct answer" : "Correct answers", 50);
  text->moveTo({quiz_.countAt.x, captionY});
  group.insert(text);
  eff().show(text, Show::TopAlpha, {.time = 500});
  co_await say(numberSound(count_), quiz_.resultOn);
  co_await say(count_ == 1 ? ect.correct1 : ect.correct2, quiz_.resultOn);
  co_await wait(500ms);
  solve();
}

engine::ObjectRef QuizActivity::caption(const std::string& text, double size) {
  auto word = app().letter().createtextlower(text, {.size = size, .img = &app().imgs().alph1});
  word->alpha = 0;
  return word;
}

}  // namespace mirevo
