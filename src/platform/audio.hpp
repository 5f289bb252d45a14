#pragma once
// The sound device on SDL_mixer: 32 channels, numbered 1 to 32 as the engine numbers them.
//
// Decoding would hold up start-up and page changes, so a sound's length comes from the file's headers
// at once and it is decoded on a background thread, in the order asked for; a play asked for before
// that is done starts when it is. Only a file whose header cannot be read is decoded on the caller's
// thread. Chunks loop inside the mixer, so a loop has no gap. Without a sound device the dummy driver
// plays into nothing, and failing that nothing is opened; the lengths are the files' own either way,
// so the app keeps the same pace. Decoded short sounds are kept within a byte budget: past it, those
// played longest ago and not playing now are dropped, and decoded again when next played.

#include <SDL_mixer.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/outside.hpp"

namespace platform {

class Audio : public engine::AudioDevice {
 public:
  enum class Output { Device, Dummy, None };
  // Sounds longer than this (the looping tunes) are kept once decoded.
  static constexpr engine::Duration kLongSound = std::chrono::seconds(10);
  // Decoded short sounds kept at most, in bytes: about a minute and a half of the mixer's samples.
  static constexpr std::size_t kShortBudget = std::size_t{16} << 20;

  // With useDevice false, or when no device opens, goes to the dummy driver and then to nothing.
  explicit Audio(std::filesystem::path resources, bool useDevice = true,
                 std::size_t shortBudget = kShortBudget);
  ~Audio() override;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  Sound load(const std::string& path) override;
  void play(int channel, const std::string& path, int loops) override;
  void stop(int channel) override;
  void pauseAll(bool paused) override;

  Output output() const { return output_; }
  // Waits until every sound asked for is decoded.
  void finishDecoding();
  // The decoded samples of a loaded sound, interleaved in the mixer's format; null until decoded.
  const Mix_Chunk* chunk(const std::string& path);

 private:
  struct Entry {
    Mix_Chunk* chunk = nullptr;
    Sound sound;
    bool decoding = false;
    bool dropped = false;    // decoded once, then let go to stay within the budget
    std::uint64_t used = 0;  // when last loaded or played, in calls
  };
  struct Pending {
    std::string path;
    int loops = 0;
  };
  bool openMixer(bool useDevice);
  engine::Duration chunkLength(const Mix_Chunk& chunk) const;
  void decodeLoop();
  // Drops decoded short sounds, those used longest ago first, until the rest fit the budget.
  void trimShortSounds();

  std::filesystem::path root_;
  Output output_ = Output::None;
  int rate_ = 0, frameBytes_ = 0;
  std::size_t shortBudget_, shortBytes_ = 0;  // of decoded short sounds
  std::uint64_t calls_ = 0;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, Entry> sounds_;
  std::deque<std::string> queue_;   // sounds waiting for the decoder
  std::map<int, Pending> pending_;  // mixer channel: a play waiting for its sound
  bool paused_ = false;
  bool quit_ = false;
  std::thread decoder_;
};

}  // namespace platform
