// The finished sounds, checked as the app will decode them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "soundcheck/analysis.hpp"

namespace fs = std::filesystem;

namespace {

// Holds the sound files to limits on length, edges, loudness and peak, and compares the folder
// listings with the names that the start-up list and the voice script ask for. Names become paths
// through both_formats, and paths become numbers through measured, which decodes on one shared
// mixer. The tests that decode assert first that this mixer opened. The loudness meter is itself
// checked on computed samples, without the mixer.
const fs::path kAudio = fs::path(MIREVO_ASSETS) / "audio";
constexpr int kRate = 44100;  // the rate of the tunes, at which the app opens its mixer

// Every sound that the app loads once at start-up.
std::vector<std::string> startup_names() {
  std::vector<std::string> names = {"_sai",    "_tapdung", "_cong",   "_tru",      "_bang",    "_pop",
                                    "_lon",    "_be",      "_inches", "_menu",     "_play",    "_win",
                                    "_bgwin1", "_try",     "_go",     "_correct1", "_correct2"};
  for (int i = 1; i <= 10; ++i) names.push_back("_dung" + std::to_string(i));
  return names;
}

// A name is the text before the first tab; a line without a tab is taken whole. A script that
// can't be opened gives an empty list, not an error.
std::vector<std::string> script_names() {
  std::ifstream script(fs::path(MIREVO_ASSETS) / "voice" / "script.tsv");
  std::vector<std::string> names;
  std::string line;
  std::getline(script, line);  // the header
  while (std::getline(script, line)) names.push_back(line.substr(0, line.find('\t')));
  return names;
}

// Looks at the folder itself, not below it, and throws if it can't be opened. A set makes two
// listings comparable whatever order the file system gives.
std::set<std::string> stems(const fs::path& folder, const std::string& extension) {
  std::set<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == extension) found.insert(entry.path().stem().string());
  }
  return found;
}

std::vector<fs::path> both_formats(const std::string& name) {
  return {kAudio / "common" / (name + ".mp3"), kAudio / "winphone" / (name + ".ogg")};
}

soundcheck::Mixer& mixer() {
  // Opened at the first call, then shared by the tests of this process.
  static soundcheck::Mixer opened(kRate);
  return opened;
}

soundcheck::Measures measured(const fs::path& file) {
  const auto sound = mixer().load(file.string());
  if (!sound) {
    // Fails the test without ending it: the caller goes on with default measures, so its own
    // expectations may fail as well.
    ADD_FAILURE() << file << ": " << mixer().error();
    return {};
  }
  return soundcheck::measure(*sound);
}

}  // namespace

TEST(SoundAssets, EveryNameHasBothFormatsAndNoFileStandsAlone) {
  const auto mp3 = stems(kAudio / "common", ".mp3"), ogg = stems(kAudio / "winphone", ".ogg");
  std::vector<std::string> wanted = startup_names();
  const std::vector<std::string> spoken = script_names();
  // Without this, an unreadable script would leave only the start-up names to check.
  ASSERT_GT(spoken.size(), 300u);
  wanted.insert(wanted.end(), spoken.begin(), spoken.end());
  for (const std::string& name : wanted) {
    EXPECT_TRUE(mp3.contains(name)) << name << ".mp3 is missing";
    EXPECT_TRUE(ogg.contains(name)) << name << ".ogg is missing";
  }
  // Catches what the loop can't: a file nobody asked for that exists in one format only.
  EXPECT_EQ(mp3, ogg);
}

TEST(SoundAssets, LoudnessMeterReadsASineAtEveryRate) {
  // A 997 Hz sine at -20 dBFS in both channels reads -20 LUFS.
  for (int rate : {24000, 44100, 48000}) {
    std::vector<float> stereo(2 * static_cast<size_t>(rate) * 3);
    for (size_t i = 0; i < stereo.size() / 2; ++i) {
      // An amplitude of 0.1 is 20 log10(0.1) = -20 dB. The sine's mean square lies 3 dB lower, and
      // summing two equal channels gives that back.
      const float x = 0.1F * static_cast<float>(std::sin(2 * std::numbers::pi * 997.0 * i / rate));
      stereo[2 * i] = stereo[2 * i + 1] = x;
    }
    EXPECT_NEAR(soundcheck::loudness(stereo, rate), -20.0, 0.05) << rate;
    std::fill(stereo.begin(), stereo.end(), 0.0F);
    // Compared exactly, since the difference of two infinities is NaN and no tolerance would
    // accept it.
    EXPECT_EQ(soundcheck::loudness(stereo, rate), -INFINITY) << rate;
  }
}

TEST(SoundAssets, TunesLoopWithoutAGapWellUnderTheVoice) {
  ASSERT_TRUE(mixer().ok()) << mixer().error();
  double voice = 0;
  const std::vector<std::string> titles = {"title1", "title3", "title12", "title17", "title22"};
  for (const std::string& title : titles) voice += measured(kAudio / "common" / (title + ".mp3")).lufs;
  voice /= static_cast<double>(titles.size());
  EXPECT_NEAR(voice, -17.0, 1.5) << "-20 LUFS of mono speech, heard on two channels";

  for (const std::string name : {"_menu", "_play", "_win"}) {
    std::vector<double> lengths;
    for (const fs::path& file : both_formats(name)) {
      const soundcheck::Measures m = measured(file);
      lengths.push_back(m.seconds);
      EXPECT_GE(m.seconds, 30.0) << file;
      EXPECT_LE(m.seconds, 45.0) << file;
      EXPECT_LT(m.lead_ms, 1.0) << file;
      EXPECT_LT(m.tail_ms, 1.0) << file;
      EXPECT_LT(m.seam, 1.0) << file;
      // With the voice at -17 LUFS, a tune may read from -34 to -30.
      EXPECT_NEAR(voice - m.lufs, 15.0, 2.0) << file;
    }
    EXPECT_NEAR(lengths[0], lengths[1], 0.001) << name << ": both formats last the same";
  }
}

TEST(SoundAssets, ShortSoundsAreShortAndNothingClips) {
  ASSERT_TRUE(mixer().ok()) << mixer().error();
  const std::vector<std::pair<std::string, double>> longest = {
      {"_bgwin1", 3.0}, {"_sai", 0.5}, {"_pop", 0.5}, {"_tapdung", 0.5}};
  for (const auto& [name, seconds] : longest) {
    for (const fs::path& file : both_formats(name)) EXPECT_LE(measured(file).seconds, seconds) << file;
  }
  for (const char* folder : {"common", "winphone"}) {
    // Takes each entry whatever its extension, so anything put in these folders must decode.
    for (const auto& entry : fs::directory_iterator(kAudio / folder)) {
      EXPECT_LT(measured(entry.path()).peak_db, -0.5) << entry.path();
    }
  }
}
