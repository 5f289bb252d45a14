#pragma once
// HTTP on libcurl. Each request runs on a worker thread of its own; the answers wait in a queue
// that the engine's frames empty on the app's thread, so completions come in turn with everything
// else. Going away stops the transfers still running and drops their completions.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/engine.hpp"
#include "engine/services.hpp"

namespace platform {

struct HttpLimits {
  std::chrono::milliseconds time{15000};  // for the whole transfer, connecting included
  std::size_t bytes = 8 * 1024 * 1024;    // an answer past this is cut off and counts as an error
};

class CurlHttp : public engine::HttpClient {
 public:
  CurlHttp(engine::Engine& engine, HttpLimits limits = {});
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  void request(const std::string& url, Done done) override;
  void download(const std::string& url, const std::filesystem::path& file, Done done) override;

 private:
  struct Finished {
    int id;
    engine::HttpReply reply;
  };
  void start(const std::string& url, std::filesystem::path file, Done done);
  void deliver();

  engine::Engine& engine_;
  HttpLimits limits_;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::deque<Finished> finished_;  // guarded by mutex_
  std::map<int, std::pair<std::thread, Done>> running_;
  int nextId_ = 0;
  engine::Life life_;
  engine::TimerRef poll_;
};

// One transfer on the calling thread; stop is checked while it runs. For the workers and tests.
engine::HttpReply fetch(const std::string& url, const std::filesystem::path& file, const HttpLimits& limits,
                        const std::atomic<bool>& stop);

}  // namespace platform
