#pragma once
// Pictures and sounds of known sizes, so engine and app tests need no files.

#include <map>
#include <string>

#include "engine/engine.hpp"

namespace testing_support {

// Every picture is 100 x 100 unless sized here; paths that contain "missing" are missing.
class FakePictures : public engine::PictureSource {
 public:
  std::map<std::string, Size> sizes;
  Size picture(const std::string& path) override {
    if (path.find("missing") != std::string::npos) return {};
    if (auto it = sizes.find(path); it != sizes.end()) return it->second;
    return {true, 100, 100};
  }
  // A text is 10 units wide a character and as high as its size.
  Size text(const std::string&, double size, const std::string& text) override {
    return {true, 10.0 * static_cast<double>(text.size()), size};
  }
};

// Every sound lasts one second unless its path holds "missing" or is given a length here.
class FakeSounds : public engine::AudioDevice {
 public:
  std::map<std::string, engine::Duration> lengths;
  std::vector<std::pair<int, std::string>> plays;
  std::vector<int> stops;
  bool allMissing = false;  // every sound file is missing
  Sound load(const std::string& path) override {
    if (allMissing || path.find("missing") != std::string::npos) return {};
    if (auto it = lengths.find(path); it != lengths.end()) return {true, it->second};
    return {true, std::chrono::seconds(1)};
  }
  void play(int channel, const std::string& path, int) override { plays.emplace_back(channel, path); }
  void stop(int channel) override { stops.push_back(channel); }
  void pauseAll(bool) override {}
};

// An engine on fakes.
struct EngineFixture {
  FakePictures pictures;
  FakeSounds sounds;
  engine::Engine engine{pictures, sounds, 7};
  void run(engine::Duration d) { engine.advance(d); }
  // Advances in frame-sized steps, as a display would.
  void play(engine::Duration d) {
    using namespace std::chrono_literals;
    for (engine::Duration left = d; left > engine::Duration::zero(); left -= 16667us)
      engine.advance(std::min<engine::Duration>(left, 16667us));
  }
};

}  // namespace testing_support
