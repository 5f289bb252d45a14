#pragma once
// Plays every activity in a real window, as fast as it goes, and times the app's own work: the logic
// of each frame, the drawing of each changed frame, and each page change.

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

struct SceneFigures {
  std::string name;
  // The longest frame, logic and drawing, from the call that opens it until its page is on screen: on
  // its first visit, and on a later one.
  double firstChangeMs = 0, againChangeMs = 0;
  std::vector<double> logicMs, drawMs;       // per frame; drawMs only for frames that drew
  std::vector<double> drawCpuMs;             // the same, on this thread's core
  double fullDrawMs = 0, fullDrawCpuMs = 0;  // one whole frame drawn again with every cache warm
  std::size_t objects = 0, tweens = 0;       // the most at once
  std::size_t leaves = 0;                    // drawn in the last frame
  double peakMiB = 0;                        // the process's peak memory after its first visit
};

struct PlayFigures {
  bool ok = false;
  std::string error;
  std::string renderer;  // SDL's name for the renderer drawn with
  int width = 0, height = 0;
  std::vector<SceneFigures> scenes;
  double windowMs = 0, launchMs = 0, firstFrameMs = 0;  // the start, step by step
  double peakMiB = 0;                                   // after them all
  std::size_t cacheMiB = 0, cacheBudgetMiB = 0;
};

struct PlayOptions {
  int width = 1280, height = 800;
  double seconds = 3;             // of virtual time on each page
  double tapEvery = 0.75;         // seconds between taps on something that listens to touches
  std::vector<std::string> only;  // play just these scenes, in the activities' order
  std::string resources;          // the resource folder
  std::size_t budgetMiB = 0;      // of the renderer's texture cache; 0 for the app's own
  bool preload = true;            // get each page's pictures ready as the app does
};

PlayFigures play(const PlayOptions& options);

}  // namespace bench
