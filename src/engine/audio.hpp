#pragma once
// Sound channels. A play on a numbered channel replaces what is there, except that the same endless
// loop asked for again runs on. Channel 0 means "any free one", taken from 16 up. Each play's
// completion comes exactly once, from the clock, when the sound is due to end: also when it was
// stopped or replaced, when the file is missing, or when there is no device; never after its owner
// has gone.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/clock.hpp"
#include "engine/outside.hpp"

namespace engine {

class Log;

struct Sound {
  std::string path;  // resource path
  std::string name;  // file name without folder and extension, as the driver reports it
  bool ok = false;
  Duration length{};
};
using SoundRef = std::shared_ptr<const Sound>;

struct PlayOptions {
  int channel = 0;  // 0: any free channel from 16 up
  int loops = 0;    // -1 endless, else extra passes
};
static_assert(std::is_trivially_destructible_v<PlayOptions>);

class Audio {
 public:
  static constexpr int kChannels = 32;
  static constexpr int kFirstFreeChannel = 16;

  Audio(Clock& clock, AudioDevice& device, Log& log) : clock_(clock), device_(device), log_(log) {}

  // Loads a sound once and keeps it; a missing file logs one line and gives a silent sound of length 0.
  SoundRef load(const std::string& path);
  static Duration lengthOf(const SoundRef& sound) {
    return sound && sound->ok ? sound->length : Duration::zero();
  }

  // Plays the sound and gives the channel used (0 when nothing was given to play).
  int play(const SoundRef& sound, PlayOptions options = {}, std::function<void()> onComplete = {},
           std::optional<Life::Watch> owner = {});
  void stop(int channel);
  void stopAll();
  void pauseAll(bool paused) { device_.pauseAll(paused); }
  bool busy(int channel) const;

  struct Played {
    Time time;
    std::string name;
    int channel;
  };
  // What was played, and which files were asked for in vain, since the last call.
  std::vector<Played> takePlayed() { return std::exchange(played_, {}); }
  std::vector<std::string> takeMissing() { return std::exchange(missing_, {}); }

 private:
  struct ChannelState {
    SoundRef sound;
    bool endless = false;
    Time endsAt{};
  };
  int freeChannel() const;

  Clock& clock_;
  AudioDevice& device_;
  Log& log_;
  std::map<std::string, SoundRef> cache_;
  std::map<int, ChannelState> channels_;
  std::vector<Played> played_;
  std::vector<std::string> missing_;
};

}  // namespace engine
