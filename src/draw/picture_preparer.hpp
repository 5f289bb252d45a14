#pragma once
// Makes pictures' half-size copies on threads of their own, below the drawing thread's priority:
// each picture is decoded once, then halved down through the levels asked for, each level padded
// and bled as the renderer makes it (and premultiplied where the renderer's textures are, its opaque
// part found). The drawing thread takes what is ready at the start of a frame, since textures are made
// there.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "draw/pictures.hpp"
#include "draw/sdl.hpp"

namespace draw {

class PicturePreparer {
 public:
  struct Job {
    std::string path;
    int first = 0, last = 0;  // the levels wanted, both included
    bool premultiply = false;
  };
  struct Level {
    std::string path;
    int level = 0;
    SurfacePtr surface;  // null when the picture cannot be decoded
    // When premultiplied, the part of it all opaque, found here rather than when first drawn.
    std::optional<SDL_Rect> opaque;
  };

  // The threads start with the first job, so a start that asks for nothing pays nothing.
  PicturePreparer(const Pictures& pictures, int threads);
  ~PicturePreparer();
  PicturePreparer(const PicturePreparer&) = delete;
  PicturePreparer& operator=(const PicturePreparer&) = delete;

  void ask(Job job);
  // The levels made since the last call.
  std::vector<Level> take();
  // Nothing waits to be made, is being made, or has not been taken.
  bool idle() const;
  // Waits until every job asked for so far is made.
  void finish();

 private:
  void work();
  const Pictures& pictures_;
  const int threads_;
  mutable std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::deque<Job> jobs_;
  std::vector<Level> ready_;
  int busy_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace draw
