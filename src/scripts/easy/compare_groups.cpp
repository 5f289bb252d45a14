// Which group has more (or fewer)? Framed groups of one picture, each a different count; the child
// taps a group and hears its count. Two pages of one family: two choice tiles with their counts on
// top, read out as a comparison at the end; or three pink squares, the right one shown off.

#include <algorithm>

#include "scripts/activities.hpp"
#include "scripts/activity/activity.hpp"
#include "scripts/easy/compare_groups.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

enum class Frame { ChoiceTile, PinkSquare };
enum class Closing { Sentence, ShowOff };

struct GroupComparison {
  int number;
  const char *more, *fewer;  // title keys
  int background;
  bool answerPanel;  // built and never shown
  int groups, maxCount;
  Frame frame;
  double pictureScale;
  Closing closing;
};

const GroupComparison kComparisons[] = {
    {7, "7-1", "7-2", 1, false, 2, 10, Frame::ChoiceTile, 0.4, Closing::Sentence},
    {21, "21-1", "21-2", 2, true, 3, 9, Frame::PinkSquare, 0.35, Closing::ShowOff},
};

constexpr double kTileGap = 350;             // between the two choice tiles' centres
const double kSquareX[3] = {150, 400, 650};  // the squares' centres, at y 200

class CompareGroups : public Activity {
 public:
  CompareGroups(App& app, const GroupComparison& c)
      : Activity(app, {.number = c.number,
                       .titleKey = c.more,
                       .background = c.background,
                       .answerPanel = c.answerPanel}),
        c_(c) {}

 private:
  void build() override;
  Script intro() override;
  Script judge(std::size_t k);
  Script sentence(std::size_t k);
  Script showOff(std::size_t k);
  Script blink(std::size_t chosen);

  const GroupComparison& c_;
  std::vector<GroupFrame> gobj_;
  engine::GroupRef row_;    // the tiles' group
  std::vector<double> vt_;  // the tiles' rest x
  engine::ImageRef dau_;    // the sign between two choice tiles
  bool more_ = true;
};

void CompareGroups::build() {
  const auto& imgs = app().imgs();
  std::vector<int> counts;
  while (static_cast<int>(counts.size()) < c_.groups) {
    const int n = random().between(1, c_.maxCount);
    if (std::find(counts.begin(), counts.end(), n) == counts.end()) counts.push_back(n);
  }
  const Path& picture = random().pick(imgs.bigvoc);
  more_ = random().between(1, 2) == 1;
  setTitleKey(more_ ? c_.more : c_.fewer);

  row_ = engine().display.group(&exercise());
  gobj_.resize(counts.size());
  for (std::size_t k = 0; k < gobj_.size(); ++k) {
    GroupFrame& t = gobj_[k];
    t = c_.frame == Frame::ChoiceTile ? choiceTile(app(), picture, counts[k], c_.pictureScale)
                                      : pinkSquare(app(), picture, counts[k], c_.pictureScale);
    row_->insert(t.g);
    numberSound(t.count);
    onTap(
        t.g,
        [this, k] {
          func().hideCtr(panel());
          eff().click(gobj_[k].press, {.time = 50});
          lock();
          spawn(judge(k));
        },
        Tap::Explore);
  }
  const auto extreme =
      more_ ? std::max_element(counts.begin(), counts.end()) : std::min_element(counts.begin(), counts.end());
  gobj_[static_cast<std::size_t>(extreme - counts.begin())].correct = true;

  if (c_.frame == Frame::ChoiceTile) {
    const double w = gobj_[0].g->contentWidth();
    for (std::size_t k = 0; k < gobj_.size(); ++k) vt_.push_back(w / 2 + kTileGap * static_cast<double>(k));
    for (std::size_t k = 0; k < gobj_.size(); ++k) gobj_[k].g->x = vt_[k];
    row_->x = 400 - 0.4 * row_->contentWidth();
    row_->y = 265;
    dau_ = engine().display.image(row_.get(), more_ ? imgs.lon : imgs.be, (vt_[0] + vt_[1]) / 2, 0);
    app().ScalseObj(*dau_);
    dau_->alpha = 0;
  } else {
    for (std::size_t k = 0; k < gobj_.size(); ++k) gobj_[k].g->moveTo({kSquareX[k], 200});
  }
}

Script CompareGroups::intro() {
  for (auto& t : gobj_) {
    for (auto& img : t.arrhinh)
      if (img->alpha == 0) eff().show(img, Show::ZoomIn, {.time = 400});
    if (t.num) eff().show(t.num, Show::ZoomIn, {.time = 400});
  }
  co_await wait(lengthOf(app().aud.title));
  unlock();
}

Script CompareGroups::judge(std::size_t k) {
  stop(Channel::Answer);
  co_await say(gobj_[k].count, Channel::Answer);
  if (!gobj_[k].correct) {
    co_await tryAgain();
    co_return;
  }
  approve();
  if (c_.closing == Closing::Sentence)
    co_await sentence(k);
  else
    co_await showOff(k);
}

// The chosen tile goes left, and the comparison is read from left to right with the sign between.
Script CompareGroups::sentence(std::size_t k) {
  GroupFrame& chosen = gobj_[k];
  GroupFrame& other = gobj_[1 - k];
  co_await wait(1000ms);
  tween(chosen.g, {.x = vt_[0]}, 300ms);
  co_await moveTo(other.g, {.x = vt_[1]}, 300ms);
  spawn(blink(k));
  co_await wait(1000ms);
  const SoundRef first = numberSound(chosen.count), last = numberSound(other.count);
  const SoundRef word = more_ ? app().aud.ect.lon : app().aud.ect.be;
  play(first);
  eff().animation(chosen.g, Attention::FlattenY, {.time = 200});
  co_await wait(lengthOf(first) + 100ms);
  play(word);
  eff().show(dau_, Show::Appear, {.time = 300});
  co_await wait(lengthOf(word) + 100ms);
  play(last);
  eff().animation(other.g, Attention::FlattenY, {.time = 200});
  co_await wait(lengthOf(last) + 100ms);
  solve();
}

// Both tiles blink out and in on their places, with stars above them.
Script CompareGroups::blink(std::size_t chosen) {
  const std::array<GroupFrame*, 2> leftToRight = {&gobj_[chosen], &gobj_[1 - chosen]};
  eff().hide(leftToRight[0]->g, Hide::Appear, {.time = 200});
  co_await eff().hide(leftToRight[1]->g, Hide::Appear, {.time = 200});
  for (std::size_t side = 0; side < 2; ++side) {
    leftToRight[side]->g->x = vt_[side];
    eff().show(leftToRight[side]->g, Show::Appear, {.time = side == 0 ? 200.0 : 300.0});
    for (double dx : {-100.0, 0.0, 100.0}) func().clickeff1({vt_[side] + dx, -130}, *row_);
  }
}

// The chosen square says its count again and pulses while the others fade back.
Script CompareGroups::showOff(std::size_t k) {
  const SoundRef count = numberSound(gobj_[k].count);
  co_await wait(lengthOf(count) + 500ms);
  play(count, Channel::Answer);
  eff().animation(gobj_[k].g, Attention::Pulse, {.time = 300});
  for (std::size_t j = 0; j < gobj_.size(); ++j)
    if (j != k) tween(gobj_[j].g, {.alpha = 0.2}, 500ms);
  co_await wait(lengthOf(count) + 500ms);
  solve();
}

}  // namespace

std::vector<ActivityRow> compareGroupsRows() {
  return familyRows<CompareGroups>(Series::Easy, kComparisons);
}

}  // namespace mirevo
