// Decodes sounds as the app does and prints, for each, its length, peak, loudness, the quiet at
// either end and how smoothly its end joins its start. A gapless loop shows no quiet at its ends
// and a seam under 1.
//
//   mirevo-soundcheck [--rate HZ] FILE...
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "soundcheck/analysis.hpp"

int main(int argc, char** argv) {
  int rate = 44100;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--rate") == 0 && i + 1 < argc) {
      rate = std::atoi(argv[++i]);
    } else {
      files.emplace_back(argv[i]);
    }
  }
  if (files.empty() || rate <= 0) {
    std::fprintf(stderr, "usage: %s [--rate HZ] FILE...\n", argv[0]);
    return 2;
  }
  soundcheck::Mixer mixer(rate);
  if (!mixer.ok()) {
    std::fprintf(stderr, "audio: %s\n", mixer.error().c_str());
    return 1;
  }
  std::printf("%-34s %9s %9s %8s %8s %8s %6s\n", "file", "seconds", "peak dB", "LUFS", "lead ms", "tail ms",
              "seam");
  int failed = 0;
  for (const std::string& file : files) {
    const auto sound = mixer.load(file);
    if (!sound) {
      std::printf("%-34s cannot load: %s\n", file.c_str(), mixer.error().c_str());
      ++failed;
      continue;
    }
    const soundcheck::Measures m = soundcheck::measure(*sound);
    std::printf("%-34s %9.3f %9.2f %8.2f %8.1f %8.1f %6.2f\n", file.c_str(), m.seconds, m.peak_db, m.lufs,
                m.lead_ms, m.tail_ms, m.seam);
  }
  return failed ? 1 : 0;
}
