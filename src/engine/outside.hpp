#pragma once
// What the engine asks of the machine it runs on. The platform layer implements these on SDL;
// tests and the driver can put their own behind them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/time.hpp"

namespace engine {

// Pictures: their size in stage units, and the size of a text. Drawing is the renderer's business.
class PictureSource {
 public:
  virtual ~PictureSource() = default;
  struct Size {
    bool ok = false;
    double width = 0, height = 0;
  };
  // The displayed size of a picture at scale 1; ok is false when it is missing or broken.
  virtual Size picture(const std::string& path) = 0;
  virtual Size text(const std::string& font, double size, const std::string& text) = 0;

  // Where a picture is inked (its pixels more than half opaque), row by row from the top: the left
  // and right end of each row's ink in stage units from the picture's left side, both negative for a
  // clear row. Empty when the pixels are not to be had; only the digits' spacing asks for it.
  struct InkRows {
    double rowHeight = 0;  // stage units a row
    std::vector<double> left, right;
  };
  virtual InkRows inkRows(const std::string& /*path*/) { return {}; }
};

// The sound device. Channels are numbered from 1; loops is -1 for endless, else extra passes.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  struct Sound {
    bool ok = false;
    Duration length{};
    const char* problem = nullptr;  // why a file that is there is not loaded; null for a missing one
  };
  virtual Sound load(const std::string& path) = 0;
  virtual void play(int channel, const std::string& path, int loops) = 0;
  virtual void stop(int channel) = 0;
  virtual void pauseAll(bool paused) = 0;
};

// An event from an interstitial advertising service.
struct AdEvent {
  std::string phase;  // "init", "loaded", "failed", "closed", "clicked", "hidden"
  bool isError = false;
  std::string response;
};

class AdvertService {
 public:
  virtual ~AdvertService() = default;
  virtual void start(std::function<void(const AdEvent&)> listener, const std::string& appId,
                     bool testMode) = 0;
  // Every request is marked child-safe and designed for families.
  virtual void load(const std::string& unitId) = 0;
  virtual bool isLoaded() = 0;
  virtual void show() = 0;
};

// True when a TCP connection to the probe host on port 80 opens (and is closed again at once).
class NetworkProbe {
 public:
  virtual ~NetworkProbe() = default;
  virtual bool reachable() = 0;
};

// A device that plays nothing: for tests, the driver and machines without sound. Lengths come from
// the function given, so timings stay those of the real files.
class SilentAudio : public AudioDevice {
 public:
  explicit SilentAudio(std::function<Sound(const std::string&)> lengths = {})
      : lengths_(std::move(lengths)) {}
  Sound load(const std::string& path) override { return lengths_ ? lengths_(path) : Sound{}; }
  void play(int, const std::string&, int) override {}
  void stop(int) override {}
  void pauseAll(bool) override {}

 private:
  std::function<Sound(const std::string&)> lengths_;
};

}  // namespace engine
