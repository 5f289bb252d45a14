// Decoding sounds the way the app does, with SDL2_mixer's Mix_LoadWAV, and measuring what matters
// for them: length, peak, loudness, and the quiet stretch at either end of a loop.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace soundcheck {

// Interleaved stereo frames as the mixer holds them, at the mixer's rate.
struct Decoded {
  int rate = 0;
  std::vector<float> samples;
  size_t frames() const { return samples.size() / 2; }
};

// SDL audio opened at one fixed rate, stereo, 32-bit float. The rate is not left to the device:
// chunks are decoded to exactly this rate. Uses the dummy driver unless SDL_AUDIODRIVER is set.
class Mixer {
 public:
  explicit Mixer(int rate);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  // The whole file, as Mix_LoadWAV decodes it; nothing when it cannot be loaded.
  std::optional<Decoded> load(const std::string& path);

 private:
  bool ok_ = false;
  int rate_ = 0;
  std::string error_;
};

struct Measures {
  double seconds = 0;
  double peak_db = 0;  // dBFS of the largest sample
  double lufs = 0;     // integrated loudness, -inf for a sound under 400 ms
  double lead_ms = 0;  // quiet (under -60 dBFS) before the first sound
  double tail_ms = 0;  // quiet after the last sound
  // The step from the last frame back to the first, against the largest step between neighbours
  // inside the sound: above 1, a loop jumps where it joins up.
  double seam = 0;
};

// Integrated loudness of ITU-R BS.1770 (K-weighting, 400 ms blocks, absolute and relative gates).
double loudness(std::span<const float> stereo, int rate);

Measures measure(const Decoded& sound);

}  // namespace soundcheck
