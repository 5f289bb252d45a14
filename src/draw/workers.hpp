#pragma once
// A few threads that share the parts of a job with the thread that asks for it. They sleep between
// jobs.

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace draw {

// SDL keeps a block of per-thread data (its error text among it) for every thread that has called it,
// and frees it by itself only for threads it started: a thread of our own that may have called SDL
// lets it go as it ends, or it is left behind when the thread is gone.
inline void endThreadForSdl() {
  SDL_TLSCleanup();
}

// The threads that share the drawing's large jobs (a frame's bands, the pictures it decodes): the
// drawing thread and up to three helpers.
inline unsigned drawingThreads() {
  return std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
}

class Workers {
 public:
  explicit Workers(unsigned helpers);
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  std::size_t helpers() const { return threads_.size(); }
  // Calls work(i) once for every i below count, on the helpers and on this thread, and returns when
  // every call has returned.
  void run(std::size_t count, const std::function<void(std::size_t)>& work);

 private:
  void help();
  // Takes parts until none is left; called with the lock held, and returns with it held.
  void take(std::unique_lock<std::mutex>& lock);

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  const std::function<void(std::size_t)>* work_ = nullptr;
  std::size_t count_ = 0, next_ = 0, done_ = 0;
  std::uint64_t job_ = 0;
  bool quit_ = false;
};

// The drawing's helpers, started when first asked for.
class LazyWorkers {
 public:
  // Null where the drawing thread has no helpers.
  Workers* get() {
    if (!workers_ && drawingThreads() > 1) workers_ = std::make_unique<Workers>(drawingThreads() - 1);
    return workers_.get();
  }

 private:
  std::unique_ptr<Workers> workers_;
};

}  // namespace draw
