#pragma once
// Starting a program in a window and watching it from outside: when its first frame is presented,
// and the first that shows a picture; what a screen that it then shows costs; and its peak memory.

#include <string>
#include <vector>

namespace bench {

struct StartFigures {
  bool ok = false;
  std::string error;
  double firstFrameMs = 0;    // from exec to the first presented frame
  double firstPictureMs = 0;  // to the first that shows more than one flat colour
  double stillCpu = 0;        // share of one core while still, 0.01 for 1%
  int stillFrames = 0;        // frames presented while still
  double peakMiB = 0;         // peak resident memory
};

struct StartOptions {
  std::vector<std::string> command;
  std::string hook;          // the shared library that logs presented frames
  double settleSeconds = 0;  // after the first frame, before the still screen is watched
  double stillSeconds = 0;   // how long it is watched; 0 skips it
  bool picture = false;      // wait for a frame that shows a picture, not just any frame
  double timeoutSeconds = 30;
};

StartFigures measureStart(const StartOptions& options);

}  // namespace bench
