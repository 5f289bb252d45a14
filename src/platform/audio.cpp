/*
 * Loads, decodes and plays sounds through SDL_mixer, with one decoder thread beside the callers.
 * load enters a path in sounds_ and queues it; decodeLoop decodes it, stores the chunk and starts
 * the plays that wait in pending_. mutex_ guards the maps, the queue and the flags, and is let go
 * during decoding so that callers are not held up. changed_ wakes the decoder for new work and
 * finishDecoding when work is done.
 */
#include "platform/audio.hpp"

#include <SDL.h>

#include <optional>

#include "draw/workers.hpp"
#include "platform/sound_header.hpp"

namespace platform {

static_assert(kLargestSound == std::uintmax_t{16} << 20, "the refusal below names the size");

Audio::Audio(std::filesystem::path resources, bool useDevice, std::size_t shortBudget)
    : root_(std::move(resources)), shortBudget_(shortBudget) {
  // Without an open mixer no decoder runs; load then returns before it queues anything, so nothing
  // waits for one.
  if (openMixer(useDevice)) {
    Mix_AllocateChannels(32);
    decoder_ = std::thread([this] {
      decodeLoop();
      draw::endThreadForSdl();
    });
  }
}

Audio::~Audio() {
  {
    // Set under the lock, or the decoder could test quit_ just before the change and then sleep
    // through the wake-up.
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  changed_.notify_all();
  // The decoder may be inside Mix_LoadWAV and still store a chunk, so it must end before the
  // chunks are freed and the mixer closes.
  if (decoder_.joinable()) decoder_.join();
  if (output_ == Output::None) return;
  Mix_HaltChannel(-1);
  for (auto& [path, entry] : sounds_)
    if (entry.chunk) Mix_FreeChunk(entry.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::openMixer(bool useDevice) {
  constexpr int kRate = 44100, kBuffer = 1024;
  auto open = [&] {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBuffer) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  };
  const char* env = SDL_getenv("SDL_AUDIODRIVER");
  const bool askedDummy = env && SDL_strcmp(env, "dummy") == 0;
  if (useDevice && open()) {
    output_ = askedDummy ? Output::Dummy : Output::Device;
  } else {
    // The dummy driver is never picked on its own: ask for it, for this opening only.
    const char* before = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    // A copy, since setting the hint may free the string that SDL_GetHint returned.
    const std::string saved = before ? before : "";
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool ok = open();
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, before ? saved.c_str() : nullptr, SDL_HINT_OVERRIDE);
    if (!ok) return false;
    output_ = Output::Dummy;
  }
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&rate_, &format, &channels);
  // Bytes for one sample on every channel: 16-bit stereo gives 16 / 8 * 2 = 4.
  frameBytes_ = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  return true;
}

engine::Duration Audio::chunkLength(const Mix_Chunk& c) const {
  if (rate_ <= 0 || frameBytes_ <= 0) return {};
  // Whole frames to microseconds: 176400 bytes at 4 bytes a frame and 44100 Hz are 44100 frames,
  // so 1000000. The product is taken in 64 bits before the division, which keeps the fraction of a
  // second.
  return engine::Duration{static_cast<std::int64_t>(c.alen / frameBytes_) * 1'000'000 / rate_};
}

engine::AudioDevice::Sound Audio::load(const std::string& path) {
  std::unique_lock lock(mutex_);
  auto found = sounds_.find(path);
  if (found != sounds_.end() && !found->second.dropped) {
    found->second.used = ++calls_;
    return found->second.sound;
  }
  const auto file = root_ / path;
  if (found == sounds_.end()) {
    // A pipe would block the decoder, and a huge file would be read whole: neither is opened.
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    const char* problem = nullptr;
    if (!std::filesystem::exists(status)) {
      // Failures are entered in sounds_ too, so later loads of the path answer from the map
      // without looking at the disk again.
      return sounds_[path].sound = Sound{};
    } else if (!std::filesystem::is_regular_file(status)) {
      problem = "is not a regular file: not loaded";
    } else if (std::filesystem::file_size(file, error) > kLargestSound) {
      problem = "is larger than 16 MiB: not loaded";
    }
    if (problem) return sounds_[path].sound = Sound{false, {}, problem};
  }
  // A dropped sound still knows its length, so its header is not read again and it always goes
  // back through the queue.
  const auto header = found != sounds_.end() ? std::optional(found->second.sound.length) : soundLength(file);
  Entry& entry = sounds_[path];
  entry.dropped = false;
  entry.used = ++calls_;
  // A file that is there and gives no length is not a sound this app can read.
  constexpr const char* kUnreadable = "is not a sound that can be read: not loaded";
  if (output_ == Output::None) {
    entry.sound = {header.has_value(), header.value_or(engine::Duration{}), header ? nullptr : kUnreadable};
    return entry.sound;
  }
  if (header) {
    entry.sound = {true, *header};
    entry.decoding = true;
    queue_.push_back(path);
    changed_.notify_all();
    return entry.sound;
  }
  lock.unlock();
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  lock.lock();
  Entry& loaded = sounds_[path];  // the map may have grown meanwhile; its entries stay put
  if (loaded.chunk) {
    // Another thread decoded it first.
    Mix_FreeChunk(chunk);
    return loaded.sound;
  }
  loaded.chunk = chunk;
  // With no header to go by, the length comes from the decoded samples.
  loaded.sound = chunk ? Sound{true, chunkLength(*chunk)} : Sound{false, {}, kUnreadable};
  if (chunk) shortBytes_ += chunk->alen, trimShortSounds();
  return loaded.sound;
}

void Audio::trimShortSounds() {
  while (shortBytes_ > shortBudget_) {
    Entry* oldest = nullptr;
    // One pass finds the least recently used chunk that may go; the outer loop repeats until the
    // total fits. When nothing may go, the total stays above the budget.
    for (auto& [path, e] : sounds_) {
      // The newest stays, as it is about to be played.
      if (!e.chunk || e.sound.length > kLongSound || e.used == calls_ || (oldest && e.used >= oldest->used))
        continue;
      bool playing = false;
      // Mix_GetChunk still names the last chunk of a channel that has finished, so Mix_Playing is
      // asked as well.
      for (int ch = 0; ch < 32 && !playing; ++ch) playing = Mix_Playing(ch) && Mix_GetChunk(ch) == e.chunk;
      if (!playing) oldest = &e;
    }
    if (!oldest) return;
    shortBytes_ -= oldest->chunk->alen;
    Mix_FreeChunk(oldest->chunk);
    oldest->chunk = nullptr;
    oldest->dropped = true;
  }
}

void Audio::decodeLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return quit_ || !queue_.empty(); });
    if (quit_) return;
    const std::string path = queue_.front();
    lock.unlock();
    Mix_Chunk* chunk = Mix_LoadWAV((root_ / path).c_str());
    lock.lock();
    // The path leaves the queue only once decoded, so an empty queue tells finishDecoding that no
    // decoding is under way.
    queue_.pop_front();
    Entry& entry = sounds_[path];
    entry.chunk = chunk, entry.decoding = false;
    if (chunk) entry.sound.length = chunkLength(*chunk);
    for (auto it = pending_.begin(); it != pending_.end();) {
      if (it->second.path != path) {
        ++it;
        continue;
      }
      // While paused, a play is started and paused at once, so that pauseAll(false) resumes it
      // with the rest.
      if (chunk && Mix_PlayChannel(it->first, chunk, it->second.loops) >= 0 && paused_) Mix_Pause(it->first);
      it = pending_.erase(it);
    }
    // After its plays have started, so they keep it.
    if (chunk && entry.sound.length <= kLongSound) shortBytes_ += chunk->alen, trimShortSounds();
    changed_.notify_all();
  }
}

void Audio::play(int channel, const std::string& path, int loops) {
  if (output_ == Output::None || channel < 1 || channel > 32) return;
  const int ch = channel - 1;
  // load takes mutex_ itself, and the mutex is not recursive, so it has to come before the lock
  // here.
  load(path);
  std::lock_guard lock(mutex_);
  // The newest play on a channel wins: one still waiting for its sound is forgotten.
  pending_.erase(ch);
  const Entry& entry = sounds_[path];
  if (entry.decoding) {
    // What the channel was playing stops now, not when the new sound is ready.
    Mix_HaltChannel(ch);
    pending_[ch] = {path, loops};
  } else if (entry.chunk) {
    if (Mix_PlayChannel(ch, entry.chunk, loops) >= 0 && paused_) Mix_Pause(ch);
  } else {
    Mix_HaltChannel(ch);
  }
}

void Audio::stop(int channel) {
  if (output_ == Output::None || channel < 1 || channel > 32) return;
  std::lock_guard lock(mutex_);
  // Without this, a play still waiting for its sound would start after the stop.
  pending_.erase(channel - 1);
  Mix_HaltChannel(channel - 1);
}

void Audio::pauseAll(bool paused) {
  if (output_ == Output::None) return;
  std::lock_guard lock(mutex_);
  paused_ = paused;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

void Audio::finishDecoding() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return quit_ || queue_.empty(); });
}

// trimShortSounds may free a short sound's chunk later, so the pointer holds only until then.
const Mix_Chunk* Audio::chunk(const std::string& path) {
  std::lock_guard lock(mutex_);
  auto it = sounds_.find(path);
  return it == sounds_.end() ? nullptr : it->second.chunk;
}

}  // namespace platform
