#include "support/app_harness.hpp"

#include <algorithm>
#include <atomic>

#include "sources/func.hpp"

namespace testing_support {

namespace {
// The process id keeps parallel test processes apart and the serial keeps harnesses within one
// process apart. Removing first clears what an earlier process with the same id may have left.
std::filesystem::path freshFolder() {
  static std::atomic<int> serial{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("mirevo-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}
}  // namespace

AppHarness::AppHarness(std::uint64_t seed, std::string platform, engine::PictureSource* realPictures)
    : FakeEngine(seed, realPictures), StandIns(engine), documents(freshFolder()) {
  // Set before the app is built, so that lines logged during its construction are not printed
  // either.
  engine.log.setSink([](const std::string&) {});
  mirevo::PlatformFacts facts;
  facts.name = std::move(platform);
  app = std::make_unique<mirevo::App>(engine, services(documents, std::move(facts)));
  app->start();
}

AppHarness::~AppHarness() {
  app.reset();
  std::error_code ignored;
  std::filesystem::remove_all(documents, ignored);
}

// The last step is cut to what is left, so the total is exact: 50 ms runs as 16,667, 16,667 and
// 16,666 microseconds. Zero or less runs nothing.
void AppHarness::run(engine::Duration d) {
  const engine::Duration frame{16667};
  for (engine::Duration left = d; left > engine::Duration::zero(); left -= frame)
    engine.advance(std::min(left, frame));
}

bool AppHarness::runUntilScene(const std::string& name, engine::Duration limit) {
  for (engine::Duration t{}; t < limit; t += std::chrono::milliseconds(50)) {
    if (scene() == name && !engine.scenes.changing()) return true;
    run(std::chrono::milliseconds(50));
  }
  // At the limit the name alone decides, even if the change is still under way.
  return scene() == name;
}

bool AppHarness::runUntilUnlocked(engine::Duration limit) {
  for (engine::Duration t{}; t < limit; t += std::chrono::milliseconds(50)) {
    // isTouch set means that input is locked, the reverse of how it reads.
    if (!app->global.isTouch && !engine.scenes.changing()) return true;
    run(std::chrono::milliseconds(50));
  }
  return !app->global.isTouch;
}

// The finger stays down for 50 ms. No time runs after the lift, so the caller must run on to see
// effects that take time.
void AppHarness::tap(engine::Point p, int finger) {
  engine.touch.down(finger, p);
  run(std::chrono::milliseconds(50));
  engine.touch.up(finger, p);
}

// Returns without waiting for the new page; callers wait for it themselves.
void AppHarness::openActivity(const std::string& scene) {
  runUntilScene("scripts.menu");
  app->func().openAtOnce(scene);
}

::testing::AssertionResult AppHarness::openUntilUnlocked(const std::string& scene, engine::Duration unlock) {
  openActivity(scene);
  if (!runUntilScene(scene, std::chrono::seconds(5)))
    return ::testing::AssertionFailure() << scene << " did not open; the stage shows " << this->scene();
  if (!runUntilUnlocked(unlock)) return ::testing::AssertionFailure() << scene << " kept input locked";
  return ::testing::AssertionSuccess();
}

// The whole path must match: "imgs/number/large/7.png" gives 7, while a "10.png" there gives
// nothing.
std::optional<int> digitOf(const std::string& picture) {
  static const std::regex digit(R"(imgs/number/(large|small|title)/([0-9])\.png)");
  std::smatch m;
  if (std::regex_match(picture, m, digit)) return m[2].str()[0] - '0';
  return std::nullopt;
}

std::vector<SeenNumber> readNumbers(const std::vector<engine::Leaf>& leaves) {
  struct Seen {
    int digit;
    engine::Box box;
    double alpha;
    const engine::DisplayObject* touch;  // digits of two targets never make one number
    const engine::Group* holder;         // nor digits held by two things (two discs side by side)
  };
  std::vector<Seen> digits;
  for (const auto& l : leaves)
    if (auto d = digitOf(l.picture)) {
      // A digit lies in its number's picture, which lies in what holds it: a disc, a time, a card.
      const engine::Group* number = l.object->parent();
      digits.push_back({*d, l.box, l.alpha, l.touch, number ? number->parent() : nullptr});
    }
  // From left to right, so each number starts at its leftmost digit and later ones append: 1 then
  // 2 gives 1 * 10 + 2 = 12.
  std::sort(digits.begin(), digits.end(),
            [](const Seen& a, const Seen& b) { return a.box.left < b.box.left; });
  std::vector<SeenNumber> numbers;
  std::vector<bool> used(digits.size());
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (used[i]) continue;
    SeenNumber n{digits[i].digit, digits[i].box, digits[i].alpha};
    used[i] = true;
    for (std::size_t j = i + 1; j < digits.size(); ++j) {
      if (used[j] || digits[j].touch != digits[i].touch || digits[j].holder != digits[i].holder) continue;
      // Measured against the number so far, whose box grows with each digit. With a height of 40
      // the gap must be under 6; a digit 20 wide may overlap by up to 6.
      const auto& b = digits[j].box;
      const bool sameLine = std::abs(b.center().y - n.box.center().y) < n.box.height() / 4;
      // Digits stand apart by their ink, so that their pictures overlap, a narrow 1's by a quarter.
      const bool touching =
          b.left - n.box.right < n.box.height() * 0.15 && b.left >= n.box.right - b.width() * 0.3;
      if (sameLine && touching) {
        n.value = n.value * 10 + digits[j].digit;
        n.box.join(b);
        used[j] = true;
      }
    }
    numbers.push_back(n);
  }
  return numbers;
}

}  // namespace testing_support
