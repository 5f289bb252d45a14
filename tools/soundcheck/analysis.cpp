/*
 * Decodes sound files through SDL_mixer into interleaved stereo floats and measures them. Mixer
 * opens the audio device in one fixed format, and its load hands back samples only if that
 * succeeded. The free function measure then runs over the decoded samples alone, without the
 * device, and gathers length, peak, gated loudness, the quiet at both ends and the jump where a
 * loop would join.
 */
#include "soundcheck/analysis.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

namespace soundcheck {

namespace {

constexpr float kQuiet = 0.001F;  // -60 dBFS

// A second-order filter whose coefficients are already divided by a0. z1 and z2 carry the past
// from sample to sample, so each channel needs its own instance, and z1 must be updated first
// because it uses the old z2.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;
  double operator()(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The two stages of the K-weighting, designed for any rate from their analogue prototypes.
Biquad high_shelf(double rate) {
  // Low frequencies pass unchanged and the highest are raised by `vh`, about 1.585 or 4 dB.
  const double f0 = 1681.974450955533, gain_db = 3.999843853973347, q = 0.7071752369554196;
  const double k = std::tan(std::numbers::pi * f0 / rate);
  const double vh = std::pow(10.0, gain_db / 20.0), vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad high_pass(double rate) {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * f0 / rate);
  const double a0 = 1.0 + k / q + k * k;
  // 1, -2, 1 add up to zero, so a constant offset is filtered out.
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// Counts frames from one end until either channel reaches kQuiet. A sound that is quiet throughout
// gives its full length from both ends.
size_t quiet_frames(std::span<const float> stereo, bool from_end) {
  const size_t count = stereo.size() / 2;
  for (size_t n = 0; n < count; ++n) {
    const size_t i = from_end ? count - 1 - n : n;
    if (std::fabs(stereo[2 * i]) >= kQuiet || std::fabs(stereo[2 * i + 1]) >= kQuiet) return n;
  }
  return count;
}

// Compares the jump from the last frame back to the first with the largest step inside the sound:
// 0.5 against 0.2 gives 2.5, a join sharper than anything within. If no step is above zero, all
// frames are equal and the result is 0.
double seam(std::span<const float> stereo) {
  const size_t count = stereo.size() / 2;
  if (count < 2) return 0;
  double largest = 0, join = 0;
  for (size_t ch = 0; ch < 2; ++ch) {
    for (size_t i = 1; i < count; ++i) {
      largest = std::max<double>(largest, std::fabs(stereo[2 * i + ch] - stereo[2 * (i - 1) + ch]));
    }
    join = std::max<double>(join, std::fabs(stereo[ch] - stereo[2 * (count - 1) + ch]));
  }
  return largest > 0 ? join / largest : 0.0;
}

}  // namespace

Mixer::Mixer(int rate) : rate_(rate) {
  // Must precede the initialisation, which reads the variable; a driver already named in the
  // environment is kept.
  if (!std::getenv("SDL_AUDIODRIVER")) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = SDL_GetError();
    return;
  }
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (Mix_OpenAudioDevice(rate, AUDIO_F32SYS, 2, 1024, nullptr, 0) != 0) {
    error_ = Mix_GetError();
    return;
  }
  int opened = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&opened, &format, &channels);
  // load copies the mixer's bytes as stereo floats at `rate_`, so any other format would be
  // misread.
  ok_ = opened == rate && format == AUDIO_F32SYS && channels == 2;
  if (!ok_) error_ = "the mixer opened in another format";
}

Mixer::~Mixer() {
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<Decoded> Mixer::load(const std::string& path) {
  if (!ok_) return std::nullopt;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    error_ = Mix_GetError();
    return std::nullopt;
  }
  // The chunk is already in the device's format: one second at 48000 Hz is 384000 bytes, or 96000
  // floats.
  Decoded sound{rate_, std::vector<float>(chunk->alen / sizeof(float))};
  std::memcpy(sound.samples.data(), chunk->abuf, sound.samples.size() * sizeof(float));
  Mix_FreeChunk(chunk);
  return sound;
}

double loudness(std::span<const float> stereo, int rate) {
  const size_t count = stereo.size() / 2;
  std::vector<double> power(count, 0.0);
  for (size_t ch = 0; ch < 2; ++ch) {
    Biquad shelf = high_shelf(rate), pass = high_pass(rate);
    for (size_t i = 0; i < count; ++i) {
      const double y = pass(shelf(stereo[2 * i + ch]));
      power[i] += y * y;
    }
  }
  // Blocks of 400 ms start every 100 ms: 19200 and 4800 frames at 48000 Hz. A sound shorter than
  // one block yields none, and so a loudness of minus infinity.
  const size_t block = static_cast<size_t>(rate) * 4 / 10, step = block / 4;
  std::vector<double> blocks;
  double sum = 0;
  for (size_t i = 0; i < count; ++i) {
    sum += power[i];
    if (i >= block) sum -= power[i - block];
    if (i + 1 >= block && (i + 1 - block) % step == 0) blocks.push_back(sum / static_cast<double>(block));
  }
  auto lufs = [](double mean_square) { return -0.691 + 10.0 * std::log10(mean_square); };
  auto gated_mean = [&](double gate) {
    double total = 0;
    int n = 0;
    for (double z : blocks) {
      if (lufs(z) > gate) {
        total += z;
        ++n;
      }
    }
    return n ? total / n : 0.0;
  };
  const double heard = gated_mean(-70.0);
  if (heard == 0.0) return -INFINITY;
  // The second gate lies 10 below the mean of the first pass. Blocks at -20 and -50 average about
  // -23, so the gate is -33, the quiet block drops out and the result is -20.
  return lufs(gated_mean(lufs(heard) - 10.0));
}

Measures measure(const Decoded& sound) {
  const std::span<const float> all(sound.samples);
  float peak = 0;
  for (float x : all) peak = std::max(peak, std::fabs(x));
  const double ms = 1000.0 / sound.rate;
  return {static_cast<double>(sound.frames()) / sound.rate,
          20.0 * std::log10(peak),
          loudness(all, sound.rate),
          static_cast<double>(quiet_frames(all, false)) * ms,
          static_cast<double>(quiet_frames(all, true)) * ms,
          seam(all)};
}

}  // namespace soundcheck
