/*
 * Maps channel numbers to the sounds on them and keeps the timing itself. play() works out from
 * the virtual clock when a sound ends, and busy(), freeChannel() and the completion timer rest on
 * that time, not on the device. So a sound that failed to load still goes through play(), with
 * length zero.
 */
#include "engine/audio.hpp"

#include "engine/log.hpp"

namespace engine {

namespace {
std::string nameOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  auto dot = file.find_last_of('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}
}  // namespace

SoundRef Audio::load(const std::string& path) {
  if (auto it = cache_.find(path); it != cache_.end()) {
    // A cached failure is listed again at each request, though it is logged only at the first
    // load.
    if (!it->second->ok) missing_.push_back(path);
    return it->second;
  }
  auto info = device_.load(path);
  auto sound =
      std::make_shared<Sound>(Sound{path, nameOf(path), info.ok, info.ok ? info.length : Duration::zero()});
  if (!info.ok) {
    log_.line(info.problem ? "sound " + path + " " + info.problem : "sound not found: " + path);
    missing_.push_back(path);
  }
  cache_[path] = sound;
  return sound;
}

int Audio::freeChannel() const {
  for (int c = kFirstFreeChannel; c <= kChannels; ++c)
    if (!busy(c)) return c;
  // With 16 to 32 all busy the last channel is given out, and play() cuts off what runs there.
  return kChannels;
}

bool Audio::busy(int channel) const {
  auto it = channels_.find(channel);
  if (it == channels_.end() || !it->second.sound) return false;
  return it->second.endless || it->second.endsAt > clock_.now();
}

int Audio::play(const SoundRef& sound, PlayOptions options, std::function<void()> onComplete,
                std::optional<Life::Watch> owner) {
  if (!sound) {  // nothing to play: the completion still comes, at once
    if (onComplete) clock_.after(Duration::zero(), std::move(onComplete), std::move(owner));
    return 0;
  }
  int channel = options.channel > 0 && options.channel <= kChannels ? options.channel : freeChannel();
  auto& state = channels_[channel];
  const bool endless = options.loops < 0;
  if (endless && state.endless && state.sound == sound && busy(channel)) return channel;  // the loop runs on

  if (busy(channel)) device_.stop(channel);
  state.sound = sound;
  state.endless = endless;
  const Duration once = lengthOf(sound);
  // loops counts extra passes, so a 2 s sound with loops 2 ends 6 s from now. For an endless sound
  // this time does not matter, since busy() looks at endless first.
  state.endsAt = clock_.now() + once * (endless ? 1 : options.loops + 1);
  played_.push_back({clock_.now(), sound->name, channel});
  if (sound->ok) device_.play(channel, sound->path, options.loops);

  // An endless loop has no due end, so its callback is dropped.
  if (onComplete && !endless)
    clock_.after(state.endsAt - clock_.now(), std::move(onComplete), std::move(owner));
  return channel;
}

void Audio::stop(int channel) {
  auto it = channels_.find(channel);
  if (it == channels_.end()) return;
  if (it->second.sound) device_.stop(channel);
  channels_.erase(it);
}

void Audio::stopAll() {
  for (auto& [channel, state] : channels_)
    if (state.sound) device_.stop(channel);
  channels_.clear();
}

}  // namespace engine
