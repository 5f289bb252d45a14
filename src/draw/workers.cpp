/*
 * Shares a job's numbered parts between the calling thread and the helpers, which claim them one
 * by one under a mutex that is dropped while a part runs; run() publishes the job, joins in and
 * waits.
 */
#include "draw/workers.hpp"

namespace draw {

Workers::Workers(unsigned helpers) {
  for (unsigned i = 0; i < helpers; ++i)
    threads_.emplace_back([this] {
      help();
      endThreadForSdl();
    });
}

Workers::~Workers() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

void Workers::run(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::unique_lock lock(mutex_);
  work_ = &work, count_ = count, next_ = 0, done_ = 0, ++job_;
  wake_.notify_all();
  take(lock);
  // The caller finding no part left means only that all are claimed: helpers may still be running
  // some through the caller's own work object.
  finished_.wait(lock, [&] { return done_ == count_; });
  work_ = nullptr;
}

void Workers::take(std::unique_lock<std::mutex>& lock) {
  while (next_ < count_) {
    const std::size_t i = next_++;
    const auto* work = work_;
    lock.unlock();
    (*work)(i);
    lock.lock();
    if (++done_ == count_) finished_.notify_all();
  }
}

void Workers::help() {
  std::unique_lock lock(mutex_);
  for (std::uint64_t seen = job_;;) {
    wake_.wait(lock, [&] { return quit_ || job_ != seen; });
    if (quit_) return;
    seen = job_;
    take(lock);
  }
}

}  // namespace draw
