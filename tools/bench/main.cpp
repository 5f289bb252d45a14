// mirevo-bench: measures the app's speed. `tools/bench/run` runs it all under a virtual display and
// prints the figures beside their goals.
//
//   mirevo-bench start [--settle S] [--still S] [--picture] -- PROGRAM ARGS...
//       exec to the first presented frame and to the first picture, a screen's share of a core,
//       peak memory
//   mirevo-bench play [--size WxH] [--seconds S] [--scene NAME,...] [--table] [--no-preload]
//       every activity in a window: logic per frame, drawing per changed frame, page changes, memory
//   mirevo-bench scenes
//       the activities' scene names, one a line

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "figures.hpp"
#include "launch.hpp"
#include "platform/files.hpp"
#include "play.hpp"
#include "scripts/activities.hpp"
#include "start.hpp"

namespace {

// One "key=value" pair a line with three decimals, a form that a script can read.
void line(const char* key, double value) {
  std::printf("%s=%.3f\n", key, value);
}

// The scene that scores highest, and its score.
template <class Score>
const bench::SceneFigures& most(const std::vector<bench::SceneFigures>& scenes, Score score) {
  // Returns a reference into `scenes`, which must not be empty and must outlive the result. On a
  // tie the earlier scene wins.
  return *std::max_element(scenes.begin(), scenes.end(),
                           [&](const auto& a, const auto& b) { return score(a) < score(b); });
}

// Prints the figures of a finished run and returns the exit code for main: 1 with the reason on
// stderr if the run failed, otherwise 0.
int report(const bench::PlayFigures& f, bool table) {
  if (!f.ok) {
    std::fprintf(stderr, "mirevo-bench: %s\n", f.error.c_str());
    return 1;
  }
  using bench::percentile;
  // The table has a row for all scenes, the first included, although the summary over pages leaves
  // that one out.
  if (table) {
    std::printf("%-22s %7s %7s %7s %7s %7s %7s %7s %7s %6s %6s %6s %6s\n", "scene", "open", "again",
                "logic99", "draw50", "draw99", "drawmax", "full", "fullcpu", "objs", "tweens", "leaves",
                "peak");
    for (const auto& s : f.scenes)
      std::printf("%-22s %7.2f %7.2f %7.3f %7.2f %7.2f %7.2f %7.2f %7.2f %6zu %6zu %6zu %6.1f\n",
                  s.name.c_str(), s.firstChangeMs, s.againChangeMs, percentile(s.logicMs, 99),
                  percentile(s.drawMs, 50), percentile(s.drawMs, 99), bench::largest(s.drawMs), s.fullDrawMs,
                  s.fullDrawCpuMs, s.objects, s.tweens, s.leaves, s.peakMiB);
  }
  std::printf("renderer=%s\nsize=%dx%d\n", f.renderer.c_str(), f.width, f.height);
  line("start_window_ms", f.windowMs);
  line("start_launch_ms", f.launchMs);
  line("start_first_frame_ms", f.firstFrameMs);
  line("peak_mib", f.peakMiB);
  std::printf("cache_mib=%zu\ncache_budget_mib=%zu\n", f.cacheMiB, f.cacheBudgetMiB);
  // The first entry is not counted as a page. A successful run must therefore hold at least one
  // scene, or begin() + 1 would lie past the end.
  const std::vector<bench::SceneFigures> pages(f.scenes.begin() + 1, f.scenes.end());
  // With no page left there is nothing to rank, and most() could not be called; the general
  // figures are already printed.
  if (pages.empty()) return 0;
  // Objects and tweens weigh the same: 120 objects with 5 tweens beat 90 with 30.
  const auto& busiest = most(pages, [](const auto& s) { return s.objects + s.tweens; });
  std::printf("busiest=%s\nbusiest_objects=%zu\nbusiest_tweens=%zu\n", busiest.name.c_str(), busiest.objects,
              busiest.tweens);
  // By nearest rank: of 200 values the 99th percentile is the 198th smallest, so the two slowest
  // frames lie above it.
  line("logic_p99_busiest_ms", percentile(busiest.logicMs, 99));
  // Logic times of all pages go into one pool, so a page with more frames weighs more. The change
  // times have one value per page.
  std::vector<double> logic, first, again;
  for (const auto& s : pages) {
    logic.insert(logic.end(), s.logicMs.begin(), s.logicMs.end());
    first.push_back(s.firstChangeMs), again.push_back(s.againChangeMs);
  }
  line("logic_p99_all_ms", percentile(logic, 99));
  line("change_first_p50_ms", percentile(first, 50));
  line("change_first_max_ms", bench::largest(first));
  line("change_again_p50_ms", percentile(again, 50));
  line("change_again_max_ms", bench::largest(again));
  // Chosen by real time; the processor time printed below belongs to the same scene and need not
  // be the largest.
  const auto& heaviest = most(pages, [](const auto& s) { return s.fullDrawMs; });
  std::printf("heaviest=%s\nheaviest_leaves=%zu\n", heaviest.name.c_str(), heaviest.leaves);
  line("full_draw_heaviest_ms", heaviest.fullDrawMs);
  line("full_draw_heaviest_cpu_ms", heaviest.fullDrawCpuMs);
  // The two lists are ranked separately, so the 99th percentiles of real and processor time may
  // come from different frames. Without any samples the figures are 0.
  std::vector<double> draws, drawsCpu;
  for (const auto& s : pages) {
    draws.insert(draws.end(), s.drawMs.begin(), s.drawMs.end());
    drawsCpu.insert(drawsCpu.end(), s.drawCpuMs.begin(), s.drawCpuMs.end());
  }
  line("draw_p50_ms", percentile(draws, 50));
  line("draw_p99_ms", percentile(draws, 99));
  line("draw_max_ms", bench::largest(draws));
  line("draw_p99_cpu_ms", percentile(drawsCpu, 99));
  return 0;
}

}  // namespace

// Exactly one subcommand must be given. Bad arguments end in CLI11_PARSE with the library's own
// exit code, a failed measurement returns 1, and an unreadable window size 2.
int main(int argc, char** argv) {
  CLI::App cli{"mirevo-bench: measures the app's speed."};
  cli.require_subcommand(1);

  // The options write straight into these variables during parsing, so what they hold beforehand
  // is the default, and they must live until the parse is done.
  bench::StartOptions start;
  auto* startCommand = cli.add_subcommand("start", "start a program and watch it");
  startCommand->add_option("--hook", start.hook, "the frame-logging library")->required();
  startCommand->add_option("--settle", start.settleSeconds, "seconds after the first frame before watching");
  startCommand->add_option("--still", start.stillSeconds, "seconds to watch a still screen (0: none)");
  startCommand->add_option("--timeout", start.timeoutSeconds, "seconds to wait for the first frame");
  startCommand->add_flag("--picture", start.picture, "wait for a frame that is not one flat colour");
  // Takes the remaining words. A "--" before them keeps the program's own options from being read
  // as the benchmark's.
  startCommand->add_option("command", start.command, "the program and its arguments")->required();

  bench::PlayOptions play;
  // Kept as text for the parser and turned into numbers after it, so that a malformed size gets
  // its own message.
  std::string size = "1280x800";
  bool table = false;
  auto* playCommand = cli.add_subcommand("play", "play every activity in a window");
  playCommand->add_option("--size", size, "window size WxH")->capture_default_str();
  playCommand->add_option("--seconds", play.seconds, "virtual seconds on each page")->capture_default_str();
  playCommand->add_option("--scene", play.only, "play only these scenes, in the activities' order")
      ->delimiter(',');
  playCommand->add_flag("--table", table, "print a row for each scene");
  bool noPreload = false;
  playCommand->add_flag("--no-preload", noPreload, "make no page's pictures ahead of it");
  playCommand->add_option("--budget", play.budgetMiB, "texture cache budget in MiB (default: the app's)");
  // The benchmark is built into a folder beside the app's.
  play.resources = (platform::executableFolder().parent_path() / "resources").string();
  // capture_default_str records the value of this moment for the help text, so the folder has to
  // be worked out before this line.
  playCommand->add_option("--resources", play.resources, "the resource folder")->capture_default_str();

  auto* scenesCommand = cli.add_subcommand("scenes", "list the activities");
  CLI11_PARSE(cli, argc, argv);

  // A subcommand converts to true if it was named on the command line.
  if (*startCommand) {
    const auto f = bench::measureStart(start);
    if (!f.ok) {
      std::fprintf(stderr, "mirevo-bench: %s\n", f.error.c_str());
      return 1;
    }
    line("first_frame_ms", f.firstFrameMs);
    line("first_picture_ms", f.firstPictureMs);
    // The measured share is a fraction of a core: 0.05 is printed as 5.000.
    line("still_cpu_percent", f.stillCpu * 100);
    std::printf("still_frames=%d\n", f.stillFrames);
    line("peak_mib", f.peakMiB);
    return 0;
  }
  if (*playCommand) {
    const auto parsed = mirevo::parseSize(size);
    if (!parsed) {
      std::fprintf(stderr, "mirevo-bench: --size wants WxH, not %s\n", size.c_str());
      return 2;
    }
    play.width = parsed->first, play.height = parsed->second;
    // The flag says what to leave out and the option what to do, hence the negation.
    play.preload = !noPreload;
    return report(bench::play(play), table);
  }
  if (*scenesCommand)
    for (const auto& row : mirevo::activityTable()) std::cout << row.scene << '\n';
  return 0;
}
