/*
 * Runs a queue of picture jobs on worker threads and collects the finished levels until they are
 * taken. One mutex guards the queue, the results and the busy count; decoding and halving run
 * outside it.
 */
#include "draw/picture_preparer.hpp"

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "draw/canvas.hpp"
#include "draw/raster.hpp"
#include "draw/workers.hpp"

namespace draw {

PicturePreparer::PicturePreparer(const Pictures& pictures, int threads)
    : pictures_(pictures), threads_(std::max(threads, 1)) {}

// Waiting jobs are dropped, but a job under way is finished before join returns. The lock is let
// go first, as the workers need it to see stopping_.
PicturePreparer::~PicturePreparer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  for (auto& t : workers_) t.join();
}

void PicturePreparer::ask(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (workers_.empty())
      for (int i = 0; i < threads_; ++i)
        workers_.emplace_back([this] {
          work();
          endThreadForSdl();
        });
  }
  wake_.notify_one();
}

std::vector<PicturePreparer::Level> PicturePreparer::take() {
  std::lock_guard lock(mutex_);
  return std::exchange(ready_, {});
}

bool PicturePreparer::idle() const {
  std::lock_guard lock(mutex_);
  return jobs_.empty() && busy_ == 0 && ready_.empty();
}

// Does not look at ready_: levels may still wait to be taken, so idle can be false afterwards.
void PicturePreparer::finish() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
}

void PicturePreparer::work() {
#ifdef __linux__
  // Below the drawing thread: on a machine of two cores a frame must not wait for a picture ahead.
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Raised under the lock that took the job, so that idle and finish never see it in neither
    // place.
    ++busy_;
    lock.unlock();
    std::vector<Level> made;
    SurfacePtr s = pictures_.decode(job.path);
    // Each level is halved from the one before, so levels below first are made too but not kept: 2
    // to 3 halves three times and gives two levels.
    for (int level = 0; level <= job.last; ++level) {
      if (level >= job.first) {
        Level out{job.path, level, s ? padAndBleed(*s) : nullptr};
        if (out.surface && job.premultiply) {
          // Done to the padded copy; s stays straight for the next halving.
          premultiply(*out.surface);
          out.opaque = opaquePart(*out.surface);
        }
        made.push_back(std::move(out));
      }
      if (s && level < job.last) s = halve(*s);
    }
    lock.lock();
    for (auto& m : made) ready_.push_back(std::move(m));
    --busy_;
    if (jobs_.empty() && busy_ == 0) done_.notify_all();
  }
}

}  // namespace draw
