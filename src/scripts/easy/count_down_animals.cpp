// Count-down animals: three animals walk in, each carrying a different number. A tapped animal says
// its number, and a row of number tiles counts down from it to 1. Three count-downs solve the page.
// Nothing is judged; the page keeps its own colours and leaves the music alone.

#include "scripts/activities.hpp"
#include "scripts/activity/activity.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

// An animal's walk: its picture is a sheet of four frames, a few columns to a row.
struct AnimalKind {
  const char* file;  // under imgs/animal/
  double frameW, frameH, sheetW;
  std::vector<int> walk;  // "active1": frames played once every kWalkPass
  double scale;
};

const AnimalKind kAnimals[] = {
    {"elephant", 245, 233, 735, {1, 2, 3, 4}, 0.55}, {"duck", 245, 233, 735, {1, 2, 3}, 0.7},
    {"dog", 324, 229, 648, {1, 2, 3, 4}, 0.55},      {"cat", 222, 235, 444, {1, 2, 3, 4}, 0.55},
    {"zebra", 324, 229, 648, {1, 2, 3, 2}, 0.55},    {"lion", 324, 229, 648, {1, 2, 3, 2}, 0.65},
    {"pig", 324, 229, 648, {1, 2, 3, 4}, 0.55},
};

constexpr auto kWalkPass = 900ms;
constexpr double kGround = 467;          // the animals' feet
const engine::Point kTileRow{460, 150};  // centre of the count-down row
constexpr double kTileGap = 10;
constexpr double kDrop = 300;  // a tile's drop from above; it settles a third later
constexpr auto kDropLands = 400ms;

struct Animal {
  engine::ImageRef img;
  DiscNumberRef num;  // the count it carries
  int value = 0;
  engine::TimerRef walking;
  std::size_t step = 0;
};

class CountDownAnimals : public Activity {
 public:
  explicit CountDownAnimals(App& app)
      : Activity(app, {.number = 34,
                       .titleKey = "22",
                       .background = 1,
                       .openDelay = 500ms,
                       .look = Look::Fixed,
                       .music = false,
                       .panelAboveTitle = false}) {}

 private:
  void build() override;
  Script intro() override;
  void showFrame(Animal& a, int frame);
  void walk(Animal& a, bool on);
  void take(std::size_t k);
  void layOut(int n);

  const AnimalKind* kind_ = nullptr;
  engine::GroupRef g_;  // the animals and their numbers
  std::array<Animal, 3> arr_;
  std::vector<DiscNumberRef> arrTplNum_;  // [i - 1] shows i
  int sl_ = 3;                            // animals not counted down yet
};

void CountDownAnimals::build() {
  auto& display = engine().display;
  const auto& gl = app().global;
  kind_ = &kAnimals[random().between(0, static_cast<int>(std::size(kAnimals)) - 1)];
  std::vector<int> pool = {2, 3, 4, 5, 6, 7, 8, 9};
  for (auto& a : arr_) {
    const auto at = static_cast<std::size_t>(random().between(0, static_cast<int>(pool.size()) - 1));
    a.value = pool[at];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  }
  const int most = std::max({arr_[0].value, arr_[1].value, arr_[2].value});

  const std::string play = "imgs/ctrl/play/";
  display.image(&exercise(), play + "bg1.png", 400, 240);
  display.image(&exercise(), play + "bg2.png", 400, 240);
  for (int i = 1; i <= most; ++i) {
    auto tile = app().number().createtronnum(i, 50);
    tile->alpha = 0;
    exercise().insert(tile);
    arrTplNum_.push_back(tile);
    numberSound(i);
  }
  layOut(most);
  g_ = display.group(&exercise());
  g_->alpha = 0;
  display.image(&exercise(), play + "co.png", 400, 452);

  for (std::size_t k = 0; k < arr_.size(); ++k) {
    Animal& a = arr_[k];
    a.img = display.image(g_.get(), "imgs/animal/" + std::string(kind_->file) + ".png");
    a.img->width = kind_->frameW, a.img->height = kind_->frameH;
    a.img->setScale(kind_->scale * gl.dxSacle, kind_->scale * gl.dySacle);
    showFrame(a, 1);
    a.img->x = 200.0 * static_cast<double>(k + 1) + 65;
    a.img->y = kGround - a.img->contentBounds().height() / 2;
    a.num = app().number().createtronnum(a.value, 60);
    g_->insert(a.num);
    a.num->x = a.img->x;
    a.num->y = a.img->contentBounds().top - 0.4 * a.num->contentBounds().height();
    for (const engine::ObjectRef& target : {engine::ObjectRef(a.img), engine::ObjectRef(a.num)}) {
      onTap(
          target,
          [this, k, target] {
            func().hideCtr(panel());
            eff().click(arr_[k].img, {.time = 50});
            lock();
            target->toFront();
            take(k);
          },
          Tap::Explore);
    }
  }
}

void CountDownAnimals::showFrame(Animal& a, int frame) {
  const int columns = static_cast<int>(kind_->sheetW / kind_->frameW);
  const double left = kind_->frameW * ((frame - 1) % columns), top = kind_->frameH * ((frame - 1) / columns);
  a.img->frame = engine::Box::of(left, top, left + kind_->frameW, top + kind_->frameH);
}

void CountDownAnimals::walk(Animal& a, bool on) {
  if (a.walking) a.walking->cancel();
  a.walking.reset();
  showFrame(a, on ? kind_->walk.front() : 1);
  if (!on) return;
  const auto period = kWalkPass / static_cast<int>(kind_->walk.size());
  a.step = 0;
  a.walking = registry().add(engine().clock.every(
      period,
      [this, &a] {
        a.step = (a.step + 1) % kind_->walk.size();
        showFrame(a, kind_->walk[a.step]);
      },
      0, watchActive()));
}

// Tiles 1 to n in a row centred on the row's centre, the rest hidden.
void CountDownAnimals::layOut(int n) {
  const double pitch = arrTplNum_[0]->contentBounds().width() + kTileGap;
  for (auto& tile : arrTplNum_) tile->alpha = 0;
  for (int i = 1; i <= n; ++i) {
    auto& tile = arrTplNum_[static_cast<std::size_t>(i - 1)];
    tile->moveTo({kTileRow.x + (i - (n + 1) / 2.0) * pitch, kTileRow.y});
  }
}

Script CountDownAnimals::intro() {
  g_->alpha = 1;
  for (auto& a : arr_) {
    a.num->alpha = 0;
    walk(a, true);
  }
  g_->x = -600;
  co_await moveTo(g_, {.x = 0.0}, 3000ms);
  for (auto& a : arr_) {
    eff().show(a.num, Show::ZoomIn, {.time = 400});
    walk(a, false);
  }
  co_await wait(450ms);
  unlock();
}

void CountDownAnimals::take(std::size_t k) {
  Animal& a = arr_[k];
  a.img->clearTouch();
  a.num->clearTouch();
  eff().hide(a.num, Hide::TopAlpha, {.time = 300});
  const SoundRef said = numberSound(a.value);
  play(said);
  layOut(a.value);
  --sl_;

  // Tile c drops when its number has been said; each next one follows the number before it.
  Duration t = lengthOf(said), landed{};
  for (int i = a.value; i >= 1; --i) {
    auto tile = arrTplNum_[static_cast<std::size_t>(i - 1)];
    const SoundRef sound = numberSound(i);
    after(t, [this, tile] { eff().show(tile, Show::FromTop, {.time = kDrop}); });
    after(t + 300ms, [this, sound] { play(sound); });
    landed = t + kDropLands;
    t += lengthOf(sound) + 100ms;
  }
  // With short or missing sounds the row would leave before its last tile has landed.
  after(std::max(t, landed), [this, n = a.value] {
    if (sl_ == 0) {
      solve();
      return;
    }
    for (int i = 1; i <= n; ++i)
      eff().hide(arrTplNum_[static_cast<std::size_t>(i - 1)], Hide::ToTop, {.time = 300});
    after(500ms, [this] { unlock(); });
  });
}

}  // namespace

ActivityRow countDownAnimalsRow() {
  return {"scripts.play34", [](App& app) { return std::make_unique<CountDownAnimals>(app); }};
}

}  // namespace mirevo
